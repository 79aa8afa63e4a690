// A shopping trip through `blobtank sim`: a health pack bought in the shop
// flies to the chest, and used from the chest it upgrades the blob tapped next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "test_support.h"

namespace bt {
namespace {

// Plays one scripted run with a fixed seed and checks the three snapshots it dumps: just after the
// purchase, after the flight, and after the upgrade. The helper counts a snapshot's entities of
// one kind, which shows what is on screen, while the state fields show what the player owns.
int count_of(const nlohmann::json& snap, const std::string& kind) {
    int n = 0;
    for (const auto& e : snap["entities"]) n += e["kind"] == kind;
    return n;
}

TEST(ShopSim, APackBoughtFliesToTheChestAndUpgradesTheBlobTappedNext) {
    test::TempDir dir;
    test::SimRun r = test::run_sim(dir,
                                   "wait 121\nset coins 155\n"
                                   "tap_kind btn_shop\nwait 1\n"
                                   "tap_kind shop_health_pack\nwait 1\ntap_kind shop_health_pack\nwait 1\n"
                                   "dump -\n"
                                   "wait 300\ntap_kind btn_shop\nwait 1\ndump -\n"
                                   "tap_kind btn_chest\nwait 1\ntap_kind inv_health_pack\nwait 1\n"
                                   "tap_kind blob_blue 1\nwait 1\ndump -\n",
                                   "--seed 2");
    // The status and the number of snapshots are asserted first, because the indexing below needs
    // all three dumps.
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 3u);
    const auto &bought = snaps[0], arrived = snaps[1], upgraded = snaps[2];
    // The two taps on the pack make one purchase: 155 coins fall to 5 and one pack is owned.
    EXPECT_EQ(bought["state"]["coins"], 5);
    // The pack counts as owned while its flight is still under way.
    EXPECT_EQ(bought["state"]["health_packs"], 1);
    EXPECT_EQ(count_of(bought, "move_heart_pack"), 1);
    EXPECT_EQ(count_of(arrived, "move_heart_pack"), 0);
    EXPECT_EQ(count_of(arrived, "shop_health_pack"), 0);
    EXPECT_EQ(upgraded["state"]["health_packs"], 0);
    EXPECT_EQ(count_of(upgraded, "upgrade_complete"), 1);
    int upgraded_blobs = 0;
    // Counts the blue blobs at 150 hp; exactly one shows that the upgrade reached a single blob.
    for (const auto& e : upgraded["entities"])
        if (e["kind"] == "blob_blue") upgraded_blobs += e["fields"]["hp"] == 150;
    EXPECT_EQ(upgraded_blobs, 1);
}

}  // namespace
}  // namespace bt
