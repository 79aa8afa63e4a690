// The desktop game: a window, the frame loop at 60 frames a second, input,
// pictures and sound.
#pragma once

#include <string>

namespace bt {

struct DesktopOptions {
    std::string save_dir;    // empty: the platform's per-user data folder
    bool windowed = false;
    std::string assets_dir;  // empty: the folder the build was made from
    std::string font;        // font file; empty: found through fontconfig
    std::string ad_unit;     // rewarded-video ad unit; empty: the build's setting
};

int run_desktop(const DesktopOptions& opts);

}  // namespace bt
