// The combat stat overlay: small displays beside every fighter with a number
// read from it every frame. The player's blobs get three each when a wave
// starts (stat_attack, stat_def, stat_heart); every enemy carries a heart
// (stat_heart_enemy, stat_heart_boss, stat_heart_boss2). They all fade in
// while the stats are shown, fade out once the fight is over and leave with
// their fighter. The screen-fixed toggle fight_mode_hide_stats hides the
// numbers and puts the blobs' displays at opacity 0.01, or shows them again
// at full opacity at once; the enemies' hearts keep whatever opacity they have.
#include <cmath>
#include <string>

#include "game/blobs/blob.h"
#include "game/fight/fight.h"
#include "game/tank/creator.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kStartAlpha = 0.11;
constexpr double kDisplayDepth = -99;
constexpr double kHiddenAlpha = 0.01;

// One display: where it sits beside its fighter (of class Owner), and which
// of the fighter's fields it writes where.
template <class Owner>
struct DisplayRow {
    std::string_view kind;  // also its sprite
    Offset at;              // from its fighter
    double scale;
    Colour colour;
    Offset number_at;  // from the display
    double Owner::*value;
};

// The blobs' displays; the enemies' hearts take their places from kEnemyKinds.
constexpr DisplayRow<Blob> kBlobDisplays[] = {
    {.kind = "stat_attack",
     .at = {170, 35},
     .scale = 1,
     .colour = Colour::white,
     .number_at = {35, -22},
     .value = &Blob::attack},
    {.kind = "stat_def",
     .at = {170, -35},
     .scale = 1,
     .colour = Colour::white,
     .number_at = {35, -22},
     .value = &Blob::defence},
    {.kind = "stat_heart",
     .at = {-25, -100},
     .scale = 0.5,
     .colour = Colour::black,
     .number_at = {70, -22},
     .value = &Blob::hp},
};

constexpr DisplayRow<Enemy> heart_row(const EnemyKind& k) {
    return {.kind = k.heart,
            .at = k.heart_at,
            .scale = 0.5,
            .colour = Colour::black,
            .number_at = k.heart_number_at,
            .value = &Enemy::hp};
}

template <class Owner>
class StatDisplay : public Follower<Owner> {
public:
    explicit StatDisplay(const DisplayRow<Owner>& row) : row_(row) {}
    void on_create() override {
        this->set_sprite(row_.kind);
        this->xscale = this->yscale = row_.scale;
        this->alpha = kStartAlpha;
        this->depth = kDisplayDepth;
    }
    void on_update() override {
        if (!this->follow(row_.at.dx, row_.at.dy)) return;
        bool fighting = this->state().fight_mode;
        if (fighting && combat_stats_shown(this->world())) this->alpha = std::min(1.0, this->alpha + 0.1);
        if (!fighting) {
            this->alpha -= 0.1;
            if (this->faded_out()) this->remove();
        }
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        Owner* e = this->creator.get();
        if (!e || !combat_stats_shown(this->world())) return;
        dc.text(fighter_number(e->*row_.value), this->x + row_.number_at.dx, this->y + row_.number_at.dy,
                Font::small, row_.colour, Align::centre, this->alpha);
    }

private:
    DisplayRow<Owner> row_;
};

// fight_mode_hide_stats: one per fight, created with the wave.
class HideStatsToggle : public ScreenFixed {
public:
    bool enabled_stats = true;

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("fight_mode_hide_stats");
        depth = -400;
        yscale = 0.5;
    }
    void on_update() override {
        ScreenFixed::on_update();
        if (state().fight_mode) return;
        alpha -= 0.1;
        if (faded_out()) remove();
    }
    void on_tap() override {
        double to = enabled_stats ? kHiddenAlpha : 1;
        for (const auto& row : kBlobDisplays) world().for_each(row.kind, [to](Entity& d) { d.alpha = to; });
        enabled_stats = !enabled_stats;
    }
    void on_draw(DrawContext& dc) override {
        ScreenFixed::on_draw(dc);
        dc.text(enabled_stats ? "Hide combat stats" : "Show combat stats", x, y - 25, Font::medium, Colour::white,
                Align::centre, alpha);
    }
    void describe(FieldSink& out) const override { out.boolean("enabled_stats", enabled_stats); }
};

}  // namespace

// Read many times a frame; the kind is made only as a HideStatsToggle.
bool combat_stats_shown(const World& w) {
    auto* toggle = static_cast<HideStatsToggle*>(w.first("fight_mode_hide_stats"));
    return !toggle || toggle->enabled_stats;
}

// Hundreds of these are written every frame of a fight: a number that fits
// its place is written digit by digit; a larger one is shortened as counts are.
std::string fighter_number(double v) {
    double whole = std::max(0.0, whole_at_or_above(v));
    if (!(whole < 1e5)) return count_text(whole, kFighterDigits);
    static_assert(kFighterDigits == 5);
    char digits[kFighterDigits];
    auto n = static_cast<unsigned>(whole);
    std::size_t at = kFighterDigits;
    do {
        digits[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    return std::string(digits + at, digits + kFighterDigits);
}

void register_stat_overlay(World& w) {
    register_family<StatDisplay<Blob>>(w, kBlobDisplays);
    for (const EnemyKind& k : kEnemyKinds)
        w.register_kind(k.heart, [&k] { return std::make_unique<StatDisplay<Enemy>>(heart_row(k)); });
    w.register_kind<HideStatsToggle>("fight_mode_hide_stats");
}

}  // namespace bt
