// The four rocks (rock_coins, rock_ruby, rock_emerald, rock_gem): one at a time
// on the tank floor, mined by tapping. A counted tap swings the pickaxe and
// takes the tier's damage off `rock_health`; the next is counted only after
// the 30-frame cooldown (timer 0, `can_hit`), whose end plays the pickaxe hit.
// At health 1 or less the rock fades out, counts itself in `rocks_mined` and
// drops its yield as pickups that fly off to be banked.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/game.h"
#include "game/mining/mining.h"

namespace bt {

namespace {

enum class YieldCount {
    one,         // a single pickup
    one_to_four  // a random real in [1, 4], rounded to the nearest whole number
};

struct RockKind {
    std::string_view kind;  // also its sprite
    std::string_view yield;
    YieldCount count;
    int spawn_weight;  // how often the content director's spawn picks it, out of the sum
};

inline constexpr std::array<RockKind, 4> kRocks = {{
    {.kind = "rock_coins",   .yield = "coin_move_10", .count = YieldCount::one_to_four, .spawn_weight = 4},
    {.kind = "rock_ruby",    .yield = "ruby",         .count = YieldCount::one,         .spawn_weight = 3},
    {.kind = "rock_emerald", .yield = "emerald",      .count = YieldCount::one,         .spawn_weight = 2},
    {.kind = "rock_gem",     .yield = "gem",          .count = YieldCount::one,         .spawn_weight = 1},
}};

constexpr int kCooldownFrames = 30;
constexpr double kSwingDx = 100, kSwingDy = -100, kSwingDepth = -400;
constexpr double kBrokenHealth = 1;
constexpr double kFadeStep = 0.1;
constexpr double kYieldDepth = -401;

// The spawn area on the tank floor and the rock's depth.
constexpr double kSpawnLeft = 100, kSpawnRight = 3900, kSpawnTop = 1300, kSpawnBottom = 1800;
constexpr double kRockDepth = -350;

// The shake and the chips of a counted tap, drawing only, from the frame the
// swing's head strikes.
constexpr int kShakeFrames = 12, kChipFrames = 18, kChips = 6;
constexpr double kShakePx = 7;

// The health bar: 200 px wide, from 150 to 100 px above the rock.
constexpr double kBarHalfWidth = 100, kBarTop = 150, kBarBottom = 100;

class Rock : public GameEntity {
public:
    explicit Rock(const RockKind& k) : kind_(k) {}

    double rock_health = 100;
    double max_health = 100;
    bool can_hit = true;

    enum class Timer { cooldown };

    void on_create() override { set_sprite(kind_.kind); }

    void on_tap() override {
        if (!can_hit) return;
        since_tap_ = 0;
        set_timer(Timer::cooldown, kCooldownFrames);
        can_hit = false;
        world().create("pickaxe", x + kSwingDx, y + kSwingDy, kSwingDepth);
        load();
        rock_health -= pickaxe_damage(state().pickaxe);
    }

    void on_timer(TimerSlot slot) override {
        if (slot != Timer::cooldown) return;
        can_hit = true;
        play_sound(sound::pickaxe_hit);
    }

    void on_update() override {
        if (since_tap_ >= 0 && since_tap_ < kCooldownFrames + kChipFrames) ++since_tap_;
        if (rock_health <= kBrokenHealth) alpha -= kFadeStep;
        if (faded_out()) bank();
    }

    // Drawing only: once the swing of a counted tap strikes, the rock shakes
    // and sheds chips for a few frames.
    void on_draw(DrawContext& dc) override {
        // frames since the swing's head struck (since_tap_ is 1 in the frame of the tap)
        int since_strike = since_tap_ - 1 - kSwingStrikeFrame;
        if (since_tap_ < 0 || since_strike < 0) since_strike = kChipFrames;
        double shake = 0;
        if (since_strike < kShakeFrames)
            shake = kShakePx * (1 - static_cast<double>(since_strike) / kShakeFrames) * std::sin(since_strike * 2.4);
        if (sprite()) dc.sprite(sprite_name(), frame, x + shake, y, xscale, yscale, angle, alpha, tint);
        if (since_strike < kChipFrames) draw_chips(dc, since_strike);
        double percent = std::clamp(rock_health / max_health * 100, 0.0, 100.0);
        dc.health_bar(x - kBarHalfWidth, y - kBarTop, x + kBarHalfWidth, y - kBarBottom, percent);
    }

    void describe(FieldSink& out) const override {
        out.number("rock_health", rock_health);
        out.number("max_health", max_health);
        out.boolean("can_hit", can_hit);
    }

private:
    // Chips of stone flying up and off the struck rock and falling back, fading.
    void draw_chips(DrawContext& dc, int t) const {
        double a = 1 - static_cast<double>(t) / kChipFrames;
        auto taps = static_cast<int>(std::lround((100 - rock_health) / 5));  // varies the scatter
        for (int i = 0; i < kChips; ++i) {
            double spread = ((i * 37 + taps * 53) % 100) / 100.0;
            double dir = (i % 2 ? 1 : -1) * (0.6 + 1.6 * spread);
            double up = 6 + 4 * ((i * 71 + taps * 29) % 100) / 100.0;
            double cx = x + dir * 2.5 * t, cy = y - 60 - up * t + 0.45 * t * t;
            dc.sprite("rock_chip", 0, cx, cy, 0.7 + 0.4 * spread, 0.7 + 0.4 * spread, (i * 67 + t * 25) % 360, a);
        }
    }

    void bank() {
        change_progress([](GameState& s) { s.rocks_mined += 1; });
        long long n = 1;
        if (kind_.count == YieldCount::one_to_four) n = std::llround(rng().real(1, 4));
        for (long long i = 0; i < n; ++i) world().create(kind_.yield, x, y, kYieldDepth);
        play_sound(sound::item_drop);
        remove();
    }

    const RockKind& kind_;
    int since_tap_ = -1;  // frames since the last counted tap, for drawing; -1 before any
};

}  // namespace

void spawn_rock_if_none(World& w) {
    for (const RockKind& r : kRocks)
        if (w.exists(r.kind)) return;
    Random& rng = w.random();
    double x = rng.real(kSpawnLeft, kSpawnRight);
    double y = rng.real(kSpawnTop, kSpawnBottom);
    w.create(rng.choose_weighted(kRocks, &RockKind::spawn_weight).kind, x, y, kRockDepth);
}

void register_rocks(World& w) { register_family<Rock>(w, kRocks); }

}  // namespace bt
