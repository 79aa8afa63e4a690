// The camera: camera_move is the view's anchor (camera.cpp), kept within these
// bounds, so the view shows the tank from its left edge (x 0) to its right edge
// (x 4000) and never the world beyond either end.
#pragma once

namespace bt {

inline constexpr double kCameraMin = 540;
inline constexpr double kCameraMax = 3460;

}  // namespace bt
