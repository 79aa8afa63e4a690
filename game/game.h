// The game: the world with every kind and room registered, the shared game
// state and the two save files. The same step_frame() drives the desktop loop,
// the headless driver and the tests.
#pragma once

#include <memory>
#include <utility>

#include "engine/platform.h"
#include "engine/save_writer.h"
#include "engine/sprites.h"
#include "engine/tolerance.h"
#include "engine/view_anchor.h"
#include "engine/world.h"
#include "game/sounds.h"
#include "game/state/game_state.h"
#include "game/state/progress_file.h"
#include "game/state/settings.h"

namespace bt {

// The sprite manifest compiled into the program (assets/sprites.json).
const SpriteManifest& game_sprites();

// The game's version, as the settings room and --version show it.
inline constexpr std::string_view kGameVersion = "0.1";

inline constexpr std::string_view kRoomInit = "Room_init";
inline constexpr std::string_view kRoomTank = "Room_tank";
inline constexpr std::string_view kRoom3 = "Room3";

class Game {
public:
    explicit Game(Platform& platform, const SpriteManifest& sprites = game_sprites());
    // Whatever was saved is written before the game goes away.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame; the files saved in it go to the writer at its end.
    void step_frame();
    // The program is about to end or to be sent to the background: write the
    // blob roster once more so the last moments of play are kept (it is
    // otherwise at most 30 frames old), and put everything on the storage.
    // False when something could not be written (a full disk, a read-only
    // folder): the game still holds it, and saves().flush() tries again.
    [[nodiscard]] bool before_exit();

    // Pointer input in logical screen coordinates (kScreenWidth x kScreenHeight).
    void pointer_down(double x, double y) { world_.post_pointer({PointerKind::down, x, y}); }
    void pointer_move(double x, double y) { world_.post_pointer({PointerKind::move, x, y}); }
    void pointer_up() { world_.post_pointer({PointerKind::up, 0, 0}); }

    World& world() { return world_; }
    const World& world() const { return world_; }
    GameState& state() { return state_; }
    ProgressFile& progress() { return progress_; }
    SaveWriter& saves() { return saves_; }
    // The player's sound and music switches (settings.json).
    Settings& settings() { return settings_; }
    Platform& platform() { return platform_; }

private:
    Platform& platform_;
    World world_;
    GameState state_;
    SaveWriter saves_;
    ProgressFile progress_;
    Settings settings_;
};

// The one way a persisted field changes: the progress file is loaded into the
// state, `change` runs on the state, and the whole state is saved. The file is
// loaded many times a frame, so a change that skipped the save would be lost
// within the frame; there is no bare save to forget.
template <class Change>
void change_progress(Game& game, Change&& change) {
    game.progress().load();
    change(game.state());
    game.progress().save();
}

// Plays one of the game's sounds (game/sounds.h), if the platform has audio.
inline void play_sound(const World& w, std::string_view s) {
    if (auto* a = w.platform().audio) a->play_sound(s);
}

// Base of every game kind: the shared state and the progress file at hand.
class GameEntity : public Entity {
protected:
    Game& game() const { return world().context<Game>(); }
    GameState& state() const { return game().state(); }
    // Reads the progress file into the state (cheap: no system call).
    void load() const { game().progress().load(); }
    template <class Change>
    void change_progress(Change&& change) const {
        bt::change_progress(game(), std::forward<Change>(change));
    }
    Random& rng() const { return world().random(); }
    void play_sound(std::string_view s) const { bt::play_sound(world(), s); }
    void log(LogLevel level, std::string_view line) const {
        if (auto* l = world().platform().log) l->write(level, line);
    }
    // A fading entity is gone once its opacity is 0.1 or less: nine frames of
    // 0.1 from full opacity.
    bool faded_out() const { return at_or_below(alpha, 0.1); }
};

}  // namespace bt
