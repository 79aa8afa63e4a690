// Stat upgrades: a pack tapped in the chest sets its kind's flag, and the next
// blob tapped takes every waiting upgrade. The flags are the whole contract
// between the two sides; this table is what both read.
#pragma once

#include <array>
#include <string_view>

#include "game/blobs/blob.h"
#include "game/items.h"

namespace bt {

struct StatUpgrade {
    Item pack_item;  // the pack that starts it, one of which it uses up
    bool GameState::*flag;
    // The instruction box shown while the upgrade waits.
    std::string_view info_box;
    std::string_view title;
    std::string_view instruction;
    // A pack tap shows each blob's stats unless an entity of this kind exists
    // (the fight's own stat display, or overlays already on screen).
    std::string_view overlays_unless;
    // What the chosen blob gains.
    double Blob::*stat;
    double amount;
    std::string_view animation;  // three of these burst from the blob
};

// In the order a tapped blob takes them: attack, health, defence.
inline constexpr std::array<StatUpgrade, 3> kStatUpgrades = {{
    {.pack_item = Item::attack_pack,
     .flag = &GameState::upgrade_attack,
     .info_box = "upgrade_attack_info_box",
     .title = "ATTACK UPGRADE",
     .instruction = "Choose a blob to upgrade.",
     .overlays_unless = "stat_attack",
     .stat = &Blob::attack,
     .amount = 1,
     .animation = "upgrade_attack_animation"},
    {.pack_item = Item::health_pack,
     .flag = &GameState::upgrade_health,
     .info_box = "upgrade_health_info_box",
     .title = "HEALTH UPGRADE",
     .instruction = "Tap a blob to upgrade or heal",
     .overlays_unless = "stat_health_upgrade",
     .stat = &Blob::hp,
     .amount = 50,
     .animation = "upgrade_health_animation"},
    {.pack_item = Item::defence_pack,
     .flag = &GameState::upgrade_defence,
     .info_box = "upgrade_defence_info_box",
     .title = "DEFENCE UPGRADE",
     .instruction = "Choose a blob to upgrade.",
     .overlays_unless = "stat_attack",
     .stat = &Blob::defence,
     .amount = 1,
     .animation = "upgrade_defence_animation"},
}};

// The upgrade a pack starts, or nullptr for an item that is no pack.
inline const StatUpgrade* stat_upgrade_for(Item pack) {
    for (const StatUpgrade& up : kStatUpgrades)
        if (up.pack_item == pack) return &up;
    return nullptr;
}

// A pack item tapped in the chest: with at least one pack held, shuts the
// chest, sets the flags, shows the instruction box and, where the row allows,
// every blob's stats. The pack is used up only when a blob is chosen.
void start_stat_upgrade(World& w, const StatUpgrade& up);

}  // namespace bt
