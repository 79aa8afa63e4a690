// Mining and pickups as the rest of the game uses them: the rock spawn rule
// the content director runs, the pickaxe tiers, the coin flights and the gem
// pickups.
#pragma once

#include <array>
#include <string_view>

#include "game/items.h"

namespace bt {

class World;
class Entity;

// Creates one rock, of a kind drawn by weight, on the tank floor unless a rock
// of any kind is already there.
void spawn_rock_if_none(World& w);
// The rock on the tank floor (of any kind), or nullptr when there is none.
Entity* rock_on_the_floor(const World& w);

// What one counted tap takes off a rock with pickaxe tier `tier`; a tier the
// game does not sell deals nothing.
double pickaxe_damage(double tier);

// The swing of a counted tap as it is drawn: it winds up, then its head
// strikes the rock in its last drawn frame, this many frames after the tap's
// own (the swing turns 3 degrees a frame and is gone at 90). The pickaxe hit
// sounds two frames later, at the end of the rock's 30-frame cooldown.
inline constexpr int kSwingStrikeFrame = 28;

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

// Pays `count` coin flights of `kind` (one of kCoinFlights) from (x, y) at
// `depth`: exactly those flights while there are at most kMaxFlightsPerEvent,
// and beyond that the same total in kMaxFlightsPerEvent larger flights, so a
// reward from an absurd count never floods the tank. Every coin reward that
// flies to the counter (a sale, an enemy, a wheel prize, a gift, a challenge)
// is paid through it.
inline constexpr long long kMaxFlightsPerEvent = 250;
void pay_coin_flights(World& w, std::string_view kind, double count, double x, double y, double depth);

// Shows a floating "+amount" with `icon` beside it where a reward was earned
// (drawing only); rewards of one kind shown at one place in one frame add up.
void show_reward(World& w, double x, double y, double amount, std::string_view icon);

// Gem pickups: the item each adds one of at the chest button. Each is its
// item's flight.
struct GemPickupKind {
    std::string_view kind;  // also its sprite
    Item item;
};
inline constexpr std::array<GemPickupKind, 3> kGemPickups = {{
    {.kind = "ruby", .item = Item::ruby},
    {.kind = "emerald", .item = Item::emerald},
    {.kind = "gem", .item = Item::gem},
}};
static_assert(item_row(Item::ruby).flight == kGemPickups[0].kind && item_row(Item::emerald).flight == kGemPickups[1].kind &&
              item_row(Item::gem).flight == kGemPickups[2].kind);

}  // namespace bt
