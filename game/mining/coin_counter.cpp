// info_coins: the coin icon of the HUD, screen-fixed, the target of every coin
// flight (the number beside it is the HUD's). While a coin flight touches it,
// it is drawn enlarged with its sparkling sprite; timer 0 brings it back ten
// frames after the last contact. Like the population panel it lies over the
// icons that ride above the blobs (hunger, sickness, breeding), so a blob
// swimming near the surface never covers the counters with them.
#include "game/mining/mining.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr int kBounceFrames = 10;
constexpr double kBounceScale = 1.1;

class InfoCoins : public ScreenFixed {
public:
    enum class Timer { bounce };

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("info_coins");
        depth = kHudPanelDepth;
        for (const auto& k : kCoinFlights) touches({k.kind});
    }
    void on_touch(Entity&) override {
        xscale = kBounceScale;
        yscale = kBounceScale;
        set_sprite("info_coins_animate");
        set_timer(Timer::bounce, kBounceFrames);
    }
    void on_timer(TimerSlot slot) override {
        if (slot != Timer::bounce) return;
        xscale = 1;
        yscale = 1;
        set_sprite("info_coins");
    }
};

}  // namespace

void register_coin_counter(World& w) { w.register_kind<InfoCoins>("info_coins"); }

}  // namespace bt
