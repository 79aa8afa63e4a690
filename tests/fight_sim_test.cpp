// A fight played through `blobtank sim`: a boss wave started from the fight
// button, the program killed in the middle of it, and the fight ended by a
// tap after the restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace bt {
namespace {

int count_kind(const nlohmann::json& snap, const std::string& kind) {
    int n = 0;
    for (const auto& e : snap["entities"]) n += e["kind"] == kind ? 1 : 0;
    return n;
}

// The whole text has to match, not a part of it, so words drawn as two texts, such as "Hide" and
// "combat stats", are looked up one by one.
bool has_text(const nlohmann::json& snap, const std::string& text) {
    for (const auto& t : snap["texts"])
        if (t["text"] == text) return true;
    return false;
}

TEST(FightSim, ABossWaveSurvivesARestartOnlyAsFightModeUntilTheButtonEndsIt) {
    test::TempDir dir;
    // Each tap adds one to the difficulty when it starts a wave, so 4 here makes the wave number
    // 5, which brings a boss. The blobs are spawned first because the button refuses a tank with
    // two or fewer.
    const std::string script =
        "wait 121\n"
        "spawn blob_blue 600 500\n"
        "spawn blob_blue 800 700\n"
        "set fight_difficulty 4\n"
        "wait 1\n"
        "tap_kind btn_fight\n"
        "wait 40\n"
        "dump -\n"
        "restart\n"
        "wait 122\n"
        "dump -\n"
        "tap_kind btn_fight\n"
        "wait 1\n"
        "dump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 3");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    // The three dumps are taken during the fight, after the restart and after the second tap. The
    // indexes below rely on this count, hence the assertion that stops the test.
    ASSERT_EQ(snaps.size(), 3u);

    const auto& fight = snaps[0];
    EXPECT_EQ(fight["state"]["fight_mode"], true);
    EXPECT_EQ(fight["state"]["fight_difficulty"], 5);
    EXPECT_EQ(count_kind(fight, "blob_boss_1"), 1);
    // The boss is counted along with the basic enemies, so wave 5 gives 5 + 1 = 6.
    EXPECT_EQ(fight["state"]["enemy_count"], count_kind(fight, "blob_enemy_1") + 1);
    EXPECT_EQ(count_kind(fight, "blue_sword"), 4);
    EXPECT_TRUE(has_text(fight, "FIGHT MODE ACTIVATED"));
    EXPECT_TRUE(has_text(fight, "Wave 5"));
    EXPECT_TRUE(has_text(fight, "A BOSS COMES!"));
    EXPECT_TRUE(has_text(fight, "Hide") && has_text(fight, "combat stats"));

    // Fight mode comes back on, but the enemies, their count and the displays of the fight do not.
    const auto& restarted = snaps[1];
    EXPECT_EQ(restarted["state"]["fight_mode"], true);
    EXPECT_EQ(restarted["state"]["enemy_count"], 0);
    for (const char* kind : {"blob_enemy_1", "blob_boss_1", "stat_attack", "fight_mode_hide_stats"})
        EXPECT_EQ(count_kind(restarted, kind), 0) << kind;
    EXPECT_FALSE(has_text(restarted, "FIGHT MODE ACTIVATED"));

    const auto& ended = snaps[2];
    EXPECT_EQ(ended["state"]["fight_mode"], false);
    EXPECT_EQ(count_kind(ended, "info_timer"), 1);
    // The tap and the one frame after it have stored the end of the fight and the start of the
    // 45-step cooldown. The difficulty stays at 5, so the ended wave is not repeated.
    EXPECT_EQ(test::stored_value(dir, "fight_mode"), 0);
    EXPECT_EQ(test::stored_value(dir, "fight_timer"), 45);
    EXPECT_EQ(test::stored_value(dir, "fight_difficulty"), 5);
}

}  // namespace
}  // namespace bt
