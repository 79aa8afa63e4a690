// ads_and_content_manager: the content director, screen-fixed, pacing what
// comes to the player unasked. On creation it asks the advertising extension
// for a rewarded video and arms its timers:
// - timer 0 (the video cycle), first at 3300 frames, then every 3400: asks for
//   a video and arms timer 4 at 1600;
// - timer 4: the ad offer 50 px above the director, unless something holds
//   the screen; a skipped offer is dropped, the next comes a cycle later;
// - timer 1 (the population check) every 500 frames: with one blob or none it
//   ends a running fight and raises the rescue offer;
// - timer 2 (the rocks) at 100 to 600, then every 10 to 1500 frames: a new rock
//   on the tank floor if none is there.
// It also settles the answer to a video asked for by the ad panel.
#include "engine/tolerance.h"
#include "game/holds.h"
#include "game/mining/mining.h"
#include "game/offers/offers.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr int kFirstVideo = 3300;
constexpr int kVideoEvery = 3400;
constexpr int kOfferAfterLoad = 1600;
constexpr int kPopulationEvery = 500;
constexpr double kFirstRockMin = 100, kFirstRockMax = 600;
constexpr double kNextRockMin = 10, kNextRockMax = 1500;
constexpr double kOfferRise = 50;
constexpr double kRescueX = 540, kRescueY = 285;
constexpr double kCreatedDepth = -200;

void load_video(World& w) {
    if (Ads* ads = w.platform().ads) ads->load();
}

class ContentDirector : public ScreenFixed {
public:
    // The ad panel's watch button asked for the video now due to answer.
    bool panel_video = false;

    enum class Timer { video = 0, population = 1, rock = 2, offer = 4 };

    void on_create() override {
        ScreenFixed::on_create();
        load_video(world());
        set_timer(Timer::video, kFirstVideo);
        set_timer(Timer::population, kPopulationEvery);
        set_timer(Timer::rock, rng().real(kFirstRockMin, kFirstRockMax));
    }
    void on_timer(TimerSlot slot) override {
        switch (slot.as<Timer>()) {
            case Timer::video:
                load_video(world());
                set_timer(Timer::offer, kOfferAfterLoad);
                set_timer(Timer::video, kVideoEvery);
                break;
            case Timer::offer:
                if (may_offer_video(world())) world().create("info_ad", x, y - kOfferRise, kCreatedDepth);
                break;
            case Timer::population:
                check_population();
                set_timer(Timer::population, kPopulationEvery);
                break;
            case Timer::rock:
                spawn_rock_if_none(world());
                set_timer(Timer::rock, rng().real(kNextRockMin, kNextRockMax));
                break;
            default: break;
        }
    }
    // The director is placed with the room, so it hears an answer before any
    // offer's Yes button: whether one is there to pay is known here.
    void on_ad_event(const AdEvent& e) override {
        if (!panel_video) return;
        bool offer_pays = world().exists("info_ad_yes");
        switch (e.type) {
            case AdEventType::reward:
                panel_video = false;
                if (!offer_pays) pay_video_reward(world());
                close_ad_panel(world());
                break;
            case AdEventType::show_failed:
            case AdEventType::dismissed:
                panel_video = false;
                if (!offer_pays) load_video(world());
                break;
            default: break;
        }
    }
    void describe(FieldSink& out) const override { out.boolean("panel_video", panel_video); }

private:
    void check_population() {
        load();
        GameState& s = state();
        bool none = at_or_below(s.pop, 0);
        bool at_most_one = at_or_below(s.pop, 1);
        if (at_most_one && s.fight_mode) change_progress([](GameState& st) {
                st.fight_mode = false;
                st.enemy_count = 0;
            });
        if (none || (at_most_one && may_offer_rescue_to_one(world())))
            world().create("info_pop_too_low", world().view_x() + kRescueX, world().view_y() + kRescueY,
                           kCreatedDepth);
    }
};

}  // namespace

void watch_video_from_panel(World& w) {
    if (auto* director = w.first_as<ContentDirector>("ads_and_content_manager")) director->panel_video = true;
    if (Ads* ads = w.platform().ads) ads->show();
}

void register_content_director(World& w) { w.register_kind<ContentDirector>("ads_and_content_manager"); }

}  // namespace bt
