// Carrying the game in a save folder out and in as one portable save file
// (game/state/portable_save.h), for the desktop program's --export-save and
// --import-save. Needs no window, so it works in every build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "game/state/portable_save.h"
#include "platform/files/file_storage.h"

namespace bt {

std::string save_folder_or_say(const DesktopOptions& opts) {
    std::string error;
    std::string dir = opts.save_dir;
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) error = "cannot make the save folder " + dir + ": " + ec.message();
    } else {
        dir = default_save_folder(error);
    }
    if (error.empty() && !dir.empty()) return dir;
    std::fprintf(stderr, "blobtank: %s\n", error.empty() ? "no folder for the save files" : error.c_str());
    return {};
}

namespace {

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

int export_save(const DesktopOptions& opts) {
    // An export only reads: a save folder that is not there holds no game,
    // and nothing (neither the folder nor a lock file) is made for it.
    std::string save_dir = opts.save_dir;
    std::string error;
    if (save_dir.empty()) save_dir = default_save_folder(error);
    if (save_dir.empty()) {
        std::fprintf(stderr, "blobtank: %s\n", error.empty() ? "no folder for the save files" : error.c_str());
        return 1;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(save_dir, ec)) {
        std::fprintf(stderr, "blobtank: cannot export: there is no game in %s (no such folder)\n", save_dir.c_str());
        return 1;
    }
    // Not while the game plays on this folder: it would miss what it has not written yet.
    FileStorage storage(save_dir);
    if (!storage.claim(error)) {
        std::fprintf(stderr, "blobtank: %s\n", error.c_str());
        return 2;
    }
    auto bytes = export_portable_save(storage, error);
    if (!bytes) {
        std::fprintf(stderr, "blobtank: cannot export the game in %s: %s\n", save_dir.c_str(), error.c_str());
        return 1;
    }
    // Written as a save file is: never half a file under that name, never
    // through something planted beside it, and on the disk when this returns.
    if (!write_whole_file(opts.export_save, *bytes, error)) {
        std::fprintf(stderr, "blobtank: cannot write %s: %s\n", opts.export_save.c_str(), error.c_str());
        return 1;
    }
    std::printf("blobtank: the game in %s is saved in %s\n", save_dir.c_str(), opts.export_save.c_str());
    return 0;
}

int import_save(const DesktopOptions& opts) {
    std::error_code ec;
    auto size = std::filesystem::file_size(opts.import_save, ec);
    std::ifstream in(opts.import_save, std::ios::binary);
    if (ec || !in) {
        std::fprintf(stderr, "blobtank: cannot read %s\n", opts.import_save.c_str());
        return 1;
    }
    std::string bytes;
    if (size <= kMaxPortableSaveBytes) bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        std::fprintf(stderr, "blobtank: cannot read %s\n", opts.import_save.c_str());
        return 1;
    }
    std::string save_dir = save_folder_or_say(opts);
    if (save_dir.empty()) return 1;
    std::string error;
    // Not while the game plays on this folder: it would write over the import.
    FileStorage storage(save_dir);
    if (!storage.claim(error)) {
        std::fprintf(stderr, "blobtank: %s\n", error.c_str());
        return 2;
    }
    ImportResult r = size <= kMaxPortableSaveBytes
                         ? import_portable_save(storage, bytes)
                         : ImportResult{false, "This save file cannot be loaded: it is far too large"};
    if (!r.ok) {
        std::fprintf(stderr, "blobtank: %s\n", r.error.c_str());
        return 1;
    }
    std::string before = r.kept.empty() ? "there was no game there before"
                                        : "the game that was there is kept as " + listed(r.kept);
    std::printf("blobtank: the game in %s is now the one from %s (%s)\n", save_dir.c_str(), opts.import_save.c_str(),
                before.c_str());
    return 0;
}

}  // namespace

int transfer_save(const DesktopOptions& opts) {
    return opts.export_save.empty() ? import_save(opts) : export_save(opts);
}

}  // namespace bt
