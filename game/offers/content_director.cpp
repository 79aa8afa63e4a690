// ads_and_content_manager: the content director, screen-fixed, pacing what
// comes to the player unasked. On creation it asks the advertising extension
// for a rewarded video and arms its timers: timer 0 (the video cycle) at 3300
// frames, timer 1 (the population check) at 500, timer 2 (the rocks) at 100 to
// 600. Timer 2 then runs every 10 to 1500 frames and places a new rock on the
// tank floor if none is there.
#include "game/mining/mining.h"
#include "game/world/widgets.h"

namespace bt {

namespace {

constexpr int kVideoTimer = 0;
constexpr int kPopulationTimer = 1;
constexpr int kRockTimer = 2;
constexpr int kFirstVideo = 3300;
constexpr int kPopulationEvery = 500;
constexpr double kFirstRockMin = 100, kFirstRockMax = 600;
constexpr double kNextRockMin = 10, kNextRockMax = 1500;

class ContentDirector : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        if (Ads* ads = world().platform().ads) ads->load();
        set_timer(kVideoTimer, kFirstVideo);
        set_timer(kPopulationTimer, kPopulationEvery);
        set_timer(kRockTimer, rng().real(kFirstRockMin, kFirstRockMax));
    }
    void on_timer(int n) override {
        if (n != kRockTimer) return;
        spawn_rock_if_none(world());
        set_timer(kRockTimer, rng().real(kNextRockMin, kNextRockMax));
    }
};

}  // namespace

void register_content_director(World& w) { w.register_kind<ContentDirector>("ads_and_content_manager"); }

}  // namespace bt
