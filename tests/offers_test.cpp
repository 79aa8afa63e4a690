// The content director's video cycle and population check, the rewarded-video
// offer, the rescue offer and the side buttons with the ad panel.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "game/blobs/breeding.h"
#include "game/chest/chest.h"
#include "game/offers/offers.h"
#include "game/shop/shop.h"
#include "fight_fixture.h"
#include "test_support.h"

namespace bt {
namespace {

// Frames from the director's creation to the first offer: 3300 until the second video request,
// then 1600 more, 4900 in all.
constexpr int kFirstOffer = 3300 + 1600;
// Frames from one offer to the next, so the second falls due at 4900 + 3400 = 8300.
constexpr int kCycle = 3400;

// Counts exact matches among the calls recorded since start-up. The total never starts afresh, so
// tests that care about one step compare it before and after.
int calls(const test::GameHarness& h, std::string_view what) {
    const auto& c = h.plat->ads.calls;
    return static_cast<int>(std::count(c.begin(), c.end(), what));
}

// Puts the wheel's entity straight into the world, without the game's own way of opening it;
// removing the entity closes it again.
void open_wheel(test::GameHarness& h) {
    h.world().create("spin", 540, 900);
}

// Takes blobs away until `keep` are left, as their deaths would (a blob that
// leaves counts itself out of pop).
void thin_out(test::GameHarness& h, int keep) {
    // The list is taken once, before the first removal, so the indices stay put while blobs leave.
    // The check on pop fails if fewer than `keep` were there to begin with; it ends this helper,
    // not the calling test.
    auto blobs = h.world().list("blob_blue");
    for (std::size_t i = static_cast<std::size_t>(keep); i < blobs.size(); ++i) blobs[i]->remove();
    ASSERT_EQ(h.state().pop, keep);
}

using test::tap_kind;

// Starts each test at the moment the tank is reached, when the director has just been created and
// its timers are still full. Frame counts in the tests below therefore run from that point.
class Offers : public ::testing::Test {
protected:
    void SetUp() override { h.arrive_tank(); }
    // Must stay above the harness: members are built in order of declaration, and the harness
    // takes its path from this directory. It is also destroyed after the harness for the same
    // reason.
    test::TempDir dir;
    test::GameHarness h{dir.str()};
};

// ---------------------------------------------------------------- the cycle

TEST_F(Offers, TheFirstOfferComesAfter3300And1600FramesAndTheNextACycleLater) {
    ASSERT_FALSE(h.plat->ads.calls.empty());
    EXPECT_EQ(h.plat->ads.calls.front(), "initialise");  // at start-up, before any load
    EXPECT_EQ(calls(h, "load"), 1);                      // on the director's creation
    // The second request goes out 1600 frames ahead of the offer it serves.
    h.frames(3300);
    EXPECT_EQ(calls(h, "load"), 2);
    // Stops one frame short, at 4899, so that the next single frame pins the offer to exactly
    // 4900.
    h.frames(1599);
    EXPECT_FALSE(h.world().exists("info_ad"));
    h.frames(1);
    ASSERT_TRUE(h.world().exists("info_ad"));
    Entity* box = h.world().first("info_ad");
    Entity* director = h.world().first("ads_and_content_manager");
    // The box is placed from the director's own position, 50 above it, not from a fixed point in
    // the tank.
    EXPECT_DOUBLE_EQ(box->y, director->y - 50);
    EXPECT_EQ(box->depth, -400);
    EXPECT_EQ(h.world().count("info_ad_yes"), 1);
    EXPECT_EQ(h.world().count("info_ad_no"), 1);

    // It shows 600 frames, then the three fade together in ten more.
    h.frames(600);
    EXPECT_TRUE(h.world().exists("info_ad_yes"));
    h.frames(10);
    for (const char* k : {"info_ad", "info_ad_yes", "info_ad_no"}) EXPECT_FALSE(h.world().exists(k)) << k;

    // The offer has used 610 frames by now; 2789 more make 3399, and the single frame after them
    // completes the cycle of 3400. The wait is thus measured from the offer's appearance, not from
    // its fading.
    h.frames(kCycle - 611);
    EXPECT_FALSE(h.world().exists("info_ad"));
    h.frames(1);
    EXPECT_TRUE(h.world().exists("info_ad"));
    EXPECT_EQ(calls(h, "load"), 3);
}

// One condition that can block an offer: `hold` brings it about and `release` undoes it. Both work
// on the state or the world directly, so no taps or extra frames shift the count.
struct Blocker {
    const char* name;
    std::function<void(test::GameHarness&)> hold, release;
};

// What may hold the screen when an offer comes, and how each lets go.
const std::vector<Blocker>& screen_holders() {
    // The mode is captured by value because the stored function is called long after this helper
    // has returned. Whatever mode was set, release goes back to 0.
    auto breed = [](const char* name, double mode) {
        return Blocker{name, [mode](test::GameHarness& g) { test::store_field(g, &GameState::breed_mode, mode); },
                       [](test::GameHarness& g) { test::store_field(g, &GameState::breed_mode, 0); }};
    };
    // A function's static is built on the first call and then kept, so the list is ready whenever
    // the suite asks for its size, and the returned reference stays valid.
    static const std::vector<Blocker> holders = {
        {"fight", [](test::GameHarness& g) { test::store_field(g, "fight_mode", 1); },
         [](test::GameHarness& g) { test::store_field(g, "fight_mode", 0); }},
        breed("breed_choose_first", BreedMode::choose_first),
        breed("breed_choose_second", BreedMode::choose_second),
        breed("breed_under_way", BreedMode::under_way),
        {"wheel", open_wheel, [](test::GameHarness& g) { g.world().first("spin")->remove(); }},
        {"shop", [](test::GameHarness& g) { g.world().first_as<ShopButton>("btn_shop")->shop_mode = true; },
         [](test::GameHarness& g) { g.world().first_as<ShopButton>("btn_shop")->shop_mode = false; }},
        {"chest", [](test::GameHarness& g) { set_chest_open(g.world(), true); },
         [](test::GameHarness& g) { set_chest_open(g.world(), false); }},
    };
    return holders;
}

// One case per holder, each a long run of its own, so they run side by side.
class OfferHeldBack : public ::testing::TestWithParam<std::size_t> {};

// An offer that meets a blocked screen is lost, not put off: letting go must not bring it up late,
// and the cycle must keep its original beat.
TEST_P(OfferHeldBack, WhateverHoldsTheScreenDropsThatOfferButNotTheNext) {
    const Blocker& b = screen_holders()[GetParam()];
    test::TempDir d;
    test::GameHarness g(d.str());
    g.arrive_tank();
    // Runs to frame 4899, so the screen is held for just the one frame in which the offer falls
    // due.
    g.frames(kFirstOffer - 1);
    b.hold(g);
    g.frames(1);
    EXPECT_FALSE(g.world().exists("info_ad"));
    b.release(g);
    // Counts from the dropped offer at 4900: nothing may show through 8299, and the next offer
    // comes at 8300.
    g.frames(kCycle - 1);
    EXPECT_FALSE(g.world().exists("info_ad"));
    g.frames(1);
    EXPECT_TRUE(g.world().exists("info_ad"));
}

// The parameter is an index into the holders, so a new entry gets its own case without a change
// here. Its name becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Offers, OfferHeldBack, ::testing::Range<std::size_t>(0, screen_holders().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                             return std::string(screen_holders()[p.param].name);
                         });

