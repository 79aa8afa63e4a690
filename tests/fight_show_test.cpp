// What a fight shows a player, none of it a rule: the view gliding to where
// the wave comes in, a boss announced, a won wave with the coins it paid, the
// displays drawn over the fighters in their order and kept in the water, and
// bullets drawn large enough to follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "fight_fixture.h"
#include "game/tank/camera.h"
#include "game/tank/widgets.h"

namespace bt {
namespace {

double camera_x(test::FightTank& t) { return t.w().first("camera_move")->x; }

TEST(FightShow, TheViewGlidesToWhereTheWaveComesInUntilAnArrowIsHeld) {
    test::FightTank t;
    t.w().first("camera_move")->x = 2500;
    t.h.frames(1);
    double cx = t.w().view_x();
    t.start_wave(3);
    double entry = cx - 150;  // where the wave was made
    for (int i = 0; i < 60; ++i) t.h.frames(1);
    // It came to rest with the way in 300 px inside its left edge, the enemies in sight.
    EXPECT_EQ(t.w().view_x(), entry - 300);
    for (Enemy* e : t.enemies()) {
        EXPECT_GT(e->x, t.w().view_x());
        EXPECT_LT(e->x, t.w().view_x() + kScreenWidth);
    }

    // From the left end it has nowhere to go; held arrows take over from a glide.
    test::FightTank left;
    left.start_wave(1);
    left.h.frames(30);
    EXPECT_EQ(camera_x(left), kCameraMin);

    test::FightTank held;
    held.w().first("camera_move")->x = 2500;
    held.h.frames(1);
    held.start_wave(2);
    held.h.frames(3);
    double gliding = camera_x(held);
    EXPECT_LT(gliding, 2500);
    Entity* right = held.w().first("btn_arrow_right");
    held.h.game->pointer_down(right->x - held.w().view_x(), right->y - held.w().view_y());
    held.h.frames(5);
    held.h.game->pointer_up();
    EXPECT_EQ(camera_x(held), gliding + 5 * 20);  // the arrow's own 20 px a frame, and no more gliding
    held.h.frames(30);
    EXPECT_EQ(camera_x(held), gliding + 5 * 20);
}

TEST(FightShow, ABossWaveIsAnnouncedForAMomentAndAPlainOneIsNot) {
    test::FightTank boss;
    boss.start_wave(30);
    boss.h.frames(1);
    ASSERT_EQ(test::drawn_texts(boss.h, "A BOSS COMES!").size(), 1u);
    EXPECT_EQ(test::drawn_texts(boss.h, "It pays 100 coins").size(), 1u);
    // on the sand below where any fighter swims (blobs go down to 1180), and
    // above the mode banner
    DrawnText line = test::drawn_texts(boss.h, "A BOSS COMES!")[0];
    DrawnText pays = test::drawn_texts(boss.h, "It pays 100 coins")[0];
    EXPECT_GT(line.y - boss.w().view_y(), 1400);
    EXPECT_LT(pays.y - boss.w().view_y(), kBannerTop - 40);
    boss.h.frames(160);
    EXPECT_TRUE(test::drawn_texts(boss.h, "A BOSS COMES!").empty());
    EXPECT_EQ(boss.s().fight_mode, 1);  // the fight goes on

    test::FightTank plain;
    plain.start_wave(4);
    plain.h.frames(1);
    EXPECT_TRUE(test::drawn_texts(plain.h, "A BOSS COMES!").empty());
}

TEST(FightShow, AWonWaveSaysSoWithTheCoinsItPaidAndAnEndedOneSaysNothing) {
    test::FightTank t;
    t.start_wave(5);  // five basic enemies and a blob_boss_1: 5 x 25 + 100 coins
    for (const EnemyKind& k : kEnemyKinds)
        for (Enemy* e : t.enemies(k.kind)) e->hp = 0;
    t.h.frames(1);
    ASSERT_EQ(t.s().fight_mode, 0);
    EXPECT_EQ(test::drawn_texts(t.h, "Wave 5 cleared").size(), 1u);
    EXPECT_EQ(test::drawn_texts(t.h, "+225 coins").size(), 1u);
    EXPECT_TRUE(test::drawn_texts(t.h, "FIGHT MODE ACTIVATED").empty());
    t.h.frames(160);
    EXPECT_TRUE(test::drawn_texts(t.h, "Wave 5 cleared").empty());

    test::FightTank ended;
    ended.start_wave(2);
    ended.enemies().at(0)->hp = 0;  // one of two dies and pays
    ended.h.frames(1);
    ended.tap_fight();
    ended.h.frames(1);
    EXPECT_TRUE(test::drawn_texts(ended.h, "Wave 2 cleared").empty());
}

// Where each of some kinds was drawn in the last frame, in drawing order.
std::vector<std::string> drawn_sprites(test::FightTank& t) {
    std::vector<std::string> out;
    for (const auto& d : t.h.plat->canvas.sprites) out.push_back(d.sprite);
    return out;
}

TEST(FightShow, DisplaysAreDrawnOverTheFightersInTheirOrderAndKeptInTheWater) {
    test::FightTank t;
    t.clear_blobs();
    // The lower blob is drawn in front, though it is the older one.
    Blob* front = t.add_blob(560, 620);
    Blob* back = t.add_blob(500, 600);
    t.add_blob(3000, 600);
    t.start_wave(1);
    for (Blob* b : t.blobs()) b->spd = 0;
    t.enemies().at(0)->spd = 0;
    t.h.frames(12);
    // Every display is drawn after every body and weapon of the fight, and the
    // front blob's displays after the back one's.
    std::vector<std::string> order = drawn_sprites(t);
    auto last_of = [&](std::string_view kind) {
        auto it = std::find(order.rbegin(), order.rend(), kind);
        return it == order.rend() ? -1 : static_cast<int>(order.rend() - it) - 1;
    };
    auto first_of = [&](std::string_view kind) {
        auto it = std::find(order.begin(), order.end(), kind);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    int first_display = static_cast<int>(order.size());
    for (const char* k : {"stat_attack", "stat_def", "stat_heart", "stat_heart_enemy"})
        first_display = std::min(first_display, first_of(k));
    for (const char* k : {"blue_sword", "enemy_sword", "blob_enemy_1", "blob_enemy_1_face"})
        EXPECT_LT(last_of(k), first_display) << k;
    // The heart of each blob: the front one's drawn last.
    std::vector<double> hearts;
    for (const auto& d : t.h.plat->canvas.sprites)
        if (d.sprite == "stat_heart") hearts.push_back(d.draw.x + t.w().view_x());
    Entity* front_heart = t.follower_of("stat_heart", front);
    Entity* back_heart = t.follower_of("stat_heart", back);
    ASSERT_GE(hearts.size(), 2u);
    EXPECT_EQ(hearts.back(), front_heart->x);
    EXPECT_NE(std::find(hearts.begin(), hearts.end(), back_heart->x), hearts.end());
    // An enemy stands in front of the blobs (depth -101): its heart over theirs.
    for (const char* k : {"stat_attack", "stat_def", "stat_heart"}) EXPECT_LT(last_of(k), last_of("stat_heart_enemy")) << k;

    // A blob at the top of the water and one at the screen's right edge: their
    // displays are drawn inside the water and the screen, though they stand
    // where the rules put them; one off the screen stays off it.
    back->y = 20;
    front->x = t.w().view_x() + kScreenWidth - 20;
    t.h.frames(1);
    for (const auto& d : t.h.plat->canvas.sprites) {
        if (d.sprite != "stat_heart" && d.sprite != "stat_attack" && d.sprite != "stat_def") continue;
        const SpriteInfo* s = t.w().sprites().find(d.sprite);
        double top = d.draw.y - s->origin_y * d.draw.yscale, right = d.draw.x + (s->width - s->origin_x) * d.draw.xscale;
        if (d.draw.x > kScreenWidth + 100) continue;  // the blob off the screen
        EXPECT_GE(top, 118) << d.sprite;
        EXPECT_LE(right, kScreenWidth + 1e-9) << d.sprite;
    }
    EXPECT_EQ(t.follower_of("stat_heart", back)->y, back->y - 100);  // placed by the rule all the same
    bool off_screen_drawn_off = false;
    for (const auto& d : t.h.plat->canvas.sprites)
        if (d.sprite == "stat_attack" && d.draw.x > kScreenWidth + 100) off_screen_drawn_off = true;
    EXPECT_TRUE(off_screen_drawn_off);
}

TEST(FightShow, BulletsAreDrawnLargerThanTheyHit) {
    test::FightTank t;
    t.set("turret", 1);
    t.set("turret_ammo", 5);
    Entity* gun = t.w().first("turret_gun");
    t.h.frames(1);
    Enemy* e = t.add_enemy(kBasicEnemy, gun->x - 600, gun->y);
    e->spd = 0;
    t.set("fight_mode", 1);
    t.h.frames(10);
    Entity* bullet = t.w().first("turret_bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->xscale, 1);  // what it hits with is the picture's own area
    double drawn = 0;
    for (const auto& d : t.h.plat->canvas.sprites)
        if (d.sprite == "turret_bullet") drawn = std::max(drawn, d.draw.xscale);
    EXPECT_GE(drawn, 1.8);
}

}  // namespace
}  // namespace bt
