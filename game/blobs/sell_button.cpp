// btn_sell: the Sell button in the dock. A tap switches sell mode on when no
// breeding is on, the tank holds 3 blobs or more and no spin wheel is open;
// any other tap switches it off, and with 3 blobs or fewer also says why. While
// sell mode is on the button stands lit and draws its banner. The sale itself
// is the blob's.
// Timer 0 ends the press feedback.
#include "game/blobs/breeding.h"
#include "game/holds.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

// With this many blobs or fewer the button says why sell mode is off (while
// exactly this many may still be sold).
constexpr double kFewestToSell = 3;

class SellButton : public ScreenFixed {
public:
    enum class Timer { press };

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_sell");
        depth = -500;
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
    }
    void on_tap() override {
        press_feedback(*this, Timer::press);
        GameState& s = state();
        if (!sell_mode_on(world()) && may_start_sell_mode(world())) {
            s.sell_mode = 1;
            play_sound(sound::tap);
            return;
        }
        if (sell_mode_on(world())) play_sound(sound::tap);  // switching it off
        if (s.pop <= kFewestToSell)
            world().create("sell_mode_pop_problem", world().view_x() + 540, world().view_y() + 283, -300);
        s.sell_mode = 0;
    }
    void on_draw(DrawContext& dc) override {
        bool on = sell_mode_on(world());
        if (on) draw_lit_frame(dc, *this);
        ScreenFixed::on_draw(dc);
        draw_label(dc, *this, "Sell", on);
        const GameState& s = state();
        if (sell_mode_on(world()) && !breeding_on(world()) && !fewer_than_three_blobs(world()))
            draw_mode_banner(dc, "SELL MODE ACTIVATED", "Tap blobs to sell them.");
        else if (sell_mode_on(world()) && s.pop <= kFewestToSell)
            draw_mode_banner(dc, "YOU CAN'T SELL YET", "You need more than 3 blobs.");
    }
};

}  // namespace

void register_sell_button_kinds(World& w) { w.register_kind<SellButton>("btn_sell"); }

}  // namespace bt
