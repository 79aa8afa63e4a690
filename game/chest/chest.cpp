#include "game/kinds.h"

namespace bt {
void register_chest_kinds(World&) {}
}  // namespace bt
