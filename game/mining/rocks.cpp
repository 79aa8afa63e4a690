// The four rocks (rock_coins, rock_ruby, rock_emerald, rock_gem): one at a time
// on the tank floor, mined by tapping. A counted tap swings the pickaxe and
// takes the tier's damage off `rock_health`; the next is counted only after
// the 30-frame cooldown (timer 0, `can_hit`), whose end plays the pickaxe hit.
// At health 1 or less the rock fades out, counts itself in `rocks_mined` and
// drops its yield as pickups that fly off to be banked. Its health bar shows
// from the first counted tap until it breaks; as it starts to fade it bursts
// into shards of its own colours (rock_burst, drawing only).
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
    int shard_frame;   // the frame of rock_shard in its colours
};

inline constexpr std::array<RockKind, 4> kRocks = {{
    {.kind = "rock_coins",   .yield = "coin_move_10", .count = YieldCount::one_to_four, .spawn_weight = 4, .shard_frame = 0},
    {.kind = "rock_ruby",    .yield = "ruby",         .count = YieldCount::one,         .spawn_weight = 3, .shard_frame = 1},
    {.kind = "rock_emerald", .yield = "emerald",      .count = YieldCount::one,         .spawn_weight = 2, .shard_frame = 2},
    {.kind = "rock_gem",     .yield = "gem",          .count = YieldCount::one,         .spawn_weight = 1, .shard_frame = 3},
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

// The burst of a broken rock: over the rock and its yield, under the swing.
constexpr double kBurstDepth = -399;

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
        if (rock_health <= kBrokenHealth) {
            if (!burst_) burst();
            alpha -= kFadeStep;
        }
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
        // from the first counted tap until the rock breaks
        if (rock_health < max_health && rock_health > kBrokenHealth) {
            double percent = std::clamp(rock_health / max_health * 100, 0.0, 100.0);
            dc.health_bar(x - kBarHalfWidth, y - kBarTop, x + kBarHalfWidth, y - kBarBottom, percent);
        }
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

    void burst() {
        burst_ = true;
        if (Entity* b = world().create("rock_burst", x, y, kBurstDepth)) b->frame = kind_.shard_frame;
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
    bool burst_ = false;
};

// rock_burst: a rock breaking apart, drawing only: shards of its colours fly up
// and out and fall back, turning and fading, and a flash of stars goes off where
// it stood. Its frame is the shard's; it removes itself when done. The scatter
// is fixed by its id, so it draws on no random generator.
class RockBurst : public GameEntity {
public:
    void on_create() override { depth = kBurstDepth; }
    void on_update() override {
        if (++age_ >= kBurstFrames) remove();
    }
    void on_draw(DrawContext& dc) override {
        const double t = age_;
        if (t < kFlashFrames) dc.star_burst(x, y - 40, 0.6, Colour::white, t / kFlashFrames);
        const double fade = std::clamp(1.5 * (1 - t / kBurstFrames), 0.0, 1.0);
        auto seed = static_cast<std::uint32_t>(id() * 2654435761u);
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
        };
        for (int i = 0; i < kShards; ++i) {
            double dir = (i + 0.6 * next()) / kShards * 2 * M_PI;  // all round, a little uneven
            double speed = 5 + 5 * next();
            double vx = std::cos(dir) * speed, vy = -std::fabs(std::sin(dir)) * speed - 4;
            double scale = 0.7 + 0.6 * next();
            double sx = x + vx * t, sy = y - 50 + vy * t + 0.5 * kGravity * t * t;
            double spin = (i % 2 ? 1 : -1) * (8 + 10 * next()) * t;
            dc.sprite("rock_shard", frame, sx, sy, scale, scale, spin, fade);
        }
    }

private:
    static constexpr int kBurstFrames = 34, kFlashFrames = 16, kShards = 10;
    static constexpr double kGravity = 0.7;
    int age_ = 0;
};

}  // namespace

Entity* rock_on_the_floor(const World& w) {
    for (const RockKind& r : kRocks)
        if (Entity* rock = w.first(r.kind)) return rock;
    return nullptr;
}

void spawn_rock_if_none(World& w) {
    if (rock_on_the_floor(w)) return;
    Random& rng = w.random();
    double x = rng.real(kSpawnLeft, kSpawnRight);
    double y = rng.real(kSpawnTop, kSpawnBottom);
    w.create(rng.choose_weighted(kRocks, &RockKind::spawn_weight).kind, x, y, kRockDepth);
}

void register_rocks(World& w) {
    register_family<Rock>(w, kRocks);
    w.register_kind<RockBurst>("rock_burst");
}

}  // namespace bt
