// A blob's life on its own: bouncing in the water, blinking, hunger and its
// icon, dragging, fading out, the sickness icon, and its side of breeding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/blobs/blob.h"
#include "game/blobs/breeding.h"
#include "game/fight/fight.h"
#include "test_support.h"

namespace bt {
namespace {

class BlobLooks : public test::TankTest {};

class BlobDrag : public test::TankTest {};
class Followers : public test::TankTest {};

Blob* make_blob(test::GameHarness& h, double x, double y, double hs = 0, double vs = 0) {
    auto* b = h.world().create_as<Blob>("blob_blue", x, y, -100);
    b->hspeed = hs;
    b->vspeed = vs;
    return b;
}

// The followers of `kind` whose creator is `blob`.
std::vector<Entity*> icons_of(test::GameHarness& h, std::string_view kind, const Blob* blob) {
    std::vector<Entity*> out;
    for (Entity* e : h.world().list(kind))
        if (auto* f = dynamic_cast<Follower<Blob>*>(e); f && f->creator.get() == blob) out.push_back(e);
    return out;
}


TEST(BlobMotion, BouncesOffTheEdgesOfTheWater) {
    struct Case {
        const char* where;
        double x, y;
        double hs, vs;            // before
        double want_hs, want_vs;  // after the frame (NAN: a new random speed in [-2, 2])
    };
    const Case cases[] = {
        {"floor", 1500, 1180, 1, 2, NAN, -3},     {"surface", 1500, 10, 1, -2, NAN, 3},
        {"left wall", 10, 600, -2, 1, 3, 1},      {"right wall", 3990, 600, 2, 1, -3, 1},
        {"corner", 3990, 1181, 2, 2, -3, -3},     {"open water", 1500, 600, 1.5, -0.5, 1.5, -0.5},
    };
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Blob* b = make_blob(h, c.x, c.y, c.hs, c.vs);
        h.frames(1);
        if (std::isnan(c.want_hs)) {
            EXPECT_GE(b->hspeed, -2);
            EXPECT_LE(b->hspeed, 2);
        } else {
            EXPECT_EQ(b->hspeed, c.want_hs);
        }
        EXPECT_EQ(b->vspeed, c.want_vs);
        b->remove();
    }
}

TEST(BlobMotion, StaysInsideTheWaterBandOverALongRun) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    std::vector<Blob*> blobs;
    for (double x : {15.0, 2000.0, 3985.0}) blobs.push_back(make_blob(h, x, 1175, 2, 2));
    for (int i = 0; i < 4000; ++i) {
        h.frames(1);
        for (Blob* b : blobs) {
            ASSERT_GT(b->x, 10 - 3.01);
            ASSERT_LT(b->x, 3990 + 3.01);
            ASSERT_GT(b->y, 10 - 3.01);
            ASSERT_LT(b->y, 1180 + 3.01);
        }
    }
}

TEST_F(BlobLooks, BlinksForTwelveFramesEveryTwoToFourSeconds) {
    Blob* b = make_blob(h, 1500, 600);
    int set = b->timer(Blob::Timer::blink);  // as set on creation
    int left = set;
    for (int blink = 0; blink < 3; ++blink) {
        ASSERT_GE(set, 120);
        ASSERT_LE(set, 240);
        h.frames(left - 1);
        EXPECT_EQ(b->sprite_name(), "blob_blue_n");
        h.frames(1);
        EXPECT_EQ(b->sprite_name(), "blob_blue_animate");
        set = b->timer(Blob::Timer::blink);  // set again in the frame of the blink
        h.frames(11);
        EXPECT_EQ(b->sprite_name(), "blob_blue_animate");
        h.frames(1);
        EXPECT_EQ(b->sprite_name(), "blob_blue_n");
        left = set - 12;
    }
}

