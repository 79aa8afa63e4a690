// The care facilities: invisible until bought, the hospital healing at its
// 250-frame check, the food bush growing food only for a hunger icon on screen.
#include <gtest/gtest.h>

#include <vector>

#include "game/blobs/blob.h"
#include "test_support.h"

namespace bt {
namespace {

class FoodBush : public test::TankTest {};

std::vector<Blob*> blobs(World& w) {
    std::vector<Blob*> out;
    w.for_each_as<Blob>("blob_blue", [&](Blob& b) { out.push_back(&b); });
    return out;
}

// A facility's check, its first timer.
const TimerSlot kCheck = TimerSlot::at(0);

// Runs until the facility's check has come.
void to_check(test::GameHarness& h, const Entity& e) { h.frames(e.timer(kCheck)); }

// Hunger comes with the blob's poop timer, one time in two.
void make_hungry(Blob& b) {
    for (int i = 0; i < 64 && !b.hungry; ++i) b.on_timer(Blob::Timer::poop);
    ASSERT_TRUE(b.hungry);
}

TEST(CareFacilities, AreInvisibleUntilBoughtAndShowAfterARestart) {
    struct Case {
        const char* kind;
        double GameState::*field;
        bool shows_at_its_check;  // the poop machine only decides on creation
        double depth;
    };
    const Case cases[] = {
        {"food_bush", &GameState::food_bush, true, -201},
        {"blob_hospital", &GameState::hospital, true, -201},
        {"poop_machine", &GameState::poop_cleaner, false, -311},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Entity* e = h.world().first(c.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->depth, c.depth);
        EXPECT_EQ(e->alpha, 0);
        h.frames(600);
        EXPECT_EQ(e->alpha, 0);  // checks while not bought keep it hidden

        test::store_field(h, c.field, 1);
        h.frames(251);  // past the next 250-frame check
        EXPECT_EQ(e->alpha, c.shows_at_its_check ? 1 : 0);

        h.frames(30);  // the roster is written, so the restart finds the blobs
        h.boot();
        while (h.world().room() != kRoomTank) h.frames(1);  // built, not yet updated
        EXPECT_EQ(h.world().first(c.kind)->alpha, 1);
    }
}

TEST(Hospital, HealsEveryBlobAtItsCheckWhileASicknessIconShows) {
    struct Case {
        const char* what;
        bool bought;
        bool sick;
        bool icon_made;  // the blob has had an update since it fell sick
        bool healed;     // the sick blob is healthy after the check
    };
    const Case cases[] = {
        {"bought, one sick blob", true, true, true, true},
        {"not bought", false, true, true, false},
        {"bought, fell sick in the frame of the check", true, true, false, false},
        {"bought, nobody sick", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        if (c.bought) test::store_field(h, &GameState::hospital, 1);
        auto bs = blobs(h.world());
        ASSERT_EQ(bs.size(), 2u);
        Blob* patient = bs.back();  // not the first blob: every blob is healed, not one
        Entity* hospital = h.world().first("blob_hospital");
        if (c.icon_made) patient->sick = c.sick;
        h.frames(hospital->timer(kCheck) - 1);
        if (!c.icon_made) patient->sick = c.sick;  // the check comes before its update
        EXPECT_EQ(h.world().exists("blob_sickness_icon"), c.sick && c.icon_made);
        EXPECT_EQ(patient->sick, c.sick);  // nothing heals before the check
        h.frames(1);
        EXPECT_EQ(patient->sick, c.sick && !c.healed);
        EXPECT_FALSE(bs.front()->sick);
        EXPECT_EQ(hospital->alpha, c.bought ? 1 : 0);
        h.frames(1);  // a healed blob's icon goes in the next update
        EXPECT_EQ(h.world().exists("blob_sickness_icon"), c.sick && !c.healed);
    }
}

TEST_F(FoodBush, GrowsOneBushFoodAtACheckOnlyWhileAHungerIconShows) {
    Entity* bush = h.world().first("food_bush");
    auto bs = blobs(h.world());
    ASSERT_EQ(bs.size(), 2u);
    for (Blob* b : bs) b->x = 3800;  // far from the bush, so nobody eats what it grows

    // Hungry icon on screen, but the bush not bought.
    make_hungry(*bs[1]);
    to_check(h, *bush);
    EXPECT_FALSE(h.world().exists("food_bush_food"));
    bs[1]->fed = true;  // the hunger icon fades; the blob stays hungry
    h.frames(20);
    ASSERT_FALSE(h.world().exists("food_icon"));
    ASSERT_TRUE(bs[1]->hungry);

    // Bought; no icon on screen.
    test::store_field(h, &GameState::food_bush, 1);
    to_check(h, *bush);
    EXPECT_EQ(bush->alpha, 1);
    EXPECT_FALSE(h.world().exists("food_bush_food"));

    // A hungry blob shows its icon: one bush food at the next check, and no second.
    make_hungry(*bs[0]);
    to_check(h, *bush);
    ASSERT_EQ(h.world().count("food_bush_food"), 1);
    Entity* food = h.world().first("food_bush_food");
    EXPECT_EQ(food->x, bush->x);
    EXPECT_EQ(food->y, bush->y);
    EXPECT_EQ(food->depth, -200);
    to_check(h, *bush);
    EXPECT_EQ(h.world().count("food_bush_food"), 1);
    EXPECT_EQ(h.world().first("food_bush_food"), food);
}

}  // namespace
}  // namespace bt
