// poop_machine and poop_blob_cleaner: the poop-cleaning facility, bought once
// (`poop_cleaner` 1).
//
// The machine decides its opacity on creation only (the purchase makes it
// opaque later). Created while the cleaner is not bought, it makes a cleaner at
// once, which removes itself at its first update. Every 100, then 150 frames
// (timer 0) it makes a new cleaner 110 px above itself if the cleaner is bought
// and none exists.
//
// The cleaner (field `creator`, its machine) turns towards the nearest poop and
// heads for it at 5 px per frame; the poop cleans itself on contact. With no
// poop about it heads for the point 77 px above its machine and hovers there.
#include <cmath>
#include <numbers>

#include "game/game.h"
#include "game/tank/creator.h"

namespace bt {

namespace {

constexpr double kCleanerRise = 110;  // where the machine puts a new cleaner
constexpr double kHoverRise = 77;     // where an idle cleaner waits
constexpr double kCleanerSpeed = 5;
constexpr int kFirstCheck = 100;
constexpr int kCheckEvery = 150;

// Direction from (x, y) to (tx, ty) in degrees counterclockwise, 0 to the
// right, in [0, 360); y grows downwards.
double direction(double x, double y, double tx, double ty) {
    double deg = std::atan2(y - ty, tx - x) * 180 / std::numbers::pi;
    return deg < 0 ? deg + 360 : deg;
}

class PoopCleaner : public Follower<> {
public:
    void on_create() override {
        set_sprite("poop_blob_cleaner");
        depth = -310;
        alpha = state().poop_cleaner == 0 ? 0 : 1;
    }
    void on_update() override {
        if (state().poop_cleaner == 0) {
            remove();
            return;
        }
        if (Entity* poop = world().nearest("blob_poop", x, y)) {
            angle = direction(x, y, poop->x, poop->y);
            head_for(poop->x, poop->y, kCleanerSpeed);
        } else if (Entity* machine = creator.get()) {
            head_for(machine->x, machine->y - kHoverRise, kCleanerSpeed);
        }
    }
};

class PoopMachine : public GameEntity {
public:
    enum class Timer { check };

    void on_create() override {
        set_sprite("poop_machine");
        depth = -311;
        if (state().poop_cleaner == 0) {
            alpha = 0;
            make_cleaner();
        } else {
            alpha = 1;
        }
        set_timer(Timer::check, kFirstCheck);
    }
    void on_timer(TimerSlot slot) override {
        if (slot != Timer::check) return;
        if (state().poop_cleaner == 1 && !world().exists("poop_blob_cleaner")) make_cleaner();
        set_timer(Timer::check, kCheckEvery);
    }

private:
    void make_cleaner() { create_follower(world(), "poop_blob_cleaner", x, y - kCleanerRise, -75, *this); }
};

}  // namespace

void register_poop_cleaner_kinds(World& w) {
    w.register_kind<PoopMachine>("poop_machine");
    w.register_kind<PoopCleaner>("poop_blob_cleaner");
}

}  // namespace bt
