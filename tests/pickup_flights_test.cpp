// Pickups: coin flights banked at the coin counter, gem pickups banked at the
// chest button, each by load, add, save on arrival only.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "game/mining/mining.h"
#include "game/state/progress_file.h"
#include "game/tank/widgets.h"
#include "test_support.h"

namespace bt {
namespace {

class CoinFlights : public test::TankTest {};

class RewardNumbers : public test::TankTest {};

// Passes everything on to the real storage and keeps the `coins` value of
// every write of the progress file.
class CoinWrites : public Storage {
public:
    explicit CoinWrites(Storage& inner) : inner_(inner) {}
    bool exists(std::string_view n) override { return inner_.exists(n); }
    bool remove(std::string_view n) override { return inner_.remove(n); }
    std::optional<std::string> read(std::string_view n) override { return inner_.read(n); }
    bool replace(std::string_view n, std::string_view bytes) override {
        if (n == kProgressFile) {
            ProgressParse p = parse_progress(bytes);
            coins.push_back(p.values[0]);  // coins is the file's first key
        }
        return inner_.replace(n, bytes);
    }
    FileVersion version(std::string_view n) override { return inner_.version(n); }
    std::optional<std::uint64_t> size(std::string_view n) override { return inner_.size(n); }
    bool rename(std::string_view a, std::string_view b) override { return inner_.rename(a, b); }
    std::vector<double> coins;

private:
    Storage& inner_;
};

int live(World& w, std::string_view kind) { return w.count(kind); }

TEST(CoinWrites, TenFlightsOf25RaiseCoinsBy250InTenSavedSteps) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    ASSERT_EQ(progress_keys()[0]->name, "coins");
    CoinWrites writes(h.plat->storage);
    h.platform.storage = &writes;
    h.game = std::make_unique<Game>(h.platform);
    h.enter_tank();

    for (int i = 0; i < 10; ++i) {
        Entity* c = h.world().create("coin_move_25", 540, 1400, -401);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->depth, -998);  // whatever depth its creator gave
    }
    writes.coins.clear();
    for (int f = 0; f < 600 && live(h.world(), "coin_move_25") > 0; ++f) {
        h.frames(1);
        EXPECT_EQ(test::stored_value(dir, "coins"), h.state().coins) << "banked but not saved, frame " << f;
    }
    EXPECT_EQ(live(h.world(), "coin_move_25"), 0);
    EXPECT_EQ(h.state().coins, 250);
    EXPECT_EQ(test::stored_value(dir, "coins"), 250);

    // The file is written at most once a frame: each write holds the flights
    // banked so far, a whole number of them, and never more than ten in all.
    double last = 0;
    for (double v : writes.coins) {
        EXPECT_GE(v, last);
        EXPECT_EQ(std::fmod(v, 25), 0) << v;
        last = v;
    }
    EXPECT_EQ(last, 250);
    h.game.reset();  // it writes through `writes` to its very end
    EXPECT_EQ(std::count(h.plat->audio.sounds.begin(), h.plat->audio.sounds.end(), "coin"), 10);
}

TEST_F(CoinFlights, AFlightBornOnTheCounterWaitsOutItsBurstThenBanksAndTheCounterBounces) {
    Entity* counter = h.world().first("info_coins");
    ASSERT_NE(counter, nullptr);
    Entity* coin = h.world().create("coin_move_100", counter->x, counter->y);
    ASSERT_TRUE(coin->overlaps(*counter));

    // Its burst may leave it on the counter: it banks as the burst ends, not before.
    for (int f = 1; f < 30; ++f) {
        h.frames(1);
        ASSERT_EQ(h.state().coins, 0) << "banked in frame " << f << " of its burst";
        ASSERT_EQ(h.world().count("coin_move_100"), 1);
        EXPECT_DOUBLE_EQ(coin->angle, 5.0 * f);
    }
    bool bounced = false;
    int frames = 0;
    while (h.world().count("coin_move_100") > 0 && frames++ < 300) {
        h.frames(1);
        bounced = bounced || (counter->sprite_name() == "info_coins_animate" && counter->xscale == 1.1);
    }
    EXPECT_EQ(h.state().coins, 100);
    EXPECT_EQ(test::stored_value(dir, "coins"), 100);
    EXPECT_TRUE(bounced);
    h.frames(10);
    EXPECT_EQ(counter->sprite_name(), "info_coins");
    EXPECT_EQ(counter->xscale, 1);
    EXPECT_EQ(counter->yscale, 1);
}

