// btn_chest: the chest button in the dock. A tap ends sell mode and opens or
// shuts the inventory panel (`inv_open`); opening is refused while the shop is
// open or a spin wheel exists. Gems and bought items flying in make it bounce.
// Timer 0: end of the press feedback or of the bounce (10 frames after the
// last contact), back to scale 1 and the normal sprite.
#include "game/chest/chest.h"

#include <optional>

#include "game/chest/chest_slots.h"

namespace bt {

namespace {

constexpr int kBounceFrames = 10;
constexpr double kBounceScale = 1.1;

// Picks one named field out of what an entity reports about itself, so a
// kind's field can be read by name without knowing its class.
class FieldReader : public FieldSink {
public:
    explicit FieldReader(std::string_view name) : name_(name) {}
    void number(std::string_view name, double v) override {
        if (name == name_) value = v;
    }
    void boolean(std::string_view name, bool v) override {
        if (name == name_) value = v ? 1 : 0;
    }
    void text(std::string_view, std::string_view) override {}
    void entity(std::string_view, const Entity*) override {}
    std::optional<double> value;

private:
    std::string_view name_;
};

}  // namespace

bool chest_open(const World& w) {
    auto* chest = w.first_as<ChestButton>("btn_chest");
    return chest && chest->inv_open;
}

void set_chest_open(const World& w, bool open) {
    w.for_each_as<ChestButton>("btn_chest", [&](ChestButton& c) { c.inv_open = open; });
}

bool shop_open(const World& w) {
    const Entity* shop = w.first("btn_shop");
    if (!shop) return false;
    FieldReader reader("shop_mode");
    shop->describe(reader);
    return reader.value.value_or(0) != 0;
}

void ChestButton::on_create() {
    ScreenFixed::on_create();
    set_sprite("btn_chest");
    depth = -500;
    touches({"move_attack_pack", "move_def_pack", "move_heart_pack", "move_present", "move_spin_token", "emerald",
             "gem", "ruby"});
}

void ChestButton::on_timer(int n) {
    if (n != 0) return;
    end_press_feedback(*this);
    set_sprite("btn_chest");
}

void ChestButton::on_tap() {
    press_feedback(*this);
    state().sell_mode = 0;
    if (!inv_open && !shop_open(world()) && !world().exists("spin")) {
        inv_open = true;
        World& w = world();
        double cx = w.view_x(), cy = w.view_y();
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
    set_timer(0, kBounceFrames);
}

void ChestButton::on_draw(DrawContext& dc) {
    ScreenFixed::on_draw(dc);
    draw_label(dc, *this, "Chest");
}

void ChestButton::describe(FieldSink& out) const { out.boolean("inv_open", inv_open); }

void register_chest_button(World& w) { w.register_kind<ChestButton>("btn_chest"); }

}  // namespace bt
