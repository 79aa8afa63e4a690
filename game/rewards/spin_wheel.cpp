// The spin wheel. btn_spin (screen-fixed, turning 0.5 degrees a frame) counts
// the free spin down one step every 60 frames (timer 1, whatever the state) and
// parks the countdown at 100000 while a free spin waits; its badge is the
// spin_count row of the countdown badges. A tap ends sell mode, opens the wheel
// when the free spin may be taken, and always uses up a waiting free spin.
// The wheel `spin` and its pointer `spin_triangle` are screen-fixed; a tap on
// the wheel draws the start angle, which decides the prize (paid by timer 1,
// 500 frames later), and sets it turning: 5.2 degrees in the first frame, 0.01
// less in each next one, 511 frames in all, so it always rests at its start
// angle + 274.15 degrees. It then fades over 30 frames and goes with its
// pointers. While it turns it ticks as each sector edge passes the pointer, at
// most once every 5 frames (timer 2). The wheel is a window titled "SPIN THE
// WHEEL", the pointer hanging from its title band; it fades with the wheel. As
// it comes to rest a prize card names the prize over its middle and stays until
// the prize has arrived; the prize's flights go over the wheel and the card.
#include <cmath>

#include "game/chest/chest.h"
#include "game/holds.h"
#include "game/mining/mining.h"
#include "game/rewards/prize_card.h"
#include "game/rewards/rewards.h"
#include "game/tank/countdown_badge.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

namespace {

constexpr double kButtonTurn = 0.5;
constexpr int kCountdownStep = 60;
constexpr double kCountdownStart = 99;
constexpr double kParked = 100000;
constexpr int kRefusedFrames = 10;

constexpr double kWheelX = 540, kWheelY = 855, kWheelDepth = -990, kWheelOwnDepth = -998;
constexpr double kPointerX = 540, kPointerY = 355, kPointerDepth = -999;
// The prize's flights: over the wheel and its card (made before them at the same
// depth), so the prize is seen leaving the wheel.
constexpr double kFlightDepth = kWheelOwnDepth;
constexpr int kWheelPressFrames = 10;
constexpr int kPrizeFrames = 500;
constexpr double kStartSpeed = 5.2;
constexpr double kSlowing = 0.01;
// The turn ends once the speed has dropped below 0.1: the frame that starts at
// 0.1 still turns, which makes every spin 511 frames long.
constexpr int kTurningFrames = 511;
constexpr double kFade = 0.03;
constexpr int kTickGap = 5;
constexpr double kSectorWidth = 45;
constexpr double kIconRadius = 300, kLabelRadius = 190;
// Round the wheel, with the title band right above the pointer.
// The frame reaches below the wheel far enough for the line that tells a new
// player what to do.
constexpr WindowFrame kWheelFrame{.width = 960, .height = 1210, .title = "SPIN THE WHEEL", .dy = -35};
constexpr double kHintRise = 62;  // the line's middle above the frame's foot
constexpr std::string_view kHint = "Tap the wheel to spin it!";

double wrap_degrees(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}

class SpinButton : public ScreenFixed {
public:
    enum class Timer { press = 0, step = 1, refusal = 3 };

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_spin");
        depth = -500;
        create_countdown_badge(*this, "spin_count");
        set_timer(Timer::step, kCountdownStep);
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
        if (slot == Timer::step) {
            change_progress([](GameState& s) { s.spin_timer -= 1; });
            set_timer(Timer::step, kCountdownStep);
        }
        if (slot == Timer::refusal) tint = kNoTint;
    }
    void on_update() override {
        ScreenFixed::on_update();
        angle = wrap_degrees(angle + kButtonTurn);
        load();
        if (at_or_below(state().spin_timer, 1)) change_progress([](GameState& s) {
                s.spin_available = 1;
                s.spin_timer = kParked;
            });
    }
    void on_tap() override {
        press_feedback(*this, Timer::press);
        World& w = world();
        state().sell_mode = 0;
        if (may_open_wheel_with_free_spin(w)) {
            create_wheel(w);
            play_sound(sound::tap);
        } else {
            tint = kRedTint;
            set_timer(Timer::refusal, kRefusedFrames);
            w.create("info_timer", x, y, -200);
            explain_refusal(w, *this, "info_timer");
        }
        load();
        if (state().spin_available == 1) change_progress([](GameState& s) { s.spin_available = 0; });
        if (state().spin_available == 0 && at_or_above(state().spin_timer, kCountdownStart))
            change_progress([](GameState& s) { s.spin_timer = kCountdownStart; });
    }
    void on_draw(DrawContext& dc) override {
        ScreenFixed::on_draw(dc);
        draw_label(dc, *this, "Spin");
    }
};

class SpinWheel : public WindowOf<ScreenFixed> {
public:
    bool spin = false;  // turning
    double spin_speed = kStartSpeed;
    double prize_number = 0;
    bool spin_end = false;

    enum class Timer { press = 0, prize = 1, tick_gap = 2 };

