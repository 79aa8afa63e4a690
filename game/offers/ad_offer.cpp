// The rewarded-video offer: info_ad "Watch AD for 250 Coins?" with its Yes
// (info_ad_yes) and No (info_ad_no), an offer box raised by the content
// director. Yes asks the advertising extension to show the video and, while it
// exists, handles the extension's answers: each is logged; "initialised",
// "dismissed" and "failed to show" ask for another video; "reward earned"
// pays 250 coins straight into `coins`, closes the offer and shows the message.
#include "game/game.h"
#include "game/offers/offer_box.h"
#include "game/offers/offers.h"

namespace bt {

namespace {

constexpr OfferKinds kAdOffer{.box = "info_ad", .yes = "info_ad_yes", .no = "info_ad_no", .title = "FREE COINS"};
constexpr double kLineRise = 25;

class AdBox : public OfferBox {
public:
    AdBox() : OfferBox(kAdOffer) {}

protected:
    void text(DrawContext& dc) override {
        dc.text("Watch AD for 250 Coins?", x, y - kLineRise, Font::medium, Colour::white, Align::centre, alpha);
    }
};

class AdYes : public OfferButton {
public:
    AdYes() : OfferButton(kAdOffer, "Yes") {}
    void on_tap() override {
        play_sound(sound::tap);
        if (Ads* ads = world().platform().ads) ads->show();
    }
    void on_ad_event(const AdEvent& e) override {
        std::string line = "advertising event: ";
        line += ad_event_name(e.type);
        if (!e.detail.empty()) line += " (" + e.detail + ")";
        log(LogLevel::info, line);
        switch (e.type) {
            case AdEventType::initialised:
            case AdEventType::show_failed:
            case AdEventType::dismissed:
                if (Ads* ads = world().platform().ads) ads->load();
                break;
            case AdEventType::reward:
                pay_video_reward(world());
                withdraw_offer(world(), kinds_, kinds_.no, *this);
                break;
            default: break;
        }
    }
};

}  // namespace

void pay_video_reward(World& w) {
    change_progress(w.context<Game>(), [](GameState& s) { s.coins += kVideoReward; });
    play_sound(w, sound::reward);
    if (MessageBox* box = w.platform().message_box) box->show(kVideoRewardMessage);
}

std::string_view ad_event_name(AdEventType type) {
    switch (type) {
        case AdEventType::initialised: return "initialised";
        case AdEventType::loaded: return "loaded";
        case AdEventType::load_failed: return "load_failed";
        case AdEventType::shown: return "shown";
        case AdEventType::show_failed: return "show_failed";
        case AdEventType::dismissed: return "dismissed";
        case AdEventType::reward: return "reward";
        case AdEventType::untyped: return "untyped";
        case AdEventType::other: return "other";
    }
    return "other";
}

void register_ad_offer(World& w) {
    w.register_kind<AdBox>(kAdOffer.box);
    w.register_kind<AdYes>(kAdOffer.yes);
    w.register_kind(kAdOffer.no, [] { return std::make_unique<OfferNo>(kAdOffer); });
}

}  // namespace bt
