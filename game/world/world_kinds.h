// The world subsystem's files each register their own kinds; camera.cpp's
// register_world_kinds calls them all.
#pragma once

namespace bt {
class World;

// The range of the camera's x: the view shows the tank from its left edge to a
// little beyond x 4000.
inline constexpr double kCameraMin = 535;
inline constexpr double kCameraMax = 3460;

void register_scenery_kinds(World& w);  // scenery.cpp
void register_hud_kinds(World& w);      // hud.cpp
void register_notice_kinds(World& w);   // notices.cpp
}  // namespace bt
