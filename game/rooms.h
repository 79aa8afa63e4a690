#pragma once

namespace bt {
class World;
void add_rooms(World& w);
}  // namespace bt
