// The enemies of a wave (blob_enemy_1, blob_boss_1, blob_boss_2: one behaviour,
// the table kEnemyKinds): they come in from the left, spin slowly, chase the
// nearest blob at `spd` 3, stand still while they touch one (timer 0 resumes
// the chase 30 frames after the contact) and hurt the nearest blob they
// overlap. One that dies of its wounds pays its coin flight and, as the last
// of the wave, wins the fight; once the fight is over they fade out unpaid.
// Each carries a face (not turning with the body), a weapon that swings while
// it attacks, and a heart with its hp (stat_overlay.cpp). The player's blobs
// carry a blue_sword during a fight, which swings like the enemies' weapons.
#include <algorithm>
#include <cmath>

#include "game/blobs/blob.h"
#include "game/fight/fight.h"
#include "game/mining/mining.h"
#include "game/tank/creator.h"

namespace bt {

namespace {

constexpr double kChaseSpeed = 3;
constexpr double kEntryPush = 10;       // px a frame to the right while left of the tank
constexpr double kPushUntil = 250;      // x that ends the push for good
constexpr double kDeathHp = 0.01;  // dies at this hp or less
constexpr int kContactFrames = 30;
constexpr double kBulletDamage = 10;

// The player's blobs hold theirs like the basic enemies do.
constexpr Offset kBlueSwordAt = {-50, 33};
constexpr double kWeaponDepth = -103;
constexpr double kSwing = 5, kSwingEnd = 90;

bool attacking(const Entity& e) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&e)) return enemy->attacking_now;
    if (const auto* blob = dynamic_cast<const Blob*>(&e)) return blob->attacking_now;
    return false;
}

}  // namespace

void Enemy::on_create() {
    set_sprite(row_.kind);
    depth = row_.depth;
    hp = row_.hp;
    state().enemy_count += 1;
    World& w = world();
    create_follower(w, row_.face, x, y, -101, *this);
    create_follower(w, row_.weapon, x, y, -101, *this);
    create_follower(w, row_.heart, x, y - row_.heart_rise, -101, *this);
    touches_once({"blob_blue"});  // touching one blob stops it as touching several does
    if (row_.hit_by_bullets) touches({"turret_bullet"});
}

void Enemy::on_timer(TimerSlot slot) {
    if (slot != Timer::contact) return;
    attacking_now = false;
    spd = kChaseSpeed;
}

void Enemy::on_update() {
    angle += 1;
    // No blob moves during this update: the nearest one now, and whether any
    // overlaps this enemy, hold for the blow at the end. One search finds both.
    Search blobs = world().search(*this, "blob_blue");
    auto* nearest = static_cast<Blob*>(blobs.nearest);  // blob_blue is made only as a Blob
    if (nearest) head_for(nearest->x, nearest->y, spd);
    if (x <= 0 && !spawn_cooldown) hspeed = kEntryPush;
    if (x >= kPushUntil) spawn_cooldown = true;
    bool fighting = state().fight_mode;
    // Only a death in the fight pays and counts: an enemy that a bullet finishes
    // while fading after the fight would otherwise pay and leave the count of
    // the next wave one short.
    if (fighting && die_of_wounds()) return;
    if (!fighting) {
        alpha -= 0.1;
        if (faded_out()) {
            dead = true;
            remove();
        }
        return;
    }
    if (nearest && blobs.overlapping) hurt(*nearest);
}

bool Enemy::die_of_wounds() {
    if (!at_or_below(hp, kDeathHp)) return false;
    dead = true;
    pay_coin_flights(world(), row_.reward, 1, x, y, -300);
    note_wave_paid(world(), enemy_reward(row_));
    GameState& s = state();
    s.enemy_count -= 1;
    if (s.enemy_count <= 0) {
        change_progress([](GameState& st) {
            st.fight_mode = false;
            st.fight_timer = 45;
        });
        note_wave_cleared(world());
        play_sound(sound::wave_cleared);
    }
    remove();
    return true;
}

// While it overlaps any blob, the blob nearest to it takes the blow. Defence
// lowers a basic enemy's blow down to nothing, never below: a blow never heals.
void Enemy::hurt(Blob& nearest) {
    nearest.hp -= row_.defence_counts ? std::max(0.0, attack - nearest.defence / 10) : attack;
}

void Enemy::on_touch(Entity& other) {
    if (other.kind_id() == world().kind_id("turret_bullet")) {
        hp -= kBulletDamage;
        return;
    }
    attacking_now = true;
    spd = 0;
    set_timer(Timer::contact, kContactFrames);
}

void Enemy::describe(FieldSink& out) const {
    out.number("hp", hp);
    out.number("attack", attack);
    out.number("spd", spd);
    out.boolean("attacking_now", attacking_now);
    out.boolean("spawn_cooldown", spawn_cooldown);
    out.boolean("dead", dead);
}

namespace {

// A fighter's face: on its body, upright and fully opaque while the body turns and fades.
class EnemyFace : public Follower<Enemy> {
public:
    explicit EnemyFace(double face_depth) : depth_(face_depth) {}
    void on_create() override {
        set_sprite(kind());
        depth = depth_;
    }
    void on_update() override { follow(); }

private:
    double depth_;
};

// A weapon swings from 0 to 90 degrees in 18 frames while its owner attacks,
// starts over, and rests where it was when the attack stops.
// The blue sword also swings while it touches a basic enemy, and fades out
// when the fight is over.
class Weapon : public Follower<> {
public:
    Weapon(Offset at, bool player_side) : at_(at), player_side_(player_side) {}
    void on_create() override {
        set_sprite(kind());
        depth = kWeaponDepth;
    }
    void on_update() override {
        Entity* e = follow(at_.dx, at_.dy);
        if (!e) return;
        if (attacking(*e) || (player_side_ && world().overlapping(*this, kBasicEnemy))) angle += kSwing;
        if (angle >= kSwingEnd) angle = 0;
        if (player_side_ && !state().fight_mode) {
            alpha -= 0.1;
            if (faded_out()) remove();
        }
    }

private:
    Offset at_;
    bool player_side_;
};

}  // namespace

void register_enemies(World& w) {
    register_family<Enemy>(w, kEnemyKinds);
    for (const EnemyKind& k : kEnemyKinds) {
        w.register_kind(k.face, [d = k.face_depth] { return std::make_unique<EnemyFace>(d); });
        w.register_kind(k.weapon, [at = k.weapon_at] { return std::make_unique<Weapon>(at, false); });
    }
    w.register_kind("blue_sword", [] { return std::make_unique<Weapon>(kBlueSwordAt, true); });
}

}  // namespace bt
