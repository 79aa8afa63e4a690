// The camera: camera_move is the view's anchor (camera.cpp), kept within these
// bounds, so the view shows the tank from its left edge to a little beyond x 4000.
#pragma once

namespace bt {

inline constexpr double kCameraMin = 535;
inline constexpr double kCameraMax = 3460;

}  // namespace bt
