// Rocks and mining: counted taps per pickaxe tier, the cooldown, the swing, the
// fade and banking, the yields, and the director's spawn rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "game/mining/mining.h"
#include "test_support.h"

namespace bt {
namespace {

// The content director's rock timer, by its place among its slots.
const TimerSlot kDirectorRocks = TimerSlot::at(2);

const char* const kRockKinds[] = {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem"};

using test::field;

int rocks(World& w) {
    int n = 0;
    for (const char* k : kRockKinds) n += w.count(k);
    return n;
}

long count_sound(test::GameHarness& h, std::string_view s) {
    return std::count(h.plat->audio.sounds.begin(), h.plat->audio.sounds.end(), s);
}

// The tank without the director, so only the test's own rocks lie there.
void enter_quiet_tank(test::GameHarness& h) {
    h.enter_tank();
    Entity* director = h.world().first("ads_and_content_manager");
    ASSERT_NE(director, nullptr);
    director->remove();
    h.frames(1);
}

TEST(Rocks, EachTierBreaksARockInItsNumberOfCountedTaps) {
    struct Case {
        double tier;
        int taps;  // 0: never breaks
    };
    const Case cases[] = {{1, 10}, {2, 7}, {3, 5}, {4, 4}, {5, 4}, {6, 2}, {0, 0}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("tier " + std::to_string(c.tier));
        test::TempDir dir;
        test::GameHarness h(dir.str());
        enter_quiet_tank(h);
        test::store_field(h, "pickaxe", c.tier);
        Entity* rock = h.world().create("rock_ruby", 540, 1500, -350);
        double damage = pickaxe_damage(c.tier);
        h.frames(1);
        EXPECT_TRUE(h.plat->canvas.bars.empty());  // an untouched rock shows no bar
        int taps = 0;
        while (h.world().count("rock_ruby") == 1 && taps < 12) {
            test::tap_entity(h, *rock);
            ++taps;
            EXPECT_EQ(field(*rock, "rock_health"), 100 - taps * damage);
            EXPECT_EQ(field(*rock, "max_health"), 100);
            // the bar shows from the first counted tap while the rock is whole
            bool whole = 100 - taps * damage > 1;
            ASSERT_EQ(h.plat->canvas.bars.size(), whole && damage > 0 ? 1u : 0u);
            if (whole && damage > 0) {
                const auto& bar = h.plat->canvas.bars[0];
                EXPECT_EQ(bar.x1, 440);
                EXPECT_EQ(bar.x2, 640);
                EXPECT_EQ(bar.y1, 1350);
                EXPECT_EQ(bar.y2, 1400);
                EXPECT_DOUBLE_EQ(bar.percent, 100 - taps * damage);
            }
            h.frames(30);
        }
        if (c.taps == 0) {
            EXPECT_EQ(h.world().count("rock_ruby"), 1);
            EXPECT_EQ(field(*rock, "rock_health"), 100);
            EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 0);
            continue;
        }
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 1);
        // the cooldown of every tap but the breaking one ended with the hit sound
        EXPECT_EQ(count_sound(h, "pickaxe_hit"), c.taps - 1);
        EXPECT_EQ(count_sound(h, "item_drop"), 1);
    }
}

TEST(Rocks, ASecondTapInsideTheCooldownIsNotCountedAndTheSwingLivesThirtyFrames) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    enter_quiet_tank(h);
    Entity* rock = h.world().create("rock_coins", 600, 1400, -350);
    test::tap_entity(h, *rock);
    ASSERT_EQ(h.world().count("pickaxe"), 1);
    Entity* swing = h.world().first("pickaxe");
    EXPECT_EQ(swing->x, 700);
    EXPECT_EQ(swing->y, 1300);
    EXPECT_EQ(swing->depth, -400);
    EXPECT_EQ(swing->sprite_name(), "pick_1");
    EXPECT_EQ(swing->angle, 3);
    EXPECT_EQ(field(*rock, "can_hit"), 0);

    h.frames(19);
    test::tap_entity(h, *rock);  // 20 frames after the first
    EXPECT_EQ(h.world().count("pickaxe"), 1);
    EXPECT_EQ(field(*rock, "rock_health"), 90);
    EXPECT_EQ(swing->angle, 63);
    h.frames(8);
    EXPECT_EQ(h.world().count("pickaxe"), 1);  // 29 frames old
    EXPECT_EQ(count_sound(h, "pickaxe_hit"), 0);
    h.frames(1);
    EXPECT_EQ(h.world().count("pickaxe"), 0);  // reached 90 degrees in its 30th frame
    EXPECT_EQ(field(*rock, "can_hit"), 0);
    h.frames(1);
    EXPECT_EQ(count_sound(h, "pickaxe_hit"), 1);  // the cooldown's end, 30 frames after the tap
    EXPECT_EQ(field(*rock, "can_hit"), 1);

    test::store_field(h, "pickaxe", 3);  // a new tier applies from the next counted tap
    test::tap_entity(h, *rock);
    EXPECT_EQ(field(*rock, "rock_health"), 70);
    EXPECT_EQ(h.world().first("pickaxe")->sprite_name(), "pick_3");
}

