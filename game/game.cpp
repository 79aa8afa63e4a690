#include "game/game.h"

#include "game/kinds.h"
#include "game/rooms.h"
#include "game/state/save_load.h"

namespace bt {

Game::Game(Platform& platform, const SpriteManifest& sprites)
    : platform_(platform),
      world_(platform, sprites),
      saves_(*platform.storage, platform.log),
      progress_(*platform.storage, saves_, *platform.log, state_),
      settings_(*platform.storage, saves_, platform.log, platform.audio) {
    world_.set_context(this);
    register_all_kinds(world_);
    add_rooms(world_);
    // The player's sound and music switches hold before the music starts.
    settings_.load();
    // The advertising extension is ready before anything asks it for a video.
    if (platform.ads) platform.ads->initialise(platform.ad_unit);
    // The generator's starting state comes from the platform's seed source, so
    // the desktop game differs run to run and the headless driver repeats.
    if (platform.seeds) world_.random().reseed(*platform.seeds);
    world_.start(kRoomInit);
}

Game::~Game() {
    if (!saves_.flush() && platform_.log)
        platform_.log->write(LogLevel::warning, "the game ends with changes that could not be written");
}

void Game::step_frame() {
    progress_.watch();
    world_.step_frame();
    if (platform_.audio) platform_.audio->end_frame();
    saves_.end_frame();
}

bool Game::before_exit() {
    // Only the tank stores the roster; while Room3 is shown the blobs stand still
    // and the file is at most 30 frames behind them.
    if (world_.room() == kRoomTank)
        if (auto* s = world_.first_as<SaveLoad>("SaveLoad")) s->store();
    return saves_.flush();
}

}  // namespace bt
