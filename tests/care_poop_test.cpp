// Poop and the poop cleaner: falling, landing, paying for a tap, making blobs
// sick, and the cleaner working through the poop nearest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/blobs/blob.h"
#include "test_support.h"

namespace bt {
namespace {

class Poop : public test::TankTest {};

// Two poops in three vanish on creation; keeps creating until one stays.
Entity* spawn_poop(World& w, double x, double y) {
    for (int i = 0; i < 100; ++i) {
        Entity* p = w.create("blob_poop", x, y, -300);
        if (p && !p->removed()) return p;
    }
    ADD_FAILURE() << "no poop survived its creation";
    return nullptr;
}

std::vector<EntityId> ids_of(World& w, const char* kind) {
    std::vector<EntityId> ids;
    for (Entity* e : w.list(kind)) ids.push_back(e->id());
    return ids;
}

// Owns the cleaner (poop_cleaner 1 by load, change, save) and runs until the
// machine's next check has made one.
Entity* buy_cleaner(test::GameHarness& h) {
    test::store_field(h, &GameState::poop_cleaner, 1);
    h.frames(h.world().first("poop_machine")->timer(TimerSlot::at(0)));  // its check
    return h.world().first("poop_blob_cleaner");
}

TEST_F(Poop, TwoInThreeVanishOnCreationTheRestFall) {
    int kept = 0;
    for (int i = 0; i < 600; ++i) {
        Entity* p = h.world().create("blob_poop", 1500, 400, -300);
        ASSERT_NE(p, nullptr);
        if (p->removed()) continue;
        ++kept;
        EXPECT_EQ(p->vspeed, 6);
        EXPECT_EQ(p->sprite_name(), "blob_poop");
    }
    EXPECT_GT(kept, 150);  // one in three of 600 is 200
    EXPECT_LT(kept, 250);
    EXPECT_EQ(h.world().count("blob_poop"), kept);
}

TEST(PoopCases, FallsSixPxAFrameAndLandsAtTheFloorAsTheFlatPicture) {
    struct Case {
        double start_y;
        int frames;
        double landed_y;  // where it comes to rest
    };
    const Case cases[] = {
        {1186, 7, 1222},  // reaches 1222 exactly and stops there
        {1190, 7, 1226},  // passes 1222 within a frame's fall, stops on the next update
        {1300, 1, 1300},  // made below the floor line: lands where it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start_y);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Entity* p = spawn_poop(h.world(), 2000, c.start_y);
        ASSERT_NE(p, nullptr);
        for (int f = 1; f < c.frames; ++f) {
            h.frames(1);
            EXPECT_EQ(p->y, c.start_y + 6 * f);
            EXPECT_EQ(p->sprite_name(), "blob_poop");
        }
        h.frames(1);
        EXPECT_EQ(p->vspeed, 0);
        EXPECT_EQ(p->sprite_name(), "blob_poop_2");
        h.frames(100);
        EXPECT_EQ(p->y, c.landed_y);
        EXPECT_FALSE(p->removed());  // it lies there until cleaned or tapped
    }
}

TEST_F(Poop, ATapBurstsItIntoStarsAndPaysFiveCoinsThroughAFlight) {
    Entity* p = spawn_poop(h.world(), 700, 1222);
    ASSERT_NE(p, nullptr);
    h.frames(1);
    const double coins = h.state().coins;

    test::tap_screen(h, 700 - h.world().view_x(), 1222 - h.world().view_y());
    EXPECT_FALSE(h.world().exists("blob_poop"));
    auto bursts_here = [&] {
        std::vector<DrawnBurst> out;
        for (const auto& b : h.plat->canvas.bursts)
            if (b.x == 700 - h.world().view_x() && b.y == 1222) out.push_back(b);
        return out;
    };
    // Drawn from the frame of the tap for 20 frames, a step further each time.
    for (int age = 0; age < 20; ++age) {
        auto bursts = bursts_here();
        ASSERT_EQ(bursts.size(), 1u) << "age " << age;
        EXPECT_EQ(bursts[0].size, 2);
        EXPECT_EQ(bursts[0].colour, Colour::white);
        EXPECT_DOUBLE_EQ(bursts[0].progress, age / 20.0);
        h.frames(1);
    }
    EXPECT_TRUE(bursts_here().empty());
    EXPECT_FALSE(h.world().exists("poop_star_burst"));

    Entity* flight = h.world().first("coin_move_5");
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(h.world().count("coin_move_5"), 1);
    EXPECT_EQ(h.state().coins, coins);  // paid on arrival, not at the tap
    for (int i = 0; i < 600 && h.world().exists("coin_move_5"); ++i) h.frames(1);
    EXPECT_EQ(h.state().coins, coins + 5);
}

TEST(PoopCases, MakesABlobSickWhetherFallingOrLanded) {
    struct Case {
        const char* what;
        double poop_y;
    };
    const Case cases[] = {{"landed", 1222}, {"falling", 1100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        auto* blob = h.world().create_as<Blob>("blob_blue", 1600, 1180, -100);
        ASSERT_NE(blob, nullptr);
        ASSERT_NE(spawn_poop(h.world(), 1600, c.poop_y), nullptr);
        h.frames(1);
        EXPECT_TRUE(blob->sick);
    }
}

TEST(PoopCleaner, CleansTheNearestPoopFirstThenTheNextThenHoversAboveItsMachine) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Entity* machine = h.world().first("poop_machine");  // at (2250, 1110)
    Entity* cleaner = buy_cleaner(h);
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(cleaner->x - cleaner->hspeed, machine->x);  // made 110 px above, then one frame's move
    EXPECT_EQ(cleaner->y - cleaner->vspeed, machine->y - 110);

    // Created far to near, so the oldest is not the nearest. From the cleaner the
    // middle one is nearest; from there the left one, though the right one is
    // nearer to where the cleaner started.
    const EntityId far_right = spawn_poop(h.world(), 2700, 1222)->id();
    const EntityId left = spawn_poop(h.world(), 1500, 1222)->id();
    const EntityId middle = spawn_poop(h.world(), 1950, 1222)->id();

    std::vector<EntityId> alive = ids_of(h.world(), "blob_poop"), order;
    for (int f = 0; f < 1500 && !alive.empty(); ++f) {
        h.frames(1);
        std::vector<EntityId> now = ids_of(h.world(), "blob_poop");
        for (EntityId id : alive)
            if (std::find(now.begin(), now.end(), id) == now.end()) order.push_back(id);
        alive = now;
        if (!alive.empty()) {  // turned towards the poop it heads for
            double a = cleaner->angle * std::numbers::pi / 180;
            EXPECT_NEAR(cleaner->hspeed, 5 * std::cos(a), 1e-9);
            EXPECT_NEAR(cleaner->vspeed, -5 * std::sin(a), 1e-9);
        }
    }
    EXPECT_EQ(order, (std::vector<EntityId>{middle, left, far_right}));

    h.frames(200);
    for (int f = 0; f < 60; ++f) {
        h.frames(1);
        EXPECT_LE(std::hypot(cleaner->x - machine->x, cleaner->y - (machine->y - 77)), 5 + 1e-9);
        EXPECT_NEAR(std::hypot(cleaner->hspeed, cleaner->vspeed), 5, 1e-9);  // it never stops
    }
    EXPECT_EQ(h.world().count("coin_move_5") + h.state().coins / 5, 3);  // one flight per poop cleaned
}

TEST(PoopCleaner, OnlyABoughtCleanerIsMadeAndShown) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    while (h.world().room() != kRoomTank) h.frames(1);  // the tank is built, nothing has updated

