/*
 * Carries out the export or import that the settings asked for during a frame, once the desktop
 * loop is between frames. The request waits in one field, so a later one replaces an earlier one.
 * Both ways first have the runner write out the game, then work on the storage and report through
 * the message box.
 */
#include "app/desktop_transfer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "game/state/portable_save.h"
#include "platform/files/file_storage.h"

namespace bt {

namespace {

// Gives the file's bytes, or nothing with `error` set. The size is checked before anything is
// read, so an oversized file never fills memory.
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
    // The iterators read the stream's buffer directly and set no flags on the stream, so this
    // catches a file that could not be opened.
    if (!in && !in.eof()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool DesktopTransfer::carry_out(Storage& storage, FrameRunner& runner, MessageBox& messages) {
    Ask ask = asked_;
    // Cleared before the work starts, so a request that fails is reported once and not tried again
    // every frame.
    asked_ = Ask::nothing;
    if (ask == Ask::nothing) return false;
    // The game's files as it stands this moment, or nothing is carried.
    if (!runner.finish()) {
        messages.show("The game could not be saved first, so nothing was carried");
        return false;
    }
    std::string error;
    if (ask == Ask::out) {
        auto bytes = export_portable_save(storage, error);
        if (!bytes)
            messages.show("Cannot export: " + error);
        else if (!write_whole_file(file_, *bytes, error))
            messages.show("Cannot export: " + error);
        else
            messages.show("Saved in " + shown_);
        return false;
    }
    auto bytes = read_whole(file_, error);
    if (!bytes) {
        messages.show("Cannot import: " + error);
        return false;
    }
    // True is returned only past this check: the caller then throws its runner away and builds a
    // new one, which must not happen after a refused import.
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
    // An unset and an empty HOME are treated alike.
    if (const char* home = std::getenv("HOME"); home && *home)
        return {(std::filesystem::path(home) / name).string(), "~/" + name};
    std::string file = (std::filesystem::path(save_dir) / name).string();
    return {file, file};
}

}  // namespace bt
