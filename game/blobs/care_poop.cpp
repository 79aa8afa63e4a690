// blob_poop: what a blob leaves behind. It falls at 6 px per frame (two in three
// vanish as soon as they are made), lands at y 1222 as blob_poop_2, and makes
// blobs sick on contact. Tapped, or touched by the poop cleaner, it bursts into
// white stars and pays 5 coins through a coin_move_5 flight.
//
// poop_star_burst: the stars of a cleaned poop, in its place. It lives 20
// frames (timer 0) and draws the burst as it looks at its age, from the frame
// it was made in. No sound of its own: the coin flight plays the coin sound
// when it banks.
#include "game/game.h"

namespace bt {

namespace {

constexpr double kFallSpeed = 6;
constexpr double kFloorY = 1222;
constexpr double kFlightDepth = -333;
constexpr double kBurstDepth = -334;  // over the poop, its cleaner and the icons; under notices
constexpr double kLargeBurst = 2;
constexpr int kBurstFrames = 20;

class Poop : public GameEntity {
public:
    void on_create() override {
        set_sprite("blob_poop");
        touches({"poop_blob_cleaner"});
        vspeed = kFallSpeed;
        if (rng().choose({true, true, false})) remove();
    }
    void on_update() override {
        if (at_or_above(y, kFloorY)) {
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
    enum class Timer { done };

    void on_create() override {
        born_ = world().frame();
        set_timer(Timer::done, kBurstFrames);
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::done) remove();
    }
    void on_draw(DrawContext& dc) override {
        double age = static_cast<double>(world().frame() - born_);
        dc.star_burst(x, y, kLargeBurst, Colour::white, age / kBurstFrames);
    }

private:
    std::uint64_t born_ = 0;
};

}  // namespace

void register_poop_kinds(World& w) {
    w.register_kind<Poop>("blob_poop");
    w.register_kind<PoopStarBurst>("poop_star_burst");
}

}  // namespace bt
