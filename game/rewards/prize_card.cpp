/*
 * Shows a prize card that stays hidden until revealed, then holds and fades itself out. The maker
 * fills in the card and gives it a label; the caller creates the prize's flights, hands them over
 * through wait_for_newer and reveals the card. From then on updates hold it for the minimum time
 * and the flights, then lower alpha, which the label reads from the card as it draws.
 */
#include "game/rewards/prize_card.h"

#include "game/tank/creator.h"
#include "game/tank/flight.h"

namespace bt {

namespace {

constexpr int kLeastFrames = 90;  // shown at least this long, so it can be read
constexpr double kFade = 0.1;
constexpr double kIconRise = 45, kTextDrop = 78, kIconScale = 1.25;

}  // namespace

void PrizeCard::on_create() {
    ScreenFixed::on_create();
    alpha = 1;
}

void PrizeCard::on_update() {
    ScreenFixed::on_update();
    // Frames before the reveal don't count, so a card made early still gets its full reading time.
    if (!shown) return;
    ++shown_for_;
    // With no flights left, the 90th shown update is the first to fade, taking alpha from 1 to
    // 0.9.
    bool waiting = shown_for_ < kLeastFrames;
    for (const Ref<>& f : flights_) waiting = waiting || f.get();
    if (waiting) return;
    alpha -= kFade;
    if (faded_out()) remove();
}

void PrizeCard::on_draw(DrawContext& dc) {
    if (!shown) return;
    dc.sprite("prize_card", look == Look::won ? 0 : 1, x, y, 1, 1, 0, alpha);
    if (!icon.empty()) dc.sprite(icon, 0, x, y - kIconRise, kIconScale, kIconScale, 0, alpha);
}

namespace {

// The card's name, one step nearer than the card and its flights.
class PrizeCardLabel : public Follower<PrizeCard> {
public:
    int draw_layer() const override {
        const PrizeCard* card = creator.get();
        return card ? card->draw_layer() : kWindowLayer;
    }
    void on_update() override { follow(); }
    void on_draw(DrawContext& dc) override {
        const PrizeCard* card = creator.get();
        if (!card || !card->shown) return;
        dc.text(card->text, card->x, card->y + kTextDrop, Font::medium,
                card->look == PrizeCard::Look::won ? Colour::black : Colour::white, Align::centre, card->alpha);
    }
};

}  // namespace

void PrizeCard::describe(FieldSink& out) const {
    out.text("text", text);
    out.text("icon", icon);
    out.boolean("shown", shown);
}

// Takes a snapshot: entities created after this call are not waited for. Repeating a kind only
// repeats the check on the same entities.
void PrizeCard::wait_for_newer(std::string_view kind) {
    for (Entity* e : world().list(kind)) {
        if (e->id() <= id()) continue;
        flights_.emplace_back(*e);
        // Other types are waited for too, but keep their own layer.
        if (auto* f = dynamic_cast<Flight*>(e)) f->layer = draw_layer();
    }
}

PrizeCard* make_prize_card(World& w, double vx, double vy, double depth, std::string_view text,
                           std::string_view icon, PrizeCard::Look look) {
    auto* card = w.create_as<PrizeCard>("prize_card", w.view_x() + vx, w.view_y() + vy, depth);
    // Callers must handle null; no label is made then.
    if (!card) return nullptr;
    card->depth = depth;
    card->text = std::string(text);
    card->icon = std::string(icon);
    card->look = look;
    create_follower(w, "prize_card_label", card->x, card->y, depth - 1, *card);
    return card;
}

void register_prize_card(World& w) {
    w.register_kind<PrizeCard>("prize_card");
    w.register_kind<PrizeCardLabel>("prize_card_label");
}

}  // namespace bt
