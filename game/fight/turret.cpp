// The turret's kinds: turret_base and turret_gun (turret.h), the bullets
// turret_bullet (9 px a frame toward where the target was at the shot; after
// 250 frames, timer 0, they fade; gone on hitting a basic enemy, which loses
// 10 hp; bosses let them through) and the ammunition display
// turret_ammo_icon (420 px above the base, the bullets left; it fades over 90
// frames once no fight is under way).
#include "game/fight/turret.h"

#include <cmath>
#include <numbers>

namespace bt {

namespace {

constexpr double kBaseDepth = -74;
constexpr double kGunDepth = -75;
constexpr double kGunRise = 250;        // the gun sits this far above its base
constexpr double kGunCreateRise = 110;
constexpr double kIconRise = 420;
constexpr double kIconCreateRise = 210;
constexpr double kIconFade = 0.01;
constexpr double kBulletSpeed = 9;
// Just in front of the nearest scenery: at -10 the sand hills in front of the
// gun would hide a bullet for the first part of its flight.
constexpr double kBulletDepth = -28;
constexpr int kBulletFlight = 250;
// A bullet is drawn larger than the area it hits with, with a fading trail,
// so that its flight can be followed; what it hits is its area's business.
constexpr double kBulletLook = 1.8;
constexpr int kBulletTrail = 3;
constexpr double kTrailGap = 2;  // frames of flight between two marks of the trail

double owned_opacity(const GameState& s) { return s.turret == 0 ? 0 : 1; }

// Degrees counterclockwise from the x axis (y grows downwards).
double direction(double fx, double fy, double tx, double ty) {
    return std::atan2(fy - ty, tx - fx) * 180 / std::numbers::pi;
}

class TurretBullet : public GameEntity {
public:
    bool fade = false;

    enum class Timer { flight };

    void on_create() override {
        set_sprite("turret_bullet");
        depth = kBulletDepth;
        set_timer(Timer::flight, kBulletFlight);
        touches({kBasicEnemy});
    }
    void on_timer(TimerSlot slot) override {
        if (slot == Timer::flight) fade = true;
    }
    void on_update() override {
        if (!fade) return;
        alpha -= 0.1;
        if (faded_out()) remove();
    }
    void on_touch(Entity&) override { remove(); }
    void on_draw(DrawContext& dc) override {
        for (int i = kBulletTrail; i >= 1; --i) {
            double back = i * kTrailGap, k = 1 - 0.2 * i;
            dc.sprite(sprite_name(), frame, x - hspeed * back, y - vspeed * back, kBulletLook * k, kBulletLook * k,
                      angle, alpha * (0.5 - 0.12 * i), tint);
        }
        dc.sprite(sprite_name(), frame, x, y, kBulletLook, kBulletLook, angle, alpha, tint);
    }
    void describe(FieldSink& out) const override { out.boolean("fade", fade); }
};

class TurretAmmoIcon : public Follower<TurretBase> {
public:
    void on_create() override {
        set_sprite("turret_ammo_icon");
        depth = kGunDepth;
    }
    void on_update() override {
        if (!follow(0, -kIconRise) || state().fight_mode) return;
        alpha -= kIconFade;
        if (faded_out()) remove();
    }
    void on_draw(DrawContext& dc) override {
        GameEntity::on_draw(dc);
        load();
        dc.text(count_text(state().turret_ammo, kFighterDigits), x, y - 11, Font::small, Colour::white,
                Align::centre, alpha);
    }
};

}  // namespace

// Base and gun take their opacity from `turret` as the tank's first load
// (SaveLoad, placed before them) left it.
void TurretBase::on_create() {
    set_sprite("turret_base");
    depth = kBaseDepth;
    create_follower(world(), "turret_gun", x, y - kGunCreateRise, kGunDepth, *this);
    alpha = owned_opacity(state());
}

void TurretBase::on_update() {
    const GameState& s = state();
    if (s.fight_mode && s.turret == 1 && !world().exists("turret_ammo_icon")) show_ammunition();
}

void TurretBase::on_tap() {
    const GameState& s = state();
    if (!s.fight_mode && s.turret == 1) show_ammunition();
}

void TurretBase::show_ammunition() {
    create_follower(world(), "turret_ammo_icon", x, y - kIconCreateRise, kGunDepth, *this);
}

void TurretGun::on_create() {
    set_sprite("turret_gun");
    depth = kGunDepth;
    alpha = owned_opacity(state());
}

void TurretGun::on_update() {
    if (!follow(0, -kGunRise)) return;
    if (Entity* enemy = world().nearest(kBasicEnemy, x, y)) angle = direction(x, y, enemy->x, enemy->y);
}

void TurretGun::on_draw(DrawContext& dc) {
    GameEntity::on_draw(dc);
    auto* enemy = world().nearest_as<Enemy>(kBasicEnemy, x, y);
    if (!enemy) return;
    if (std::hypot(enemy->x - x, enemy->y - y) <= range) {
        if (!shooting) {
            set_timer(Timer::shot, 1);
            shooting = true;
        }
        objectToShoot = Ref<Enemy>(*enemy);
    } else {
        shooting = false;
        objectToShoot = {};
    }
}

void TurretGun::on_timer(TimerSlot slot) {
    if (slot == Timer::shot) shoot();
}

void TurretGun::shoot() {
    load();
    GameState& s = state();
    Entity* target = objectToShoot.get();
    if (s.turret != 1 || !target || s.turret_ammo < 1) {
        shooting = false;
        return;
    }
    Entity* bullet = world().create("turret_bullet", x, y, kBulletDepth);
    change_progress([](GameState& st) { st.turret_ammo -= 1; });
    if (bullet) {
        bullet->head_for(target->x, target->y, kBulletSpeed);
        bullet->angle = direction(x, y, target->x, target->y);
    }
    set_timer(Timer::shot, fire_rate);
}

void TurretGun::describe(FieldSink& out) const {
    Follower::describe(out);
    out.number("range", range);
    out.number("fire_rate", fire_rate);
    out.boolean("shooting", shooting);
    out.entity("objectToShoot", objectToShoot.get());
}

void register_turret(World& w) {
    w.register_kind<TurretBase>("turret_base");
    w.register_kind<TurretGun>("turret_gun");
    w.register_kind<TurretBullet>("turret_bullet");
    w.register_kind<TurretAmmoIcon>("turret_ammo_icon");
}

}  // namespace bt
