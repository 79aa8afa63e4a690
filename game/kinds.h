// Every kind of the game, registered with the world in one place (kinds.cpp).
#pragma once

#include <span>
#include <string_view>

namespace bt {
class World;

// Registers every kind of the game and declares the names of the kinds still
// to be built.
void register_all_kinds(World& w);

// The kinds the game's code already names (in creates, touch lists and
// queries) whose behaviour is still to be built: declared, so creating one
// makes nothing. A name leaves this list in the change that registers its kind.
std::span<const std::string_view> kinds_still_to_build();

}  // namespace bt