    void on_create() override {
        WindowOf::on_create();
        set_sprite("spin");
        depth = kWheelOwnDepth;
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
        if (slot == Timer::prize) pay_prize();
        if (slot == Timer::tick_gap) tick_cooldown_ = false;
    }
    void on_tap() override {
        xscale = 0.9;
        yscale = 0.9;
        set_timer(Timer::press, kWheelPressFrames);
        if (spin) return;
        play_sound(sound::tap);
        prize_number = rng().choose({0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0});
        angle = prize_number;
        set_timer(Timer::prize, kPrizeFrames);
        spin = true;
        sector_ = sector_under_pointer();
    }
    void on_update() override {
        WindowOf::on_update();
        if (spin && !spin_end) {
            angle += spin_speed;
            ++turned_;
            // the speed of the next frame, counted from the start so no error builds up
            spin_speed = kStartSpeed - kSlowing * turned_;
            tick_if_an_edge_passed();
        }
        if (turned_ >= kTurningFrames) {
            spin_speed = 0;
            spin_end = true;
            alpha -= kFade;
            if (PrizeCard* card = card_.get()) card->reveal();
        }
        if (faded_out()) {
            world().for_each("spin_triangle", [](Entity& e) { e.remove(); });
            remove();
        }
    }
    void on_draw(DrawContext& dc) override {
        draw_frame(dc, alpha);
        dc.sprite(sprite_name(), 0, x, y, xscale, yscale, angle, alpha);
        // each sector's icon and amount, upright, where the sector is now
        for (const SpinPrize& p : kSpinPrizes) {
            double dir = (kSpinPictureBase - p.start_angle + angle) * M_PI / 180;
            double ux = std::cos(dir), uy = -std::sin(dir);
            dc.sprite(p.icon, 0, x + ux * kIconRadius * xscale, y + uy * kIconRadius * yscale, 0.8 * xscale,
                      0.8 * yscale, 0, alpha);
            dc.text(p.label, x + ux * kLabelRadius * xscale, y + uy * kLabelRadius * yscale, Font::medium,
                    Colour::black, Align::centre, alpha);
        }
        if (!spin)
            dc.text(kHint, x, frame_area(kWheelFrame, x, y).bottom - kHintRise, Font::medium, Colour::yellow,
                    Align::centre, alpha);
    }
    void describe(FieldSink& out) const override {
        out.boolean("spin", spin);
        out.number("spin_speed", spin_speed);
        out.number("prize_number", prize_number);
        out.boolean("spin_end", spin_end);
    }

protected:
    const WindowFrame& window_frame() const override { return kWheelFrame; }

private:
    // Which of the eight sectors lies under the pointer straight above the centre.
    int sector_under_pointer() const {
        double picture_dir = wrap_degrees(90 - angle - (kSpinPictureBase - kSectorWidth / 2));
        return static_cast<int>(picture_dir / kSectorWidth) % 8;
    }
    void tick_if_an_edge_passed() {
        int now = sector_under_pointer();
        if (now == sector_) return;
        sector_ = now;
        if (tick_cooldown_) return;
        play_sound(sound::item_drop);
        tick_cooldown_ = true;
        set_timer(Timer::tick_gap, kTickGap);
    }
    void pay_prize() {
        const SpinPrize* p = spin_prize(prize_number);
        if (!p) return;
        play_sound(sound::reward);
        World& w = world();
        change_progress([p](GameState& s) {
            if (p->coin_flight.empty()) s.*item_row(p->item).count += p->items;
            s.spin_timer = kCountdownStart;
        });
        // the card first, so the flights are drawn over it
        PrizeCard* card = make_prize_card(w, kWheelX, kWheelY, kWheelOwnDepth, p->won, p->icon, PrizeCard::Look::won);
        std::string_view flight = p->coin_flight.empty() ? item_row(p->item).flight : p->coin_flight;
        if (p->coin_flight.empty())
            w.create(flight, x, y, kFlightDepth);
        else
            pay_coin_flights(w, flight, p->coin_flights, x, y, kFlightDepth);
        if (card) {
            card->wait_for_newer(flight);
            for (const CoinFlightKind& k : kCoinFlights) card->wait_for_newer(k.kind);  // a large sum pays in others
            card_ = Ref<PrizeCard>(*card);
        }
        pulse(Haptic::prize);
    }

    int turned_ = 0;
    int sector_ = 0;
    bool tick_cooldown_ = false;
    Ref<PrizeCard> card_;
};

// Drawn over the wheel, with its opacity; the wheel removes it.
class SpinPointer : public PartOf<ScreenFixed> {
public:
    void on_create() override {
        PartOf::on_create();
        set_sprite("spin_triangle");
        depth = kPointerDepth;
    }
    void on_update() override {
        PartOf::on_update();
        if (const Entity* wheel = owner()) alpha = wheel->alpha;
    }

protected:
    const Entity* owner() const override { return world().first("spin"); }
};

}  // namespace

const SpinPrize* spin_prize(double start_angle) {
    for (const SpinPrize& p : kSpinPrizes)
        if (p.start_angle == start_angle) return &p;
    return nullptr;
}

void create_wheel(World& w) {
    double cx = w.view_x(), cy = w.view_y();
    w.create("spin", cx + kWheelX, cy + kWheelY, kWheelDepth);
    w.create("spin_triangle", cx + kPointerX, cy + kPointerY, kPointerDepth);
}

void open_wheel_with_token(World& w) {
    if (!may_open_wheel_with_token(w)) return;
    change_progress(w.context<Game>(), [](GameState& s) { s.spin_tokens -= 1; });
    set_chest_open(w, false);
    play_sound(w, sound::tap);
    create_wheel(w);
}

void register_spin_wheel_kinds(World& w) {
    w.register_kind<SpinButton>("btn_spin");
    w.register_kind<SpinWheel>("spin");
    w.register_kind<SpinPointer>("spin_triangle");
}

}  // namespace bt
