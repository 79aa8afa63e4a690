// Gifts: opening one from the chest starts a roll along the fight button's row;
// the strip stops with `roll_speed` exactly 0, the pointer decides once (1000
// coins in four flights on a win), the scroll arrows are away during the roll
// and come back once at their layout places, a second gift is refused while a
// roll runs, and the gift taken is saved before the roll starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/holds.h"
#include "game/rewards/rewards.h"
#include "game/rooms.h"
#include "test_support.h"

namespace bt {
namespace {

constexpr std::string_view kTiles[] = {"gift_ui_win", "gift_ui_lose"};
constexpr std::string_view kArrows[] = {"btn_arrow_left", "btn_arrow_right"};

class GiftScene {
public:
    explicit GiftScene(double presents = 1) : h(dir.str()) {
        h.enter_tank();
        test::park_blobs(h);
        test::store_field(h, &GameState::presents, presents);
    }
    void tap(std::string_view kind) { test::tap_kind(h, kind); }
    void open_gift_from_chest() {
        tap("btn_chest");
        tap("inv_gift");
    }
    int tiles() { return h.world().count(kTiles[0]) + h.world().count(kTiles[1]); }
    int arrows() { return h.world().count(kArrows[0]) + h.world().count(kArrows[1]); }
    // Runs until the pointer has decided; false if it never does.
    bool roll_to_the_end(int* frames_with_arrows = nullptr) {
        for (int f = 0; f < 1000; ++f) {
            if (!h.world().exists("gift_triangle")) return true;
            if (frames_with_arrows) *frames_with_arrows += arrows();
            h.frames(1);
        }
        return false;
    }
    // The screen place the tank's layout gives a kind.
    static Placement layout_place(const World& w, std::string_view kind) {
        for (const Placement& p : w.find_room(kRoomTank)->layout)
            if (p.kind == kind) return p;
        ADD_FAILURE() << kind;
        return {};
    }

