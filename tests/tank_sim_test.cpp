// A long run of a new game through `blobtank sim`: the blobs stay in the tank,
// pop counts them, and the HUD shows the game state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "test_support.h"

namespace bt {
namespace {

TEST(WorldSim, ANewGameRunFor20000FramesKeepsItsBlobsInTheTankAndCounted) {
    test::TempDir dir;
    // Into the tank, scroll half way and back a little, then let it run.
    test::SimRun r = test::run_sim(
        dir, "wait 121\nhold_kind btn_arrow_right 70\nhold_kind btn_arrow_left 20\nwait 19909\ndump -\n", "--seed 11");
    ASSERT_EQ(r.status, 0) << r.err;

    auto snap = nlohmann::json::parse(r.out);
    EXPECT_EQ(snap["frame"], 20120);
    EXPECT_EQ(snap["room"], "Room_tank");
    EXPECT_EQ(snap["view"]["cx"], 1000);  // 50 frames of 20 px net
    int blobs = 0;
    for (const auto& e : snap["entities"]) {
        if (e["kind"] != "blob_blue" && e["kind"] != "blob_orange") continue;
        ++blobs;
        EXPECT_GE(e["x"].get<double>(), 0) << e;
        EXPECT_LE(e["x"].get<double>(), 4000) << e;
        EXPECT_GE(e["y"].get<double>(), 0) << e;
        EXPECT_LE(e["y"].get<double>(), 1300) << e;
    }
    EXPECT_GE(blobs, 2);
    EXPECT_EQ(snap["state"]["pop"], blobs);

    auto shown = [&](const std::string& text, double x, double y) {
        for (const auto& t : snap["texts"])
            if (t["text"] == text && t["x"] == x && t["y"] == y && t["font"] == "medium" && t["colour"] == "white")
                return true;
        return false;
    };
    EXPECT_TRUE(shown(std::to_string(blobs), 280, 57)) << snap["texts"];
    EXPECT_TRUE(shown(std::to_string(snap["state"]["coins"].get<long long>()), 690, 57)) << snap["texts"];
}

}  // namespace
}  // namespace bt
