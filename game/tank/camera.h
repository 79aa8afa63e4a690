// The camera: camera_move is the view's anchor (camera.cpp), kept within these
// bounds, so the view shows the tank from its left edge (x 0) to its right edge
// (x 4000) and never the world beyond either end.
#pragma once

namespace bt {

inline constexpr double kCameraMin = 540;
inline constexpr double kCameraMax = 3460;

class World;

// The view glides to centre on `camera_x` (within the bounds) over the next
// frames, easing in as it comes; holding a scroll arrow takes over at once.
// Presentation only: it moves the view as the arrows do, nothing else.
void glide_view_to(World& w, double camera_x);

}  // namespace bt