TEST_F(CoinFlights, ScrollingWhileCoinsFlyLosesNone) {
    Entity* camera = h.world().first("camera_move");
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < 6; ++i) h.world().create("coin_move_5", 700, 1500);
    double step = 25;
    for (int f = 0; f < 1500 && h.world().count("coin_move_5") > 0; ++f) {
        if (camera->x >= 3400 || camera->x <= 540) step = -step;  // sweep the tank both ways
        camera->x += step;
        h.frames(1);
    }
    EXPECT_EQ(h.world().count("coin_move_5"), 0);
    EXPECT_EQ(h.state().coins, 30);
    EXPECT_EQ(test::stored_value(dir, "coins"), 30);
}

TEST(GemPickups, EachRestsSixtyFramesThenFliesToTheChestAndBanksOne) {
    struct Case {
        const char* kind;
        const char* field;
    };
    const Case cases[] = {{"ruby", "rubies"}, {"emerald", "emeralds"}, {"gem", "gem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        Entity* chest = h.world().first("btn_chest");
        ASSERT_NE(chest, nullptr);
        Entity* g = h.world().create(c.kind, 300, 1400, -401);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->sprite_name(), c.kind);
        for (int f = 1; f < 60; ++f) {
            h.frames(1);
            ASSERT_EQ(g->x, 300);
            ASSERT_EQ(g->y, 1400);
        }
        h.frames(1);
        EXPECT_NE(g->x, 300);  // the 60th frame starts the flight
        EXPECT_EQ(g->depth, -401);
        bool bounced = false;
        for (int f = 0; f < 300 && h.world().count(c.kind) > 0; ++f) {
            h.frames(1);
            bounced = bounced || chest->sprite_name() == "btn_chest_animate";
        }
        EXPECT_EQ(h.world().count(c.kind), 0);
        EXPECT_EQ(find_field(c.field)->get(h.state()), 1);
        EXPECT_EQ(test::stored_value(dir, c.field), 1);
        EXPECT_EQ(test::stored_value(dir, "coins"), 0);
        EXPECT_EQ(h.plat->audio.sounds.back(), "coin");
        EXPECT_TRUE(bounced);
        h.frames(10);
        EXPECT_EQ(chest->sprite_name(), "btn_chest");
        EXPECT_EQ(chest->xscale, 1);
    }
}

