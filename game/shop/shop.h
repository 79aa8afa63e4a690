// The shop as other subsystems see it: the shop button and its `shop_mode`,
// which the chest, breeding, the spin wheel and the content director test
// (through game/holds.h).
#pragma once

#include "game/world/widgets.h"

namespace bt {

// btn_shop: the screen-fixed shop button in the dock. Its behaviour comes with
// the shop; other kinds rely only on `shop_mode`.
class ShopButton : public ScreenFixed {
public:
    bool shop_mode = false;  // the shop panel is open
};

}  // namespace bt
