// btn_fight: the screen-fixed fight button in the dock. A tap starts the next
// wave when one is available (enough blobs, no breeding under way), and
// otherwise refuses with a notice; a tap during a fight ends it. Its badge
// fight_count shows the cooldown of 45 steps between fights.
// Timer 0: end of the press feedback. Timer 1: the cooldown step, every 60
// frames. `draw_the_text`: this button started the fight under way, so it
// draws the fight banner with the wave number.
//
// How a fight shows, besides the rules (nothing here changes a field, a rule
// or a timer): the view glides to where the wave comes in; the fight banner is
// the mode banner, far below where the enemies enter; a boss wave is
// announced for a moment; and a won wave says so with the coins it paid.
#include <algorithm>
#include <cmath>

#include "game/fight/fight.h"
#include "game/holds.h"
#include "game/mining/mining.h"
#include "game/tank/camera.h"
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

// The view glides so that the wave comes in this far inside its left edge.
constexpr double kEntryInView = 300;

// The moments a fight announces (a boss coming, a wave cleared), each shown
// for a while in a box on the sand just above the mode banner, below where
// any fighter swims, and fading out at its end.
constexpr int kMomentFrames = 150;
constexpr int kMomentFade = 20;
constexpr double kMomentX = 540;
constexpr double kMomentLift = 28;  // more room under a moment than between banners

// The coins one coin flight pays.
double coins_of(std::string_view flight) {
    for (const CoinFlightKind& c : kCoinFlights)
        if (c.kind == flight) return c.amount;
    return 0;
}

class FightButton : public ScreenFixed {
public:
    bool draw_the_text = false;

    // What the fight shows (see the top): counted by frames of drawing, not timers.
    void wave_paid(double coins) { wave_coins_ += coins; }
    void wave_cleared() {
        cleared_wave_ = wave_number_;
        cleared_coins_ = wave_coins_;
        cleared_frames_ = kMomentFrames;
        boss_frames_ = 0;
    }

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
        if (boss_frames_ > 0) --boss_frames_;
        if (cleared_frames_ > 0) --cleared_frames_;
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
        // The mode banner of every mode, at the foot of the rock band: far
        // below where the enemies come in; the moments stand right above it.
        bool banner = draw_the_text && state().fight_mode;
        if (banner)
            draw_mode_banner(dc, "FIGHT MODE ACTIVATED", "Wave " + count_text(state().fight_difficulty, kWaveDigits));
        if (cleared_frames_ > 0) draw_cleared(dc);
        if (banner && boss_frames_ > 0) draw_boss_coming(dc);
    }

    void describe(FieldSink& out) const override { out.boolean("draw_the_text", draw_the_text); }

private:
    double view_x(double offset) const { return world().view_x() + offset; }
    double view_y(double offset) const { return world().view_y() + offset; }

    // Opacity of a moment with `left` frames to go: full, then fading at its end.
    static double moment_alpha(int left) { return std::min(1.0, static_cast<double>(left) / kMomentFade); }

    void draw_moment(DrawContext& dc, std::string_view line1, std::string_view line2, Colour colour2, int left) {
        double opacity = moment_alpha(left);
        double h = kTextBoxHeight[1];
        double mid_x = dc.cx() + kMomentX, mid_y = stack_top(dc, h + kMomentLift) + h / 2;
        draw_text_box(dc, mid_x, mid_y, 2, widest({line1, line2}), opacity);
        dc.text(line1, mid_x, mid_y - 35, Font::medium, Colour::yellow, Align::centre, opacity);
        dc.text(line2, mid_x, mid_y + 35, Font::medium, colour2, Align::centre, opacity);
    }
    void draw_boss_coming(DrawContext& dc) {
        std::string pays = "It pays " + count_text(boss_coins_) + " coins";
        draw_moment(dc, "A BOSS COMES!", pays, Colour::white, boss_frames_);
    }
    void draw_cleared(DrawContext& dc) {
        std::string line1 = "Wave " + count_text(cleared_wave_, kWaveDigits) + " cleared";
        std::string line2 = "+" + count_text(cleared_coins_) + " coins";
        draw_moment(dc, line1, line2, Colour::white, cleared_frames_);
    }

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
        w.create("fight_mode_hide_stats", view_x(kToggleAt.dx), view_y(kToggleAt.dy), -101);
        draw_the_text = true;
        if (!wave.boss.empty()) w.create(wave.boss, view_x(-kBossEntry), entry_height(), kFighterDepth);
        for (long long i = 0; i < wave.enemies; ++i)
            w.create(kBasicEnemy, view_x(-kEnemyEntry), entry_height(), kFighterDepth);
        show_wave(wave);
    }

    // The view goes to where the wave comes in, and a boss is announced.
    void show_wave(const Wave& wave) {
        World& w = world();
        wave_number_ = state().fight_difficulty;
        wave_coins_ = 0;
        cleared_frames_ = 0;
        boss_frames_ = 0;
        if (!wave.boss.empty()) {
            boss_frames_ = kMomentFrames;
            for (const EnemyKind& k : kEnemyKinds)
                if (k.kind == wave.boss) boss_coins_ = coins_of(k.reward);
        }
        if (Entity* camera = w.first("camera_move"))
            glide_view_to(w, camera->x - kEnemyEntry - kEntryInView);
    }

    double entry_height() { return view_y(rng().real(kEntryTop, kEntryBottom)); }

    double wave_number_ = 0, wave_coins_ = 0;
    double cleared_wave_ = 0, cleared_coins_ = 0, boss_coins_ = 0;
    int cleared_frames_ = 0, boss_frames_ = 0;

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

void note_wave_paid(World& w, double coins) {
    w.for_each_as<FightButton>("btn_fight", [&](FightButton& b) { b.wave_paid(coins); });
}

void note_wave_cleared(World& w) {
    w.for_each_as<FightButton>("btn_fight", [](FightButton& b) { b.wave_cleared(); });
}

double enemy_reward(const EnemyKind& k) { return coins_of(k.reward); }

void register_fight_button(World& w) { w.register_kind<FightButton>("btn_fight"); }

}  // namespace bt