TEST(BlobLooksCases, DrawsItsMoodWithItsEyesOpenOrShut) {
    struct Case {
        bool sick, hungry, blinking;
        const char* picture;
    };
    const Case cases[] = {
        {false, false, false, "blob_blue_n"},          {false, true, false, "blob_blue_hungry"},
        {true, false, false, "blob_blue_sick"},        {true, true, false, "blob_blue_sick"},
        {false, false, true, "blob_blue_animate"},     {false, true, true, "blob_blue_hungry_animate"},
        {true, false, true, "blob_blue_sick_animate"}, {true, true, true, "blob_blue_sick_animate"},
    };
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Blob* b = make_blob(h, 1234, 567);
        b->sick = c.sick;
        b->hungry = c.hungry;
        if (c.blinking) b->set_sprite("blob_blue_animate");
        h.frames(1);
        int found = 0;
        for (const auto& s : h.plat->canvas.sprites) {
            if (s.draw.x != 1234 - h.world().view_x() || s.draw.y != 567) continue;
            ++found;
            EXPECT_EQ(s.sprite, c.picture);
            EXPECT_EQ(s.draw.alpha, b->alpha);
            // breathing: a little wider and lower or narrower and taller
            EXPECT_NEAR(s.draw.xscale, 1, 0.036);
            EXPECT_NEAR(s.draw.xscale + s.draw.yscale, 2, 1e-9);
        }
        EXPECT_EQ(found, 1);
        EXPECT_EQ(b->sprite_name(), c.blinking ? "blob_blue_animate" : "blob_blue_n");  // the sprite keeps its rules
        b->remove();
        h.frames(1);
    }
}

// Drawing only: the lower blob in front, a hungry and sick blob's two icons
// side by side; taps and the icons' own places keep to the rules.
TEST_F(BlobLooks, TheLowerBlobIsDrawnInFrontAndBothNeedIconsShowSideBySide) {
    for (Entity* b : h.world().list("blob_blue")) b->remove();
    Blob* low = make_blob(h, 700, 800);
    Blob* high = make_blob(h, 720, 600);
    high->hungry = true;
    high->sick = true;
    create_follower(h.world(), "food_icon", high->x, high->y - 60, -300, *high);
    h.frames(2);  // the sickness icon is made, then takes its place
    const double vx = h.world().view_x();
    int low_at = -1, high_at = -1;
    std::vector<double> icon_x;
    const auto& drawn = h.plat->canvas.sprites;
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        if (drawn[i].draw.x == low->x - vx && drawn[i].draw.y == low->y) low_at = i;
        if (drawn[i].draw.x == high->x - vx && drawn[i].draw.y == high->y) high_at = i;
        if ((drawn[i].sprite == "food_icon" || drawn[i].sprite == "blob_sickness_icon") &&
            drawn[i].draw.y == high->y - 171)
            icon_x.push_back(drawn[i].draw.x + vx - high->x);
    }
    ASSERT_GE(low_at, 0);
    ASSERT_GE(high_at, 0);
    EXPECT_GT(low_at, high_at);  // made first, lower down: drawn after
    std::sort(icon_x.begin(), icon_x.end());
    ASSERT_EQ(icon_x.size(), 2u);
    EXPECT_LE(icon_x[0], -55);  // food on the left, sickness on the right, apart
    EXPECT_GE(icon_x[1], 55);
    for (const char* k : {"food_icon", "blob_sickness_icon"})
        for (Entity* icon : h.world().list(k)) {
            if (icon->y == high->y - 171) {
                EXPECT_EQ(icon->x, high->x) << k;
            }
        }
}

TEST(BlobHunger, Timer5MakesPoopAndMaybeHungerWithAnIconThatFadesOnceFed) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    int hungry = 0, content = 0, poops_seen = 0;
    for (int i = 0; i < 24; ++i) {
        Blob* b = make_blob(h, 300 + 150 * i, 500);
        EXPECT_GE(b->timer(Blob::Timer::poop), 5000);  // the first time
        EXPECT_LE(b->timer(Blob::Timer::poop), 12500);
        const int poops = h.world().count("blob_poop");
        b->set_timer(Blob::Timer::poop, 1);
        h.frames(1);
        EXPECT_GE(b->timer(Blob::Timer::poop), 5500);  // and from then on
        EXPECT_LE(b->timer(Blob::Timer::poop), 9500);
        // two poops in three vanish as they are made; one falls from 110 px below
        int made = h.world().count("blob_poop") - poops;
        ASSERT_TRUE(made == 0 || made == 1);
        if (made == 1) {
            Entity* poop = h.world().list("blob_poop").back();
            EXPECT_EQ(poop->x, b->x);
            EXPECT_EQ(poop->y - poop->vspeed, b->y + 110);
            ++poops_seen;
        }
        auto icons = icons_of(h, "food_icon", b);
        ASSERT_EQ(icons.size(), b->hungry ? 1u : 0u);
        if (!b->hungry) {
            ++content;
            continue;
        }
        ++hungry;
        h.frames(1);
        EXPECT_EQ(icons[0]->x, b->x);
        EXPECT_EQ(icons[0]->y, b->y - 171);
        EXPECT_EQ(icons[0]->depth, -300);
        b->set_timer(Blob::Timer::poop, 1);  // already hungry: no second icon
        h.frames(1);
        EXPECT_EQ(icons_of(h, "food_icon", b).size(), 1u);
        b->fed = true;  // fed while still hungry: the icon fades in 18 frames
        h.frames(17);
        EXPECT_EQ(icons_of(h, "food_icon", b).size(), 1u);
        h.frames(1);
        EXPECT_TRUE(icons_of(h, "food_icon", b).empty());
        EXPECT_TRUE(b->hungry);
    }
    EXPECT_GT(hungry, 0);
    EXPECT_GT(content, 0);
    EXPECT_GT(poops_seen, 0);
}

