// Looking into a running game from outside it, for the headless driver's
// snapshots and the browser build's test hooks: the whole game as JSON, and a
// game-state field set by name.
#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "app/frame_runner.h"
#include "game/state/game_state.h"

namespace bt {

// The frame, room, view, touch point, game state, every live entity with its
// timers and fields, and the texts of the last drawn frame.
nlohmann::ordered_json snapshot(FrameRunner& runner);

// Where a finger would tap the entity on screen: the middle of its collision
// area (its position when it has none), in logical screen coordinates.
std::pair<double, double> tap_point(const World& w, const Entity& e);

// Sets a game-state field as the game itself would: a persisted one by load,
// change, save.
void set_field(Game& game, const FieldDef& field, double value);

}  // namespace bt
