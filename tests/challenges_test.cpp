// The challenge ladder: the panel opened and closed by its button, the texts
// of the current challenge, every rung claimed at its goal and not below it
// with its reward, the chained claim of one tap, a blob goal lost by a sale,
// and the end of the ladder.
#include <gtest/gtest.h>

#include "game/blobs/blob.h"
#include "engine/window_style.h"
#include "game/rewards/rewards.h"
#include "test_support.h"

namespace bt {
namespace {

// Plays the challenge panel through a running tank: a scene sets up a game in its own temporary
// directory, parks the blobs, taps entities by kind and reads back what the last frame drew. The
// tests put the game on a chosen rung by storing the rung and the measured values, tap the claim
// button, then compare the stored rung and the rewards now in the tank. Labels are judged from
// drawn text and not from state, so a frame has to run between a change and the check of its
// label.
class ChallengeScene {
public:
    ChallengeScene() : h(dir.str()) {
        h.enter_tank();
        test::park_blobs(h);
    }
    void tap(std::string_view kind) { test::tap_kind(h, kind); }
    // The extra frame lets the new panel draw, because shows() finds only texts that reached the
    // canvas.
    void open() {
        tap("btn_challenge");
        h.frames(1);
    }
    // The offsets are measured from the named entity and matched exactly, with font and colour, so
    // a text one pixel off counts as not shown. A missing entity gives false, which makes a closed
    // panel fail the check instead of crashing it.
    bool shows(std::string_view text, double dx, double dy, const char* relative_to, Font font, Colour colour) {
        Entity* e = h.world().first(relative_to);
        if (!e) return false;
        double sx = e->x - h.world().view_x(), sy = e->y - h.world().view_y();  // texts are drawn on screen
        for (const DrawnText& t : test::drawn_texts(h, text))
            if (t.x == sx + dx && t.y == sy + dy && t.font == font && t.colour == colour) return true;
        return false;
    }
    bool claim_label(std::string_view text) { return shows(text, 0, -75, "btn_dev_ok", Font::medium, Colour::black); }
    // The claimed rewards in the tank: flights and pickups of `kind`.
    int rewards(std::string_view kind) { return h.world().count(kind); }

