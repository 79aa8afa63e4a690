// Carrying the game in a save folder out and in as one portable save file
// (game/state/portable_save.h), for the desktop program's --export-save and
// --import-save. Needs no window, so it works in every build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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

int transfer_save(const DesktopOptions& opts) {
    std::string save_dir = save_folder_or_say(opts);
    if (save_dir.empty()) return 1;
    std::string error;
    // Not while the game plays on this folder: it would write over an import,
    // and an export would miss what it has not written yet.
    FileStorage storage(save_dir);
    if (!storage.claim(error)) {
        std::fprintf(stderr, "blobtank: %s\n", error.c_str());
        return 2;
    }
    if (!opts.export_save.empty()) {
        auto bytes = export_portable_save(storage, error);
        if (!bytes) {
            std::fprintf(stderr, "blobtank: cannot export the game in %s: %s\n", save_dir.c_str(), error.c_str());
            return 1;
        }
        // Written beside the target and renamed over it, so a failed export
        // never leaves half a file under that name.
        std::string tmp = opts.export_save + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << *bytes;
            if (!out.flush()) {
                std::fprintf(stderr, "blobtank: cannot write %s\n", tmp.c_str());
                return 1;
            }
        }
        std::error_code ec;
        std::filesystem::rename(tmp, opts.export_save, ec);
        if (ec) {
            std::filesystem::remove(tmp, ec);
            std::fprintf(stderr, "blobtank: cannot write %s\n", opts.export_save.c_str());
            return 1;
        }
        std::printf("blobtank: the game in %s is saved in %s\n", save_dir.c_str(), opts.export_save.c_str());
        return 0;
    }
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
    ImportResult r = size <= kMaxPortableSaveBytes ? import_portable_save(storage, bytes)
                                                    : ImportResult{false, "This save file cannot be loaded: it is far too large"};
    if (!r.ok) {
        std::fprintf(stderr, "blobtank: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("blobtank: the game in %s is now the one from %s (the one before is kept as *.replaced.1)\n",
                save_dir.c_str(), opts.import_save.c_str());
    return 0;
}

}  // namespace bt
