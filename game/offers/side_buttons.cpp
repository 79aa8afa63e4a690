// The side buttons: btn_ad opens and closes the ad panel; btn_ad2 (a turning
// ring that also bobs) and btn_ad3 (a still glow) lie over it and do nothing.
// Each sheds one sparkle (btn_star) on its creation, somewhere within 111 px
// left or right and 65 px above or below it. The ad panel is btn_ad_bg at view
// offset (540, 800), a window titled "FREE COINS" that says what it gives, with
// its watch button (btn_ad_watch, 540, 945), which shows the rewarded video,
// and its close button (btn_ad_no, 540, 1115). The panel shares its place with
// the challenge panel and lies on top of it.
#include <algorithm>
#include <cmath>

#include "game/offers/offers.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

namespace {

constexpr std::string_view kPanelKinds[] = {"btn_ad_bg", "btn_ad_watch", "btn_ad_no"};

struct SideButtonRow {
    std::string_view kind;
    double depth;
    double turn = 0;          // degrees a frame
    bool bobs = false;        // up and down on a 55-frame rhythm
    bool opens_panel = false;
};

constexpr SideButtonRow kSideButtons[] = {
    {.kind = "btn_ad", .depth = -200, .opens_panel = true},
    {.kind = "btn_ad2", .depth = -206, .turn = 1, .bobs = true},
    {.kind = "btn_ad3", .depth = -207},
};

enum class PanelAction { none, watch, close };

struct PanelPartRow {
    std::string_view kind;
    double x, y;  // view offset
    double depth;
    PanelAction action = PanelAction::none;
};

// Centred across the screen; the buttons under the panel's picture as ever.
constexpr PanelPartRow kPanelParts[] = {
    {.kind = "btn_ad_bg", .x = 540, .y = 800, .depth = -1000},
    {.kind = "btn_ad_watch", .x = 540, .y = 945, .depth = -1001, .action = PanelAction::watch},
    {.kind = "btn_ad_no", .x = 540, .y = 1115, .depth = -1001, .action = PanelAction::close},
};
// The panel's window, from its title band over the picture down past the close
// button; what it gives, and the buttons' words.
constexpr WindowFrame kAdPanelFrame{.width = 760, .height = 720, .title = "FREE COINS", .dy = 40};
constexpr double kOfferLineDy = 45;
constexpr std::string_view kPanelWords[] = {"", "Watch", "Close"};  // by PanelAction
constexpr double kWatchWordDx = 40;

// btn_ad2's bob: a half-pixel step of its own would vanish under the anchoring,
// so the bob moves the anchored place itself, 0.1 px a frame, turning every 55
// frames (down first): 5.5 px each way.
constexpr double kBobStep = 0.1;
constexpr int kBobFrames = 55;

constexpr double kStarSpreadX = 111, kStarSpreadY = 65;
constexpr double kStarDepth = -201;

class SideButton : public ScreenFixed {
public:
    enum class Timer { bob = 1 };

    explicit SideButton(const SideButtonRow& row) : row_(row) {}

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite(row_.kind);
        depth = row_.depth;
        world().create("btn_star", x + rng().real(-kStarSpreadX, kStarSpreadX),
                       y + rng().real(-kStarSpreadY, kStarSpreadY), kStarDepth);
        if (row_.bobs) set_timer(Timer::bob, kBobFrames);
    }
    void on_timer(TimerSlot slot) override {
        if (slot != Timer::bob) return;
        bob_ = -bob_;
        set_timer(Timer::bob, kBobFrames);
    }
    void on_update() override {
        if (row_.bobs) anchor_.set_offset(anchor_.offset_x(), anchor_.offset_y() + bob_);
        ScreenFixed::on_update();
        angle += row_.turn;
    }
    void on_tap() override {
        if (!row_.opens_panel) return;
        play_sound(sound::tap);
        if (world().exists("btn_ad_bg")) {
            close_ad_panel(world());
            return;
        }
        double cx = world().view_x(), cy = world().view_y();
        for (const PanelPartRow& p : kPanelParts) world().create(p.kind, cx + p.x, cy + p.y, p.depth);
    }

private:
    const SideButtonRow& row_;
    double bob_ = kBobStep;
};

