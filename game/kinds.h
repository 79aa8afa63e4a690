// Every kind of the game, registered with the world in one place (kinds.cpp).
#pragma once

namespace bt {
class World;

// Registers every kind of the game.
void register_all_kinds(World& w);

}  // namespace bt
