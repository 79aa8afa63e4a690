// btn_fight: the screen-fixed fight button in the dock. A tap starts the next
// wave when one is available (enough blobs, no breeding under way), and
// otherwise refuses with a notice; a tap during a fight ends it. Its badge
// fight_count shows the cooldown of 45 steps between fights.
// Timer 0: end of the press feedback. Timer 1: the cooldown step, every 60
// frames. `draw_the_text`: this button started the fight under way, so it
// draws the fight banner with the wave number.
#include <cmath>

#include "game/fight/fight.h"
#include "game/holds.h"
#include "game/tank/countdown_badge.h"
#include "game/tank/creator.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr int kStepFrames = 60;
constexpr double kCooldown = 45;
constexpr double kParkedAvailable = 99999;
constexpr double kParkedFighting = 100000;
constexpr double kFewestBlobs = 3;

// The boss of a wave, by its number.
struct BossRow {
    double first, last, every;
    std::string_view kind;
};
constexpr BossRow kBosses[] = {
    {.first = 5, .last = 25, .every = 5, .kind = "blob_boss_1"},
    {.first = 30, .last = 50, .every = 5, .kind = "blob_boss_2"},
};

// Where a wave comes in: left of the view, each at its own height.
constexpr double kEnemyEntry = 150;  // px left of the view's left edge
constexpr double kBossEntry = 250;
constexpr double kEntryTop = 100, kEntryBottom = 800;  // below the view's top
constexpr double kFighterDepth = -101;

// The fight banner: the info box stretched across the top of the screen,
// tall enough to hold the heading in its band and the wave number under it
// (an 88 px box from 205 would cut through both lines of text).
constexpr double kBannerLeft = 170, kBannerTop = 180, kBannerWidth = 742, kBannerHeight = 160;

class FightButton : public ScreenFixed {
public:
    bool draw_the_text = false;

    enum class Timer { press = 0, step = 1 };

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_fight");
        depth = -500;
        create_countdown_badge(*this, "fight_count");
        set_timer(Timer::step, kStepFrames);
    }

    void on_timer(TimerSlot slot) override {
        if (slot == Timer::press) end_press_feedback(*this);
        if (slot != Timer::step) return;
        load();
        if (state().fight_timer >= 1) change_progress([](GameState& s) { s.fight_timer -= 1; });
        set_timer(Timer::step, kStepFrames);
    }

    void on_update() override {
        ScreenFixed::on_update();
        GameState& s = state();
        load();
        // A count below one step has run out (a damaged file may hold a fraction).
        if (s.fight_timer < 1) change_progress([](GameState& st) {
                st.fight_available = 1;
                st.fight_timer = kParkedAvailable;
            });
        if (s.fight_available == 0 && !s.fight_mode && s.fight_timer >= kCooldown + 1)
            change_progress([](GameState& st) { st.fight_timer = kCooldown; });
    }

    void on_tap() override {
        press_feedback(*this, Timer::press);
        GameState& s = state();
        load();
        if (may_start_wave(world())) {
            start_wave();
        } else {
            if (s.fight_mode) play_sound(sound::tap);  // ending the fight
            draw_the_text = false;
            bool too_few = s.pop <= kFewestBlobs && !s.fight_mode && s.fight_timer >= kCooldown;
            world().create(too_few ? "fight_mode_pop_problem" : "info_timer", view_x(540), view_y(283), -300);
            explain_refusal(world(), *this, too_few ? "fight_mode_pop_problem" : "info_timer");
            change_progress([](GameState& st) {
                st.fight_mode = false;
                st.enemy_count = 0;
            });
        }
        if (s.fight_mode && !world().exists("stat_attack")) arm_blobs();
    }

    void on_draw(DrawContext& dc) override {
        load();
        if (state().fight_mode) draw_lit_frame(dc, *this);
        ScreenFixed::on_draw(dc);
        draw_label(dc, *this, "Fight", state().fight_mode != 0);
        if (!draw_the_text || !state().fight_mode) return;
        double cx = dc.cx(), cy = dc.cy();
        dc.sprite_stretched("info_box", 1, cx + kBannerLeft, cy + kBannerTop, kBannerWidth, kBannerHeight);
        dc.text("FIGHT MODE ACTIVATED", cx + 540, cy + 220, Font::medium, Colour::white);
        dc.text("Wave", cx + 495, cy + 300, Font::medium, Colour::black);
        dc.text(count_text(state().fight_difficulty, kWaveDigits), cx + 620, cy + 300, Font::medium, Colour::black);
    }

    void describe(FieldSink& out) const override { out.boolean("draw_the_text", draw_the_text); }

private:
    double view_x(double offset) const { return world().view_x() + offset; }
    double view_y(double offset) const { return world().view_y() + offset; }

    void start_wave() {
        change_progress([](GameState& s) {
            s.fight_mode = true;
            s.fight_available = 0;
            s.fight_timer = kParkedFighting;
            s.fight_difficulty += 1;
        });
        Wave wave = wave_of(state().fight_difficulty);
        play_sound(wave.boss.empty() ? sound::wave_start : sound::boss);
        World& w = world();
        w.create("fight_mode_hide_stats", view_x(540), view_y(1285), -101);
        draw_the_text = true;
        if (!wave.boss.empty()) w.create(wave.boss, view_x(-kBossEntry), entry_height(), kFighterDepth);
        for (long long i = 0; i < wave.enemies; ++i)
            w.create(kBasicEnemy, view_x(-kEnemyEntry), entry_height(), kFighterDepth);
    }

    double entry_height() { return view_y(rng().real(kEntryTop, kEntryBottom)); }

    // The stat displays and the sword of every blob there at the start.
    void arm_blobs() {
        World& w = world();
        for (Entity* blob : w.list("blob_blue")) {
            double bx = blob->x, by = blob->y;
            create_follower(w, "stat_attack", bx - 75, by - 200, -101, *blob);
            create_follower(w, "stat_def", bx + 75, by - 200, -101, *blob);
            create_follower(w, "stat_heart", bx - 75, by + 200, -101, *blob);
            create_follower(w, "blue_sword", bx, by - 60, -300, *blob);
        }
    }
};

bool is_multiple(double n, double every) { return std::fmod(n, every) == 0; }

}  // namespace

Wave wave_of(double n) {
    Wave wave;
    for (const BossRow& b : kBosses)
        if (n >= b.first && n <= b.last && is_multiple(n - b.first, b.every)) wave.boss = b.kind;
    // A wave number from a damaged file may be anything; not-a-number brings none.
    if (n >= 1) wave.enemies = n >= static_cast<double>(kMaxWaveEnemies) ? kMaxWaveEnemies : std::llround(std::floor(n));
    return wave;
}

void register_fight_button(World& w) { w.register_kind<FightButton>("btn_fight"); }

}  // namespace bt