TEST(Rocks, ABrokenRockFadesNineFramesCountsItselfOnceAndDropsItsYield) {
    struct Case {
        const char* rock;
        const char* yield;
        int least, most;
        const char* field;
    };
    const Case cases[] = {
        {"rock_coins", "coin_move_10", 1, 4, "coins"},
        {"rock_ruby", "ruby", 1, 1, "rubies"},
        {"rock_emerald", "emerald", 1, 1, "emeralds"},
        {"rock_gem", "gem", 1, 1, "gem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rock);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        enter_quiet_tank(h);
        test::store_field(h, "pickaxe", 6);
        test::store_field(h, "rocks_mined", 4);
        Entity* rock = h.world().create(c.rock, 800, 1700, -350);
        EXPECT_EQ(rock->sprite_name(), c.rock);
        test::tap_entity(h, *rock);
        h.frames(29);
        test::tap_entity(h, *rock);  // the breaking tap; this frame is the fade's first
        for (int f = 1; f < 9; ++f) {
            ASSERT_EQ(h.world().count(c.rock), 1) << "gone after " << f << " frames";
            EXPECT_NEAR(rock->alpha, 1 - 0.1 * f, 1e-9);
            EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 4);
            h.frames(1);
        }
        EXPECT_EQ(h.world().count(c.rock), 0);
        EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 5);
        auto yield = h.world().list(c.yield);
        EXPECT_GE(static_cast<int>(yield.size()), c.least);
        EXPECT_LE(static_cast<int>(yield.size()), c.most);
        for (Entity* y : yield) EXPECT_EQ(y->depth, std::string(c.yield) == "coin_move_10" ? -998 : -401);
        if (std::string(c.yield) != "coin_move_10") {
            EXPECT_EQ(yield[0]->x, 800);
            EXPECT_EQ(yield[0]->y, 1700);
        }
        EXPECT_EQ(test::stored_value(dir, c.field), 0);  // banked only when it arrives
        h.frames(40);
        EXPECT_EQ(count_sound(h, "pickaxe_hit"), 1);  // never after the breaking tap
        EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 5);
    }
}

TEST(Rocks, ACoinRockDropsOneToFourFlightsAndEveryCountHappens) {
    // The count is a random real in [1, 4] rounded to the nearest whole number.
    std::map<std::size_t, int> seen;
    test::TempDir dir;
    test::GameHarness h(dir.str());
    enter_quiet_tank(h);
    test::store_field(h, "pickaxe", 6);
    for (int i = 0; i < 60; ++i) {
        Entity* rock = h.world().create("rock_coins", 800, 1700, -350);
        // two counted taps, then the nine-frame fade
        test::tap_entity(h, *rock);
        h.frames(29);
        test::tap_entity(h, *rock);
        h.frames(8);
        ASSERT_EQ(h.world().count("rock_coins"), 0);
        auto flights = h.world().list("coin_move_10");
        ++seen[flights.size()];
        for (Entity* f : flights) f->remove();
        h.frames(1);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 1u);
    EXPECT_EQ(seen.rbegin()->first, 4u);
}

TEST(RockSpawn, TheFirstRockComesBetween100And600FramesAfterTheDirector) {
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::TempDir dir;
        test::GameHarness h(dir.str(), seed);
        while (h.world().room() != kRoomTank) h.frames(1);  // the director was created at the end of this frame
        Entity* director = h.world().first("ads_and_content_manager");
        ASSERT_NE(director, nullptr);
        EXPECT_GE(director->timer(kDirectorRocks), 100);
        EXPECT_LE(director->timer(kDirectorRocks), 600);
        int after = 0;
        while (rocks(h.world()) == 0 && after < 700) {
            h.frames(1);
            ++after;
        }
        EXPECT_GE(after, 100);
        EXPECT_LE(after, 600);
        ASSERT_EQ(rocks(h.world()), 1);
        for (const char* k : kRockKinds) {
            if (Entity* r = h.world().first(k)) {
                EXPECT_GE(r->x, 100);
                EXPECT_LE(r->x, 3900);
                EXPECT_GE(r->y, 1300);
                EXPECT_LE(r->y, 1800);
                EXPECT_EQ(r->depth, -350);
            }
        }
    }
}

TEST(RockSpawn, OneRockAtATimeWhileTheTimerKeepsReArming) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    Entity* director = h.world().first("ads_and_content_manager");
    ASSERT_NE(director, nullptr);
    int rearmed = 0;
    int last = director->timer(kDirectorRocks);
    for (int f = 0; f < 8000; ++f) {
        h.frames(1);
        ASSERT_LE(rocks(h.world()), 1) << "frame " << f;
        int t = director->timer(kDirectorRocks);
        ASSERT_GT(t, 0);
        if (t > last) {
            ++rearmed;
            EXPECT_GE(t, 10);
            EXPECT_LE(t, 1500);
        }
        last = t;
    }
    EXPECT_EQ(rocks(h.world()), 1);
    EXPECT_GE(rearmed, 4);
}

