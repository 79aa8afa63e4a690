// ads_and_content_manager: the content director, screen-fixed, pacing what
// comes to the player unasked. Timer 2 paces the rocks: first 100 to 600 frames
// after the director is created, then every 10 to 1500 frames, it places a new
// rock on the tank floor if none is there.
#include "game/kinds.h"
#include "game/mining/mining.h"
#include "game/world/widgets.h"

namespace bt {

namespace {

constexpr int kRockTimer = 2;
constexpr double kFirstRockMin = 100, kFirstRockMax = 600;
constexpr double kNextRockMin = 10, kNextRockMax = 1500;

class ContentDirector : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_timer(kRockTimer, rng().real(kFirstRockMin, kFirstRockMax));
    }
    void on_timer(int n) override {
        if (n != kRockTimer) return;
        spawn_rock_if_none(world());
        set_timer(kRockTimer, rng().real(kNextRockMin, kNextRockMax));
    }
};

}  // namespace

void register_offers_kinds(World& w) { w.register_kind<ContentDirector>("ads_and_content_manager"); }

}  // namespace bt
