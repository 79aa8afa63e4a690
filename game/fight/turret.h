// The turret: a gun on a base in the tank that, once bought (`turret` 1),
// shoots the basic enemies of a fight with the bullets bought as `turret_ammo`.
// Base and gun are invisible until the turret is owned; the shop's purchase
// sets both to full opacity at once, and after a restart they take it from
// `turret` when the tank creates them.
#pragma once

#include "game/fight/fight.h"
#include "game/tank/creator.h"

namespace bt {

// turret_base: placed in the tank. It makes its gun, keeps an ammunition
// display over itself during every fight, and shows one for 90 frames when
// tapped outside a fight.
class TurretBase : public GameEntity {
public:
    void on_create() override;
    void on_update() override;
    void on_tap() override;

private:
    void show_ammunition();
};

// turret_gun: on top of its base, turned toward the nearest basic enemy.
// Targeting happens when it is drawn: an enemy within `range` starts a firing
// sequence one frame later (timer 2), then a shot every `fire_rate` frames
// while ammunition lasts, each at whichever basic enemy is nearest then.
class TurretGun : public Follower<TurretBase> {
public:
    double range = 1100;
    double fire_rate = 50;
    bool shooting = false;
    Ref<Enemy> objectToShoot;

    enum class Timer { shot = 2 };

    void on_create() override;
    void on_update() override;
    void on_timer(TimerSlot slot) override;
    void on_draw(DrawContext& dc) override;
    void describe(FieldSink& out) const override;

private:
    void shoot();
};

}  // namespace bt
