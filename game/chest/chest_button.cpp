// btn_chest: the chest button in the dock. A tap ends sell mode and opens or
// shuts the inventory panel (`inv_open`); opening is refused while the shop is
// open or a spin wheel exists. Gems and bought items flying in make it bounce.
// Timer 0: end of the press feedback or of the bounce (10 frames after the
// last contact), back to scale 1 and the normal sprite. While the chest is open
// the button shows its lid open.
#include "game/chest/chest.h"

#include "game/chest/chest_slots.h"
#include "game/holds.h"

namespace bt {

namespace {

constexpr int kBounceFrames = 10;
constexpr double kBounceScale = 1.1;

}  // namespace

void set_chest_open(const World& w, bool open) {
    w.for_each_as<ChestButton>("btn_chest", [&](ChestButton& c) { c.inv_open = open; });
}

void ChestButton::on_create() {
    ScreenFixed::on_create();
    set_sprite("btn_chest");
    depth = -500;
    for (const ItemRow& item : kItems)
        if (item.bounces_chest) touches(item.flight);
}

void ChestButton::on_timer(TimerSlot slot) {
    if (slot != Timer::press_or_bounce) return;
    end_press_feedback(*this);
    set_sprite("btn_chest");
}

void ChestButton::on_tap() {
    press_feedback(*this, Timer::press_or_bounce);
    state().sell_mode = 0;
    if (inv_open || may_open_chest(world())) play_sound(sound::tap);
    if (!inv_open && may_open_chest(world())) {
        inv_open = true;
        World& w = world();
        double cx = w.view_x(), cy = w.view_y();
        w.create(kChestWindowKind, cx + kChestWindowX, cy + kChestWindowY, kChestWindowDepth);
        for (const ChestSlot& s : kChestSlots) w.create("inv_slot", cx + s.x, cy + s.y, kSlotDepth);
        for (const ChestSlot& s : kChestSlots) w.create(s.kind, cx + s.x, cy + s.y, kSlotDepth);
    } else {
        inv_open = false;
    }
}

void ChestButton::on_touch(Entity&) {
    xscale = kBounceScale;
    yscale = kBounceScale;
    set_sprite("btn_chest_animate");
    set_timer(Timer::press_or_bounce, kBounceFrames);
}

// While open the button's lid shows open.
void ChestButton::on_draw(DrawContext& dc) {
    dc.sprite(inv_open ? "btn_chest_animate" : sprite_name(), frame, x, y, xscale, yscale, angle, alpha, tint);
    draw_label(dc, *this, "Chest");
}

void ChestButton::describe(FieldSink& out) const { out.boolean("inv_open", inv_open); }

void register_chest_button(World& w) { w.register_kind<ChestButton>("btn_chest"); }

}  // namespace bt
