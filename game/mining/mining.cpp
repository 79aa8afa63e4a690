#include "game/kinds.h"

namespace bt {
void register_mining_kinds(World&) {}
}  // namespace bt
