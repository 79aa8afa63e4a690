// Flights: pictures that fly from where something was won to where it is kept
// (coin flights, gem pickups, bought items). A flight waits a while, bursting
// off in a random direction or resting where it is; timer 0 then sets `move`
// and from then on it heads for its target's present position at 10 px a
// frame. It spins 5 degrees a frame all along. What happens on arrival is the
// kind's own. A flight that leaves a window (a wheel's prize) is drawn in the
// windows' layer, so it is seen leaving it.
#pragma once

#include <string_view>

#include "game/game.h"

namespace bt {

class Flight : public GameEntity {
public:
    bool move = false;
    int layer = 0;  // the draw layer: the tank's, or the windows' for a prize leaving a window

    enum class Timer { move };

    int draw_layer() const override { return layer; }

    void on_timer(TimerSlot slot) override {
        if (slot == Timer::move) move = true;
    }
    void describe(FieldSink& out) const override { out.boolean("move", move); }

protected:
    static constexpr int kBurstFrames = 30;

    // Off in a random direction, up to 5 px a frame each way, for `frames`.
    void burst(int frames = kBurstFrames) {
        hspeed = rng().real(-kBurstSpeed, kBurstSpeed);
        vspeed = rng().real(-kBurstSpeed, kBurstSpeed);
        wait(frames);
    }
    // Stays put (or keeps its speed) for `frames`.
    void wait(int frames) {
        set_timer(Timer::move, frames);
        move = false;
    }
    // Called every frame: spins and, once moving, heads for the first entity of
    // `target`. Returns that entity, or nullptr when there is none.
    Entity* spin_and_chase(std::string_view target) {
        angle += kSpin;
        Entity* t = world().first(target);
        if (move && t) head_for(t->x, t->y, kChaseSpeed);
        return t;
    }

private:
    static constexpr double kBurstSpeed = 5;
    static constexpr double kSpin = 5;
    static constexpr double kChaseSpeed = 10;
};

}  // namespace bt
