// The chest's ten slots: where each sits on screen (offset from the view's
// top-left corner), which item lies in it (its count and picture come from the
// item table) and what a tap on the item does.
#pragma once

#include <array>
#include <string_view>

#include "game/items.h"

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
    std::string_view kind;  // the chest item's kind
    Item item;
    double x, y;
    ItemUse use;

    double GameState::*count() const { return item_row(item).count; }
    std::string_view icon() const { return item_row(item).icon; }
};

// Row by row, left to right: the order the panel is built in. The grid is
// centred across the screen in the chest's window.
inline constexpr std::array<ChestSlot, 10> kChestSlots = {{
    {.kind = "inv_attack_pack",  .item = Item::attack_pack,  .x = 225, .y = 580, .use = ItemUse::upgrade},
    {.kind = "inv_defence_pack", .item = Item::defence_pack, .x = 435, .y = 580, .use = ItemUse::upgrade},
    {.kind = "inv_health_pack",  .item = Item::health_pack,  .x = 645, .y = 580, .use = ItemUse::upgrade},
    {.kind = "inv_gift",         .item = Item::gift,         .x = 855, .y = 580, .use = ItemUse::gift},
    {.kind = "inv_spin",         .item = Item::spin_token,   .x = 225, .y = 780, .use = ItemUse::wheel},
    {.kind = "inv_ruby",         .item = Item::ruby,         .x = 435, .y = 780, .use = ItemUse::shown_only},
    {.kind = "inv_emerald",      .item = Item::emerald,      .x = 645, .y = 780, .use = ItemUse::shown_only},
    {.kind = "inv_gem",          .item = Item::gem,          .x = 855, .y = 780, .use = ItemUse::shown_only},
    {.kind = "inv_food",         .item = Item::food,         .x = 225, .y = 980, .use = ItemUse::feed},
    {.kind = "inv_medicine",     .item = Item::medicine,     .x = 435, .y = 980, .use = ItemUse::heal},
}};

// The count badge sits this far right of and above its slot.
inline constexpr double kBadgeDx = 77;
inline constexpr double kBadgeDy = -77;

inline constexpr double kSlotDepth = -900;
inline constexpr double kPanelTopDepth = -910;  // badges and items

// The chest's window, chest_window, behind the slots: its centre as a view
// offset.
inline constexpr std::string_view kChestWindowKind = "chest_window";
inline constexpr double kChestWindowX = 540, kChestWindowY = 720, kChestWindowDepth = -899;

}  // namespace bt
