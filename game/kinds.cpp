// The one registration list. Each file that holds a kind (or a family of
// kinds) has one function registering them; to add a kind, declare the file's
// function here and add it to the list under its subsystem. The order is the
// order kinds are registered in; nothing depends on it.
#include "game/kinds.h"

#include "engine/world.h"

namespace bt {

// state/
void register_state_kinds(World& w);      // startup.cpp: room_init, loading, blob_load, SaveLoad
// tank/
void register_camera_kinds(World& w);     // camera.cpp: camera_move, the scroll arrows
void register_scenery_kinds(World& w);    // scenery.cpp
void register_seabed_kinds(World& w);     // seabed.cpp: seabed_dressing, water_life
void register_first_game_hint(World& w);  // first_game_hint.cpp: first_rock_hint
void register_hud_kinds(World& w);        // hud.cpp
void register_notice_kinds(World& w);     // notices.cpp
void register_window_kinds(World& w);     // window.cpp: btn_close
void register_countdown_badge_kinds(World& w);  // countdown_badge.cpp: breed_count, fight_count, spin_count
void register_audio_toggles(World& w);    // audio_toggles.cpp: btn_sound, btn_music
void register_settings_room_kinds(World& w);  // settings_room.cpp: settings_panel, btn_export_save, btn_import_save
// blobs/
void register_blob_kinds(World& w);       // blob.cpp: blob_blue
void register_blob_orange_kinds(World& w);  // blob_orange.cpp
void register_blob_icon_kinds(World& w);  // blob_icons.cpp: food_icon, blob_sickness_icon, blob_ring
void register_food_kinds(World& w);       // care_food.cpp: food, food_bush_food
void register_care_facilities(World& w);  // care_facilities.cpp: food_bush, blob_hospital
void register_poop_kinds(World& w);       // care_poop.cpp: blob_poop, poop_star_burst
void register_poop_cleaner_kinds(World& w);  // care_poop_cleaner.cpp: poop_machine, poop_blob_cleaner
void register_breed_button_kinds(World& w);   // breed_button.cpp: btn_breed
void register_breed_machine_kinds(World& w);  // breed_machine.cpp: machine_breed, breed_checkpoint, breed_icon
void register_sell_button_kinds(World& w);    // sell_button.cpp: btn_sell
// mining/
void register_rocks(World& w);            // rocks.cpp
void register_pickaxe(World& w);          // pickaxe.cpp
void register_pickups(World& w);          // pickups.cpp: coin flights, gem pickups
void register_coin_counter(World& w);     // coin_counter.cpp: info_coins
void register_reward_numbers(World& w);   // reward_number.cpp: reward_number
// shop/
void register_shop_button(World& w);      // shop_button.cpp: btn_shop, arrow_left, arrow_right
void register_shop_offers(World& w);      // offer.cpp: the sixteen offers
void register_item_flights(World& w);     // flights.cpp: move_attack_pack ... move_bullet
// chest/
void register_chest_button(World& w);     // chest_button.cpp: btn_chest
void register_chest_panel(World& w);      // chest_panel.cpp: inv_slot, inv_count, the ten items
void register_stat_upgrades(World& w);    // stat_upgrades.cpp: overlays, instruction boxes, bursts
// fight/
void register_fight_button(World& w);     // fight_button.cpp: btn_fight
void register_enemies(World& w);          // enemies.cpp: the enemies and bosses, their faces and weapons, blue_sword
void register_stat_overlay(World& w);     // stat_overlay.cpp: the hearts and stat displays, fight_mode_hide_stats
void register_turret(World& w);           // turret.cpp: turret_base, turret_gun, turret_bullet, turret_ammo_icon
// rewards/
void register_spin_wheel_kinds(World& w);  // spin_wheel.cpp: btn_spin, spin, spin_triangle
void register_gift_kinds(World& w);        // gifts.cpp: gift_triangle, gift_ui_win, gift_ui_lose
void register_challenge_kinds(World& w);   // challenges.cpp: btn_challenge, btn_dev_bg, btn_dev_ok
void register_prize_card(World& w);        // prize_card.cpp: prize_card
// offers/
void register_content_director(World& w);  // content_director.cpp: ads_and_content_manager
void register_ad_offer(World& w);          // ad_offer.cpp: info_ad, info_ad_yes, info_ad_no
void register_rescue_offer(World& w);      // rescue_offer.cpp: info_pop_too_low, info_pop_low_yes, info_pop_low_no
void register_side_buttons(World& w);      // side_buttons.cpp: btn_ad, btn_ad2, btn_ad3, the ad panel, btn_star

namespace {

using Registration = void (*)(World&);

constexpr Registration kRegistrations[] = {
    // state/
    register_state_kinds,
    // tank/
    register_camera_kinds,
    register_scenery_kinds,
    register_seabed_kinds,
    register_first_game_hint,
    register_hud_kinds,
    register_notice_kinds,
    register_window_kinds,
    register_countdown_badge_kinds,
    register_audio_toggles,
    register_settings_room_kinds,
    // blobs/
    register_blob_kinds,
    register_blob_orange_kinds,
    register_blob_icon_kinds,
    register_food_kinds,
    register_care_facilities,
    register_poop_kinds,
    register_poop_cleaner_kinds,
    register_breed_button_kinds,
    register_breed_machine_kinds,
    register_sell_button_kinds,
    // mining/
    register_rocks,
    register_pickaxe,
    register_pickups,
    register_coin_counter,
    register_reward_numbers,
    // shop/
    register_shop_button,
    register_shop_offers,
    register_item_flights,
    // chest/
    register_chest_button,
    register_chest_panel,
    register_stat_upgrades,
    // fight/
    register_fight_button,
    register_enemies,
    register_stat_overlay,
    register_turret,
    // rewards/
    register_spin_wheel_kinds,
    register_gift_kinds,
    register_challenge_kinds,
    register_prize_card,
    // offers/
    register_content_director,
    register_ad_offer,
    register_rescue_offer,
    register_side_buttons,
};

}  // namespace

void register_all_kinds(World& w) {
    for (Registration r : kRegistrations) r(w);
}

}  // namespace bt
