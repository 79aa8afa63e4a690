// The turret: owned or not, aiming, the range, the firing sequence and its
// ammunition, the bullets, and the ammunition display.
#include <gtest/gtest.h>

#include <cmath>

#include "fight_fixture.h"
#include "game/fight/turret.h"

namespace bt {
namespace {

// A tank with no blobs (so enemies stand where they are put), fight mode on
// and the turret owned or not.
struct TurretTank : test::FightTank {
    // Setting the fight mode directly starts no wave, so the only enemies are those a test adds.
    // The closing frame lets the turret see these settings before a test looks at it.
    explicit TurretTank(bool owned = true, double ammo = 30) {
        clear_blobs();
        set("fight_mode", 1);
        set("turret", owned ? 1 : 0);
        set("turret_ammo", ammo);
        if (owned) make_visible();
        h.frames(1);
    }
    // What the shop's purchase does to the pictures.
    void make_visible() {
        // Setting the "turret" field leaves pictures already in the tank at alpha 0, so a test
        // that buys the turret midway calls this as well.
        for (const char* kind : {"turret_base", "turret_gun"})
            w().for_each(kind, [](Entity& e) { e.alpha = 1; });
    }
    TurretBase& base() { return *w().first_as<TurretBase>("turret_base"); }
    TurretGun& gun() { return *w().first_as<TurretGun>("turret_gun"); }
    // Progress is loaded again before the read, so tests compare the stored count.
    double ammo() {
        h.game->progress().load();
        return s().turret_ammo;
    }
};

TEST(Turret, TheGunStandsOnItsBaseAndTurnsTowardTheNearestBasicEnemy) {
    TurretTank t;
    TurretGun& gun = t.gun();
    EXPECT_EQ(gun.x, t.base().x);
    EXPECT_EQ(gun.y, t.base().y - 250);
    EXPECT_EQ(gun.depth, -75);
    EXPECT_EQ(t.base().depth, -74);
    // Angles are in degrees, counter-clockwise from the right, while y grows downwards: an offset
    // of (2000, -2000) is up and right, hence 45. That enemy is about 2828 px away, so aiming
    // reaches beyond the firing range.
    struct Case {
        double dx, dy, angle;
    };
    for (Case c : {Case{2000, -2000, 45}, Case{-500, 0, 180}, Case{0, 300, -90}}) {
        Enemy* e = t.add_enemy(kBasicEnemy, gun.x + c.dx, gun.y + c.dy);
        t.h.frames(1);
        EXPECT_NEAR(gun.angle, c.angle, 1e-9);
        // Each enemy goes before the next case, or the nearer of the two would decide the angle.
        e->remove();
    }
    t.add_enemy("blob_boss_2", gun.x, gun.y - 300);  // bosses are not aimed at
    t.h.frames(1);
    // Straight up would be 90; the gun keeps the -90 left by the last case.
    EXPECT_NEAR(gun.angle, -90, 1e-9);
}

TEST(Turret, FiresAtABasicEnemyWithinRangeInclusiveOneFrameAfterItComesIn) {
    struct Case {
        double dx, dy;
        bool fires;
    };
    // The range is the straight distance, 1100 px: (660, -880) is exactly 1100 away, and (661,
    // -880) about 1100.6.
    for (Case c : {Case{1100, 0, true}, Case{-1100, 0, true}, Case{660, -880, true}, Case{1101, 0, false},
                   Case{661, -880, false}}) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        TurretTank t;
        t.add_enemy(kBasicEnemy, t.gun().x + c.dx, t.gun().y + c.dy);
        // The first frame only sets the shooting flag; the bullet leaves and the ammunition drops
        // in the second.
        t.h.frames(1);
        EXPECT_EQ(t.count("turret_bullet"), 0);
        EXPECT_EQ(t.gun().shooting, c.fires);
        t.h.frames(1);
        EXPECT_EQ(t.count("turret_bullet"), c.fires ? 1 : 0);
        EXPECT_EQ(t.ammo(), c.fires ? 29 : 30);
        // This makes 62 frames in all. Shots fall on frames 2 and 52, and the next would be on
        // 102, so 28 are left.
        t.h.frames(60);
        EXPECT_EQ(t.ammo(), c.fires ? 28 : 30);
    }
}

TEST(Turret, ThirtyBulletsMakeThirtyShotsFiftyFramesApart) {
    TurretTank t(true, 30);
    Enemy* e = t.add_enemy(kBasicEnemy, t.gun().x + 600, t.gun().y);
    // Thirty hits of 10 would kill an ordinary enemy, and the firing would stop with it.
    e->hp = 1e6;
    std::vector<int> shots;
    double left = t.ammo();
    // The last shot comes on frame 2 + 29 * 50 = 1452. The frames after it let the last bullet
    // cover its 600 px and would show a shot fired on empty.
    for (int f = 1; f <= 30 * 50 + 200; ++f) {
        t.h.frames(1);
        if (double now = t.ammo(); now != left) {
            EXPECT_EQ(now, left - 1);
            left = now;
            shots.push_back(f);
        }
    }
    ASSERT_EQ(shots.size(), 30u);
    EXPECT_EQ(shots.front(), 2);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], 50);
    EXPECT_EQ(e->hp, 1e6 - 30 * 10);  // every one hit
    EXPECT_EQ(t.count("turret_bullet"), 0);

    // Ammunition bought while an enemy is in range is fired at once.
    test::store_field(t.h, "turret_ammo", 1);
    t.h.frames(2);
    EXPECT_EQ(t.ammo(), 0);
}