// ---------------------------------------------------------------- the reward

class AdOffer : public Offers {
protected:
    // The base set-up has to come first, since the 4900 frames are counted from the arrival in the
    // tank. Tests of this class begin with the offer freshly shown.
    void SetUp() override {
        Offers::SetUp();
        h.frames(kFirstOffer);
        ASSERT_TRUE(h.world().exists("info_ad"));
    }
    // A posted event is handled in the next frame, hence the frame run here. Each answer also ages
    // the offer by that frame, which matters where a test counts to the fade or the next cycle.
    void answer(AdEventType t) {
        h.world().post_ad_event({t});
        h.frames(1);
    }
    // True when all three parts have left. An offer with one part still standing counts as not
    // gone, so a half-finished withdrawal fails the tests that expect true.
    bool offer_gone() {
        return !h.world().exists("info_ad") && !h.world().exists("info_ad_yes") && !h.world().exists("info_ad_no");
    }
};

TEST_F(AdOffer, YesShowsTheVideoAndTheRewardPays250StraightIntoCoins) {
    // A starting sum other than zero shows that the reward is added and not simply set: 40 + 250 =
    // 290.
    test::store_field(h, &GameState::coins, 40);
    tap_kind(h, "info_ad_yes");
    EXPECT_EQ(calls(h, "show"), 1);
    EXPECT_FALSE(offer_gone());  // it stays while the video plays
    tap_kind(h, "info_ad_yes");
    EXPECT_EQ(calls(h, "show"), 2);

    // The video being shown pays nothing yet; the coins come with the reward event.
    answer(AdEventType::shown);
    EXPECT_EQ(h.state().coins, 40);
    answer(AdEventType::reward);
    EXPECT_EQ(h.state().coins, 290);
    EXPECT_EQ(test::stored_value(dir, "coins"), 290);
    // No coin may be on its way through the air, because the sum has already been added and saved;
    // a flight as well would pay twice.
    EXPECT_EQ(test::coins_in_flight(h.world()).flights, 0);
    EXPECT_TRUE(offer_gone());
    ASSERT_EQ(h.plat->message_box.shown.size(), 1u);
    EXPECT_EQ(h.plat->message_box.shown[0], "You've received 250 coins!");

    answer(AdEventType::reward);  // no Yes button: nothing more
    EXPECT_EQ(h.state().coins, 290);
}

