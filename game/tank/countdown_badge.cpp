// One behaviour for every countdown badge, told apart by its row of
// kCountdownBadges. A count is written with its unit on a pill, "!" on a disc. The badge has no timers or fields of its own: it reads its
// button's position and the countdown from the game state every frame.
#include "game/tank/countdown_badge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tolerance.h"
#include "game/tank/notices.h"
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

    bool explained = false;  // its tip has been shown in this run
    bool red() const { return row_.available && state().*row_.available == 1; }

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
    void show_availability() { tint = red() ? kRedTint : kNoTint; }

    const CountdownBadgeRow& row_;
};

// badge_tip: a box above a button with the words of the notice its refusal
// gave, and a tail pointing down at it; it keeps its place on screen, stays a
// while, then fades. No picture of its own, so no area and no tap.
constexpr int kTipFrames = 170;
constexpr double kTipGap = 150;  // from the button up to the box's bottom, clear of its label
constexpr double kTipDepth = -520;  // over the dock's buttons and badges, under every window

class BadgeTip : public ScreenFixed {
public:
    NoticeText text;
    double button_x = 0;  // the tail points at it (the box may stand aside to stay on screen)

    void on_create() override {
        ScreenFixed::on_create();
        depth = kTipDepth;
    }
    void on_update() override {
        ScreenFixed::on_update();
        if (++age_ > kTipFrames) alpha -= 0.1;
        if (faded_out()) remove();
    }
    void on_draw(DrawContext& dc) override {
        const int lines = text.line2.empty() ? 1 : 2;
        const double w = widest({text.line1, text.line2});
        const double h = kTextBoxHeight[lines - 1];
        const double half = w / 2 + kTextBoxPadding;
        const double tail_x = dc.cx() + button_x;
        const double box_x = std::clamp(tail_x, dc.cx() + half + 12, dc.cx() + kScreenWidth - half - 12);
        const double bottom = y - kTipGap, mid = bottom - h / 2;
        draw_text_box(dc, box_x, mid, lines, w, alpha);
        dc.sprite("tip_tail", 0, tail_x, bottom + 26, 1, 1, 0, alpha);
        if (lines == 1) {
            dc.text(text.line1, box_x, mid, Font::medium, Colour::white, Align::centre, alpha);
        } else {
            dc.text(text.line1, box_x, mid - 34, Font::medium, Colour::white, Align::centre, alpha);
            dc.text(text.line2, box_x, mid + 34, Font::medium, Colour::white, Align::centre, alpha);
        }
    }

private:
    int age_ = 0;
};

}  // namespace

void explain_refusal(World& w, const Entity& button, std::string_view notice) {
    for (const CountdownBadgeRow& row : kCountdownBadges) {
        if (row.button != button.kind()) continue;
        auto* badge = w.first_as<CountdownBadge>(row.kind);
        if (!badge || badge->explained || !badge->red()) return;
        NoticeText text = notice_text(notice);
        if (text.line1.empty()) return;
        badge->explained = true;
        if (auto* tip = w.create_as<BadgeTip>("badge_tip", button.x, button.y, kTipDepth)) {
            tip->text = text;
            tip->button_x = button.x - w.view_x();
        }
        return;
    }
}

Entity* create_countdown_badge(Entity& button, std::string_view kind) {
    return button.world().create(kind, button.x + kBadgeDx, button.y + kBadgeDy, kBadgeDepth);
}

void register_countdown_badge_kinds(World& w) {
    register_family<CountdownBadge>(w, kCountdownBadges);
    w.register_kind<BadgeTip>("badge_tip");
}

}  // namespace bt
