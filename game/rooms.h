/*
 * Declares the one call that adds rooms to the caller's World.
 */
#pragma once

#include <vector>

#include "engine/world.h"

namespace bt {
void add_rooms(World& w);
}  // namespace bt
