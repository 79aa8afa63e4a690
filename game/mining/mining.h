// Mining and pickups as the rest of the game uses them: the rock spawn rule
// the content director runs, the pickaxe tiers, the coin flights and the gem
// pickups.
#pragma once

#include <array>
#include <string_view>

#include "game/state/game_state.h"

namespace bt {

class World;

// Creates one rock, of a kind drawn by weight, on the tank floor unless a rock
// of any kind is already there.
void spawn_rock_if_none(World& w);

// What one counted tap takes off a rock with pickaxe tier `tier`; a tier the
// game does not sell deals nothing.
double pickaxe_damage(double tier);

// Coin flights: the coins each banks at the coin counter.
struct CoinFlightKind {
    std::string_view kind;
    double amount;
};
inline constexpr std::array<CoinFlightKind, 5> kCoinFlights = {{
    {.kind = "coin_move_5", .amount = 5},
    {.kind = "coin_move_10", .amount = 10},
    {.kind = "coin_move_25", .amount = 25},
    {.kind = "coin_move_100", .amount = 100},
    {.kind = "coin_move_250", .amount = 250},
}};

// Gem pickups: the field each adds one to at the chest button.
struct GemPickupKind {
    std::string_view kind;  // also its sprite
    double GameState::*field;
};
inline constexpr std::array<GemPickupKind, 3> kGemPickups = {{
    {.kind = "ruby", .field = &GameState::rubies},
    {.kind = "emerald", .field = &GameState::emeralds},
    {.kind = "gem", .field = &GameState::gem},
}};

}  // namespace bt
