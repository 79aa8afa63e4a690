#include "game/offers/offer_box.h"

namespace bt {

namespace {

constexpr double kButtonXScale = 0.49, kButtonYScale = 0.88;
constexpr double kWordRise = 25;

}  // namespace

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

void OfferBox::on_create() {
    set_sprite(kinds_.box);
    OfferPart::on_create();
    world().create(kinds_.yes, x - kButtonDx, y + kButtonDy, kDepth);
    world().create(kinds_.no, x + kButtonDx, y + kButtonDy, kDepth);
}

void OfferBox::on_draw(DrawContext& dc) {
    GameEntity::on_draw(dc);
    text(dc);
}

void OfferButton::on_create() {
    set_sprite(kind());
    xscale = kButtonXScale;
    yscale = kButtonYScale;
    OfferPart::on_create();
}

void OfferButton::on_draw(DrawContext& dc) {
    GameEntity::on_draw(dc);
    dc.text(word_, x, y - kWordRise, Font::medium, Colour::black, Align::centre, alpha);
}

}  // namespace bt
