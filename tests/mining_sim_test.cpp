// A scripted session through `blobtank sim`: one rock of each kind mined to the
// end with the starting pickaxe, and every coin and gem arriving in the
// progress file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace bt {
namespace {

TEST(MiningSim, ARockOfEachKindMinedToTheEndBanksItsYield) {
    test::TempDir dir;
    std::string script = "wait 121\n";
    for (const char* rock : {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem"}) {
        script += std::string("spawn ") + rock + " 540 1500 -350\n";
        for (int i = 0; i < 10; ++i) script += std::string("tap_kind ") + rock + "\nwait 29\n";
    }
    script += "wait 300\ndump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 3");
    ASSERT_EQ(r.status, 0) << r.err;

    EXPECT_EQ(test::stored_value(dir, "rocks_mined"), 4);
    EXPECT_EQ(test::stored_value(dir, "rubies"), 1);
    EXPECT_EQ(test::stored_value(dir, "emeralds"), 1);
    EXPECT_EQ(test::stored_value(dir, "gem"), 1);
    double coins = test::stored_value(dir, "coins");
    EXPECT_TRUE(coins == 10 || coins == 20 || coins == 30 || coins == 40) << coins;

    auto snap = nlohmann::json::parse(r.out);
    EXPECT_EQ(snap["state"]["coins"], coins);
    EXPECT_EQ(snap["state"]["rocks_mined"], 4);
    for (const auto& e : snap["entities"])
        for (const char* pickup : {"coin_move_10", "ruby", "emerald", "gem"}) EXPECT_NE(e["kind"], pickup);
}

}  // namespace
}  // namespace bt
