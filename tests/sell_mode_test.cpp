// Sell mode: the Sell button switching it on and off, its notice and banners,
// and blobs sold for coins while it is on.
#include <gtest/gtest.h>

#include "test_support.h"

namespace bt {
namespace {

class SellTank {
public:
    SellTank() {
        h.enter_tank();
        test::empty_the_tank(h);
    }
    World& w() { return h.world(); }
    GameState& s() { return h.state(); }
    Entity& sell() { return *w().first("btn_sell"); }
    void tap(const Entity& e) { test::tap_entity(h, e); }
    // The banner drawn in the last frame: its heading, or "" when none.
    std::string banner() {
        for (const char* heading : {"SELL MODE ACTIVATED", "YOU CAN'T SELL YET"})
            if (!test::drawn_texts(h, heading).empty()) return heading;
        return "";
    }
    std::vector<Blob*> blobs(int n) {
        std::vector<Blob*> out;
        for (int i = 0; i < n; ++i) out.push_back(test::still_blob(h, 120 + 210.0 * i, 700));
        return out;
    }

    test::TempDir dir;
    test::GameHarness h{dir.str()};
};

TEST(SellModeStates, EveryWayBetweenOnAndOff) {
    enum class Tap { sell, chest, spin };
    struct Row {
        const char* what;
        double from;
        int pop;
        Tap tap = Tap::sell;
        double breed_mode = 0;
        bool wheel = false;
        // after
        double to;
        bool notice = false;
        std::string_view banner = {};
    };
    const Row rows[] = {
        {.what = "0, Sell tapped with 3 blobs", .from = 0, .pop = 3, .to = 1, .banner = "SELL MODE ACTIVATED"},
        {.what = "0, Sell tapped with 5 blobs", .from = 0, .pop = 5, .to = 1, .banner = "SELL MODE ACTIVATED"},
        {.what = "0, Sell tapped while breeding is on", .from = 0, .pop = 5, .breed_mode = 1, .to = 0},
        {.what = "0, Sell tapped with 2 blobs", .from = 0, .pop = 2, .to = 0, .notice = true},
        {.what = "0, Sell tapped with 3 blobs and a wheel open",
         .from = 0, .pop = 3, .wheel = true, .to = 0, .notice = true},
        {.what = "0, Sell tapped with 5 blobs and a wheel open", .from = 0, .pop = 5, .wheel = true, .to = 0},
        {.what = "1, Sell tapped with 5 blobs", .from = 1, .pop = 5, .to = 0},
        {.what = "1, Sell tapped with 3 blobs", .from = 1, .pop = 3, .to = 0, .notice = true},
        {.what = "1, the chest button tapped", .from = 1, .pop = 5, .tap = Tap::chest, .to = 0},
        {.what = "1, the spin button tapped", .from = 1, .pop = 5, .tap = Tap::spin, .to = 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        SellTank t;
        t.w().first("camera_move")->x = 1800;  // the notice is placed by the view
        t.h.frames(1);
        t.s().sell_mode = r.from;
        t.s().pop = r.pop;
        t.s().breed_mode = r.breed_mode;
        if (r.wheel) t.w().create("spin", t.w().view_x() + 540, t.w().view_y() + 900, -1000);
        switch (r.tap) {
            case Tap::sell: t.tap(t.sell()); break;
            case Tap::chest: t.tap(*t.w().first("btn_chest")); break;
            case Tap::spin: t.tap(*t.w().first("btn_spin")); break;
        }
        EXPECT_EQ(t.s().sell_mode, r.to);
        ASSERT_EQ(t.w().count("sell_mode_pop_problem"), r.notice ? 1 : 0);
        if (r.notice) {
            Entity* n = t.w().first("sell_mode_pop_problem");
            EXPECT_EQ(n->x - t.w().view_x(), 540);
            EXPECT_EQ(n->y - t.w().view_y(), 283);
            EXPECT_FALSE(test::drawn_texts(t.h, "You need more than 3 blobs").empty());
            EXPECT_FALSE(test::drawn_texts(t.h, "to enable sell mode.").empty());
        }
        EXPECT_EQ(t.banner(), r.banner);
        if (r.tap == Tap::sell) {
            EXPECT_EQ(t.sell().xscale, 0.9) << "press feedback";
        }
    }
}

TEST(SellModeScenario, FourBlobsTwoSalesThenNothingWithTheBannerSayingWhy) {
    SellTank t;
    std::vector<Blob*> b = t.blobs(4);
    t.tap(t.sell());
    ASSERT_EQ(t.s().sell_mode, 1);
    t.tap(*b[0]);
    EXPECT_TRUE(b[0]->fade);
    t.h.frames(10);
    EXPECT_EQ(t.s().pop, 3);
    EXPECT_EQ(t.banner(), "SELL MODE ACTIVATED");  // exactly 3 blobs
    t.tap(*b[1]);                                  // the sale at 3 is allowed
    EXPECT_TRUE(b[1]->fade);
    t.h.frames(10);
    EXPECT_EQ(t.s().pop, 2);
    t.tap(*b[2]);
    EXPECT_FALSE(b[2]->fade);
    EXPECT_EQ(t.s().sell_mode, 1);  // it stays on
    EXPECT_EQ(t.banner(), "YOU CAN'T SELL YET");
    EXPECT_FALSE(test::drawn_texts(t.h, "You need more than 3 blobs.").empty());
    EXPECT_EQ(t.w().count("coin_move_10"), 4);
}

TEST(SellModeScenario, TwoTapsWithinTheFadeBothSell) {
    SellTank t;
    std::vector<Blob*> b = t.blobs(3);
    t.tap(t.sell());
    t.tap(*b[0]);
    t.tap(*b[1]);  // pop is still 3: the first sold blob has not faded out yet
    EXPECT_TRUE(b[0]->fade && b[1]->fade);
    t.h.frames(10);
    EXPECT_EQ(t.s().pop, 1);
}

TEST(SellModeScenario, ASaleWithThreeBlobsPaysTwoTensAndATwentyFivePerPointOfAttack) {
    for (double attack : {1.0, 3.0}) {
        SCOPED_TRACE(attack);
        SellTank t;
        std::vector<Blob*> b = t.blobs(3);
        b[1]->attack = attack;
        t.tap(t.sell());
        t.tap(*b[1]);
        EXPECT_EQ(t.w().count("coin_move_10"), 2);
        EXPECT_EQ(t.w().count("coin_move_25"), attack);
        t.h.frames(400);  // the flights reach the coin counter and bank their coins
        EXPECT_EQ(test::stored_value(t.dir, "coins"), 20 + 25 * attack);
        EXPECT_EQ(t.s().pop, 2);
    }
}

// A quick double tap on a blob: the second tap finds it fading out and pays
// nothing more, whatever else is on.
TEST(SellModeScenario, ADoubleTapOnABlobSellsItOnce) {
    SellTank t;
    std::vector<Blob*> b = t.blobs(4);
    b[1]->attack = 4;
    t.tap(t.sell());
    t.tap(*b[1]);
    t.tap(*b[1]);  // one frame later, mid-fade
    EXPECT_EQ(t.w().count("coin_move_10"), 2);
    EXPECT_EQ(t.w().count("coin_move_25"), 4);
    t.h.frames(400);
    EXPECT_EQ(test::stored_value(t.dir, "coins"), 120);
    EXPECT_EQ(t.s().pop, 3);
}

TEST(SellModeScenario, WithBreedingOnNoSellBannerButTappedBlobsAreStillSold) {
    SellTank t;
    std::vector<Blob*> b = t.blobs(5);
    t.tap(t.sell());
    t.tap(*t.w().first("btn_breed"));
    EXPECT_EQ(t.s().breed_mode, 1);  // set as the Breed button drew, after the Sell button had
    t.h.frames(1);
    EXPECT_EQ(t.banner(), "");
    t.tap(*b[2]);
    EXPECT_TRUE(b[2]->fade);
    EXPECT_TRUE(b[2]->chosen_for_breeding);
}

}  // namespace
}  // namespace bt
