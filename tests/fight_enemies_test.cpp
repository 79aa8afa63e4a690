// Enemies and bosses against the player's blobs: kill times both ways, the
// entry from the left, the stand-still while touching, death with its reward
// and the won wave, fading out unpaid, and the faces and weapons they carry.
#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.h"

namespace bt {
namespace {

// The frames until `e` is gone, at most `limit` (it is not looked at once it may be).
int frames_until_gone(test::FightTank& t, Entity* e, int limit) {
    EntityId id = e->id();
    for (int f = 1; f <= limit; ++f) {
        t.h.frames(1);
        if (!t.w().find(id)) return f;
    }
    return -1;
}

TEST(FightCombat, BlobsOfAttackOneKillEachKindInItsTimeAndTwoInHalf) {
    struct Case {
        const char* kind;
        int blobs;
        int frames;
    };
    const Case cases[] = {
        {"blob_enemy_1", 1, 100}, {"blob_boss_1", 1, 250}, {"blob_boss_2", 1, 500},
        {"blob_enemy_1", 2, 50},  {"blob_boss_1", 2, 125}, {"blob_boss_2", 2, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(c.blobs));
        test::FightTank t;
        t.clear_blobs();
        t.set("fight_mode", 1);
        for (int i = 0; i < c.blobs; ++i) t.add_blob(1500 + 20 * i, 600, 1e6);
        Enemy* e = t.add_enemy(c.kind, 1510, 600);
        EXPECT_EQ(frames_until_gone(t, e, 600), c.frames);
    }
}

TEST(FightCombat, ABlobUnderOneEnemyLosesItsHealthInTime) {
    struct Case {
        const char* kind;
        double defence;
        int frames;        // until hp is 0.001 or less; 0: never
        double hp_after_50;
    };
    const Case cases[] = {
        {"blob_enemy_1", 1, 112, 100 - 50 * 0.9},
        {"blob_boss_1", 1, 100, 50},
        {"blob_boss_2", 1, 100, 50},
        {"blob_boss_1", 9, 100, 50},  // bosses ignore defence
        {"blob_enemy_1", 10, 0, 100},
        {"blob_enemy_1", 20, 0, 100},  // more defence than the blow: no harm, and no healing either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " against defence " + std::to_string(c.defence));
        test::FightTank t;
        t.clear_blobs();
        t.set("fight_mode", 1);
        Blob* b = t.add_blob(1500, 600, 100, 0, c.defence);
        t.add_enemy(c.kind, 1500, 600);
        int dead_at = 0;
        for (int f = 1; f <= 200 && dead_at == 0; ++f) {
            double before = b->hp;
            t.h.frames(1);
            ASSERT_LE(b->hp, before) << "frame " << f;  // a blow never heals
            if (f == 50) {
                EXPECT_NEAR(b->hp, c.hp_after_50, 1e-9);
            }
            if (b->hp <= 0.001) dead_at = f;
        }
        EXPECT_EQ(dead_at, c.frames);
    }
}

TEST(FightCombat, AnEnemyStandsStillWhileTouchingAndChasesAgain30FramesAfter) {
    test::FightTank t;
    t.clear_blobs();
    t.set("fight_mode", 1);
    Blob* b = t.add_blob(1500, 600, 1e6, 0);
    Enemy* e = t.add_enemy(kBasicEnemy, 1600, 600);
    t.h.frames(1);  // it moves 3 px in, and the contact stops it
    EXPECT_TRUE(e->attacking_now);
    EXPECT_EQ(e->spd, 0);
    double x = e->x;
    t.h.frames(20);
    EXPECT_EQ(e->x, x);
    EXPECT_TRUE(b->attacking_now);

    b->x = 2500;  // the contact ends
    t.h.frames(29);
    EXPECT_EQ(e->x, x);
    t.h.frames(2);
    EXPECT_FALSE(e->attacking_now);
    EXPECT_EQ(e->spd, 3);
    EXPECT_GT(e->x, x);
}

TEST(FightCombat, EnemiesLeftOfTheTankArePushedInUntilTheyHaveReachedX250Once) {
    struct Case {
        double x;
        bool spawn_cooldown;
        double dx;  // after one frame, with no blob to chase
    };
    for (Case c : {Case{-155, false, 10}, Case{0, false, 10}, Case{0.5, false, 0}, Case{-50, true, 0}}) {
        SCOPED_TRACE(c.x);
        test::FightTank t;
        t.clear_blobs();
        t.set("fight_mode", 1);
        Enemy* e = t.add_enemy(kBasicEnemy, c.x, 500);
        e->spawn_cooldown = c.spawn_cooldown;
        t.h.frames(1);
        EXPECT_EQ(e->x - c.x, c.dx);
    }

    // With the view at the tank's left end a wave comes in at 10 px a frame,
    // then chases at 3.
    test::FightTank t;
    t.w().first("camera_move")->x = 0;
    t.blobs_up_to(3);
    for (Blob* b : t.blobs()) b->x = 1000;
    t.start_wave(2);
    Enemy* e = t.enemies().at(0);
    EXPECT_LT(e->x, 0);
    int pushed = 0;
    while (e->x <= 0) {
        double before = e->x;
        t.h.frames(1);
        EXPECT_EQ(e->x - before, 10);
        ++pushed;
    }
    EXPECT_EQ(pushed, 15);
    for (int i = 0; i < 20; ++i) {
        double bx = e->x, by = e->y;
        t.h.frames(1);
        EXPECT_NEAR(std::hypot(e->x - bx, e->y - by), 3, 1e-9);
    }
    EXPECT_FALSE(e->spawn_cooldown);
    e->x = 250;
    t.h.frames(1);
    EXPECT_TRUE(e->spawn_cooldown);
}

TEST(FightCombat, EachDeathPaysItsFlightAndTheLastOneWinsTheFight) {
    test::FightTank t;
    t.start_wave(5);
    for (Blob* b : t.blobs()) b->x = 3500;
    auto enemies = t.enemies();
    ASSERT_EQ(enemies.size(), 5u);
    Enemy* boss = t.enemies("blob_boss_1").at(0);
    for (Enemy* e : enemies) e->hp = 0.01;  // 0.01 or less: dies
    t.h.frames(1);
    EXPECT_EQ(t.count("blob_enemy_1"), 0);
    EXPECT_EQ(t.count("coin_move_25"), 5);
    EXPECT_EQ(t.s().enemy_count, 1);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 1);