    test::TempDir dir;
    test::GameHarness h;
};

TEST(Gifts, OpeningAGiftSavesItShutsTheChestAndLaysTheStripOutFromTheFightButton) {
    GiftScene s;
    s.open_gift_from_chest();
    World& w = s.h.world();
    EXPECT_EQ(test::stored_value(s.dir, "presents"), 0);
    EXPECT_FALSE(chest_open(w));
    double speed = s.h.state().roll_speed;
    EXPECT_GE(speed, -15 + 0.05);  // after one frame of slowing by the win tiles
    EXPECT_LE(speed, -10 + 0.05);
    EXPECT_EQ(s.arrows(), 0);
    Entity* pointer = w.first("gift_triangle");
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->depth, -992);
    EXPECT_NEAR(pointer->alpha, 0.3, 1e-9);  // 0.2, then 0.1 in its first update
    ASSERT_EQ(w.count("gift_ui_win"), 5);
    ASSERT_EQ(w.count("gift_ui_lose"), 5);
    std::vector<Entity*> strip = w.list("gift_ui_win");
    for (Entity* e : w.list("gift_ui_lose")) strip.push_back(e);
    std::sort(strip.begin(), strip.end(), [](Entity* a, Entity* b) { return a->x < b->x; });
    // tiles alternate win and lose from the left and have moved once together
    double first_x = strip.front()->x;
    const double offsets[] = {244, 475, 715, 940, 1180, 1410, 1647, 1880, 2120, 2355};
    for (std::size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(strip[i]->kind(), i % 2 == 0 ? "gift_ui_win" : "gift_ui_lose");
        EXPECT_NEAR(strip[i]->x - first_x, offsets[i] - offsets[0], 0.1);
        EXPECT_EQ(strip[i]->y, pointer->y);
        EXPECT_EQ(strip[i]->depth, -991);
    }
    EXPECT_NEAR(strip.front()->x - pointer->x, 244 + 450, 16);
    // the pointer sits where the player sees it
    double on_screen = pointer->x - w.view_x();
    EXPECT_GE(on_screen, 0);
    EXPECT_LE(on_screen, 1080);
}

// A tile rolling across the strip's rim fades out there instead of spilling
// past the window; one inside it is drawn whole, one beyond it not at all.
TEST(Gifts, TilesFadeAcrossTheStripsRimAndShowWholeInsideIt) {
    GiftScene s;
    s.open_gift_from_chest();
    World& w = s.h.world();
    int inside = 0, across = 0, beyond = 0;
    for (int f = 0; f < 60; ++f) {
        s.h.frames(1);
        double inner_left = w.view_x() + 30, inner_right = w.view_x() + 1050;  // the window's rim inside
        for (std::string_view kind : kTiles)
            for (Entity* tile : w.list(kind)) {
                const DrawnSprite* drawn = nullptr;
                for (const DrawnSprite& d : s.h.plat->canvas.sprites)
                    if (d.sprite == kind && std::abs(d.draw.x - (tile->x - w.view_x())) < 1e-9) drawn = &d;
                ASSERT_NE(drawn, nullptr);
                Rect r;
                ASSERT_TRUE(tile->area(r));
                if (r.left >= inner_left && r.right <= inner_right) {
                    ++inside;
                    EXPECT_EQ(drawn->draw.alpha, tile->alpha);
                } else if (r.right <= inner_left || r.left >= inner_right) {
                    ++beyond;
                    EXPECT_EQ(drawn->draw.alpha, 0);
                } else {
                    ++across;
                    EXPECT_LT(drawn->draw.alpha, tile->alpha);
                }
            }
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(across, 0);
    EXPECT_GT(beyond, 0);
}

TEST(Gifts, TheRollEndsAtExactlyZeroAndBringsTheArrowsBackOnceAtTheirLayoutPlaces) {
    GiftScene s;
    s.h.world().first("camera_move")->x = 1800;  // scrolled: the arrows still come back on screen
    s.h.frames(1);
    s.open_gift_from_chest();
    int frames_with_arrows = 0;
    ASSERT_TRUE(s.roll_to_the_end(&frames_with_arrows));
    EXPECT_EQ(frames_with_arrows, 0);
    EXPECT_EQ(s.h.state().roll_speed, 0.0);
    World& w = s.h.world();
    for (std::string_view a : kArrows) {
        SCOPED_TRACE(a);
        ASSERT_EQ(w.count(a), 1);
        Placement p = GiftScene::layout_place(w, a);
        EXPECT_DOUBLE_EQ(w.first(a)->x - w.view_x(), p.x);
        EXPECT_DOUBLE_EQ(w.first(a)->y - w.view_y(), p.y);
        EXPECT_EQ(w.first(a)->depth, -500);
    }
    // the strip stands still and fades over 90 frames; the speed stays 0
    std::vector<double> xs;
    for (Entity* e : w.list("gift_ui_win")) xs.push_back(e->x);
    s.h.frames(80);
    EXPECT_GT(s.tiles(), 0);
    std::vector<double> later;
    for (Entity* e : w.list("gift_ui_win")) later.push_back(e->x);
    EXPECT_EQ(later, xs);
    s.h.frames(10);
    EXPECT_EQ(s.tiles(), 0);
    EXPECT_EQ(s.h.state().roll_speed, 0.0);
    EXPECT_EQ(s.arrows(), 2);
}

// Seeds give both outcomes: a win pays four coin_move_250 at the pointer,
// banked on arrival; a loss pays nothing.
// What the card above the strip says once the roll has been decided: the
// coins it won, or that it won nothing; it is gone after a while.
std::string outcome_shown(GiftScene& s) {
    s.h.frames(1);
    for (const char* text : {"+1000 coins", "No prize this time"})
        for (const DrawnText& t : test::drawn_texts(s.h, text))
            if (t.x == 540 && t.y > 1250 && t.y < 1600) return text;  // just above the strip's window
    return "";
}

TEST(Gifts, AWinPays1000CoinsInFourFlightsAndALossNothing) {
    bool won = false, lost = false;
    for (std::uint64_t seed = 1; seed < 60 && !(won && lost); ++seed) {
        GiftScene s(1);
        s.h.world().random().seed(seed);
        s.open_gift_from_chest();
        Entity* pointer = s.h.world().first("gift_triangle");
        double px = pointer->x, py = pointer->y;
        ASSERT_TRUE(s.roll_to_the_end());
        test::CoinsInFlight c = test::coins_in_flight(s.h.world());
        if (c.flights == 0) {
            lost = true;
            EXPECT_TRUE(s.h.plat->haptics.pulses.empty());
            EXPECT_EQ(outcome_shown(s), "No prize this time");  // a lost roll says so
            s.h.frames(100);
            EXPECT_EQ(outcome_shown(s), "");
            continue;
        }
        won = true;
        EXPECT_EQ(s.h.plat->haptics.pulses, std::vector<Haptic>{Haptic::prize});  // a phone's short vibration
        EXPECT_EQ(c.flights, 4);
        EXPECT_EQ(s.h.world().count("coin_move_250"), 4);
        EXPECT_EQ(c.total, 1000);
        EXPECT_EQ(test::stored_value(s.dir, "coins"), 0);
        for (Entity* f : s.h.world().list("coin_move_250")) {
            EXPECT_NEAR(f->x, px, 6);  // created at the pointer, one burst step away
            EXPECT_NEAR(f->y, py, 6);
        }
        EXPECT_EQ(outcome_shown(s), "+1000 coins");
        for (int f = 0; f < 400 && test::coins_in_flight(s.h.world()).flights > 0; ++f) {
            s.h.frames(1);
            if (test::coins_in_flight(s.h.world()).flights > 0) {
                EXPECT_EQ(outcome_shown(s), "+1000 coins");  // until the coins have arrived
            }
        }
        EXPECT_EQ(test::stored_value(s.dir, "coins"), 1000);
        s.h.frames(100);
        EXPECT_EQ(outcome_shown(s), "");
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(lost);
}

TEST(Gifts, ASecondGiftDuringARollIsRefusedAndTheChestStaysOpen) {
    GiftScene s(2);
    s.open_gift_from_chest();
    s.h.frames(20);
    s.tap("btn_chest");
    ASSERT_TRUE(chest_open(s.h.world()));
    s.tap("inv_gift");
    EXPECT_TRUE(chest_open(s.h.world()));
    EXPECT_EQ(test::stored_value(s.dir, "presents"), 1);
    EXPECT_EQ(s.h.world().count("gift_triangle"), 1);
    EXPECT_LE(s.tiles(), 10);
    s.tap("btn_chest");
    ASSERT_TRUE(s.roll_to_the_end());
    EXPECT_EQ(s.arrows(), 2);
    // the strip still fading is no roll: the next gift opens, with a strip of its own
    ASSERT_GT(s.tiles(), 0);
    s.open_gift_from_chest();
    EXPECT_EQ(test::stored_value(s.dir, "presents"), 0);
    EXPECT_TRUE(s.h.world().exists("gift_triangle"));
    EXPECT_EQ(s.tiles(), 10);
}

TEST(Gifts, WithNoGiftTheTapDoesNothing) {
    GiftScene s(0);
    s.open_gift_from_chest();
    EXPECT_TRUE(chest_open(s.h.world()));
    EXPECT_FALSE(s.h.world().exists("gift_triangle"));
    EXPECT_EQ(s.arrows(), 2);
}

TEST(Gifts, TheLastGiftStaysTakenWhenTheGameIsKilledDuringTheRoll) {
    GiftScene s(1);
    s.open_gift_from_chest();
    s.h.frames(30);
    s.h.boot();  // killed: nothing more is written
    s.h.enter_tank();
    EXPECT_EQ(test::stored_value(s.dir, "presents"), 0);
    EXPECT_EQ(s.h.state().roll_speed, 0.0);
    EXPECT_FALSE(s.h.world().exists("gift_triangle"));
    EXPECT_EQ(s.arrows(), 2);
}

}  // namespace
}  // namespace bt
