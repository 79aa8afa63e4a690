// reward_number: the floating "+N" where coins or gems were earned. Drawing
// only: the pickups that bank the reward show it when they set off, and the
// pickups of one event that would print over each other (a rock's coins, a
// sale's flights, a stack of blobs sold by one tap) add up into one number.
// A number that would still print over another one is set next to it. It
// rises 1.2 px a frame for 54 frames, fading over the last 20. Fields:
// `amount`, and the picture drawn beside it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/mining/mining.h"
#include "game/tank/widgets.h"

namespace bt {

namespace {

constexpr int kLifeFrames = 54, kFadeFrames = 20;
constexpr double kRise = 1.2;
constexpr double kStartAbove = 110;  // above where it was earned
constexpr double kDepth = -600;
constexpr double kIconWidth = 50;    // the picture left of the text, with its gap
constexpr double kLineHeight = 54;   // a number's height with a little room
constexpr int kMostMoves = 8;        // how far down a crowded place may push a number
// Numbers of one kind made in one frame this close are one event (a stack of
// blobs sold by one tap lies within a blob's width of the tap).
constexpr double kOneEvent = 240;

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
        std::string text = this->text();
        double w = text_width(text, Font::medium);
        dc.sprite(icon, 0, x - w / 2 - 8, y, 0.62, 0.62, 0, alpha);
        dc.text(text, x + 22, y, Font::medium, icon == "coin" ? Colour::yellow : Colour::white, Align::centre, alpha);
    }
    std::string text() const { return "+" + count_text(amount); }
    // The width it takes, picture and text.
    double width() const { return kIconWidth + text_width(text(), Font::medium); }
    // Whether a number `w` wide at (px, py) would print over this one.
    bool overlaps(double px, double py, double w) const {
        return std::fabs(px - x) < (w + width()) / 2 && std::fabs(py - y) < kLineHeight;
    }
    bool made_this_frame() const { return born_ == world().frame(); }
    // Adds the reward of another pickup of the same event, the number standing
    // in the middle of all it counts.
    void add(double more, double px, double py) {
        ++parts_;
        x += (px - x) / parts_;
        y += (py - y) / parts_;
        amount += more;
    }
    void describe(FieldSink& out) const override {
        out.number("amount", amount);
        out.text("icon", icon);
    }

private:
    std::uint64_t born_ = 0;
    int age_ = 0;
    int parts_ = 1;
};

}  // namespace

void show_reward(World& w, double x, double y, double amount, std::string_view icon) {
    if (!(amount > 0)) return;
    std::vector<RewardNumber*> shown;
    for (Entity* e : w.list("reward_number"))
        if (auto* n = dynamic_cast<RewardNumber*>(e)) shown.push_back(n);
    // how wide a number of this amount alone would be
    const double width = kIconWidth + text_width("+" + count_text(amount), Font::medium);
    const double at_y = y - kStartAbove;
    // one event's numbers of one kind are one
    for (RewardNumber* n : shown) {
        bool near = std::hypot(n->x - x, n->y - at_y) < kOneEvent || n->overlaps(x, at_y, width);
        if (n->made_this_frame() && n->icon == icon && near) {
            n->add(amount, x, at_y);
            return;
        }
    }
    auto* made = w.create_as<RewardNumber>("reward_number", x, y, kDepth);
    if (!made) return;
    made->amount = amount;
    made->icon = std::string(icon);
    // Any other number still in its way: the new one goes on the first clear
    // line above the numbers of the same moment, or below an older one (which
    // has risen since), and the other way round when that side is crowded.
    auto clear_at = [&](double py) {
        for (RewardNumber* n : shown)
            if (n->overlaps(made->x, py, made->width())) return false;
        return true;
    };
    const double start = made->y;
    if (clear_at(start)) return;
    bool same_moment = false;
    for (RewardNumber* n : shown)
        if (n->overlaps(made->x, start, made->width())) same_moment = n->made_this_frame();
    for (double side : {same_moment ? -1.0 : 1.0, same_moment ? 1.0 : -1.0})
        for (int k = 1; k <= kMostMoves; ++k)
            if (clear_at(start + side * k * kLineHeight)) {
                made->y = start + side * k * kLineHeight;
                return;
            }
}

void register_reward_numbers(World& w) { w.register_kind<RewardNumber>("reward_number"); }

}  // namespace bt
