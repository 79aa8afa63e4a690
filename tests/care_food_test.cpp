// Food and bush food: food follows the player's finger, both vanish the frame
// after they are eaten, and one bush food feeds every hungry blob touching it.
#include <gtest/gtest.h>

#include <vector>

#include "game/blobs/blob.h"
#include "game/blobs/care_food.h"
#include "test_support.h"

namespace bt {
namespace {

// Cases that need just one tank share this fixture's harness `h`; the table-driven test below
// builds its own harness for each row instead.
class FoodTest : public test::TankTest {};

TEST_F(FoodTest, FollowsTheTouchPointInRoomCoordinates) {
    Entity* food = h.world().create("food", 100, 100, -150);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->sprite_name(), "food");

    // The pointer is given in screen pixels. The expected x adds the view's left edge, while y is
    // compared with the touch's y unchanged.
    h.game->pointer_down(700, 1000);
    h.frames(1);
    EXPECT_EQ(food->x, h.world().view_x() + 700);
    EXPECT_EQ(food->y, 1000);
    h.game->pointer_move(820, 1400);
    h.frames(1);
    EXPECT_EQ(food->x, h.world().view_x() + 820);
    EXPECT_EQ(food->y, 1400);
    h.game->pointer_up();
    h.frames(1);  // the last touch point holds after the finger lifts
    EXPECT_EQ(food->x, h.world().view_x() + 820);

    // No pointer event follows, so the food has to work out its place from the held touch point
    // and the current view each frame. With the view's left edge at 1460, screen x 820 becomes
    // room x 2280.
    h.world().first("camera_move")->x = 2000;  // the tank scrolls under a resting finger
    h.frames(1);
    EXPECT_EQ(h.world().view_x(), 1460);
    EXPECT_EQ(food->x, 1460 + 820);
    EXPECT_EQ(food->y, 1400);
}

TEST(FoodCases, VanishesInTheUpdateAfterFadeIsSetOrItsOpacityIsDown) {
    struct Case {
        const char* what;
        bool fade;
        double alpha;
        bool gone;
    };
    // The third row lies just above 0.1, so a bare `alpha <= 0.1` would keep that food; the
    // cut-off needs a small tolerance, yet one narrow enough to spare 0.15.
    const Case cases[] = {
        {"untouched", false, 1, false},
        {"eaten", true, 1, true},
        {"at 0.1 but for rounding", false, 0.1 + 1e-12, true},
        {"half faded", false, 0.15, false},
    };
    const char* kinds[] = {"food", "food_bush_food"};
    for (const char* kind : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.what);
            // A new directory and tank for each row keep food from an earlier row out of the
            // `exists(kind)` check, which looks at the whole world.
            test::TempDir dir;
            test::GameHarness h(dir.str());
            h.enter_tank();
            auto* food = h.world().create_as<Food>(kind, 1500, 900, -200);
            ASSERT_NE(food, nullptr);
            EXPECT_FALSE(food->fade);
            food->fade = c.fade;
            food->alpha = c.alpha;
            h.frames(1);
            EXPECT_EQ(h.world().exists(kind), !c.gone);
        }
    }
}

TEST_F(FoodTest, BushFoodStaysWhereItGrew) {
    Entity* food = h.world().create("food_bush_food", 1750, 1236, -200);
    ASSERT_NE(food, nullptr);
    // A touch well away from the bush food, which would drag ordinary food along.
    h.game->pointer_down(300, 1500);
    h.frames(5);
    EXPECT_EQ(food->x, 1750);
    EXPECT_EQ(food->y, 1236);
    EXPECT_EQ(food->depth, -200);
}

TEST_F(FoodTest, OneBushFoodFeedsEveryHungryBlobTouchingItInTheSameFrame) {
    Entity* food = h.world().create("food_bush_food", 2000, 1000, -200);
    std::vector<Blob*> eaters;
    for (int i = 0; i < 3; ++i) {
        // The blobs stand at x 1990, 2000 and 2010, within 10 px of the food.
        auto* b = h.world().create_as<Blob>("blob_blue", 1990 + 10 * i, 1000, -100);
        ASSERT_NE(b, nullptr);
        b->hungry = true;
        eaters.push_back(b);
    }
    // All three must eat within this single frame: were the food removed at the first bite, the
    // later blobs would stay hungry.
    h.frames(1);
    for (Blob* b : eaters) {
        EXPECT_TRUE(b->fed);
        EXPECT_FALSE(b->hungry);
    }
    EXPECT_EQ(h.world().first("food_bush_food"), food);  // still there in the frame it is eaten
    h.frames(1);
    EXPECT_FALSE(h.world().exists("food_bush_food"));
}

}  // namespace
}  // namespace bt
