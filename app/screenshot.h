// Renders a recorded frame with the real renderer into a PNG file, with no
// window and no display.
#pragma once

#include <string>

#include "engine/draw_list.h"

namespace bt {

bool save_screenshot(const DrawList& frame, const std::string& path, std::string& error);

}  // namespace bt
