// The combat stat overlay: small displays beside every fighter with a number
// read from it every frame. The player's blobs get three each when a wave
// starts (stat_attack, stat_def, stat_heart); every enemy carries a heart
// (stat_heart_enemy, stat_heart_boss, stat_heart_boss2). They all fade in
// while the stats are shown, fade out once the fight is over and leave with
// their fighter. The screen-fixed toggle fight_mode_hide_stats, in the dock,
// hides the numbers and puts the blobs' displays at opacity 0.01, or shows
// them again at full opacity at once; the enemies' hearts keep whatever
// opacity they have.
//
// So that a crowd stays legible, the displays are drawn over the fighters and
// their weapons, in the fighters' own order (the front fighter's displays
// last, whole), and each is drawn kept within the tank's water: never over the
// counters at the top, the dock at the bottom or off the screen's sides.
#include <cmath>
#include <string>
#include <type_traits>

#include "game/blobs/blob.h"
#include "game/fight/fight.h"
#include "game/tank/creator.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kStartAlpha = 0.11;
// Over the fighters (-99 to -103) and under the icons and notices (-300 on).
constexpr double kDisplayDepth = -104;
constexpr double kHiddenAlpha = 0.01;

// Where the displays are drawn, as view offsets: under the counters, above the
// dock, inside the screen.
constexpr double kDrawTop = 118, kDrawBottom = 1900;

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
    // Drawn at this share of its size, about its number: compact, where a
    // crowd's displays would cover each other (drawing only; its area is its own).
    double look = 1;
};

// The blobs' displays; the enemies' hearts take their places from kEnemyKinds.
constexpr DisplayRow<Blob> kBlobDisplays[] = {
    {.kind = "stat_attack",
     .at = {170, 35},
     .scale = 1,
     .colour = Colour::white,
     .number_at = {35, -22},
     .value = &Blob::attack,
     .look = 0.8},
    {.kind = "stat_def",
     .at = {170, -35},
     .scale = 1,
     .colour = Colour::white,
     .number_at = {35, -22},
     .value = &Blob::defence,
     .look = 0.8},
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
    // Among the displays, in the order of the fighters they belong to.
    const Entity* draw_host() const override { return this->creator.get(); }
    void on_draw(DrawContext& dc) override {
        const SpriteInfo* picture = this->sprite();
        Owner* e = this->creator.get();
        if (!picture || !e) return;
        // An enemy's heart is its number's frame: with the numbers hidden it
        // is not drawn either (drawing only: it keeps its opacity).
        if constexpr (std::is_same_v<Owner, Enemy>)
            if (!combat_stats_shown(this->world())) return;
        // Drawn at its look's size about its number, and moved as little as it
        // takes to lie within the water, and within the screen's sides while
        // its fighter is on screen.
        double look = row_.look, scale = row_.scale * look;
        double ox = this->x + row_.number_at.dx * (1 - look), oy = this->y + row_.number_at.dy * (1 - look);
        double left = ox - picture->origin_x * scale, top = oy - picture->origin_y * scale;
        double w = picture->width * scale, h = picture->height * scale;
        bool on_screen = e->x >= dc.cx() && e->x <= dc.cx() + kScreenWidth;
        double dx = on_screen ? shift_into(left, w, dc.cx(), dc.cx() + kScreenWidth) : 0;
        double dy = shift_into(top, h, dc.cy() + kDrawTop, dc.cy() + kDrawBottom);
        dc.sprite(picture->name, this->frame, ox + dx, oy + dy, this->xscale * look, this->yscale * look, this->angle,
                  this->alpha, this->tint);
        if (!combat_stats_shown(this->world())) return;
        dc.text(fighter_number(e->*row_.value), this->x + dx + row_.number_at.dx, this->y + dy + row_.number_at.dy,
                Font::small, row_.colour, Align::centre, this->alpha);
    }

private:
    // How far a span from `from`, `size` long, moves to lie within [low, high]
    // (to its top or left end when it is longer).
    static double shift_into(double from, double size, double low, double high) {
        if (from < low || size >= high - low) return low - from;
        if (from + size > high) return high - (from + size);
        return 0;
    }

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
        // Half size both ways: it fits its place in the dock's top row.
        xscale = 0.5;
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
        play_sound(sound::tap);
    }
    // "Hide combat stats" (or "Show ...") in two lines, to fit the dock's
    // row: the verb over what it hides.
    void on_draw(DrawContext& dc) override {
        ScreenFixed::on_draw(dc);
        dc.text(enabled_stats ? "Hide" : "Show", x, y - 25 - kLineRise, Font::medium, Colour::white, Align::centre,
                alpha);
        dc.text("combat stats", x, y - 25 + kLineDrop, Font::small, Colour::white, Align::centre, alpha);
    }
    static constexpr double kLineRise = 20, kLineDrop = 22;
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