    boss->hp = 0.02;  // not yet
    t.h.frames(1);
    EXPECT_EQ(t.count("blob_boss_1"), 1);
    double bx = boss->x, by = boss->y;
    boss->hp = -5;
    t.h.frames(1);
    EXPECT_EQ(t.count("blob_boss_1"), 0);
    ASSERT_EQ(t.count("coin_move_100"), 1);
    Entity* flight = t.w().first("coin_move_100");
    EXPECT_LT(std::hypot(flight->x - bx, flight->y - by), 20);  // burst from where the boss fell
    EXPECT_EQ(t.s().enemy_count, 0);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
    EXPECT_EQ(test::stored_value(t.dir, "fight_timer"), 45);
}

TEST(FightCombat, AfterTheFightEnemiesFadeOutUnpaidEvenWhenABulletFinishesThem) {
    test::FightTank t;
    t.start_wave(3);
    t.tap_fight();  // ends it
    auto enemies = t.enemies();
    enemies.at(0)->hp = 0;  // as a turret bullet would leave it
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(t.count("blob_enemy_1"), 3) << i;
        EXPECT_NEAR(enemies.at(1)->alpha, 0.9 - 0.1 * i, 1e-9);
        t.h.frames(1);
    }
    EXPECT_EQ(t.count("blob_enemy_1"), 0);
    EXPECT_EQ(t.count("coin_move_25"), 0);
    EXPECT_EQ(t.s().enemy_count, 0);
}

TEST(FightCombat, FacesStayUprightOnTheirFightersAndWeaponsSwingWhileTheyAttack) {
    test::FightTank t;
    t.clear_blobs();
    for (const EnemyKind& k : kEnemyKinds) {
        SCOPED_TRACE(k.kind);
        t.set("fight_mode", 1);  // each death below wins the fight
        Enemy* e = t.add_enemy(k.kind, 2000, 600);
        t.h.frames(3);
        Entity* face = t.w().list(k.face).back();
        Entity* weapon = t.w().list(k.weapon).back();
        EXPECT_EQ(face->x, e->x);
        EXPECT_EQ(face->y, e->y);
        EXPECT_EQ(face->angle, 0);
        EXPECT_EQ(e->angle, 3);
        EXPECT_EQ(face->depth, k.face_depth);
        EXPECT_EQ(weapon->x, e->x + k.weapon_at.dx);
        EXPECT_EQ(weapon->y, e->y + k.weapon_at.dy);
        EXPECT_EQ(weapon->depth, -103);
        EXPECT_EQ(weapon->angle, 0);  // not attacking

        // 0 to 90 by 5 a frame, over again, resting where it was when the attack stops
        e->attacking_now = true;
        e->set_timer(Enemy::Timer::contact, 1000);
        t.h.frames(17);
        EXPECT_EQ(weapon->angle, 85);
        t.h.frames(1);
        EXPECT_EQ(weapon->angle, 0);
        t.h.frames(4);
        e->attacking_now = false;
        t.h.frames(10);
        EXPECT_EQ(weapon->angle, 20);

        e->hp = 0;
        t.h.frames(1);
        EXPECT_EQ(t.count(k.face), 0);
        EXPECT_EQ(t.count(k.weapon), 0);
        EXPECT_EQ(t.count(k.heart), 0);
    }
}

TEST(FightCombat, TheBlueSwordFollowsItsBlobSwingsNearEnemiesAndFadesWithTheFight) {
    test::FightTank t;
    t.start_wave(1);
    Blob* b = t.blobs().at(0);
    Entity* sword = t.follower_of("blue_sword", b);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(t.count("blue_sword"), 3);
    for (Enemy* e : t.enemies()) e->x = 3800;
    for (Blob* o : t.blobs()) {
        o->x = 1500;
        o->y = 300;
    }
    b->x = 2500;
    b->y = 800;
    b->spd = 0;
    t.h.frames(1);
    EXPECT_EQ(sword->depth, -103);
    EXPECT_EQ(sword->x, b->x - 50);
    EXPECT_EQ(sword->y, b->y + 33);
    double angle = sword->angle;

    // near a basic enemy it swings, though its blob is not (yet) attacking
    Enemy* e = t.enemies().at(0);
    e->x = 2300;  // touches the blade, not the blob
    e->y = 800;
    e->spd = 0;
    t.h.frames(1);
    EXPECT_FALSE(b->attacking_now);
    EXPECT_EQ(sword->angle, angle + 5);

    t.tap_fight();  // the fight ends
    t.h.frames(7);
    EXPECT_EQ(t.count("blue_sword"), 3);
    t.h.frames(1);
    EXPECT_EQ(t.count("blue_sword"), 0);
}

}  // namespace
}  // namespace bt