    // Not bought: the machine is invisible and its cleaner goes at its first update.
    Entity* machine = h.world().first("poop_machine");
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->alpha, 0);
    EXPECT_EQ(machine->depth, -311);
    Entity* first = h.world().first("poop_blob_cleaner");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->alpha, 0);
    EXPECT_EQ(first->depth, -310);
    EXPECT_EQ(first->y, machine->y - 110);
    h.frames(1);
    EXPECT_FALSE(h.world().exists("poop_blob_cleaner"));
    h.frames(400);  // two checks of the machine
    EXPECT_FALSE(h.world().exists("poop_blob_cleaner"));

    // Bought: one visible cleaner from the next check on; the machine itself
    // is shown by the purchase, never by its own checks.
    Entity* cleaner = buy_cleaner(h);
    ASSERT_NE(cleaner, nullptr);
    EXPECT_EQ(cleaner->alpha, 1);
    EXPECT_EQ(cleaner->depth, -310);
    h.frames(450);
    EXPECT_EQ(h.world().count("poop_blob_cleaner"), 1);
    EXPECT_EQ(machine->alpha, 0);

    // After a restart the machine shows from its creation, with no cleaner until its check.
    h.boot();
    while (h.world().room() != kRoomTank) h.frames(1);
    EXPECT_EQ(h.world().first("poop_machine")->alpha, 1);
    EXPECT_FALSE(h.world().exists("poop_blob_cleaner"));
    h.frames(100);
    ASSERT_TRUE(h.world().exists("poop_blob_cleaner"));
    EXPECT_EQ(h.world().first("poop_blob_cleaner")->alpha, 1);
}

}  // namespace
}  // namespace bt