// One event pays its coins in a bounded number of flights, the same total.
TEST(CoinFlightsCases, APaymentOfManyFlightsIsMadeInFewerLargerOnes) {
    struct Case {
        const char* kind;
        double count;
        int flights;
        double total;
    };
    const Case cases[] = {
        {"coin_move_25", 3, 3, 75},
        {"coin_move_10", kMaxFlightsPerEvent, kMaxFlightsPerEvent, 10.0 * kMaxFlightsPerEvent},
        {"coin_move_10", kMaxFlightsPerEvent + 1, kMaxFlightsPerEvent, 10.0 * (kMaxFlightsPerEvent + 1)},
        {"coin_move_25", 2e6, kMaxFlightsPerEvent, 5e7},
        {"coin_move_250", 1e300, kMaxFlightsPerEvent, kMaxCount},
        {"coin_move_5", -4, 0, 0},
        {"coin_move_5", std::nan(""), 0, 0},
        {"not_a_coin", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " x " + std::to_string(c.count));
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        pay_coin_flights(h.world(), c.kind, c.count, 540, 900, -500);
        test::CoinsInFlight paid = test::coins_in_flight(h.world());
        EXPECT_EQ(paid.flights, c.flights);
        EXPECT_EQ(paid.total, c.total);
        h.world().for_each("coin_move_250", [](Entity& e) {
            EXPECT_EQ(std::trunc(test::field(e, "amount")), test::field(e, "amount"));  // whole coins
        });
    }
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// Drawing only: one "+N" for each reward where it was earned, the pickups of
// one reward added up, rising and gone in under a second; the game state is
// banked by the pickups alone.
TEST_F(RewardNumbers, EachRewardShowsItsTotalWhereItWasEarned) {
    World& w = h.world();
    for (int i = 0; i < 3; ++i) w.create("coin_move_10", 800, 1500, -401);  // a coin rock's yield
    w.create("coin_move_25", 800, 1500, -401);
    w.create("ruby", 2000, 1400, -401);
    pay_coin_flights(w, "coin_move_10", 1000, 300, 900, -500);  // a payment too large for one flight each
    h.frames(1);
    EXPECT_EQ(w.count("reward_number"), 3);
    // what is drawn: the totals, each above where it was earned
    auto drawn = [&](const std::string& text) -> const DrawnText* {
        for (const auto& t : h.plat->canvas.texts)
            if (t.text == text) return &t;
        return nullptr;
    };
    const double vx = w.view_x();
    for (auto [text, x, y] : {std::tuple{"+55", 800.0, 1500.0}, {"+1", 2000.0, 1400.0}, {"+10000", 300.0, 900.0}}) {
        const DrawnText* t = drawn(text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_NEAR(t->x + vx, x, 60) << text;
        EXPECT_LT(t->y, y) << text;
        EXPECT_GT(t->y, y - 120) << text;
    }
    EXPECT_EQ(drawn("+55")->colour, Colour::yellow);
    EXPECT_EQ(h.state().coins, 0);
    h.frames(60);
    EXPECT_FALSE(w.exists("reward_number"));
}

// The numbers on screen that print over each other, by their drawn texts (a
// number is its picture and its text, about 50 px tall).
int overprinted(test::GameHarness& h) {
    std::vector<DrawnText> numbers;
    for (const auto& t : h.plat->canvas.texts)
        if (t.text.starts_with("+")) numbers.push_back(t);
    int n = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            double wi = 50 + text_width(numbers[i].text, Font::medium), wj = 50 + text_width(numbers[j].text, Font::medium);
            n += std::fabs(numbers[i].x - numbers[j].x) < (wi + wj) / 2 && std::fabs(numbers[i].y - numbers[j].y) < 50;
        }
    return n;
}

// One tap in sell mode on a stack of blobs sells them all: their coins add up
// into one number instead of printing over each other.
TEST_F(RewardNumbers, AStackOfBlobsSoldByOneTapShowsOneSum) {
    World& w = h.world();
    for (Entity* b : w.list("blob_blue")) b->remove();
    for (auto [x, y] : {std::pair{500.0, 700.0}, {560.0, 690.0}, {620.0, 720.0}, {540.0, 760.0}, {2500.0, 700.0}})
        test::still_blob(h, x, y);
    h.frames(1);
    h.state().sell_mode = 1;
    h.game->pointer_down(560, 700);
    h.frames(1);
    h.game->pointer_up();
    EXPECT_EQ(test::coins_in_flight(w).total, 4 * 45);
    ASSERT_EQ(w.count("reward_number"), 1);
    EXPECT_EQ(test::field(*w.first("reward_number"), "amount"), 4 * 45);
    EXPECT_EQ(overprinted(h), 0);
}

// Numbers of different rewards at one place, or one shown while another is
// still there, are set one below the other.
TEST_F(RewardNumbers, NumbersThatWouldPrintOverEachOtherAreSpread) {
    World& w = h.world();
    show_reward(w, 800, 1500, 25, "coin");
    show_reward(w, 800, 1500, 1, "ruby");
    h.frames(5);
    show_reward(w, 810, 1490, 10, "coin");
    show_reward(w, 790, 1505, 1, "emerald");
    h.frames(1);
    EXPECT_EQ(w.count("reward_number"), 4);
    EXPECT_EQ(overprinted(h), 0);
    for (Entity* n : w.list("reward_number")) EXPECT_LT(n->y, 1500 + 4 * 54) << "kept near where it was earned";
}

}  // namespace
}  // namespace bt
