// Flights of bought items: a 30-frame burst, then a chase at 10 px a frame to
// the chest button (the bullet to the turret base), a spin of 5 degrees a
// frame, the coin sound on arrival, and no change to the game state.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shop/shop.h"
#include "game/state/progress_file.h"
#include "game/tank/countdown_badge.h"
#include "test_support.h"

namespace bt {
namespace {

TEST(ItemFlights, EachBurstsThenHeadsForItsTargetAndLandsChangingNothing) {
    for (const FlightRow& row : kItemFlights) {
        SCOPED_TRACE(row.kind);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        World& w = h.world();
        // The breed and fight buttons step their cooldowns in the file every 60
        // frames on their own; without them, any change to the file is the flight's.
        for (const CountdownBadgeRow& badge : kCountdownBadges)
            for (Entity* e : w.list(badge.button)) e->remove();
        Entity* target = w.first(row.target);
        ASSERT_NE(target, nullptr);
        GameState before = h.state();
        auto* f = w.create_as<ItemFlight>(row.kind, target->x - 600, target->y - 700, -900);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->move);
        EXPECT_EQ(f->depth, row.own_depth ? row.depth : -900);
        EXPECT_LE(std::fabs(f->hspeed), 5);
        EXPECT_LE(std::fabs(f->vspeed), 5);
        double burst_h = f->hspeed, burst_v = f->vspeed;
        h.frames(29);
        EXPECT_FALSE(f->move);
        EXPECT_EQ(f->hspeed, burst_h);
        EXPECT_EQ(f->vspeed, burst_v);
        EXPECT_DOUBLE_EQ(f->angle, 29 * 5);
        h.frames(1);
        EXPECT_TRUE(f->move);
        h.frames(1);
        EXPECT_NEAR(std::hypot(f->hspeed, f->vspeed), 10, 1e-9);
        bool bounced = false;
        int frames = 0;
        while (w.exists(row.kind) && frames++ < 400) {
            h.frames(1);
            bounced = bounced || w.first("btn_chest")->sprite_name() == "btn_chest_animate";
        }
        EXPECT_FALSE(w.exists(row.kind));
        EXPECT_EQ(h.plat->audio.sounds, std::vector<std::string>{"coin"});
        bool bounces = row.kind != "move_food_pack" && row.kind != "move_medicine" && row.kind != "move_bullet";
        EXPECT_EQ(bounced, bounces);
        before.spin_timer = h.state().spin_timer;  // the free-spin countdown steps on its own
        EXPECT_EQ(format_progress(h.state()), format_progress(before));
        EXPECT_EQ(dir.read("morvel.sav"), format_progress(before));
    }
}

// Born on its target, a chest-bound flight lands at once; the bullet waits for
// the end of its burst.
TEST(ItemFlights, OnlyTheBulletIgnoresItsTargetUntilItHeadsForIt) {
    for (const FlightRow& row : kItemFlights) {
        SCOPED_TRACE(row.kind);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Entity* target = h.world().first(row.target);
        h.world().create(row.kind, target->x, target->y, -999);
        h.frames(1);
        EXPECT_EQ(h.world().exists(row.kind), row.lands_only_moving);
    }
}

TEST(ItemFlights, AFlightWithNoTargetLeftEndsWhenItSetsOff) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    h.world().for_each("turret_base", [](Entity& e) { e.remove(); });
    h.world().create("move_bullet", 540, 600, -999);
    h.frames(30);
    EXPECT_FALSE(h.world().exists("move_bullet"));
    EXPECT_TRUE(h.plat->audio.sounds.empty());
}

}  // namespace
}  // namespace bt
