// The items the player holds: what counts each one, its picture, and the
// flight that shows it going to the chest button. The chest's slots, the stat
// upgrades, the gem pickups and the chest button's bounce all read this one
// table; the shop's catalogue and the prizes index it too.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/state/game_state.h"

namespace bt {

enum class Item { attack_pack, defence_pack, health_pack, gift, spin_token, ruby, emerald, gem, food, medicine };

struct ItemRow {
    Item item;
    double GameState::*count;  // the persisted field that counts it
    std::string_view icon;     // its picture (also the chest item's sprite)
    std::string_view flight;   // the kind that flies it to the chest button
    bool bounces_chest;        // the chest button bounces when the flight touches it
};

// One row per item, in the order of Item. Gems fly as the pickups that bank
// them; the other flights are pictures only, the item being
// counted when it is granted.
inline constexpr std::array<ItemRow, 10> kItems = {{
    {.item = Item::attack_pack,  .count = &GameState::attack_packs,  .icon = "inv_attack_pack",  .flight = "move_attack_pack", .bounces_chest = true},
    {.item = Item::defence_pack, .count = &GameState::defence_packs, .icon = "inv_defence_pack", .flight = "move_def_pack",    .bounces_chest = true},
    {.item = Item::health_pack,  .count = &GameState::health_packs,  .icon = "inv_health_pack",  .flight = "move_heart_pack",  .bounces_chest = true},
    {.item = Item::gift,         .count = &GameState::presents,      .icon = "inv_gift",         .flight = "move_present",     .bounces_chest = true},
    {.item = Item::spin_token,   .count = &GameState::spin_tokens,   .icon = "inv_spin",         .flight = "move_spin_token",  .bounces_chest = true},
    {.item = Item::ruby,         .count = &GameState::rubies,        .icon = "inv_ruby",         .flight = "ruby",             .bounces_chest = true},
    {.item = Item::emerald,      .count = &GameState::emeralds,      .icon = "inv_emerald",      .flight = "emerald",          .bounces_chest = true},
    {.item = Item::gem,          .count = &GameState::gem,           .icon = "inv_gem",          .flight = "gem",              .bounces_chest = true},
    {.item = Item::food,         .count = &GameState::food,          .icon = "inv_food",         .flight = "move_food_pack",   .bounces_chest = false},
    {.item = Item::medicine,     .count = &GameState::medicine,      .icon = "inv_medicine",     .flight = "move_medicine",    .bounces_chest = false},
}};

constexpr const ItemRow& item_row(Item i) { return kItems[static_cast<std::size_t>(i)]; }

constexpr bool items_in_order() {
    for (std::size_t i = 0; i < kItems.size(); ++i)
        if (static_cast<std::size_t>(kItems[i].item) != i) return false;
    return true;
}
static_assert(items_in_order(), "kItems must list the items in the order of Item");

}  // namespace bt
