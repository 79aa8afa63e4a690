/*
 * Builds an offer's box and buttons and takes them down on an answer or a timeout. The box links
 * each button back to itself; after that every part runs its own timer and fade, while an answer
 * removes parts at once.
 */
#include "game/offers/offer_box.h"

#include <utility>

namespace bt {

namespace {

constexpr double kButtonXScale = 0.49, kButtonYScale = 0.88;
constexpr double kWordRise = 25;
constexpr Tint kDimmedTint = 0x9AA4B0;

}  // namespace

// With two boxes stacked, the lower one's button of self's kind is not removed here; it goes in
// its own next update.
void withdraw_offer(World& w, const OfferKinds& kinds, std::string_view other_button, Entity& self) {
    for (Entity* e : w.list(kinds.box)) e->remove();
    for (Entity* e : w.list(other_button)) e->remove();
    self.remove();
}

void OfferPart::on_create() {
    ScreenFixed::on_create();
    depth = kDepth;
    set_timer(Timer::lifetime, kLifetime);
}

void OfferPart::on_timer(TimerSlot slot) {
    if (slot == Timer::lifetime) fade = true;
}

void OfferPart::on_update() {
    ScreenFixed::on_update();
    if (fade) alpha -= 0.1;
    if (faded_out()) remove();
}

// Keeps a reference, so kinds must outlive the box. The frame is 422 px high, centred 29 px below
// the box.
OfferBox::OfferBox(const OfferKinds& kinds)
    : kinds_(kinds),
      frame_{.width = kWidth,
             .height = kBottom - kTop,
             .title = kinds.title,
             .dy = (kTop + kBottom) / 2,
             .modal = true} {}

void OfferBox::on_create() {
    set_sprite(kinds_.box);
    WindowOf::on_create();
    // The link is set after create returns, so a button's on_create has no owner yet.
    for (auto [kind, dx] : {std::pair{kinds_.yes, -kButtonDx}, std::pair{kinds_.no, kButtonDx}})
        if (auto* b = dynamic_cast<OfferButton*>(world().create(kind, x + dx, y + kButtonDy, kDepth)))
            b->box = Ref<>(*this);
}

// The frame, the box's own picture over it, then its lines; the frame fades
// with the box.
void OfferBox::on_draw(DrawContext& dc) {
    draw_frame(dc, alpha);
    GameEntity::on_draw(dc);
    text(dc);
}

void OfferButton::on_create() {
    set_sprite(kind());
    xscale = kButtonXScale;
    yscale = kButtonYScale;
    PartOf::on_create();
}

void OfferButton::on_update() {
    if (!owner()) {
        remove();
        return;
    }
    PartOf::on_update();
}

void OfferButton::on_draw(DrawContext& dc) {
    // Dimming multiplies alpha, so a greyed button still fades: 0.5 draws at 0.225.
    double a = dimmed() ? alpha * 0.45 : alpha;
    dc.sprite(sprite_name(), frame, x, y, xscale, yscale, angle, a, dimmed() ? kDimmedTint : kNoTint);
    dc.text(word_, x, y - kWordRise, Font::medium, Colour::black, Align::centre, a);
}

}  // namespace bt
