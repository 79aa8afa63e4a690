#include "game/kinds.h"

namespace bt {
void register_offers_kinds(World&) {}
}  // namespace bt