TEST_F(AdOffer, AFailedOrDismissedVideoAsksForAnotherAndPaysNothing) {
    // These three mean that no video is ready, or that the extension has just become able to fetch
    // one, so each must lead to exactly one new request.
    for (AdEventType t : {AdEventType::show_failed, AdEventType::dismissed, AdEventType::initialised}) {
        int before = calls(h, "load");
        answer(t);
        EXPECT_EQ(calls(h, "load"), before + 1) << ad_event_name(t);
    }
    // The rest must not ask again; a request after `loaded`, for instance, would start an endless
    // round of loading. All eight answers together take eight frames, far inside the offer's 600.
    for (AdEventType t : {AdEventType::loaded, AdEventType::load_failed, AdEventType::shown, AdEventType::untyped,
                          AdEventType::other}) {
        int before = calls(h, "load");
        answer(t);
        EXPECT_EQ(calls(h, "load"), before) << ad_event_name(t);
    }
    EXPECT_EQ(h.state().coins, 0);
    EXPECT_FALSE(offer_gone());
    EXPECT_TRUE(h.plat->message_box.shown.empty());
}

TEST_F(AdOffer, ARewardAfterTheOfferFadedOrWasDeclinedPaysNothing) {
    // 600 frames in view and ten of fading, so the reward posted next finds no offer to pay for.
    h.frames(610);
    ASSERT_TRUE(offer_gone());
    answer(AdEventType::reward);
    EXPECT_EQ(h.state().coins, 0);

    // The fade took 610 frames and the answer one more, so 2789 remain to the next offer at 3400.
    h.frames(kCycle - 610 - 1);
    ASSERT_TRUE(h.world().exists("info_ad"));
    tap_kind(h, "info_ad_no");
    // Declining takes all three parts away at once, without the ten-frame fade.
    EXPECT_TRUE(offer_gone());
    answer(AdEventType::reward);
    EXPECT_EQ(h.state().coins, 0);
    EXPECT_TRUE(h.plat->message_box.shown.empty());
}

TEST_F(AdOffer, EveryEventIsLoggedWhileTheYesButtonListens) {
    // Four events wait in the queue before a frame runs, so the log must keep their order within
    // that one frame. The reward, which withdraws the offer, stands last. The detail in brackets
    // appears just for the event that has one.
    h.world().post_ad_event({AdEventType::loaded, "unit ready"});
    for (AdEventType t : {AdEventType::untyped, AdEventType::other, AdEventType::reward})
        h.world().post_ad_event({t});
    h.frames(1);
    // Other parts of the game may write to the same log, so only lines with the advertising prefix
    // are compared.
    std::vector<std::string> ads;
    for (const std::string& l : h.plat->log.lines)
        if (l.starts_with("advertising event")) ads.push_back(l);
    EXPECT_EQ(ads, (std::vector<std::string>{"advertising event: loaded (unit ready)", "advertising event: untyped",
                                             "advertising event: other", "advertising event: reward"}));
}

// ---------------------------------------------------------------- the population check