TEST(RockSpawn, KindsAreDrawnFourThreeTwoOneInTen) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    enter_quiet_tank(h);
    std::map<std::string, int> drawn;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        spawn_rock_if_none(h.world());
        spawn_rock_if_none(h.world());  // a rock is there: no second one
        ASSERT_EQ(rocks(h.world()), 1);
        for (const char* k : kRockKinds)
            for (Entity* r : h.world().list(k)) {
                ++drawn[k];
                r->remove();
            }
        if (i % 100 == 0) h.frames(1);
    }
    EXPECT_NEAR(drawn["rock_coins"] / double(n), 0.4, 0.03);
    EXPECT_NEAR(drawn["rock_ruby"] / double(n), 0.3, 0.03);
    EXPECT_NEAR(drawn["rock_emerald"] / double(n), 0.2, 0.03);
    EXPECT_NEAR(drawn["rock_gem"] / double(n), 0.1, 0.03);
}

}  // namespace
}  // namespace bt

namespace bt {
namespace {

// A rock that breaks bursts into shards of its colours as it starts to fade,
// which fly off, fall and are gone soon after; drawing only.
TEST(MiningLooks, ABrokenRockBurstsIntoShardsOfItsColours) {
    const struct {
        const char* rock;
        int shard_frame;
    } cases[] = {{"rock_coins", 0}, {"rock_ruby", 1}, {"rock_emerald", 2}, {"rock_gem", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rock);
        test::TempDir dir;
        test::GameHarness h(dir.str());
        enter_quiet_tank(h);
        test::store_field(h, "pickaxe", 6);
        Entity* rock = h.world().create(c.rock, 700, 1500, -350);
        test::tap_entity(h, *rock);
        h.frames(30);
        EXPECT_FALSE(h.world().exists("rock_burst"));  // a whole rock does not burst
        test::tap_entity(h, *rock);                    // the breaking tap
        ASSERT_EQ(h.world().count("rock_burst"), 1);
        h.frames(4);
        int shards = 0;
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == "rock_shard") {
                ++shards;
                EXPECT_EQ(s.draw.frame, c.shard_frame);
            }
        EXPECT_GE(shards, 8);
        EXPECT_FALSE(h.plat->canvas.bursts.empty());
        h.frames(40);
        EXPECT_FALSE(h.world().exists("rock_burst"));
        EXPECT_FALSE(h.world().exists(c.rock));
    }
}

// Drawing only: the swing winds up and its head lands on the rock in its last
// drawn frame, two frames before the hit sounds at the end of the cooldown;
// the rock shakes and sheds its chips from that frame, not before, and the
// rock's place and the swing's angle keep to their rules.
TEST(MiningLooks, TheSwingWindsUpAndStrikesAsTheHitSoundsAndOnlyThenTheRockShakes) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    enter_quiet_tank(h);
    World& w = h.world();
    Entity* rock = w.create("rock_coins", 700, 1500, -350);
    h.frames(1);
    auto drawn = [&](std::string_view sprite) {
        std::vector<DrawnSprite> out;
        for (const auto& s : h.plat->canvas.sprites)
            if (s.sprite == sprite) out.push_back(s);
        return out;
    };
    EXPECT_TRUE(drawn("rock_chip").empty());
    test::tap_entity(h, *rock);  // its frame is frame 0 of the swing
    bool shook = false, shook_before_strike = false;
    std::vector<double> swing;  // the drawn angle, frame by frame
    int heard_at = -1;
    for (int f = 0; f < 50; ++f) {
        if (f > 0) h.frames(1);
        auto r = drawn("rock_coins");
        ASSERT_EQ(r.size(), 1u);
        bool shaken = std::fabs(r[0].draw.x + w.view_x() - 700) > 1;
        shook = shook || shaken;
        if (f < kSwingStrikeFrame) shook_before_strike = shook_before_strike || shaken;
        EXPECT_EQ(rock->x, 700);
        bool chips = f >= kSwingStrikeFrame && f < kSwingStrikeFrame + 18;
        EXPECT_EQ(drawn("rock_chip").size(), chips ? 6u : 0u) << f;
        if (auto p = drawn("pick_1"); !p.empty()) swing.push_back(p[0].draw.angle);
        if (heard_at < 0 && count_sound(h, "pickaxe_hit") > 0) heard_at = f;
    }
    ASSERT_EQ(swing.size(), static_cast<std::size_t>(kSwingStrikeFrame + 1));
    EXPECT_LT(swing.front(), 0);                                                  // held high, up and right
    EXPECT_LT(*std::min_element(swing.begin(), swing.end()), swing.front() - 30);  // drawn back first
    EXPECT_GT(swing.back(), 150);             // the head down on the rock, left of and below the grip
    EXPECT_LT(swing[swing.size() - 2], 150);  // and not a frame sooner
    EXPECT_EQ(heard_at, kSwingStrikeFrame + 2);  // the end of the 30-frame cooldown
    EXPECT_TRUE(shook);
    EXPECT_FALSE(shook_before_strike);
    EXPECT_EQ(drawn("rock_coins")[0].draw.x + w.view_x(), 700);
}

}  // namespace
}  // namespace bt
