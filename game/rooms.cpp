// The three rooms and their layouts. Each row places one entity of a built
// kind at a position; every kind sets its own depth. Room_tank's order matters:
// camera_move comes first so its clamp runs before every other update,
// SaveLoad second so its first load of the progress file comes before any kind
// that reads a persisted field when it is created.
#include "game/rooms.h"

#include "game/game.h"
#include "game/tank/settings_room.h"

namespace bt {

namespace {

const std::vector<Placement> kInitLayout = {
    {.kind = "room_init", .x = 0, .y = 0},
    {.kind = "loading", .x = 0, .y = 0},
    {.kind = "blob_load", .x = 540, .y = 1150},
    {.kind = "init_advice", .x = 540, .y = 2060},
};

// Screen-fixed entities are placed while the view's corner is at (0, 0), so
// their room position here is their place on screen (1080 x 2340). Top to
// bottom: the HUD counters over the water (y 10 to 1180, where blobs swim), the
// seabed with poop at y 1222 and the rock band (rocks at 1300 to 1800, drawn
// down to 1900), then the dock (1900 to 2340), where nothing else is ever
// tapped, so every placed button is there. Its top row holds the side buttons
// and the message board; its bottom row the six mode and panel buttons on a
// 144 px pitch (labels 115 px above, countdown badges 50 px right and below,
// clear of the next button) with a scroll arrow at each end. Windows and
// notices keep their own places over the water, centred across the screen
// (chest slots, shop offers, panels at (540, 800), notices at (540, 288)); the
// gift strip's window lies over the foot of the rock band.
const std::vector<Placement> kTankLayout = {
    // kind                              x       y
    {.kind = "camera_move",             .x = 540,  .y = 960},
    {.kind = "SaveLoad",                .x = 0,    .y = 0},
    // screen-fixed; its offers appear 50 px above it, where the notices show
    {.kind = "ads_and_content_manager", .x = 540,  .y = 338},

    // scenery, far to near
    // the far layer drifts only 1 px a frame against the screen while the view
    // scrolls 20, so it starts near the screen's centre; the sun follows it
    {.kind = "sand_bg2",                .x = 610,  .y = 880},
    {.kind = "bg_sun_shine",            .x = 530,  .y = 880},
    {.kind = "cloud",                   .x = 700,  .y = 150},
    {.kind = "swirl",                   .x = 1450, .y = 520},
    {.kind = "swirl",                   .x = 3150, .y = 640},
    {.kind = "red_sandbg2",             .x = 2000, .y = 1040},
    {.kind = "sand_bg",                 .x = 540,  .y = 1130},
    {.kind = "sand",                    .x = 700,  .y = 1180},
    {.kind = "sand",                    .x = 2100, .y = 1180},
    {.kind = "sand",                    .x = 3500, .y = 1180},
    {.kind = "bush_1",                  .x = 320,  .y = 1236},
    {.kind = "bush_3",                  .x = 1180, .y = 1240},
    {.kind = "bush_1",                  .x = 2640, .y = 1238},
    {.kind = "bush_3",                  .x = 3330, .y = 1236},
    {.kind = "tank_end",                .x = 0,    .y = 1262},
    {.kind = "tank_end",                .x = 4000, .y = 1262},
    {.kind = "tank_glass",              .x = 0,    .y = 0},
    {.kind = "tank_glass",              .x = 4000, .y = 0},
    // drawing only: the seabed's dressing, and bubbles and light in the water
    {.kind = "seabed_dressing",         .x = 0,    .y = 0},
    {.kind = "water_life",              .x = 0,    .y = 0},
    // drawing only: points a new player at the first rock to mine
    {.kind = "first_rock_hint",         .x = 0,    .y = 0},

    // care facilities, invisible until bought
    {.kind = "food_bush",               .x = 1750, .y = 1236},
    {.kind = "poop_machine",            .x = 2250, .y = 1110},
    {.kind = "blob_hospital",           .x = 3050, .y = 1080},
    // the turret, invisible until bought; its gun rides 250 px above the base
    {.kind = "turret_base",             .x = 1455, .y = 1236},

    // the breeding machine: on the first screen, where every game opens, between
    // the two near bushes and clear of the arrows, far from the care facilities.
    // Parents swim up to its checkpoint (500 px above it, mid-water) and down into
    // its glass, and the newborn appears at the glass's top, all in plain view;
    // its foot (y 1190) stays above the rocks' band (tops from y 1220)
    {.kind = "machine_breed",           .x = 700,  .y = 1100},

    // HUD
    {.kind = "gui",                     .x = 0,    .y = 0},
    {.kind = "info_population",         .x = 280,  .y = 57},
    {.kind = "info_coins",              .x = 690,  .y = 57},
    {.kind = "info_message",            .x = 540,  .y = 1985},
    {.kind = "dock",                    .x = 540,  .y = 2120},

    // scroll arrows, at the ends of the dock's bottom row, whole on screen
    {.kind = "btn_arrow_left",          .x = 50,   .y = 2190},
    {.kind = "btn_arrow_right",         .x = 1030, .y = 2190},

    // the dock: mode and panel buttons; the gift strip runs along their row, its
    // pointer 450 px left of the fight button, on screen
    {.kind = "btn_sell",                .x = 180,  .y = 2190},
    {.kind = "btn_breed",               .x = 324,  .y = 2190},
    {.kind = "btn_spin",                .x = 468,  .y = 2190},
    {.kind = "btn_fight",               .x = 612,  .y = 2190},
    {.kind = "btn_shop",                .x = 756,  .y = 2190},
    {.kind = "btn_chest",               .x = 900,  .y = 2190},

    // side buttons, at the left end of the dock's top row
    {.kind = "btn_challenge",           .x = 110,  .y = 1985},

    // the ad button under its two decorations, at the right end of the dock's top row
    {.kind = "btn_ad",                  .x = 970,  .y = 1985},
    {.kind = "btn_ad2",                 .x = 970,  .y = 1985},
    {.kind = "btn_ad3",                 .x = 970,  .y = 1985},
};

}  // namespace

void add_rooms(World& w) {
    w.add_room({.name = std::string(kRoomInit),
                .layout = kInitLayout,
                .on_enter =
                    [](World& world) {
                        Game& game = world.context<Game>();
                        reset_to_defaults(game.state());
                        if (auto* audio = world.platform().audio) audio->play_music(sound::music, 0, true);
                    }});
    w.add_room({.name = std::string(kRoomTank),
                .layout = kTankLayout,
                .kept = true,
                .view_anchor = "camera_move",
                .background = "tank_water"});
    w.add_room({.name = std::string(kRoom3),
                .layout = room3_layout(w.platform().transfer != nullptr),
                .background = "tank_water"});
}

}  // namespace bt
