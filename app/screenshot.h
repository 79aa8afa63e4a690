// Renders a recorded frame with the real renderer into a PNG file, with no
// window and no display. A build without the SDL platform has no renderer:
// there every screenshot fails with a message saying so.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw_list.h"

namespace bt {

// Whether this build can take screenshots at all, and why not.
bool screenshots_available();
inline constexpr std::string_view kNoScreenshots =
    "screenshots need the SDL platform, which this build leaves out (BT_SDL or BT_DESKTOP is OFF)";

// `font` is the font setting (a font file, empty to ask fontconfig); the
// renderer and the font are made at the first screenshot and kept for the run.
bool save_screenshot(const DrawList& frame, const std::string& path, std::string& error,
                     const std::string& font = {});

}  // namespace bt
