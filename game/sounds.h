// The game's sounds by name: each is a file of assets/sounds (<name>.ogg, or
// <name>.wav for a short one), made by tools/soundgen in one family: soft
// mallets, bells and bubbles over the music, matched in loudness.
#pragma once

#include <array>
#include <string_view>

namespace bt::sound {

inline constexpr std::string_view music = "music";  // the one looping track

inline constexpr std::string_view coin = "coin";                // a pickup or a flight arrives
inline constexpr std::string_view pickaxe_hit = "pickaxe_hit";  // the end of a counted tap's swing
inline constexpr std::string_view item_drop = "item_drop";      // a rock breaks; the wheel's tick
inline constexpr std::string_view tap = "tap";                  // a button press that is not refused
inline constexpr std::string_view toggle = "toggle";            // a sound or music switch flipped
inline constexpr std::string_view purchase = "purchase";        // something bought
inline constexpr std::string_view reward = "reward";            // a prize, a claim or the video's coins paid
inline constexpr std::string_view birth = "birth";              // a blob born in the breeding machine
inline constexpr std::string_view wave_start = "wave_start";    // a wave without a boss comes in
inline constexpr std::string_view boss = "boss";                // a wave with a boss comes in
inline constexpr std::string_view wave_cleared = "wave_cleared";  // the last enemy of a wave defeated

inline constexpr std::array kEffects = {coin,     pickaxe_hit, item_drop, tap,  toggle,       purchase,
                                        reward,   birth,       wave_start, boss, wave_cleared};

}  // namespace bt::sound
