// A care scenario through `blobtank sim`: poop on the tank floor with the food
// bush, the hospital and the poop cleaner bought, then a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "test_support.h"

namespace bt {
namespace {

std::vector<nlohmann::json> of_kind(const nlohmann::json& snap, const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& e : snap["entities"])
        if (e["kind"] == kind) out.push_back(e);
    return out;
}

double alpha_of(const nlohmann::json& snap, const std::string& kind) {
    auto es = of_kind(snap, kind);
    return es.empty() ? -1 : es[0]["alpha"].get<double>();
}

TEST(CareSim, PoopOnTheFloorIsCleanedAndPaidWithTheFacilitiesBought) {
    test::TempDir dir;
    std::string script =
        "wait 121\n"
        "set food_bush 1\nset poop_cleaner 1\nset hospital 1\n";
    for (int x = 1600; x <= 2800; x += 150) script += "spawn blob_poop " + std::to_string(x) + " 1222 -300\n";
    // Two in three new poops are dropped at once: enough in the water that one is
    // still falling whatever the generator's state.
    for (int x = 2300; x <= 2520; x += 20) script += "spawn blob_poop " + std::to_string(x) + " 700 -300\n";
    script +=
        "wait 1\ndump -\n"    // poop lies about; nothing shows yet
        "wait 260\ndump -\n"  // the bush and the hospital have checked
        "wait 900\ndump -\n"  // the cleaner is done
        "restart\nwait 121\ndump -\n";
    test::SimRun r = test::run_sim(dir, script, "--seed 1");
    ASSERT_EQ(r.status, 0) << r.err;
    auto snaps = test::snapshots(r.out);
    ASSERT_EQ(snaps.size(), 4u);
    const auto &start = snaps[0], checked = snaps[1], done = snaps[2], restarted = snaps[3];

    auto poops = of_kind(start, "blob_poop");
    ASSERT_FALSE(poops.empty());
    std::size_t landed = 0;
    for (const auto& p : poops) {
        bool down = p["y"].get<double>() >= 1222;
        landed += down;
        EXPECT_EQ(p["sprite"], down ? "blob_poop_2" : "blob_poop");
        EXPECT_EQ(p["vspeed"], down ? 0 : 6);
    }
    ASSERT_GT(landed, 0u);
    ASSERT_LT(landed, poops.size());  // one still falling
    for (const char* kind : {"food_bush", "blob_hospital", "poop_machine"})
        EXPECT_EQ(alpha_of(start, kind), 0) << kind;
    EXPECT_EQ(start["state"]["coins"], 0);

    EXPECT_EQ(alpha_of(checked, "food_bush"), 1);
    EXPECT_EQ(alpha_of(checked, "blob_hospital"), 1);
    EXPECT_EQ(alpha_of(checked, "poop_machine"), 0);  // shown by the shop's purchase, not by "set"
    ASSERT_EQ(of_kind(checked, "poop_blob_cleaner").size(), 1u);
    EXPECT_EQ(alpha_of(checked, "poop_blob_cleaner"), 1);

    EXPECT_TRUE(of_kind(done, "blob_poop").empty());
    EXPECT_EQ(done["state"]["coins"], 5.0 * static_cast<double>(poops.size()));
    auto cleaner = of_kind(done, "poop_blob_cleaner");
    ASSERT_EQ(cleaner.size(), 1u);
    auto machine = of_kind(done, "poop_machine")[0];
    EXPECT_LE(std::hypot(cleaner[0]["x"].get<double>() - machine["x"].get<double>(),
                         cleaner[0]["y"].get<double>() - (machine["y"].get<double>() - 77)),
              5 + 1e-9);
    EXPECT_EQ(cleaner[0]["fields"]["creator"], machine["id"]);

    EXPECT_TRUE(of_kind(restarted, "blob_poop").empty());  // poop is not kept
    for (const char* kind : {"food_bush", "blob_hospital", "poop_machine"})
        EXPECT_EQ(alpha_of(restarted, kind), 1) << kind;
}

}  // namespace
}  // namespace bt