TEST_F(Offers, AFightDownToOneBlobEndsWithin500FramesAndItsEnemiesAreNoLongerCounted) {
    // Fight mode and the enemy count are set by hand with no real wave behind them, so an ending
    // here can't come from enemies dying.
    test::store_field(h, "fight_mode", 1);
    test::store_field(h, &GameState::enemy_count, 4);
    h.frames(10);
    thin_out(h, 1);
    // 10 + 490 = 500, the frame of the first population check. That same check ends the fight and
    // raises the rescue offer.
    h.frames(490);
    EXPECT_FALSE(h.state().fight_mode);
    EXPECT_EQ(h.state().enemy_count, 0);
    EXPECT_EQ(test::stored_value(dir, "fight_mode"), 0);
    EXPECT_TRUE(h.world().exists("info_pop_too_low"));
}

TEST_F(Offers, AFightWithTwoBlobsLeftGoesOn) {
    test::store_field(h, "fight_mode", 1);
    test::store_field(h, &GameState::enemy_count, 4);
    // Long enough for two population checks, at 500 and 1000, with no blob taken away.
    h.frames(1000);
    EXPECT_TRUE(h.state().fight_mode);
    EXPECT_EQ(h.state().enemy_count, 4);
    EXPECT_FALSE(h.world().exists("info_pop_too_low"));
}

// One situation at the first population check, and what a tap on Yes then leaves. Where `offered`
// is false the last two values are not read, as no Yes button exists.
struct RescueCase {
    const char* name;
    int blobs;
    double coins;
    bool wheel;
    bool offered;
    int blobs_after_yes;
    double coins_after_yes;
};

// The price is 50 whether one blob or two are missing: 120 coins with one blob become 70, and 99
// with an empty tank become 49. With 49 coins nothing is bought, yet the tap still takes the offer
// away. An open wheel holds back the offer for one blob but not for an empty tank.
TEST_F(Offers, TheRescueOfferIsRaisedByPopulationAndBuysTheTankBackToTwo) {
    const RescueCase cases[] = {
        {"empty tank, 50 coins", 0, 50, false, true, 2, 0},
        {"one blob, 120 coins", 1, 120, false, true, 2, 70},
        {"one blob, a wheel open", 1, 120, true, false, 1, 120},
        {"empty tank, a wheel open", 0, 50, true, true, 2, 0},
        {"one blob, 49 coins", 1, 49, false, true, 1, 49},
        {"empty tank, 99 coins", 0, 99, false, true, 2, 49},
    };
    for (const RescueCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir d;
        // A harness of its own for each row starts the check's timer afresh, so 500 frames always
        // lead to the first check, and no coins or offers carry over.
        test::GameHarness g(d.str());
        g.arrive_tank();
        test::store_field(g, &GameState::coins, c.coins);
        thin_out(g, c.blobs);
        if (c.wheel) open_wheel(g);
        g.frames(500);
        ASSERT_EQ(g.world().exists("info_pop_too_low"), c.offered);
        if (!c.offered) continue;
        Entity* box = g.world().first("info_pop_too_low");
        // The box lives in world coordinates, so the view's corner is subtracted to get its place
        // on the screen.
        EXPECT_DOUBLE_EQ(box->x - g.world().view_x(), 540);
        EXPECT_DOUBLE_EQ(box->y - g.world().view_y(), 285);
        EXPECT_EQ(box->depth, -400);
        // The wheel mattered when the check ran; it is taken away before the tap so that the
        // purchase is tested by itself.
        if (c.wheel) g.world().first("spin")->remove();
        tap_kind(g, "info_pop_low_yes");
        EXPECT_EQ(g.world().count("blob_blue"), c.blobs_after_yes);
        // The entities and the counter are compared separately, since a bought blob must also
        // count itself into pop or the next check would offer again.
        EXPECT_EQ(g.state().pop, c.blobs_after_yes);
        EXPECT_EQ(g.state().coins, c.coins_after_yes);
        EXPECT_EQ(test::stored_value(d, "coins"), c.coins_after_yes);
        for (const char* k : {"info_pop_too_low", "info_pop_low_yes", "info_pop_low_no"})
            EXPECT_FALSE(g.world().exists(k)) << k;
    }
}

