// A scripted session through `blobtank sim`: one rock of each kind mined to the
// end with the starting pickaxe, and every coin and gem arriving in the
// progress file.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "game/state/progress_file.h"
#include "test_support.h"

namespace bt {
namespace {

std::string quote(const std::string& s) { return "'" + s + "'"; }

TEST(MiningSim, ARockOfEachKindMinedToTheEndBanksItsYield) {
    test::TempDir dir;
    std::string script = "wait 121\n";
    for (const char* rock : {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem"}) {
        script += std::string("spawn ") + rock + " 540 1500 -350\n";
        for (int i = 0; i < 10; ++i) script += std::string("tap_kind ") + rock + "\nwait 29\n";
    }
    script += "wait 300\ndump -\n";
    dir.write("script.txt", script);
    std::string cmd = std::string(BT_BLOBTANK_EXE) + " sim --seed 3 --save-dir " + quote(dir.str()) +
                      " --script " + quote(dir.file("script.txt")) + " 2>" + quote(dir.file("stderr.txt"));
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = ::pclose(p);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << dir.read("stderr.txt");

    ProgressParse file = parse_progress(dir.read("morvel.sav"));
    auto value = [&](std::string_view key) {
        for (std::size_t i = 0; i < kPersistedCount; ++i)
            if (progress_keys()[i]->name == key) return file.values[i];
        return -1.0;
    };
    EXPECT_EQ(value("rocks_mined"), 4);
    EXPECT_EQ(value("rubies"), 1);
    EXPECT_EQ(value("emeralds"), 1);
    EXPECT_EQ(value("gem"), 1);
    double coins = value("coins");
    EXPECT_TRUE(coins == 10 || coins == 20 || coins == 30 || coins == 40) << coins;

    auto snap = nlohmann::json::parse(out);
    EXPECT_EQ(snap["state"]["coins"], coins);
    EXPECT_EQ(snap["state"]["rocks_mined"], 4);
    for (const auto& e : snap["entities"])
        for (const char* pickup : {"coin_move_10", "ruby", "emerald", "gem"}) EXPECT_NE(e["kind"], pickup);
}

}  // namespace
}  // namespace bt
