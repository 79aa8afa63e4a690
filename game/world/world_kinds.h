#pragma once

namespace bt {
class World;
void register_world_kinds(World& w);
}  // namespace bt