TEST_F(Offers, TheBoughtBlobsComeNearTheLeftEndOfTheTank) {
    test::store_field(h, &GameState::coins, 50);
    thin_out(h, 0);
    h.frames(500);
    tap_kind(h, "info_pop_low_yes");
    auto blobs = h.world().list("blob_blue");
    // The test must stop here on a wrong count, because both elements are read below.
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_EQ(blobs[0]->depth, -100);
    // created at (300, 300) and (400, 400); one frame of drift since
    EXPECT_NEAR(blobs[0]->x, 300, 3);
    EXPECT_NEAR(blobs[0]->y, 300, 3);
    EXPECT_NEAR(blobs[1]->x, 400, 3);
    EXPECT_NEAR(blobs[1]->y, 400, 3);
}

TEST_F(Offers, NoWithdrawsTheRescueOfferAndChangesNothing) {
    // More than enough to buy, so an unchanged sum and blob count are due to the refusal and not
    // to a lack of coins.
    test::store_field(h, &GameState::coins, 500);
    thin_out(h, 1);
    h.frames(500);
    tap_kind(h, "info_pop_low_no");
    for (const char* k : {"info_pop_too_low", "info_pop_low_yes", "info_pop_low_no"}) EXPECT_FALSE(h.world().exists(k));
    EXPECT_EQ(h.state().coins, 500);
    EXPECT_EQ(h.world().count("blob_blue"), 1);
    h.frames(500);  // the next check offers again
    EXPECT_TRUE(h.world().exists("info_pop_too_low"));
}

TEST_F(Offers, AnEmptyTankGetsANewOfferEvery500FramesAndOneTapOfTwoOffersBuysTwoBlobsOnce) {
    test::store_field(h, &GameState::coins, 1000);
    thin_out(h, 0);
    // Checks at 500 and 1000 raise one offer each. The first is 500 frames old at the second
    // check, short of the 600 after which it fades, so the two overlap.
    h.frames(1000);
    ASSERT_EQ(h.world().count("info_pop_too_low"), 2);  // the first still shows
    ASSERT_EQ(h.world().count("info_pop_low_yes"), 2);
    // the two lie on top of each other: the top one takes the tap and withdraws
    // both, and the other Yes goes with its box
    tap_kind(h, "info_pop_low_yes");
    EXPECT_EQ(h.world().count("blob_blue"), 2);
    // 1000 - 50 = 950: if both Yes buttons had acted on the tap, 900 would be left and four blobs
    // would swim here.
    EXPECT_EQ(h.state().coins, 950);
    for (const char* k : {"info_pop_too_low", "info_pop_low_yes", "info_pop_low_no"}) EXPECT_FALSE(h.world().exists(k));
    // Two more checks go by, which shows that the purchase satisfied the rule and did not merely
    // clear the screen.
    h.frames(1000);
    EXPECT_FALSE(h.world().exists("info_pop_too_low"));  // two blobs: no more offers
}

TEST_F(Offers, TheRescueOfferFadesAfter600Frames) {
    thin_out(h, 1);
    h.frames(500);
    h.frames(600);
    EXPECT_TRUE(h.world().exists("info_pop_low_no"));
    // At 600 frames the fade has begun but nothing has left yet; the ten frames that follow finish
    // it for all three parts.
    EXPECT_EQ(test::field(*h.world().first("info_pop_too_low"), "fade"), 1);
    h.frames(10);
    for (const char* k : {"info_pop_too_low", "info_pop_low_yes", "info_pop_low_no"}) EXPECT_FALSE(h.world().exists(k));
}