TEST(BlobHunger, AHungryBlobHeadsForFoodAndBushFoodWins) {
    struct Case {
        const char* what;
        bool hungry, food, bush_food;
    };
    const Case cases[] = {
        {"food only", true, true, false},
        {"bush food only", true, false, true},
        {"both: the bush food", true, true, true},
        {"not hungry", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Blob* b = make_blob(h, 2000, 600, 0.5, 0.5);
        b->hungry = c.hungry;
        if (c.food) h.world().create("food", 1000, 200, -200);
        if (c.bush_food) h.world().create("food_bush_food", 2300, 1000, -200);
        h.frames(1);
        if (!c.hungry) {
            EXPECT_EQ(b->hspeed, 0.5);
            EXPECT_EQ(b->vspeed, 0.5);
            continue;
        }
        EXPECT_NEAR(std::hypot(b->hspeed, b->vspeed), 3, 1e-9);
        if (c.bush_food) {
            EXPECT_NEAR(b->hspeed, 3 * 0.6, 1e-9);  // towards (2300, 1000): 300 across, 400 down
            EXPECT_NEAR(b->vspeed, 3 * 0.8, 1e-9);
        } else {
            EXPECT_LT(b->hspeed, 0);
        }
    }
}

TEST_F(BlobDrag, FollowsTheTouchPointInRoomCoordinatesAndDriftsOnWhenLetGo) {
    Blob* b = make_blob(h, 700, 600);
    h.game->pointer_down(700, 600);
    h.frames(1);
    h.game->pointer_move(820, 900);
    h.frames(1);
    EXPECT_EQ(b->x, 820);
    EXPECT_EQ(b->y, 900);
    h.world().first("camera_move")->x = 1540;  // the view's left edge at 1000
    h.frames(1);
    h.game->pointer_move(300, 400);
    h.frames(1);
    EXPECT_EQ(b->x, 1300);
    EXPECT_EQ(b->y, 400);
    b->hspeed = 1.5;
    b->vspeed = -1;
    h.game->pointer_up();
    h.frames(1);
    EXPECT_EQ(b->x, 1301.5);
    EXPECT_EQ(b->y, 399);
}

// A finger that holds still keeps the blob under it: the blob is set to the
// touch point every frame of the press, and its own drift only ever carries it
// one frame's speed away.
TEST_F(BlobDrag, StaysUnderAStillFinger) {
    Blob* b = make_blob(h, 700, 600, 1.5, -0.5);
    h.game->pointer_down(700, 600);
    for (int f = 0; f < 40; ++f) {
        h.frames(1);
        ASSERT_DOUBLE_EQ(b->x, 701.5) << f;  // the touch point, then this frame's movement
        ASSERT_DOUBLE_EQ(b->y, 599.5) << f;
    }
    h.game->pointer_up();
    h.frames(1);
    EXPECT_DOUBLE_EQ(b->x, 703);  // let go: it drifts on from where it was
}

TEST(BlobDeath, AFadingBlobGoesAfterNineFramesAndPopFallsByOne) {
    struct Case {
        const char* why;
        bool fade;
        double hp;
        int frames;
    };
    const Case cases[] = {
        {"sold", true, 100, 9},
        {"out of health", false, 0.001, 9},
        {"sold with no health left", true, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Blob* b = make_blob(h, 1500, 600);
        b->sick = true;  // its icon goes with it
        h.frames(1);
        ASSERT_EQ(icons_of(h, "blob_sickness_icon", b).size(), 1u);
        const double pop = h.state().pop;
        b->fade = c.fade;
        b->hp = c.hp;
        h.frames(c.frames - 1);
        ASSERT_EQ(h.world().count("blob_blue"), 3);
        EXPECT_EQ(h.state().pop, pop);
        h.frames(1);
        EXPECT_EQ(h.world().count("blob_blue"), 2);
        EXPECT_FALSE(h.world().exists("blob_sickness_icon"));
        EXPECT_EQ(h.state().pop, pop - 1);
        h.frames(5);
        EXPECT_EQ(h.state().pop, pop - 1);
    }
}

TEST(BlobSickness, OneIconRidesAboveASickBlobUntilItHeals) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Blob* b = make_blob(h, 1500, 600);
    b->sick = true;
    h.frames(1);
    auto icons = icons_of(h, "blob_sickness_icon", b);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->x, 1500);
    EXPECT_EQ(icons[0]->y, 600 - 60);
    EXPECT_EQ(icons[0]->depth, -300);
    b->hspeed = 1.5;
    b->vspeed = -1;
    for (int i = 0; i < 100; ++i) {
        h.frames(1);
        ASSERT_EQ(h.world().count("blob_sickness_icon"), 1);
        // it moves to the blob in its update, before the blob's own move
        EXPECT_NEAR(icons[0]->x, b->x - b->hspeed, 1e-9);
        EXPECT_NEAR(icons[0]->y, b->y - b->vspeed - 171, 1e-9);
        EXPECT_TRUE(b->overlaps(*icons[0]));
    }
    b->sick = false;
    h.frames(1);
    EXPECT_FALSE(h.world().exists("blob_sickness_icon"));
    h.frames(10);
    EXPECT_FALSE(h.world().exists("blob_sickness_icon"));
}

