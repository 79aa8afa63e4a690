// The desktop game: a window, the frame loop at 60 frames a second, input,
// pictures and sound; and carrying its game out and in as a portable save file.
#pragma once

#include <string>

namespace bt {

struct DesktopOptions {
    std::string save_dir;     // empty: the platform's per-user data folder
    bool windowed = false;
    std::string assets_dir;   // empty: the folder the build was made from
    std::string font;         // font file; empty: found through fontconfig
    std::string export_save;  // write the portable save file here instead of playing
    std::string import_save;  // load this portable save file instead of playing
    std::string ad_unit;      // rewarded-video ad unit; empty: the build's setting
};

int run_desktop(const DesktopOptions& opts);

// The per-user folder for the save files, or "" and why there is none (a build
// without the desktop has none: the folder must be named).
std::string default_save_folder(std::string& error);

// The save folder opts names, made if need be, or the default one; "" after
// saying on standard error why there is none.
std::string save_folder_or_say(const DesktopOptions& opts);

// Carries the game in the save folder out to opts.export_save, or replaces
// it with opts.import_save, without opening a window. Returns the exit status.
int transfer_save(const DesktopOptions& opts);

}  // namespace bt
