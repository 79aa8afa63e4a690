// Room3, the settings room reached from the message board: the game's name and
// version, a window of the player's switches, one row each (audio_toggles.cpp),
// and, where the platform can carry the game to another copy of it, a window
// with the portable save's export and import. Its layout follows the switches'
// table, so every row of that family gets its place.
#pragma once

#include <string_view>
#include <vector>

namespace bt {

struct Placement;

// The switches' kinds, in the order of their rows.
std::vector<std::string_view> switch_kinds();

// The room's layout, top to bottom.
inline constexpr double kSettingsTop = 430;          // the switches' window
inline constexpr double kSwitchRowPitch = 170;
inline constexpr double kSwitchRowHeight = 150;
inline constexpr double kSettingsWidth = 900;
inline constexpr double kTransferHeight = 330;        // the save file's window
inline constexpr double kWindowGap = 60;
double switch_row_y(int row);
double settings_bottom(int rows);
double transfer_top(int rows);
// With the save file's window where the platform can carry the game.
std::vector<Placement> room3_layout(bool with_transfer);

}  // namespace bt
