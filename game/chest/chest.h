// The chest as other subsystems see it: the chest button with its `inv_open`,
// and the two panel gates the chest and the content director test (whether the
// chest or the shop panel is open).
#pragma once

#include "game/world/widgets.h"

namespace bt {

// btn_chest: the screen-fixed chest button. Timer 0 ends both its press
// feedback and its bounce.
class ChestButton : public ScreenFixed {
public:
    bool inv_open = false;

    void on_create() override;
    void on_timer(int n) override;
    void on_tap() override;
    void on_touch(Entity& other) override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
};

// `inv_open` of btn_chest (the first one); no chest button means a shut chest.
bool chest_open(const World& w);
// Sets `inv_open` of every btn_chest.
void set_chest_open(const World& w, bool open);
// `shop_mode` of btn_shop, read by name from the field list the shop button
// reports; no shop button means a closed shop.
bool shop_open(const World& w);

}  // namespace bt
