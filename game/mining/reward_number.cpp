// reward_number: the floating "+N" where coins or gems were earned. Drawing
// only: the pickups that bank the reward show it when they set off, and the
// pickups of one reward (a rock's coins, a sale's flights) add up into one
// number. It rises 1.2 px a frame for 54 frames, fading over the last 20.
// Fields: `amount`, and the picture drawn beside it.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/mining/mining.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr int kLifeFrames = 54, kFadeFrames = 20;
constexpr double kRise = 1.2;
constexpr double kStartAbove = 110;  // above where it was earned
constexpr double kSameReward = 80;  // pickups this close, made in one frame, are one reward
constexpr double kDepth = -600;

class RewardNumber : public GameEntity {
public:
    double amount = 0;
    std::string icon;

    void on_create() override {
        depth = kDepth;
        born_ = world().frame();
        y -= kStartAbove;
    }
    void on_update() override {
        y -= kRise;
        ++age_;
        if (age_ > kLifeFrames - kFadeFrames) alpha = std::max(0.0, alpha - 1.0 / kFadeFrames);
        if (age_ >= kLifeFrames) remove();
    }
    void on_draw(DrawContext& dc) override {
        std::string text = "+" + count_text(amount);
        double w = text_width(text, Font::medium);
        dc.sprite(icon, 0, x - w / 2 - 8, y, 0.62, 0.62, 0, alpha);
        dc.text(text, x + 22, y, Font::medium, icon == "coin" ? Colour::yellow : Colour::white, Align::centre, alpha);
    }
    void describe(FieldSink& out) const override {
        out.number("amount", amount);
        out.text("icon", icon);
    }
    bool joins(std::string_view what, double px, double py) const {
        return born_ == world().frame() && icon == what && std::hypot(px - x, py - kStartAbove - y) < kSameReward;
    }

private:
    std::uint64_t born_ = 0;
    int age_ = 0;
};

}  // namespace

void show_reward(World& w, double x, double y, double amount, std::string_view icon) {
    if (!(amount > 0)) return;
    for (Entity* e : w.list("reward_number")) {
        auto* n = dynamic_cast<RewardNumber*>(e);
        if (n && n->joins(icon, x, y)) {
            n->amount += amount;
            return;
        }
    }
    if (auto* n = w.create_as<RewardNumber>("reward_number", x, y, kDepth)) {
        n->amount = amount;
        n->icon = std::string(icon);
    }
}

void register_reward_numbers(World& w) { w.register_kind<RewardNumber>("reward_number"); }

}  // namespace bt