TEST(BlobSickness, AHalfSizeSickBlobStillCarriesOnlyOneIcon) {
    // drawn at half size (as inside the breeding machine) its area no longer
    // reaches 171 px up to the icon
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Blob* b = make_blob(h, 1500, 600);
    b->sick = true;
    h.frames(1);
    b->xscale = b->yscale = 0.5;
    h.frames(30);
    EXPECT_EQ(icons_of(h, "blob_sickness_icon", b).size(), 1u);
}

// Any entity can be followed: a ring made for a rock rides on it and goes
// with it. A follower that reads a blob's fields cannot follow a rock: that is
// a fault in the game's code, reported.
TEST_F(Followers, FollowAnyKindAndGoWithIt) {
    World& w = h.world();
    Entity* rock = w.create("rock_gem", 1500, 1500, -350);
    Entity* ring = create_follower(w, "blob_ring", rock->x, rock->y, -300, *rock);
    ASSERT_NE(ring, nullptr);
    rock->x = 1700;
    h.frames(1);
    EXPECT_EQ(ring->x, 1700);
    Ref<> kept(*ring);
    rock->remove();
    h.frames(1);
    EXPECT_EQ(kept.get(), nullptr);  // gone, and swept

    Entity* other = w.create("rock_gem", 1500, 1500, -350);
    EXPECT_NE(create_follower(w, "food_icon", 1500, 1400, -300, *other), nullptr);
    ASSERT_EQ(w.faults().size(), 1u);
    EXPECT_EQ(w.faults()[0], "kind 'food_icon' cannot follow a rock_gem");
    h.faults_expected = true;
}

TEST(BlobFight, ATouchingBlobHurtsTheNearestEnemyOfTheKindByItsAttackEveryFrame) {
    struct Case {
        const char* what;
        const char* kind;
        bool fight_mode;
        double near_dx, far_dx;  // enemies this far right of the blob (0: none)
        double near_hp_lost;     // in three frames
    };
    const Case cases[] = {
        {"an enemy in contact", "blob_enemy_1", true, 60, 0, 3 * 2},
        {"a first boss in contact", "blob_boss_1", true, 60, 0, 3 * 2},
        {"a second boss in contact", "blob_boss_2", true, 60, 0, 3 * 2},
        {"only the nearest of two in contact", "blob_enemy_1", true, 60, 150, 3 * 2},
        {"an enemy out of reach", "blob_enemy_1", true, 400, 0, 0},
        {"no fight", "blob_enemy_1", false, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        World& w = h.world();
        h.enter_tank();
        test::store_field(h, "fight_mode", c.fight_mode ? 1 : 0);  // persisted
        Blob* b = make_blob(h, 1500, 600);
        b->attack = 2;
        auto* near_enemy = w.create_as<Enemy>(c.kind, 1500 + c.near_dx, 600, -100);
        ASSERT_NE(near_enemy, nullptr);
        double near_hp = near_enemy->hp;
        Enemy* far_enemy = nullptr;
        if (c.far_dx != 0) far_enemy = w.create_as<Enemy>(c.kind, 1500 + c.far_dx, 600, -100);
        h.frames(3);
        EXPECT_DOUBLE_EQ(near_enemy->hp, near_hp - c.near_hp_lost);
        if (far_enemy) {
            EXPECT_DOUBLE_EQ(far_enemy->hp, near_hp);
        }
    }
}

}  // namespace
}  // namespace bt
