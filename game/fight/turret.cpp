// turret_base and turret_gun: where the turret stands and whether it shows.
#include "game/fight/turret.h"

namespace bt {

namespace {

constexpr double kBaseDepth = -74;
constexpr double kGunDepth = -75;
constexpr double kGunMadeRise = 110;  // where the base makes its gun
constexpr double kGunRise = 250;      // where the gun rides, from its first update on

double owned_alpha(const GameState& s) { return s.turret == 0 ? 0 : 1; }

}  // namespace

void TurretBase::on_create() {
    set_sprite("turret_base");
    depth = kBaseDepth;
    create_follower(world(), "turret_gun", x, y - kGunMadeRise, kGunDepth, *this);
    alpha = owned_alpha(state());
}

void TurretGun::on_create() {
    set_sprite("turret_gun");
    depth = kGunDepth;
    alpha = owned_alpha(state());
}

void TurretGun::on_update() {
    TurretBase* base = creator.get();
    if (!base) {
        remove();
        return;
    }
    x = base->x;
    y = base->y - kGunRise;
}

void register_turret(World& w) {
    w.register_kind<TurretBase>("turret_base");
    w.register_kind<TurretGun>("turret_gun");
}

}  // namespace bt