TEST(Turret, BulletsFlyToWhereTheTargetWasAndHitOnlyBasicEnemies) {
    TurretTank t;
    TurretGun& gun = t.gun();
    // The boss stands between the gun and the later target, on the line of fire, so each bullet
    // for that target has to cross it.
    Enemy* boss = t.add_enemy("blob_boss_1", gun.x + 400, gun.y);
    t.h.frames(30);
    EXPECT_EQ(t.count("turret_bullet"), 0);  // a boss alone draws no fire

    Enemy* e = t.add_enemy(kBasicEnemy, gun.x + 1000, gun.y);
    t.h.frames(2);
    ASSERT_EQ(t.count("turret_bullet"), 1);
    Entity* bullet = t.w().first("turret_bullet");
    EXPECT_NEAR(std::hypot(bullet->hspeed, bullet->vspeed), 9, 1e-9);
    EXPECT_NEAR(bullet->vspeed, 0, 1e-9);
    EXPECT_EQ(bullet->depth, -28);
    // At 9 px a frame, 1000 px take about 112 frames, so 130 is enough. The loop stops at the
    // first hit, before a second bullet can lower the health further.
    for (int f = 0; f < 130 && e->hp == 100; ++f) t.h.frames(1);
    EXPECT_EQ(e->hp, 90);
    EXPECT_EQ(boss->hp, 250);  // flown through

    // ten hits kill it, and it pays as any enemy killed in a fight
    e->hp = 10;
    for (int f = 0; f < 200 && t.count("blob_enemy_1") > 0; ++f) t.h.frames(1);
    EXPECT_EQ(t.count("blob_enemy_1"), 0);
    EXPECT_EQ(t.count("coin_move_25"), 1);
}

TEST(Turret, ABulletFlies250FramesThenFades) {
    TurretTank t;
    // The bullet is made without the gun and sent far upwards with no enemy in the tank, so only
    // its age can end it.
    Entity* bullet = t.w().create("turret_bullet", 2000, 300);
    bullet->head_for(2000, -50000, 9);
    for (int f = 1; f <= 257; ++f) {
        t.h.frames(1);
        // The count is asserted before the alpha is read, since the pointer is of use only while
        // the bullet exists. It is fully opaque through frame 249, fades from 250 to 257 and is
        // gone on 258.
        ASSERT_EQ(t.count("turret_bullet"), 1) << f;
        EXPECT_EQ(bullet->alpha < 1, f >= 250) << f;
    }
    t.h.frames(1);
    EXPECT_EQ(t.count("turret_bullet"), 0);
}