TEST_F(Offers, TheRescueBoxSaysWhatItSellsByThePopulationAsItDraws) {
    thin_out(h, 1);
    h.frames(500);
    Entity* box = h.world().first("info_pop_too_low");
    ASSERT_NE(box, nullptr);
    // The offer names the blobs missing up to two: 2 - 0 = 2 and 2 - 1 = 1. From two upwards there
    // is nothing to sell and the title stands alone.
    struct Case {
        double pop;
        std::vector<std::string> lines;
    };
    // the window's title first, whatever the population
    const Case cases[] = {
        {0, {"MORE BLOBS", "You need more blobs.", "Buy 2 blobs for 50 Coins?"}},
        {1, {"MORE BLOBS", "You need more blobs.", "Buy 1 blob for 50 Coins?"}},
        {2, {"MORE BLOBS"}},
        {40, {"MORE BLOBS"}},
    };
    for (const Case& c : cases) {
        // The population is changed under a box that already exists, and no frame runs, so the
        // wording must be worked out while drawing. Text fixed at the box's creation would fail
        // all rows but the second.
        h.state().pop = c.pop;
        // A fresh list for each row keeps the lines of an earlier draw out of the comparison.
        DrawList canvas;
        DrawContext dc(canvas, h.world().view_x(), h.world().view_y());
        box->on_draw(dc);
        std::vector<std::string> lines;
        for (const DrawnText& t : canvas.texts) lines.push_back(t.text);
        EXPECT_EQ(lines, c.lines) << "pop " << c.pop;
        // The rows that sell nothing have no second or third line to measure. The lines belong at
        // 230 and 290 on the screen, around the box's 285.
        if (c.lines.size() == 3) {
            EXPECT_DOUBLE_EQ(canvas.texts[1].y, 285 - 55);
            EXPECT_DOUBLE_EQ(canvas.texts[2].y, 285 + 5);
        }
    }
}

// ---------------------------------------------------------------- side buttons

bool panel_open(test::GameHarness& h) {
    // The background's count is the measure for the other two, so each call also checks that the
    // three parts come and go together, whichever answer it returns.
    int n = h.world().count("btn_ad_bg");
    EXPECT_EQ(h.world().count("btn_ad_watch"), n);
    EXPECT_EQ(h.world().count("btn_ad_no"), n);
    return n > 0;
}

TEST_F(Offers, TheAdButtonOpensAndClosesThePanelAndItsCloseButtonClosesIt) {
    h.frames(1);
    tap_kind(h, "btn_ad");
    ASSERT_TRUE(panel_open(h));
    struct Place {
        const char* kind;
        double x, y, depth;
    };
    // centred across the screen
    for (Place p : {Place{"btn_ad_bg", 540, 800, -1000}, Place{"btn_ad_watch", 540, 945, -1001},
                    Place{"btn_ad_no", 540, 1115, -1001}}) {
        Entity* e = h.world().first(p.kind);
        // Places are compared on the screen, not in the tank, so they hold wherever the view
        // stands.
        EXPECT_DOUBLE_EQ(e->x - h.world().view_x(), p.x) << p.kind;
        EXPECT_DOUBLE_EQ(e->y - h.world().view_y(), p.y) << p.kind;
        EXPECT_EQ(e->depth, p.depth) << p.kind;
    }
    tap_kind(h, "btn_ad");
    EXPECT_FALSE(panel_open(h));

    tap_kind(h, "btn_ad");
    // The background swallows a tap: it neither closes the panel nor starts the video.
    tap_kind(h, "btn_ad_bg");
    EXPECT_TRUE(panel_open(h));
    EXPECT_EQ(calls(h, "show"), 0);
    tap_kind(h, "btn_ad_no");
    EXPECT_FALSE(panel_open(h));

    // the decorations do nothing of their own
    for (const char* k : {"btn_ad2", "btn_ad3"}) h.world().first(k)->on_tap();
    EXPECT_FALSE(panel_open(h));
}

TEST_F(Offers, TheWatchButtonShowsTheVideoAndItsRewardPaysOnceAndClosesThePanel) {
    h.frames(1);
    tap_kind(h, "btn_ad");
    tap_kind(h, "btn_ad_watch");
    EXPECT_EQ(calls(h, "show"), 1);
    // Taken after the video was asked for, so that the increase below can be put down to the
    // dismissal alone.
    int loads = calls(h, "load");
    h.world().post_ad_event({AdEventType::dismissed});
    h.frames(1);
    EXPECT_EQ(calls(h, "load"), loads + 1);
    EXPECT_TRUE(panel_open(h));
    EXPECT_EQ(h.state().coins, 0);

    tap_kind(h, "btn_ad_watch");
    // Both rewards are queued for the same frame. The first pays and closes the panel, so the
    // second must find nobody to pay: 250 coins and one message, not 500 and two.
    h.world().post_ad_event({AdEventType::reward});
    h.world().post_ad_event({AdEventType::reward});  // one reward per video
    h.frames(1);
    EXPECT_EQ(h.state().coins, 250);
    EXPECT_EQ(test::stored_value(dir, "coins"), 250);
    EXPECT_FALSE(panel_open(h));
    EXPECT_EQ(h.plat->message_box.shown, std::vector<std::string>{"You've received 250 coins!"});
}

