// Fight mode as the rest of the game sees it: the enemy kinds a blob chases
// and touches and the enemy's fields (a touching blob lowers its `hp`), the
// wave a tap on the fight button brings, whether the combat stats are shown,
// and how its numbers are written.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/game.h"

namespace bt {

class Blob;

// An offset from the entity a display belongs to.
struct Offset {
    double dx = 0, dy = 0;
};

// The enemy family, with what tells its members apart: the body, the damage
// it does, what it pays, and its face, weapon and heart with their places.
struct EnemyKind {
    std::string_view kind;  // also its body's sprite
    double hp;              // at the start
    double depth;
    bool defence_counts;  // damage to a blob per frame: attack - defence / 10, else attack
    bool hit_by_bullets;
    std::string_view reward;  // coin flight on death by damage
    std::string_view face;
    double face_depth;
    std::string_view weapon;
    Offset weapon_at;
    std::string_view heart;
    double heart_rise;  // the heart is created this far above the fighter
    Offset heart_at;
    Offset heart_number_at;  // from the heart
};

// Bosses come last: a blob heads for each kind in this order, so the later
// heading wins.
inline constexpr std::array<EnemyKind, 3> kEnemyKinds = {{
    {.kind = "blob_enemy_1",
     .hp = 100,
     .depth = -101,
     .defence_counts = true,
     .hit_by_bullets = true,
     .reward = "coin_move_25",
     .face = "blob_enemy_1_face",
     .face_depth = -102,
     .weapon = "enemy_sword",
     .weapon_at = {-50, 33},
     .heart = "stat_heart_enemy",
     .heart_rise = 0,
     .heart_at = {-25, -100},
     .heart_number_at = {50, -22}},
    {.kind = "blob_boss_1",
     .hp = 250,
     .depth = -99,
     .defence_counts = false,
     .hit_by_bullets = false,
     .reward = "coin_move_100",
     .face = "blob_boss_1_face",
     .face_depth = -100,
     .weapon = "blob_boss_sword",
     .weapon_at = {-75, 33},
     .heart = "stat_heart_boss",
     .heart_rise = 83,
     .heart_at = {-35, -195},
     .heart_number_at = {70, -25}},
    {.kind = "blob_boss_2",
     .hp = 500,
     .depth = -99,
     .defence_counts = false,
     .hit_by_bullets = false,
     .reward = "coin_move_100",
     .face = "blob_boss_2_face",
     .face_depth = -100,
     .weapon = "blob_boss_axe",
     .weapon_at = {-75, 33},
     .heart = "stat_heart_boss2",
     .heart_rise = 83,
     .heart_at = {-35, -195},
     .heart_number_at = {70, -25}},
}};

inline constexpr std::string_view kBasicEnemy = "blob_enemy_1";

// An enemy or boss of a wave. Timer 0 ends a contact with a blob (30 frames
// after the last one).
class Enemy : public GameEntity {
public:
    explicit Enemy(const EnemyKind& row) : row_(row) {}

    double hp = 0;
    double attack = 1;
    double spd = 3;
    bool attacking_now = false;
    bool spawn_cooldown = false;  // has reached x 250 once: no more push from the left edge
    bool dead = false;

    enum class Timer { contact };

    void on_create() override;
    void on_timer(TimerSlot slot) override;
    void on_update() override;
    void on_touch(Entity& other) override;
    void describe(FieldSink& out) const override;

    const EnemyKind& row() const { return row_; }

private:
    bool die_of_wounds();
    void hurt(Blob& nearest);

    const EnemyKind& row_;
};

// The wave a tap starts as wave number `n`: its boss (empty for none) and the
// number of basic enemies it brings. A wave brings at most kMaxWaveEnemies;
// the wave number counts on regardless.
inline constexpr long long kMaxWaveEnemies = 150;
struct Wave {
    std::string_view boss;
    long long enemies = 0;
};
Wave wave_of(double n);

// `enabled_stats` of the combat-stats toggle; with no toggle the stats count
// as shown.
bool combat_stats_shown(const World& w);

// Where the fight button puts the combat-stats toggle, as a view offset: in
// the dock's top row, between the challenge button and the message board,
// where nothing else is tapped (its picture's middle lies 25 px above this).
inline constexpr Offset kToggleAt = {313, 2010};

// What a fight shows of its wave (the fight button draws it; drawing only):
// the coins its enemies pay as they die, and its end as won.
void note_wave_paid(World& w, double coins);
void note_wave_cleared(World& w);
// The coins an enemy of the kind pays when it dies of its wounds.
double enemy_reward(const EnemyKind& k);

// A number on a fighter's display: whole and rounded up (within the
// tolerance: 991.0000000000002 shows 991), so that a fighter still alive with a
// fraction of hp left never shows 0, and never below 0 (a dying blob goes on
// taking blows while it fades).
std::string fighter_number(double v);

}  // namespace bt
