// The one registration list. Each file that holds a kind (or a family of
// kinds) has one function registering them; to add a kind, declare the file's
// function here and add it to the list under its subsystem. The order is the
// order kinds are registered in; nothing depends on it.
#include "game/kinds.h"

#include <array>

#include "engine/world.h"

namespace bt {

// state/
void register_state_kinds(World& w);      // startup.cpp: room_init, loading, blob_load, SaveLoad
// world/
void register_camera_kinds(World& w);     // camera.cpp: camera_move, the scroll arrows
void register_scenery_kinds(World& w);    // scenery.cpp
void register_hud_kinds(World& w);        // hud.cpp
void register_notice_kinds(World& w);     // notices.cpp
// blobs/
void register_blob_kinds(World& w);       // blob.cpp: blob_blue
void register_blob_orange_kinds(World& w);  // blob_orange.cpp
void register_blob_icon_kinds(World& w);  // blob_icons.cpp: food_icon, blob_sickness_icon, blob_ring
void register_food_kinds(World& w);       // care_food.cpp: food, food_bush_food
void register_food_bush_kinds(World& w);  // care_food_bush.cpp
void register_poop_kinds(World& w);       // care_poop.cpp: blob_poop, poop_star_burst
void register_poop_cleaner_kinds(World& w);  // care_poop_cleaner.cpp: poop_machine, poop_blob_cleaner
void register_hospital_kinds(World& w);   // care_hospital.cpp
// mining/
void register_rocks(World& w);            // rocks.cpp
void register_pickaxe(World& w);          // pickaxe.cpp
void register_pickups(World& w);          // pickups.cpp: coin flights, gem pickups
void register_coin_counter(World& w);     // coin_counter.cpp: info_coins
// chest/
void register_chest_button(World& w);     // chest_button.cpp: btn_chest
void register_chest_panel(World& w);      // chest_panel.cpp: inv_slot, inv_count, the ten items
// offers/
void register_content_director(World& w);  // content_director.cpp: ads_and_content_manager

namespace {

using Registration = void (*)(World&);

constexpr Registration kRegistrations[] = {
    // state/
    register_state_kinds,
    // world/
    register_camera_kinds,
    register_scenery_kinds,
    register_hud_kinds,
    register_notice_kinds,
    // blobs/
    register_blob_kinds,
    register_blob_orange_kinds,
    register_blob_icon_kinds,
    register_food_kinds,
    register_food_bush_kinds,
    register_poop_kinds,
    register_poop_cleaner_kinds,
    register_hospital_kinds,
    // mining/
    register_rocks,
    register_pickaxe,
    register_pickups,
    register_coin_counter,
    // shop/
    // chest/
    register_chest_button,
    register_chest_panel,
    // fight/
    // rewards/
    // offers/
    register_content_director,
};

constexpr std::string_view kStillToBuild[] = {
    // blobs/ (breeding)
    "btn_breed", "machine_breed", "breed_checkpoint", "breed_icon",
    // shop/
    "btn_shop", "move_attack_pack", "move_def_pack", "move_heart_pack", "move_present", "move_spin_token",
    // chest/ (stat upgrades)
    "upgrade_attack_animation", "upgrade_health_animation", "upgrade_defence_animation",
    // fight/
    "blob_enemy_1", "blob_boss_1", "blob_boss_2",
    // rewards/
    "spin",
    // offers/
    "info_pop_too_low",
};

}  // namespace

std::span<const std::string_view> kinds_still_to_build() { return kStillToBuild; }

void register_all_kinds(World& w) {
    for (Registration r : kRegistrations) r(w);
    for (std::string_view name : kStillToBuild) w.declare_kind(name);
}

}  // namespace bt
