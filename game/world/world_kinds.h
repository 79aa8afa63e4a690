// What the world subsystem's files share.
#pragma once

namespace bt {

// The range of the camera's x: the view shows the tank from its left edge to a
// little beyond x 4000.
inline constexpr double kCameraMin = 535;
inline constexpr double kCameraMax = 3460;
}  // namespace bt
