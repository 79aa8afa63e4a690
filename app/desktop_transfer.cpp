#include "app/desktop_transfer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "game/state/portable_save.h"

namespace bt {

namespace {

// Written beside the target and renamed over it, so a failed export never
// leaves half a file under that name.
bool write_whole(const std::string& path, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

std::optional<std::string> read_whole(const std::string& path, std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "there is no save file at " + path;
        return std::nullopt;
    }
    if (size > kMaxPortableSaveBytes) {
        error = "the file at " + path + " is far too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool DesktopTransfer::carry_out(Storage& storage, FrameRunner& runner, MessageBox& messages) {
    Ask ask = asked_;
    asked_ = Ask::nothing;
    if (ask == Ask::nothing) return false;
    runner.finish();  // the game's files as it stands this moment
    std::string error;
    if (ask == Ask::out) {
        auto bytes = export_portable_save(storage, error);
        if (!bytes)
            messages.show("Cannot export: " + error);
        else if (!write_whole(file_, *bytes))
            messages.show("Cannot write " + shown_);
        else
            messages.show("Saved in " + shown_);
        return false;
    }
    auto bytes = read_whole(file_, error);
    if (!bytes) {
        messages.show("Cannot import: " + error);
        return false;
    }
    ImportResult r = import_portable_save(storage, *bytes);
    if (!r.ok) {
        messages.show(r.error);
        return false;
    }
    messages.show("The game from " + shown_ + " is loaded");
    return true;
}

DesktopTransfer desktop_transfer(const std::string& save_dir) {
    std::string name = "blobtank-save" + std::string(kPortableSaveSuffix);
    if (const char* home = std::getenv("HOME"); home && *home)
        return {(std::filesystem::path(home) / name).string(), "~/" + name};
    std::string file = (std::filesystem::path(save_dir) / name).string();
    return {file, file};
}

}  // namespace bt
