// The population rescue offer: info_pop_too_low with its Yes (info_pop_low_yes)
// and No (info_pop_low_no), an offer box raised by the content director's
// population check. Its two lines follow `pop` as it draws. Yes buys, for 50
// coins each time, two blobs for an empty tank and then one for a tank of
// one, and closes the offer whether or not anything was bought. Yes is drawn
// greyed while the coins cannot pay.
#include "engine/tolerance.h"
#include "game/offers/offer_box.h"

namespace bt {

namespace {

constexpr OfferKinds kRescueOffer{
    .box = "info_pop_too_low", .yes = "info_pop_low_yes", .no = "info_pop_low_no", .title = "MORE BLOBS"};
constexpr double kPrice = 50;
constexpr double kBlobDepth = -100;
constexpr double kTopRise = 55, kBottomDrop = 5;

class RescueBox : public OfferBox {
public:
    RescueBox() : OfferBox(kRescueOffer) {}

protected:
    void text(DrawContext& dc) override {
        double pop = state().pop;
        if (!at_or_below(pop, 1)) return;
        std::string_view second = at_or_below(pop, 0) ? "Buy 2 blobs for 50 Coins?" : "Buy 1 blob for 50 Coins?";
        dc.text("You need more blobs.", x, y - kTopRise, Font::medium, Colour::white, Align::centre, alpha);
        dc.text(second, x, y + kBottomDrop, Font::medium, Colour::white, Align::centre, alpha);
    }
};

class RescueYes : public OfferButton {
public:
    RescueYes() : OfferButton(kRescueOffer, "Yes") {}
    void on_tap() override {
        load();
        GameState& s = state();
        if (at_or_above(s.coins, kPrice) && at_or_below(s.pop, 0)) {
            world().create("blob_blue", 300, 300, kBlobDepth);
            world().create("blob_blue", 400, 400, kBlobDepth);
            change_progress([](GameState& st) { st.coins -= kPrice; });
            play_sound(sound::purchase);
        }
        if (at_or_above(s.coins, kPrice) && at_or_below(s.pop, 1) && at_or_above(s.pop, 1)) {
            world().create("blob_blue", 300, 300, kBlobDepth);
            change_progress([](GameState& st) { st.coins -= kPrice; });
            play_sound(sound::purchase);
        }
        withdraw_offer(world(), kinds_, kinds_.no, *this);
    }

protected:
    bool dimmed() const override { return !at_or_above(state().coins, kPrice); }
};

}  // namespace

void register_rescue_offer(World& w) {
    w.register_kind<RescueBox>(kRescueOffer.box);
    w.register_kind<RescueYes>(kRescueOffer.yes);
    w.register_kind(kRescueOffer.no, [] { return std::make_unique<OfferNo>(kRescueOffer); });
}

}  // namespace bt
