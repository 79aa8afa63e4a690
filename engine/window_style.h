// The one look of a window, drawn the same by the game's panels and by a
// platform's own boxes (the desktop's message box and simulated video): a
// solid body with a light rim (the picture "window" in nine pieces: corners as
// drawn, edges and middle stretched), a title band across its top ("window_title"
// in three pieces) with the title in white, and, for a window that asks the
// player something, a dim layer over the whole screen behind it. A window's
// close button stands at the right end of its title band.
#pragma once

#include <string_view>

#include "engine/platform.h"

namespace bt {

struct WindowLook {
    double left = 0, top = 0, width = 0, height = 0;  // on screen
    std::string_view title;
    bool dim = false;
    double alpha = 1;
};

inline constexpr double kWindowCorner = 56;        // the body's corner pieces
inline constexpr double kWindowInset = 10;         // the title band from the body's edge
inline constexpr double kWindowTitleHeight = 92;
inline constexpr double kWindowTitleEnd = 48;      // the band's end pieces
inline constexpr double kWindowDim = 0.45;         // opacity of the dim layer
// The close button's centre from the window's top-right corner.
inline constexpr double kWindowCloseDx = -62, kWindowCloseDy = kWindowInset + kWindowTitleHeight / 2;
// Where a window's content begins below its top edge.
inline constexpr double kWindowContentTop = kWindowInset + kWindowTitleHeight;

void draw_window(Canvas& canvas, const WindowLook& look);

}  // namespace bt
