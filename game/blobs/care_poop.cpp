// blob_poop: what a blob leaves behind. It falls at 6 px per frame (two in three
// vanish as soon as they are made), lands at y 1222 as blob_poop_2, and makes
// blobs sick on contact. Tapped, or touched by the poop cleaner, it bursts into
// white stars and pays 5 coins through a coin_move_5 flight.
//
// poop_star_burst: the stars of a cleaned poop. The poop is gone before the
// frame is drawn, so this one-frame entity draws the burst in its place and
// removes itself at the next frame's timers (timer 0). No sound of its own: the
// coin flight plays the coin sound when it banks.
#include "game/game.h"

namespace bt {

namespace {

constexpr double kFallSpeed = 6;
constexpr double kFloorY = 1222 - 1e-6;  // with a little slack for fractional positions
constexpr double kFlightDepth = -333;
constexpr double kBurstDepth = -334;  // over the poop, its cleaner and the icons; under notices
constexpr double kLargeBurst = 2;

class Poop : public GameEntity {
public:
    void on_create() override {
        set_sprite("blob_poop");
        touches({"poop_blob_cleaner"});
        vspeed = kFallSpeed;
        if (rng().choose({true, true, false})) remove();
    }
    void on_update() override {
        if (y >= kFloorY) {
            vspeed = 0;
            if (sprite_name() != "blob_poop_2") set_sprite("blob_poop_2");
        }
    }
    void on_tap() override { clean(); }
    void on_touch(Entity&) override { clean(); }

private:
    void clean() {
        if (removed()) return;
        world().create("poop_star_burst", x, y, kBurstDepth);
        world().create("coin_move_5", x, y, kFlightDepth);
        remove();
    }
};

class PoopStarBurst : public GameEntity {
public:
    void on_create() override { set_timer(0, 1); }
    void on_timer(int n) override {
        if (n == 0) remove();
    }
    void on_draw(DrawContext& dc) override { dc.star_burst(x, y, kLargeBurst, Colour::white); }
};

}  // namespace

void register_poop_kinds(World& w) {
    w.register_kind<Poop>("blob_poop");
    w.register_kind<PoopStarBurst>("poop_star_burst");
}

}  // namespace bt
