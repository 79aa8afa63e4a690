// Challenges: the ladder of kChallenges, one at a time, the current index in
// `challenge` (12 when all are done). btn_challenge opens the panel btn_dev_bg
// and its claim button btn_dev_ok, or closes them both. The panel names the
// current goal with the progress; the claim button names the reward and, on a
// tap, claims every consecutive challenge whose goal is already met, paying each
// reward at the claim button. The measured values are only read. The panel is
// a window titled "CHALLENGE" with a close button; the claim button's face
// says "Claim", lit once the goal is met.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/mining/mining.h"
#include "game/rewards/rewards.h"
#include "game/tank/widgets.h"
#include "game/tank/window.h"

namespace bt {

namespace {

// Centred across the screen, the claim button as far below the panel as ever.
constexpr double kPanelX = 540, kPanelY = 800, kPanelCreateDepth = -1000, kPanelDepth = -990;
constexpr double kClaimX = 540, kClaimY = 1035, kClaimCreateDepth = -1001, kClaimDepth = -991;
// The window round the goal and the claim button: its title band where the
// panel's title was, 425 px above the panel's position.
constexpr WindowFrame kChallengeFrame{.width = 820, .height = 940, .title = "CHALLENGE", .dy = -50};
// The "Claim" pill on the claim button's face, right of the reward.
constexpr double kPillDx = 225, kPillDy = 40;
constexpr double kRewardDepth = -600;

double measured(const GameState& s, Measured m) {
    switch (m) {
        case Measured::rocks_mined: return s.rocks_mined;
        case Measured::pop: return s.pop;
        case Measured::fight_difficulty: return s.fight_difficulty;
    }
    return 0;
}

// The rung the ladder stands on: a fraction from a damaged file counts as the
// rung below it, so the ladder goes on from there.
double rung(const GameState& s) { return std::floor(s.challenge); }

// The current challenge's row; nullptr once the ladder is done.
const ChallengeRow* current(const GameState& s) {
    for (std::size_t i = 0; i < kChallenges.size(); ++i)
        if (rung(s) == static_cast<double>(i)) return &kChallenges[i];
    return nullptr;
}

bool goal_met(const GameState& s, const ChallengeRow& row) { return at_or_above(measured(s, row.measured), row.goal); }

void close_challenge_panel(World& w) {
    w.for_each("btn_dev_bg", [](Entity& e) { e.remove(); });
    w.for_each("btn_dev_ok", [](Entity& e) { e.remove(); });
}

class ChallengeButton : public ScreenFixed {
public:
    void on_create() override {
        ScreenFixed::on_create();
        set_sprite("btn_challenge");
        depth = -200;
    }
    void on_tap() override {
        play_sound(sound::tap);
        World& w = world();
        if (!w.exists("btn_dev_bg")) {
            double cx = w.view_x(), cy = w.view_y();
            w.create("btn_dev_bg", cx + kPanelX, cy + kPanelY, kPanelCreateDepth);
            w.create("btn_dev_ok", cx + kClaimX, cy + kClaimY, kClaimCreateDepth);
            return;
        }
        close_challenge_panel(w);
    }
};

class ChallengePanel : public WindowOf<ScreenFixed> {
public:
    void on_create() override {
        WindowOf::on_create();
        set_sprite("btn_dev_bg");
        depth = kPanelDepth;
        create_close_button(*this, kChallengeFrame, close_challenge_panel);
    }
    void on_draw(DrawContext& dc) override {
        const ChallengeRow* row = current(state());
        frame = row ? 0 : 1;  // the end of the ladder has no progress band
        draw_frame(dc);
        WindowOf::on_draw(dc);
        if (!row) {
            dc.text("No challenges available.", x, y - 210, Font::medium, Colour::white);
            dc.text("More challenges coming soon!", x, y - 110, Font::medium, Colour::white);
            return;
        }
        dc.text(row->text, x, y - 310, Font::medium, Colour::white);
        draw_icon(dc, row->icon);
        std::string value = count_text(measured(state(), row->measured));
        dc.text("Progress", x - 100, y + 10, Font::medium, Colour::white);
        dc.text(value, x + 60, y + 11, Font::medium, Colour::white);
        // the goal moves right as the value grows, so the two never meet
        double goal_x = x + 125 + 17.5 * std::min<double>(static_cast<double>(value.size()) - 1, 4) +
                        24 * std::max<double>(static_cast<double>(value.size()) - 5, 0);
        dc.text(row->goal_text, goal_x, y + 11, Font::medium, Colour::white);
    }

protected:
    const WindowFrame& window_frame() const override { return kChallengeFrame; }

private:
    void draw_icon(DrawContext& dc, ChallengeIcon icon) const {
        switch (icon) {
            case ChallengeIcon::pickaxe: dc.sprite("pick_1", 0, x, y - 65); break;
            case ChallengeIcon::blob: dc.sprite("blob_blue_n", 0, x, y - 115); break;
            case ChallengeIcon::blob_and_sword:
                dc.sprite("blob_blue_n", 0, x + 25, y - 95);
                dc.sprite("blue_sword", 0, x - 50, y - 85);
                break;
        }
    }
};

class ClaimButton : public PartOf<ScreenFixed> {
public:
    void on_create() override {
        PartOf::on_create();
        set_sprite("btn_dev_ok");
        depth = kClaimDepth;
    }
    void on_tap() override {
        World& w = world();
        for (std::size_t i = 0; i < kChallenges.size(); ++i) {
            const ChallengeRow& row = kChallenges[i];
            if (rung(state()) != static_cast<double>(i) || !goal_met(state(), row)) continue;
            change_progress([i](GameState& s) { s.challenge = static_cast<double>(i + 1); });
            pay(w, row);
            play_sound(sound::reward);
        }
    }
    void on_draw(DrawContext& dc) override {
        PartOf::on_draw(dc);
        const ChallengeRow* row = current(state());
        if (!row) {
            // medium: in the main font the line runs off the screen
            dc.text("No challenge available.", x, y - 45, Font::medium, Colour::black);
            return;
        }
        dc.text(row->reward_text, x + 45, y + 40, Font::medium, Colour::black);
        if (row->reward_kind.starts_with("coin_move"))
            dc.sprite("coin", 0, x - 60, y + 65);
        else
            dc.sprite(row->reward_kind, 0, x - 60, y + 65, 0.5, 0.5);
        bool met = goal_met(state(), *row);
        dc.text(met ? "Claim reward!" : "Complete challenge to get...", x, y - 75, Font::medium, Colour::black);
        dc.sprite("btn_claim", met ? 0 : 1, x + kPillDx, y + kPillDy);
        dc.text("Claim", x + kPillDx, y + kPillDy - 4, Font::medium, Colour::white, Align::centre, met ? 1 : 0.7);
    }

protected:
    const Entity* owner() const override { return world().first("btn_dev_bg"); }

private:
    void pay(World& w, const ChallengeRow& row) const {
        if (row.reward_kind.starts_with("coin_move")) {
            pay_coin_flights(w, row.reward_kind, row.reward_count, x, y, kRewardDepth);
            return;
        }
        for (int n = 0; n < static_cast<int>(row.reward_count); ++n) w.create(row.reward_kind, x, y, kRewardDepth);
    }
};

}  // namespace

void register_challenge_kinds(World& w) {
    w.register_kind<ChallengeButton>("btn_challenge");
    w.register_kind<ChallengePanel>("btn_dev_bg");
    w.register_kind<ClaimButton>("btn_dev_ok");
}

}  // namespace bt