// The watch and close buttons.
class PanelPart : public PartOf<ScreenFixed> {
public:
    explicit PanelPart(const PanelPartRow& row) : row_(row) {}

    void on_create() override {
        PartOf::on_create();
        set_sprite(row_.kind);
        depth = row_.depth;
    }
    void on_tap() override {
        if (row_.action != PanelAction::none) play_sound(sound::tap);
        switch (row_.action) {
            case PanelAction::watch: watch_video_from_panel(world()); break;
            case PanelAction::close: close_ad_panel(world()); break;
            case PanelAction::none: break;
        }
    }
    void on_draw(DrawContext& dc) override {
        PartOf::on_draw(dc);
        double dx = row_.action == PanelAction::watch ? kWatchWordDx : 0;
        dc.text(kPanelWords[static_cast<int>(row_.action)], x + dx, y - 4, Font::medium, Colour::white);
    }

protected:
    const Entity* owner() const override { return world().first("btn_ad_bg"); }

private:
    const PanelPartRow& row_;
};

// The panel's background: the window, its picture, and what it gives.
class PanelBackground : public WindowOf<ScreenFixed> {
public:
    explicit PanelBackground(const PanelPartRow& row) : row_(row) {}

    void on_create() override {
        WindowOf::on_create();
        set_sprite(row_.kind);
        depth = row_.depth;
    }
    void on_draw(DrawContext& dc) override {
        draw_frame(dc);
        WindowOf::on_draw(dc);
        dc.text("Watch a video for 250 coins", x, y + kOfferLineDy, Font::medium, Colour::white);
    }

protected:
    const WindowFrame& window_frame() const override { return kAdPanelFrame; }

private:
    const PanelPartRow& row_;
};

// btn_star: grows from 0.11 to 0.9 by 0.01 a frame, shrinks again and is gone
// at 0.1, turning 1 degree a frame: 159 frames in all. One of two pictures.
// It is drawn on the upper rim of the side button it came from, at half its
// size, in the direction of its own place: a glint on the button that never
// covers the button's picture or the labels of the dock's row below.
class Sparkle : public ScreenFixed {
public:
    static constexpr double kStartScale = 0.11, kTopScale = 0.9, kEndScale = 0.1, kStep = 0.01;

    bool up = true;

    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_star");
        frame = rng().choose({0, 1});
        xscale = yscale = kStartScale;
    }
    void on_update() override {
        if (up) grow(kStep);
        if (at_or_above(xscale, kTopScale)) up = false;
        if (!up) grow(-kStep);
        if (at_or_below(xscale, kEndScale)) {
            remove();
            return;
        }
        angle += 1;
        ScreenFixed::on_update();
    }
    void on_draw(DrawContext& dc) override {
        double gx = x, gy = y;
        if (const Entity* button = world().nearest("btn_ad", x, y)) {
            double dx = x - button->x, dy = std::min(y - button->y, 0.0) - kRimLift;
            double d = std::hypot(dx, dy);
            gx = button->x + dx / d * kRimRadius;
            gy = button->y + dy / d * kRimRadius;
        }
        dc.sprite(sprite_name(), frame, gx, gy, xscale * kDrawnScale, yscale * kDrawnScale, angle, alpha, tint);
    }
    void describe(FieldSink& out) const override { out.boolean("up", up); }

private:
    static constexpr double kRimRadius = 58;  // the side button's picture is 112 px across
    static constexpr double kRimLift = 20;    // keeps the glint on the upper half of the rim
    static constexpr double kDrawnScale = 0.5;
    void grow(double d) {
        xscale += d;
        yscale += d;
    }
};

}  // namespace

void close_ad_panel(World& w) {
    for (std::string_view kind : kPanelKinds)
        for (Entity* e : w.list(kind)) e->remove();
}

void register_side_buttons(World& w) {
    register_family<SideButton>(w, kSideButtons);
    for (const PanelPartRow& row : kPanelParts) {
        if (row.action == PanelAction::none)
            w.register_kind(row.kind, [&row] { return std::make_unique<PanelBackground>(row); });
        else
            w.register_kind(row.kind, [&row] { return std::make_unique<PanelPart>(row); });
    }
    w.register_kind<Sparkle>("btn_star");
}

}  // namespace bt
