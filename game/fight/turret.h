// The turret: a base standing in the tank and a gun riding 250 px above it,
// both invisible until the turret is bought (`turret` 1). Each takes its
// opacity from `turret` when it is created (the shop's purchase makes both
// opaque at once), so an owned turret shows after a restart.
#pragma once

#include "game/game.h"
#include "game/world/creator.h"

namespace bt {

// turret_base: placed by the tank's layout; makes its gun on creation.
class TurretBase : public GameEntity {
public:
    void on_create() override;
};

// turret_gun: follows its base (`creator`) and goes when the base is gone.
class TurretGun : public Follower<TurretBase> {
public:
    void on_create() override;
    void on_update() override;
};

}  // namespace bt