TEST(Turret, AmmunitionBoughtBeforeTheTurretIsFiredOnlyOnceItIsBought) {
    TurretTank t(false, 30);
    EXPECT_EQ(t.base().alpha, 0);
    EXPECT_EQ(t.gun().alpha, 0);
    // At 300 px the enemy is well within range, so only the missing turret holds the fire.
    t.add_enemy(kBasicEnemy, t.gun().x + 300, t.gun().y);
    t.h.frames(100);
    EXPECT_EQ(t.count("turret_bullet"), 0);
    EXPECT_EQ(t.ammo(), 30);
    EXPECT_EQ(t.count("turret_ammo_icon"), 0);  // and no display shows it
    test::tap_entity(t.h, t.base());
    EXPECT_EQ(t.count("turret_ammo_icon"), 0);

    t.set("turret", 1);
    t.make_visible();
    // The enemy is still in range, so the usual two frames, one to start shooting and one to fire,
    // are enough.
    t.h.frames(2);
    EXPECT_EQ(t.count("turret_bullet"), 1);
    EXPECT_EQ(t.ammo(), 29);
}

TEST(Turret, AnOwnedTurretIsVisibleAfterARestart) {
    for (double owned : {0.0, 1.0}) {
        // The plain fixture is used because TurretTank sets the alpha by hand; here it has to come
        // from the stored field when the tank is entered.
        test::FightTank t;
        t.set("turret", owned);
        t.h.boot();
        t.h.enter_tank();
        EXPECT_EQ(t.w().first("turret_base")->alpha, owned);
        EXPECT_EQ(t.w().first("turret_gun")->alpha, owned);
    }
}

TEST(Turret, TheAmmunitionDisplayStaysThroughAFightAndShowsOnATapOutsideOne) {
    TurretTank t(true, 17);
    Entity& base = t.base();
    ASSERT_EQ(t.count("turret_ammo_icon"), 1);
    // This is far longer than the 90 frames the display lasts outside a fight.
    t.h.frames(300);
    ASSERT_EQ(t.count("turret_ammo_icon"), 1);
    Entity* icon = t.w().first("turret_ammo_icon");
    EXPECT_EQ(icon->x, base.x);
    EXPECT_EQ(icon->y, base.y - 420);
    EXPECT_EQ(icon->depth, -75);
    EXPECT_EQ(icon->alpha, 1);
    // Texts are recorded in screen coordinates, so the view's position is taken off; the number is
    // drawn 11 px above the icon's own point.
    auto* text = test::text_at(t.h, icon->x - t.w().view_x(), icon->y - 11 - t.w().view_y(), Font::small);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "17");
    EXPECT_EQ(text->colour, Colour::white);
    test::tap_entity(t.h, base);  // nothing more during a fight
    EXPECT_EQ(t.count("turret_ammo_icon"), 1);

    t.set("fight_mode", 0);
    // The fade begins when the fight ends and fits a loss of 0.01 a frame: 1 - 89 * 0.01 = 0.11.
    // The icon is removed on the 90th frame, before it is fully transparent, so its pointer must
    // not be used after that.
    t.h.frames(89);
    EXPECT_EQ(t.count("turret_ammo_icon"), 1);
    EXPECT_NEAR(icon->alpha, 0.11, 1e-9);
    t.h.frames(1);
    EXPECT_EQ(t.count("turret_ammo_icon"), 0);

    test::tap_entity(t.h, base);
    test::tap_entity(t.h, base);
    EXPECT_EQ(t.count("turret_ammo_icon"), 2);  // one more on every tap
    t.h.frames(90);
    EXPECT_EQ(t.count("turret_ammo_icon"), 0);
}

}  // namespace
}  // namespace bt
