#pragma once

namespace bt {
class World;
void register_state_kinds(World& w);
}  // namespace bt