TEST_F(Offers, AVideoFromThePanelWhileTheOfferShowsIsPaidOnce) {
    h.frames(kFirstOffer);
    ASSERT_TRUE(h.world().exists("info_ad_yes"));
    tap_kind(h, "btn_ad");
    tap_kind(h, "btn_ad_watch");
    // The offer's Yes button and the panel are both present when this single reward arrives. One
    // payment must serve for both, and both have to withdraw, or a later reward could be claimed
    // by the one left behind.
    h.world().post_ad_event({AdEventType::reward});
    h.frames(1);
    EXPECT_EQ(h.state().coins, 250);
    EXPECT_FALSE(panel_open(h));
    EXPECT_FALSE(h.world().exists("info_ad"));
    EXPECT_EQ(h.plat->message_box.shown.size(), 1u);
}

TEST_F(Offers, EachSideButtonShedsOneSparkleThatLives159FramesAndTurns) {
    h.frames(1);
    auto stars = h.world().list("btn_star");
    ASSERT_EQ(stars.size(), 3u);
    const char* owners[] = {"btn_ad", "btn_ad2", "btn_ad3"};
    // Relies on the sparkles being listed in the same order as the buttons in `owners`; each is
    // then checked to lie within 111 across and 65 down of its button.
    for (int i = 0; i < 3; ++i) {
        Entity* b = h.world().first(owners[i]);
        EXPECT_LE(std::abs(stars[i]->x - b->x), 111) << owners[i];
        EXPECT_LE(std::abs(stars[i]->y - b->y), 65) << owners[i];
        EXPECT_EQ(stars[i]->depth, -201);
    }
    // The reference gives null once the sparkle has gone, which a plain pointer could not tell.
    // The limit of 400 frames ends the loop should it never leave.
    Ref<> star(*h.world().create("btn_star", 500, 500, -201));
    double top = 0;
    int lived = 0;
    while (star.get() && lived < 400) {
        h.frames(1);
        ++lived;
        if (Entity* s = star.get()) {
            // Records the largest scale seen after a frame, which is why the peak found is 0.89
            // and not the 0.9 at which the sparkle turns back.
            top = std::max(top, s->xscale);
            EXPECT_DOUBLE_EQ(s->xscale, s->yscale);
        }
    }
    // 158 updates after the frame of its creation: 159 frames. The update
    // that brings it to 0.9 turns it back at once.
    EXPECT_EQ(lived, 158);
    EXPECT_NEAR(top, 0.89, 1e-6);
    // The buttons' own three have also run out by now, so a count of zero shows that none of them
    // was replaced.
    EXPECT_EQ(h.world().count("btn_star"), 0);  // no further sparkles

    // btn_ad2 turns a degree a frame and bobs 5.5 px on a 55-frame rhythm
    Entity* ring = h.world().first("btn_ad2");
    double a = ring->angle, low = ring->y, high = ring->y;
    // 220 frames cover four rhythms of 55, so the highest and lowest points are both passed.
    // Frames need not fall exactly on them, hence the tolerance on the height.
    for (int f = 0; f < 220; ++f) {
        h.frames(1);
        low = std::min(low, ring->y);
        high = std::max(high, ring->y);
    }
    // A degree a frame for 220 frames, compared as a plain sum, so the angle must not wrap round
    // in between.
    EXPECT_DOUBLE_EQ(ring->angle, a + 220);
    EXPECT_NEAR(high - low, 5.5, 0.11);
    EXPECT_EQ(h.world().first("btn_ad3")->angle, 0);
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// The whole road through the headless driver: the offer comes, Yes asks for
// the video, the extension's answers arrive in the next frame and are logged.
TEST(ContentDirector, OnCreationAsksForAVideoAndArmsItsThreeTimers) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.arrive_tank();  // the director was created at the end of this frame
    Entity* director = h.world().first("ads_and_content_manager");
    ASSERT_NE(director, nullptr);
    // The extension was initialised at start-up, before the first request.
    EXPECT_EQ(h.plat->ads.calls, (std::vector<std::string>{"initialise", "load"}));
    // The timers still hold their full starting values because no frame has run since the director
    // was created.
    EXPECT_EQ(director->timer(TimerSlot::at(0)), 3300);  // the video cycle
    EXPECT_EQ(director->timer(TimerSlot::at(1)), 500);   // the population check
    // The rock's timer is drawn at random, so a range is checked and not a value.
    EXPECT_GE(director->timer(TimerSlot::at(2)), 100);   // the first rock
    EXPECT_LE(director->timer(TimerSlot::at(2)), 600);
}

