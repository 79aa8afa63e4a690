#include "game/kinds.h"

namespace bt {
void register_care_kinds(World&) {}
}  // namespace bt
