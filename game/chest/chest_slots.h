// The chest's ten slots: where each sits on screen (offset from the view's
// top-left corner), which item lies in it, the game-state count it shows and
// what a tap on the item does.
#pragma once

#include <array>
#include <string_view>

#include "game/state/game_state.h"

namespace bt {

enum class ItemUse {
    upgrade,     // starts a stat upgrade of one blob
    gift,        // opens a gift
    wheel,       // opens the spin wheel with a token
    shown_only,  // gems are counted here, never used
    feed,        // feeds every blob
    heal,        // heals every blob
};

struct ChestSlot {
    std::string_view kind;  // the item's kind, also its sprite
    double x, y;
    double GameState::*count;
    ItemUse use;
};

// Row by row, left to right: the order the panel is built in.
inline constexpr std::array<ChestSlot, 10> kChestSlots = {{
    {.kind = "inv_attack_pack",  .x = 140, .y = 580, .count = &GameState::attack_packs,  .use = ItemUse::upgrade},
    {.kind = "inv_defence_pack", .x = 350, .y = 580, .count = &GameState::defence_packs, .use = ItemUse::upgrade},
    {.kind = "inv_health_pack",  .x = 560, .y = 580, .count = &GameState::health_packs,  .use = ItemUse::upgrade},
    {.kind = "inv_gift",         .x = 770, .y = 580, .count = &GameState::presents,      .use = ItemUse::gift},
    {.kind = "inv_spin",         .x = 140, .y = 780, .count = &GameState::spin_tokens,   .use = ItemUse::wheel},
    {.kind = "inv_ruby",         .x = 350, .y = 780, .count = &GameState::rubies,        .use = ItemUse::shown_only},
    {.kind = "inv_emerald",      .x = 560, .y = 780, .count = &GameState::emeralds,      .use = ItemUse::shown_only},
    {.kind = "inv_gem",          .x = 770, .y = 780, .count = &GameState::gem,           .use = ItemUse::shown_only},
    {.kind = "inv_food",         .x = 140, .y = 980, .count = &GameState::food,          .use = ItemUse::feed},
    {.kind = "inv_medicine",     .x = 350, .y = 980, .count = &GameState::medicine,      .use = ItemUse::heal},
}};

// The count badge sits this far right of and above its slot.
inline constexpr double kBadgeDx = 77;
inline constexpr double kBadgeDy = -77;

inline constexpr double kSlotDepth = -900;
inline constexpr double kPanelTopDepth = -910;  // badges and items

}  // namespace bt
