// The three rooms and their layouts. Each row places one entity: kind,
// position, depth. Room_tank's order matters: camera_move comes first so its
// clamp runs before every other update, SaveLoad second so its first load of
// the progress file comes before any kind that reads a persisted field when
// it is created.
#include "game/rooms.h"

#include "game/game.h"

namespace bt {

namespace {

const std::vector<Placement> kInitLayout = {
    {.kind = "room_init", .x = 0, .y = 0},
    {.kind = "loading", .x = 0, .y = 0, .depth = -23},
    {.kind = "blob_load", .x = 540, .y = 900, .depth = -23},
};

const std::vector<Placement> kTankLayout = {
    {.kind = "camera_move", .x = 540, .y = 960},
    {.kind = "SaveLoad", .x = 0, .y = 0},
    {.kind = "info_message", .x = 960, .y = 70, .depth = -200},
};

const std::vector<Placement> kRoom3Layout = {
    {.kind = "message_room_back", .x = 540, .y = 1500},
};

}  // namespace

void add_rooms(World& w) {
    w.add_room({.name = std::string(kRoomInit),
                .layout = kInitLayout,
                .on_enter =
                    [](World& world) {
                        Game& game = world.context<Game>();
                        reset_to_defaults(game.state());
                        if (auto* audio = world.platform().audio) audio->play_music("music", 0, true);
                    }});
    w.add_room({.name = std::string(kRoomTank),
                .layout = kTankLayout,
                .kept = true,
                .view_anchor = "camera_move",
                .background = "tank_water"});
    w.add_room({.name = std::string(kRoom3), .layout = kRoom3Layout, .background = "tank_water"});
}

}  // namespace bt
