// The chest as other subsystems see it: the chest button with its `inv_open`
// (tested through chest_open() of game/holds.h) and the way to shut it.
#pragma once

#include "game/tank/widgets.h"

namespace bt {

// btn_chest: the screen-fixed chest button. Timer 0 ends both its press
// feedback and its bounce.
class ChestButton : public ScreenFixed {
public:
    bool inv_open = false;

    // One slot for the press feedback and the bounce: both end at scale 1.
    enum class Timer { press_or_bounce };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_tap() override;
    void on_touch(Entity& other) override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;
};

// Sets `inv_open` of every btn_chest.
void set_chest_open(const World& w, bool open);

}  // namespace bt
