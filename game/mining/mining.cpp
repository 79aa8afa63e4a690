/*
 * Passes one world through the rock, pickaxe, pickup and coin counter registrations.
 */
#include "game/kinds.h"
#include "game/mining/mining.h"

namespace bt {

void register_mining_kinds(World& w) {
    register_rocks(w);
    register_pickaxe(w);
    register_pickups(w);
    register_coin_counter(w);
}

}  // namespace bt
