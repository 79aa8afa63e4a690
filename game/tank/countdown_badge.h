// The countdown badges: the small disc at the corner of a mode button that
// tells how many 60-frame steps of cooldown are left. Each badge follows its
// button 50 px right and 50 px below, is tinted red while the button's action
// is available, and shows the button's countdown when it is at or under the
// row's threshold, else "!" (the parked value while the action waits).
#pragma once

#include <string_view>

#include "engine/entity.h"
#include "game/state/game_state.h"

namespace bt {

struct CountdownBadgeRow {
    std::string_view kind;
    std::string_view button;       // the button it belongs to and follows
    double GameState::*field;      // the countdown it shows
    double threshold;              // shown as a number at or below this, else "!"
    double GameState::*available;  // red while this is 1 (none: never red)
};

inline constexpr CountdownBadgeRow kCountdownBadges[] = {
    {.kind = "breed_count",
     .button = "btn_breed",
     .field = &GameState::breed_timer,
     .threshold = 30,
     .available = &GameState::breed_available},
    {.kind = "fight_count",
     .button = "btn_fight",
     .field = &GameState::fight_timer,
     .threshold = 45,
     .available = &GameState::fight_available},
    {.kind = "spin_count",
     .button = "btn_spin",
     .field = &GameState::spin_timer,
     .threshold = 100,
     .available = &GameState::spin_available},
};

inline constexpr double kBadgeDx = 50, kBadgeDy = 50;
inline constexpr double kBadgeDepth = -510;

// Creates the badge of `button` beside it; a button calls this on its creation.
Entity* create_countdown_badge(Entity& button, std::string_view kind);

// A tap on `button` was refused with the notice `notice` (a kind of notice
// box). The first time this happens while its badge is red (its action
// waits), the badge explains itself: a tip above the button repeats the
// notice's words where the player is looking. Drawing only.
void explain_refusal(World& w, const Entity& button, std::string_view notice);

}  // namespace bt