TEST(OffersSim, TheDriversAdEventsReachTheOfferAndTheRewardIsPaidAndLogged) {
    test::TempDir dir;
    // 5021 is the 4900 frames to the first offer plus 121 to reach the tank from the start. The
    // dismissed video leaves the offer standing, so a second tap on Yes can still earn the reward.
    test::SimRun r = test::run_sim(dir,
                                   "wait 5021\n"
                                   "tap_kind info_ad_yes\n"
                                   "ad dismissed\n"
                                   "wait 1\n"
                                   "tap_kind info_ad_yes\n"
                                   "ad reward\n"
                                   "wait 1\n"
                                   "dump -\n",
                                   "--seed 3 --log -");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(snaps[0]["state"]["coins"], 250);
    // The common prefix covers the box and both its buttons, so no part of the offer may be left
    // in the snapshot.
    for (const auto& e : snaps[0]["entities"]) EXPECT_FALSE(e["kind"].get<std::string>().starts_with("info_ad"));
    // The log is sent to the error stream here, apart from the snapshot on the output, so both can
    // be read from one run.
    EXPECT_NE(r.err.find("advertising event: dismissed"), std::string::npos);
    EXPECT_NE(r.err.find("advertising event: reward"), std::string::npos);
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// With the real fight: the wave whose blobs die down to one is ended by the
// population check, its enemies go unpaid, and the next wave ends as usual
// when its own last enemy dies.
TEST(OffersFight, AFightDownToOneBlobEndsAndTheNextWaveEndsWithItsOwnLastEnemy) {
    test::FightTank t;
    t.start_wave(1);
    ASSERT_TRUE(t.s().fight_mode);
    ASSERT_GT(t.s().enemy_count, 0);
    auto blobs = t.blobs();
    // Starts at 1 to spare the first blob. Setting hp to 0 leaves the dying to the game, unlike
    // thin_out, which removes blobs outright.
    for (std::size_t i = 1; i < blobs.size(); ++i) blobs[i]->hp = 0;
    int f = 0;
    // The check comes round every 500 frames, so wherever its timer stands when the wave starts,
    // one check falls inside this limit.
    while (t.s().fight_mode && f < 500) {
        t.h.frames(1);
        ++f;
    }
    EXPECT_FALSE(t.s().fight_mode) << "still fighting after 500 frames";
    EXPECT_EQ(t.s().enemy_count, 0);
    EXPECT_EQ(test::stored_value(t.dir, "fight_mode"), 0);
    // The enemies are still fading when the fight ends; after 20 frames they must be gone without
    // having added any coins.
    t.h.frames(20);
    EXPECT_EQ(t.count(kBasicEnemy), 0);  // they faded out
    EXPECT_EQ(t.s().coins, 0);           // unpaid

    // Makes a fight available again by hand, so the second wave can start without waiting for the
    // game to offer it.
    test::store_field(t.h, "fight_available", 1);
    t.start_wave(2);
    ASSERT_TRUE(t.s().fight_mode);
    auto enemies = t.enemies();
    ASSERT_FALSE(enemies.empty());
    // The counter must match the new wave alone. Anything left over from the abandoned one would
    // keep this fight from ending with its last enemy.
    EXPECT_EQ(t.s().enemy_count, static_cast<double>(enemies.size()));
    // Writing i + 1 < size spares the last enemy and avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i) enemies[i]->hp = 0;
    // With one enemy alive the fight must go on, which shows that the end further down comes from
    // the last death and not from an earlier one.
    t.h.frames(2);
    EXPECT_TRUE(t.s().fight_mode);
    EXPECT_EQ(t.s().enemy_count, 1);
    enemies.back()->hp = 0;
    t.h.frames(2);
    EXPECT_FALSE(t.s().fight_mode);
    EXPECT_EQ(t.s().enemy_count, 0);
}

}  // namespace
}  // namespace bt
