// One behaviour for every countdown badge, told apart by its row of
// kCountdownBadges. A count is written with its unit on a pill, "!" on a disc. The badge has no timers or fields of its own: it reads its
// button's position and the countdown from the game state every frame.
#include "game/tank/countdown_badge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tolerance.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kNumberRise = 20;  // the number is written this far above the badge's position
constexpr int kDiscFrame = 0, kPillFrame = 1;  // the badge's picture for "!" and for a count

// A countdown as the badge writes it: steps of 60 frames, which are seconds at
// the game's 60 frames a second, so "30s". A stray fraction from a damaged file
// shows rounded, and nothing can make the number overflow.
std::string steps_text(double v) { return std::to_string(std::llround(std::clamp(v, -1e15, 1e15))) + "s"; }

class CountdownBadge : public GameEntity {
public:
    explicit CountdownBadge(const CountdownBadgeRow& row) : row_(row) {}

    void on_create() override {
        set_sprite("countdown_badge");
        depth = kBadgeDepth;
    }
    void on_update() override {
        if (Entity* button = world().first(row_.button)) {
            x = button->x + kBadgeDx;
            y = button->y + kBadgeDy;
        }
        show_availability();
    }
    // Also when drawn, so a badge updated before the entity that changed the
    // availability shows it in the same frame.
    void on_draw(DrawContext& dc) override {
        show_availability();
        const double steps = state().*row_.field;
        const bool counting = at_or_below(steps, row_.threshold);
        frame = counting ? kPillFrame : kDiscFrame;
        GameEntity::on_draw(dc);
        dc.text(counting ? steps_text(steps) : "!", x, y - kNumberRise, Font::small, Colour::black);
    }

private:
    void show_availability() { tint = row_.available && state().*row_.available == 1 ? kRedTint : kNoTint; }

    const CountdownBadgeRow& row_;
};

}  // namespace

Entity* create_countdown_badge(Entity& button, std::string_view kind) {
    return button.world().create(kind, button.x + kBadgeDx, button.y + kBadgeDy, kBadgeDepth);
}

void register_countdown_badge_kinds(World& w) { register_family<CountdownBadge>(w, kCountdownBadges); }

}  // namespace bt