    // Declared before the harness because members are built in this order and the harness takes
    // its path from here. They are destroyed in reverse, so the game is gone before its directory
    // is.
    test::TempDir dir;
    test::GameHarness h;
};

TEST(Challenges, TheButtonOpensThePanelAtItsPlacesWithANewGamesFirstChallengeAndClosesIt) {
    ChallengeScene s;
    // Scrolls the view away from its start, so a panel placed by tank coordinates instead of
    // screen coordinates would miss the places checked below.
    s.h.world().first("camera_move")->x = 1500;
    s.h.frames(1);
    s.open();
    World& w = s.h.world();
    Entity* panel = w.first("btn_dev_bg");
    Entity* claim = w.first("btn_dev_ok");
    ASSERT_TRUE(panel && claim);
    // centred across the screen, the claim button 235 px below the panel
    EXPECT_DOUBLE_EQ(panel->x - w.view_x(), 540);
    EXPECT_DOUBLE_EQ(panel->y - w.view_y(), 800);
    EXPECT_DOUBLE_EQ(claim->x - w.view_x(), 540);
    EXPECT_DOUBLE_EQ(claim->y - w.view_y(), 1035);
    EXPECT_EQ(panel->depth, -990);
    EXPECT_EQ(claim->depth, -991);

    // the title in the window's band, whose top edge is 520 px above the panel
    EXPECT_TRUE(s.shows("CHALLENGE", 0, -520 + kWindowInset + kWindowTitleHeight / 2, "btn_dev_bg", Font::medium,
                        Colour::white));
    EXPECT_TRUE(s.shows("Claim", 225, 36, "btn_dev_ok", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("Mine 10 Rocks", 0, -310, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("Progress", -100, 10, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("0", 60, 11, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("/ 10", 125, 11, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("300", 45, 40, "btn_dev_ok", Font::medium, Colour::black));
    EXPECT_TRUE(s.claim_label("Complete challenge to get..."));
    // The two pictures are looked for among all sprites of the frame, at screen places: the coin
    // 60 px left of and 65 px below the claim button, the pickaxe 65 px above the panel's middle.
    bool coin = false, pickaxe = false;
    for (const DrawnSprite& sp : s.h.plat->canvas.sprites) {
        double cx = w.view_x(), cy = w.view_y();
        coin |= sp.sprite == "coin" && sp.draw.x == claim->x - cx - 60 && sp.draw.y == claim->y - cy + 65;
        pickaxe |= sp.sprite == "pick_1" && sp.draw.x == panel->x - cx && sp.draw.y == panel->y - cy - 65;
    }
    EXPECT_TRUE(coin);
    EXPECT_TRUE(pickaxe);

    s.tap("btn_challenge");
    EXPECT_FALSE(w.exists("btn_dev_bg"));
    EXPECT_FALSE(w.exists("btn_dev_ok"));
}

// Every rung: below its goal a tap does nothing; at its goal the tap moves the
// ladder on by one and pays exactly the reward its text names.
TEST(Challenges, EachRungClaimsAtItsGoalNotOneBelowAndPaysWhatItsTextSays) {
    for (std::size_t i = 0; i < kChallenges.size(); ++i) {
        const ChallengeRow& row = kChallenges[i];
        SCOPED_TRACE(row.text);
        // A new game for each rung, so rewards still in flight from the last one cannot be counted
        // again.
        ChallengeScene s;
        test::store_field(s.h, &GameState::challenge, static_cast<double>(i));
        // The population is written straight into the running state, the other measures through
        // the store. Whatever is neither population nor rocks mined lands in fight_difficulty, so
        // a further kind of measure needs a branch of its own here.
        auto set_measured = [&](double v) {
            if (row.measured == Measured::pop)
                s.h.state().pop = v;
            else
                test::store_field(s.h, row.measured == Measured::rocks_mined ? &GameState::rocks_mined
                                                                             : &GameState::fight_difficulty,
                                  v);
        };
        s.open();
        // One below the goal is the nearest value that must still be refused: 9 for "Mine 10
        // Rocks".
        set_measured(row.goal - 1);
        s.h.frames(1);
        EXPECT_TRUE(s.claim_label("Complete challenge to get..."));
        s.tap("btn_dev_ok");
        s.h.frames(1);
        EXPECT_EQ(test::stored_value(s.dir, "challenge"), static_cast<double>(i));
        EXPECT_EQ(s.rewards(row.reward_kind), 0);

        set_measured(row.goal);
        s.h.frames(1);
        EXPECT_TRUE(s.claim_label("Claim reward!"));
        s.tap("btn_dev_ok");
        s.h.frames(1);
        EXPECT_EQ(test::stored_value(s.dir, "challenge"), static_cast<double>(i + 1));
        EXPECT_EQ(s.rewards(row.reward_kind), row.reward_count);
        // Coin rewards are worth the sum their flights carry, which differs from the number of
        // flights; other rewards count one for each entity.
        double banked = row.reward_kind.starts_with("coin_move") ? test::coins_in_flight(s.h.world()).total
                                                                  : row.reward_count;
        // std::stod reads the number the text starts with and ignores the rest, so a reward text
        // has to begin with its plain amount; it throws if there is no number.
        EXPECT_EQ(banked, std::stod(std::string(row.reward_text)));
    }
}

TEST(Challenges, OneTapClaimsEveryGoalAlreadyMetInOrder) {
    ChallengeScene s;
    // These values meet the first three rungs exactly or just above: 12 rocks for 10, a population
    // of 10 for 10, and wave 5 for 5. The fourth asks for 50 rocks, so the chain has to stop
    // there, at index 3.
    test::store_field(s.h, &GameState::rocks_mined, 12);
    test::store_field(s.h, &GameState::fight_difficulty, 5);
    s.h.state().pop = 10;
    s.open();
    s.tap("btn_dev_ok");
    s.h.frames(1);
    EXPECT_EQ(test::stored_value(s.dir, "challenge"), 3);
    test::CoinsInFlight c = test::coins_in_flight(s.h.world());
    // 300 + 500 + 750 is 1550 coins, which over 62 flights comes to 25 a flight.
    EXPECT_EQ(c.flights, 62);
    EXPECT_EQ(c.total, 300 + 500 + 750);
    EXPECT_TRUE(s.shows("Mine 50 Rocks", 0, -310, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("12", 60, 11, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.claim_label("Complete challenge to get..."));
    // the measured values are only read
    EXPECT_EQ(test::stored_value(s.dir, "rocks_mined"), 12);
    EXPECT_EQ(test::stored_value(s.dir, "fight_difficulty"), 5);
}

TEST(Challenges, SellingABlobBelowTheGoalTurnsTheLabelBack) {
    ChallengeScene s;
    test::store_field(s.h, &GameState::challenge, 1);
    // Rung 1 asks for a population of 10. The loop below ends only because each blob created
    // raises the population.
    World& w = s.h.world();
    while (s.h.state().pop < 10) w.create("blob_blue", 3000, 600, -100);
    s.open();
    EXPECT_TRUE(s.claim_label("Claim reward!"));
    Blob* b = w.first_as<Blob>("blob_blue");
    b->x = 1010;  // beside the panel: a blob under it is out of reach
    b->y = 1000;
    // Stopped, so that it stays clear of the panel while it is tapped.
    b->hspeed = b->vspeed = 0;
    s.h.state().sell_mode = 1;
    test::tap_entity(s.h, *b);
    s.h.frames(10);  // the sold blob fades out
    EXPECT_EQ(s.h.state().pop, 9);
    EXPECT_TRUE(s.claim_label("Complete challenge to get..."));
}

TEST(Challenges, AtTheEndOfTheLadderThePanelAndButtonSayNoneIsLeftAndAClaimDoesNothing) {
    ChallengeScene s;
    // Index 12 is one past the last rung, 11. The 5000 rocks exceed that rung's goal of 1500, so a
    // refused claim can only come from the ladder having ended.
    test::store_field(s.h, &GameState::challenge, 12);
    test::store_field(s.h, &GameState::rocks_mined, 5000);
    s.open();
    EXPECT_TRUE(s.shows("No challenges available.", 0, -210, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("More challenges coming soon!", 0, -110, "btn_dev_bg", Font::medium, Colour::white));
    EXPECT_TRUE(s.shows("No challenge available.", 0, -45, "btn_dev_ok", Font::medium, Colour::black));
    EXPECT_TRUE(test::drawn_texts(s.h, "Progress").empty());
    s.tap("btn_dev_ok");
    s.h.frames(1);
    EXPECT_EQ(test::stored_value(s.dir, "challenge"), 12);
    EXPECT_EQ(test::coins_in_flight(s.h.world()).flights, 0);
}

TEST(Challenges, AHugeProgressValuePushesTheGoalRightAndPaysNothingTwice) {
    ChallengeScene s;
    // The last rung, with the goal of 1500 rocks far exceeded; the long value is drawn shortened,
    // as 1.23B.
    test::store_field(s.h, &GameState::challenge, 11);
    test::store_field(s.h, &GameState::rocks_mined, 1234567890);
    s.open();
    Entity* panel = s.h.world().first("btn_dev_bg");
    auto goal = test::drawn_texts(s.h, "/ 1500");
    auto value = test::drawn_texts(s.h, "1.23B");
    ASSERT_EQ(goal.size(), 1u);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_GE(goal[0].x - panel->x, 195);  // right of where it stands for a short value (125)
    s.tap("btn_dev_ok");
    // The first tap moves the ladder past its end, so the second finds nothing to claim and the
    // total stays at a single 25000.
    s.tap("btn_dev_ok");
    EXPECT_EQ(test::coins_in_flight(s.h.world()).total, 25000);
}

TEST(Challenges, AFractionalRungFromADamagedFileCountsAsTheRungBelow) {
    ChallengeScene s;
    // 2.5 has to act as rung 2, the one for wave 5. The claim then stores 3, not 3.5, and pays
    // that rung's 750 alone.
    test::store_field(s.h, &GameState::challenge, 2.5);
    test::store_field(s.h, &GameState::fight_difficulty, 5);
    s.open();
    EXPECT_TRUE(s.shows("Reach fight wave 5", 0, -310, "btn_dev_bg", Font::medium, Colour::white));
    s.tap("btn_dev_ok");
    s.h.frames(1);
    EXPECT_EQ(test::stored_value(s.dir, "challenge"), 3);
    EXPECT_EQ(test::coins_in_flight(s.h.world()).total, 750);
}

}  // namespace
}  // namespace bt
