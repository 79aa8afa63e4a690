// The pickaxe tiers and the pickaxe swing. The tier (`pickaxe`, bought in the
// shop) sets the damage of each counted tap on a rock and the swing's picture.
// pickaxe: the swing a counted tap shows beside the rock; it turns 3 degrees a
// frame and is gone once it reaches 90, 30 frames later.
#include <algorithm>
#include <array>

#include "game/game.h"
#include "game/mining/mining.h"

namespace bt {

namespace {

struct PickaxeTier {
    int tier;
    double damage;
    std::string_view sprite;
};

inline constexpr std::array<PickaxeTier, 6> kTiers = {{
    {.tier = 1, .damage = 10, .sprite = "pick_1"},
    {.tier = 2, .damage = 15, .sprite = "pick_2"},
    {.tier = 3, .damage = 20, .sprite = "pick_3"},
    {.tier = 4, .damage = 25, .sprite = "pick_4"},
    {.tier = 5, .damage = 30, .sprite = "pick_5"},
    {.tier = 6, .damage = 50, .sprite = "pick_6"},
}};

const PickaxeTier* find_tier(double tier) {
    for (const auto& t : kTiers)
        if (t.tier == tier) return &t;
    return nullptr;
}

constexpr double kSwingStep = 3;
constexpr double kSwingEnd = 90;

class PickaxeSwing : public GameEntity {
public:
    void on_create() override {
        const PickaxeTier* t = find_tier(state().pickaxe);
        set_sprite(t ? t->sprite : "");
        angle = 0;
    }
    void on_update() override {
        angle += kSwingStep;
        if (at_or_above(angle, kSwingEnd)) remove();
    }
    // Drawing only: the swing's turn (3 to 87 degrees while it is drawn) is
    // drawn as a blow with a wind-up: the pickaxe is drawn back over the
    // shoulder, held there a moment, then brought down faster and faster, its
    // head landing on the rock (100 px left of and 100 px below the grip) in
    // the last frame drawn, as close to the hit's sound as the swing lives.
    void on_draw(DrawContext& dc) override {
        if (!sprite()) return;
        dc.sprite(sprite_name(), frame, x, y, xscale, yscale, drawn_angle(angle), alpha, tint);
    }

private:
    // The picture's head points up and right of its grip; turned by kStruck it
    // lies on the rock's top. kRaised is how it is held, kWound drawn back.
    static constexpr double kRaised = -20, kWound = -62, kStruck = 166;
    // Shares of the swing: the wind-up ends, the blow begins, the head lands.
    static constexpr double kWoundAt = 0.45, kBlowAt = 0.74;
    static constexpr double kStrikeAt = kSwingStep * (kSwingStrikeFrame + 1) / kSwingEnd;

    static double drawn_angle(double turned) {
        double p = turned / kSwingEnd;
        if (p < kWoundAt) {
            double u = p / kWoundAt;
            return kRaised + (kWound - kRaised) * u * (2 - u);  // quick back, slowing at the top
        }
        if (p < kBlowAt) return kWound;
        double u = std::clamp((p - kBlowAt) / (kStrikeAt - kBlowAt), 0.0, 1.0);
        return kWound + (kStruck - kWound) * u * u;  // ever faster down to the rock
    }
};

}  // namespace

double pickaxe_damage(double tier) {
    const PickaxeTier* t = find_tier(tier);
    return t ? t->damage : 0;
}

void register_pickaxe(World& w) { w.register_kind<PickaxeSwing>("pickaxe"); }

}  // namespace bt
