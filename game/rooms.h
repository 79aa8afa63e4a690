#pragma once

#include <vector>

#include "engine/world.h"

namespace bt {
void add_rooms(World& w);
// Rows of Room_tank whose kinds are not built yet; none of them is placed.
const std::vector<Placement>& tank_rows_to_come();
}  // namespace bt
