// The logical screen fitted into a window of any shape: the largest uniform
// scale that shows all of it, centred, with bars on the sides or at the top
// and bottom. Pointer positions come back through the same mapping, so a tap
// lands on what is drawn under it.
#pragma once

#include <algorithm>

#include "engine/world.h"

namespace bt {

inline constexpr double kLogicalWidth = kScreenWidth;
inline constexpr double kLogicalHeight = kScreenHeight;

struct Letterbox {
    double scale = 1;                // output units per logical pixel
    double offset_x = 0, offset_y = 0;  // top-left of the picture in the output
};

// The fit of the logical screen into an output of out_w x out_h (window
// coordinates or pixels, the mapping is the same in both).
inline Letterbox fit_letterbox(double out_w, double out_h) {
    if (out_w <= 0 || out_h <= 0) return {};
    double s = std::min(out_w / kLogicalWidth, out_h / kLogicalHeight);
    return {s, (out_w - kLogicalWidth * s) / 2, (out_h - kLogicalHeight * s) / 2};
}

struct LogicalPoint {
    double x = 0, y = 0;
    bool inside = false;  // false when the point is on a bar, off the picture
};

// A point of the output turned into logical coordinates. Points on the bars
// are clamped to the nearest edge of the picture and marked as outside.
inline LogicalPoint to_logical(const Letterbox& box, double wx, double wy) {
    double x = (wx - box.offset_x) / box.scale;
    double y = (wy - box.offset_y) / box.scale;
    bool inside = x >= 0 && x < kLogicalWidth && y >= 0 && y < kLogicalHeight;
    return {std::clamp(x, 0.0, kLogicalWidth), std::clamp(y, 0.0, kLogicalHeight), inside};
}

}  // namespace bt
