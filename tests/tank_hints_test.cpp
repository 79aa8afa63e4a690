// What shows a new player what to do: the first-rock hint, and the red
// badges that explain their first refused tap.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "test_support.h"

namespace bt {
namespace {

class FirstRockHint : public test::TankTest {
protected:
    FirstRockHint() {
        h.world().first("ads_and_content_manager")->remove();  // only the test's own rocks
        h.frames(1);
    }
    std::vector<DrawnSprite> drawn(std::string_view sprite) {
        std::vector<DrawnSprite> out;
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == sprite) out.push_back(s);
        return out;
    }
    bool says(std::string_view text) { return !test::drawn_texts(h, text).empty(); }
    bool shows_anything() {
        return !drawn("hint_ring").empty() || !drawn("hint_hand").empty() || !drawn("hint_arrow").empty();
    }
};

TEST_F(FirstRockHint, NothingToPointAtBeforeTheFirstRock) {
    h.frames(5);
    EXPECT_TRUE(h.world().exists("first_rock_hint"));
    EXPECT_FALSE(shows_anything());
}

// A rock on screen gets a ring and a hand tapping at it; one off screen an
// arrow at that edge, at its height, and a ring round the scroll arrow there.
TEST_F(FirstRockHint, PointsAtTheRockOrTheWayToIt) {
    World& w = h.world();
    Entity* rock = w.create("rock_coins", 600, 1500, -350);
    h.frames(1);
    ASSERT_EQ(drawn("hint_ring").size(), 1u);
    EXPECT_EQ(drawn("hint_ring")[0].draw.x, 600);
    EXPECT_EQ(drawn("hint_ring")[0].draw.y, 1500);
    ASSERT_EQ(drawn("hint_hand").size(), 1u);
    EXPECT_LT(std::hypot(drawn("hint_hand")[0].draw.x - 600, drawn("hint_hand")[0].draw.y - 1500), 120);
    EXPECT_TRUE(says("Tap the rock to mine it"));
    EXPECT_TRUE(drawn("hint_arrow").empty());

    // off to the right of the first screen; then behind, to the left of a view in the middle
    for (auto [x, camera, right] : {std::tuple{3000.0, 540.0, true}, {100.0, 2000.0, false}}) {
        SCOPED_TRACE(x);
        rock->x = x;
        w.first("camera_move")->x = camera;
        h.frames(1);
        ASSERT_EQ(drawn("hint_arrow").size(), 1u);
        const DrawnSprite arrow = drawn("hint_arrow")[0];
        EXPECT_EQ(arrow.draw.xscale > 0, right);  // pointing the way
        EXPECT_NEAR(arrow.draw.x, right ? kScreenWidth - 24 : 24, 20);
        EXPECT_EQ(arrow.draw.y, 1500);
        EXPECT_TRUE(says("A rock to mine this way"));
        Entity* scroll = w.first(right ? "btn_arrow_right" : "btn_arrow_left");
        ASSERT_EQ(drawn("hint_ring").size(), 1u);
        EXPECT_EQ(drawn("hint_ring")[0].draw.x, scroll->x - w.view_x());
        EXPECT_TRUE(drawn("hint_hand").empty());
    }
}

// It steps aside while a panel is open, and goes for good with the first rock
// mined; a game that has mined a rock before never shows it.
TEST_F(FirstRockHint, StepsAsideForThePanelsAndGoesWithTheFirstRockMined) {
    World& w = h.world();
    Entity* rock = w.create("rock_ruby", 600, 1500, -350);
    w.first("btn_shop")->on_tap();
    h.frames(1);
    EXPECT_FALSE(shows_anything());
    w.first("btn_shop")->on_tap();
    h.frames(1);
    EXPECT_TRUE(shows_anything());

    test::store_field(h, "pickaxe", 6);
    test::tap_entity(h, *rock);
    h.frames(30);
    test::tap_entity(h, *rock);  // the breaking tap: the hint leaves the breaking rock alone
    EXPECT_FALSE(shows_anything());
    h.frames(12);
    EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 1);
    EXPECT_FALSE(w.exists("first_rock_hint"));
    w.create("rock_coins", 600, 1500, -350);
    h.frames(1);
    EXPECT_FALSE(shows_anything());

    h.boot();  // the next run: the hint goes in its first frame
    h.enter_tank();
    EXPECT_FALSE(h.world().exists("first_rock_hint"));
}

class BadgeTips : public test::TankTest {
protected:
    // The tip's first line as drawn above the button, if any.
    std::optional<DrawnText> tip_above(std::string_view button, std::string_view line) {
        Entity* b = h.world().first(button);
        for (const DrawnText& t : test::drawn_texts(h, line))
            if (t.y < b->y - h.world().view_y() - 115 && t.y > b->y - h.world().view_y() - 400) return t;
        return std::nullopt;
    }
};

// A new game's fight badge is red, but two blobs cannot fight: the first
// refused tap puts the notice's words above the button, once in a run.
TEST_F(BadgeTips, ARedBadgeExplainsItsFirstRefusedTapAboveItsButton) {
    World& w = h.world();
    ASSERT_EQ(h.state().fight_available, 1);
    test::tap_kind(h, "btn_fight");
    EXPECT_TRUE(w.exists("fight_mode_pop_problem"));  // the notice the rules give, as ever
    ASSERT_EQ(w.count("badge_tip"), 1);
    h.frames(1);
    auto line = tip_above("btn_fight", "You need more than 2 blobs");
    ASSERT_TRUE(line);
    EXPECT_TRUE(tip_above("btn_fight", "to enable fight mode."));
    EXPECT_GT(line->x - 300, 0);  // whole on screen
    EXPECT_LT(line->x + 300, kScreenWidth);
    h.frames(200);
    EXPECT_FALSE(w.exists("badge_tip"));
    test::tap_kind(h, "btn_fight");
    EXPECT_FALSE(w.exists("badge_tip"));  // explained once is enough
}

// Only a red badge explains itself: a refusal during the cooldown shows its
// number, which says why; with the action waiting, a refusal (the shop is
// open) gets the tip.
TEST_F(BadgeTips, OnlyARedBadgeExplainsItself) {
    World& w = h.world();
    test::store_field(h, "breed_available", 0);
    test::store_field(h, "breed_timer", 20);
    test::tap_kind(h, "btn_breed");
    EXPECT_TRUE(w.exists("info_timer"));
    EXPECT_FALSE(w.exists("badge_tip"));
    test::store_field(h, "breed_available", 1);
    test::store_field(h, "breed_timer", 100000);
    w.first("btn_shop")->on_tap();
    h.frames(1);
    test::tap_kind(h, "btn_breed");
    ASSERT_EQ(w.count("badge_tip"), 1);
    h.frames(1);
    EXPECT_TRUE(tip_above("btn_breed", "You can't do this yet."));
}

}  // namespace
}  // namespace bt
