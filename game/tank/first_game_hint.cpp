// first_rock_hint: what shows a new player the first thing to tap. Until the
// first rock has been mined (`rocks_mined` 0) it points at the rock on the
// tank floor: a pulsing ring round it and a hand tapping at it, with "Tap the
// rock to mine it" above; when the rock lies off screen, an arrow at the
// screen's edge at the rock's height points the way, and a ring pulses round
// the scroll arrow that leads there. It steps aside while a panel or the wheel
// is open, a gift rolls or a prize card shows, and goes for good once a rock
// has been mined.
// Drawing only: it has no picture of its own, so no area and no tap.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/holds.h"
#include "game/mining/mining.h"
#include "game/rewards/rewards.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr double kDepth = -380;  // over rocks and blobs, under the swing, notices and windows
constexpr double kPulseFrames = 50;
constexpr double kEdgeMargin = 30;     // the rock counts as on screen this far inside the edges
constexpr double kArrowInset = 24;     // the edge arrow's tip from the screen's side
constexpr double kCaptionRise = 215;   // the caption over the rock, clear of its health bar
constexpr double kLowRock = 1640;      // a rock this low has the hand beside it, clear of the dock
constexpr std::string_view kTapCaption = "Tap the rock to mine it";
constexpr std::string_view kScrollCaption = "A rock to mine this way";

class FirstRockHint : public GameEntity {
public:
    void on_create() override { depth = kDepth; }
    void on_update() override {
        if (state().rocks_mined >= 1) remove();
    }
    void on_draw(DrawContext& dc) override {
        World& w = world();
        if (state().rocks_mined >= 1 || shop_open(w) || chest_open(w) || wheel_exists(w) || gift_roll_running(w) ||
            w.exists("prize_card"))
            return;
        Entity* rock = rock_on_the_floor(w);
        if (!rock || rock->alpha < 1) return;  // none yet, or already breaking
        const double t = static_cast<double>(w.frame());
        const double pulse = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t / kPulseFrames);
        const double left = dc.cx(), right = dc.cx() + kScreenWidth;
        if (rock->x > left + kEdgeMargin && rock->x < right - kEdgeMargin)
            point_at(dc, *rock, pulse);
        else
            show_the_way(dc, *rock, rock->x < left + kEdgeMargin, pulse);
    }

private:
    void point_at(DrawContext& dc, const Entity& rock, double pulse) const {
        double ring = 0.9 + 0.18 * pulse;
        dc.sprite("hint_ring", 0, rock.x, rock.y, ring, ring, 0, 0.55 + 0.45 * (1 - pulse));
        // The fingertip taps at the rock, pressing in and out: from below on its
        // right, or from its side for a rock low on the seabed (the hand would
        // reach into the dock); from its left near the screen's right side.
        double press = 14 * pulse;
        double side = rock.x - dc.cx() > kScreenWidth - 260 ? -1 : 1;
        if (rock.y < kLowRock)
            dc.sprite("hint_hand", 0, rock.x + side * (40 + press), rock.y + 20 + press, side, 1);
        else if (side > 0)  // turned a quarter to the left: the finger points left, the hand up and right
            dc.sprite("hint_hand", 0, rock.x + 70 + press, rock.y - 10, 1, 1, 90);
        else  // turned a quarter to the right: the finger points right, the hand down and left
            dc.sprite("hint_hand", 0, rock.x - 70 - press, rock.y - 40, 1, 1, -90);
        caption(dc, kTapCaption, rock.x, rock.y - kCaptionRise);
    }
    void show_the_way(DrawContext& dc, const Entity& rock, bool to_the_left, double pulse) const {
        double side = to_the_left ? -1 : 1;
        double edge = to_the_left ? dc.cx() + kArrowInset : dc.cx() + kScreenWidth - kArrowInset;
        double nudge = 16 * pulse;
        // the picture points right; turned round for the left
        dc.sprite("hint_arrow", 0, edge + side * nudge, rock.y, side, 1);
        caption(dc, kScrollCaption, edge - side * 240, rock.y - 120);
        // round the scroll arrow, as tall and narrow as it is and whole on screen
        if (Entity* arrow = world().first(to_the_left ? "btn_arrow_left" : "btn_arrow_right")) {
            double grow = 1 + 0.08 * pulse;
            dc.sprite("hint_ring", 0, arrow->x, arrow->y, 0.4 * grow, 0.78 * grow, 0, 0.65 + 0.35 * (1 - pulse));
        }
    }
    // A line in a box, kept whole on screen.
    static void caption(DrawContext& dc, std::string_view text, double x, double y) {
        double w = text_width(text, Font::medium), half = w / 2 + kTextBoxPadding + 16;
        x = std::clamp(x, dc.cx() + half, dc.cx() + kScreenWidth - half);
        draw_text_box(dc, x, y, 1, w);
        dc.text(text, x, y, Font::medium, Colour::white);
    }
};

}  // namespace

void register_first_game_hint(World& w) { w.register_kind<FirstRockHint>("first_rock_hint"); }

}  // namespace bt
