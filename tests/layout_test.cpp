// The rooms' layouts against the kinds and sprites that exist: a misspelt kind
// or sprite name would otherwise just be missing from the screen.
#include <gtest/gtest.h>

#include <set>

#include "test_support.h"

namespace bt {
namespace {

// Placed in the tank ahead of the work that builds them.
const std::set<std::string> kNotBuiltYet = {"btn_fight", "btn_spin", "btn_shop", "btn_challenge",
                                            "btn_ad",    "btn_ad2",  "btn_ad3"};

TEST(Layout, EveryPlacedKindIsBuiltOrStillToCome) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    for (std::string_view room : {kRoomInit, kRoomTank, kRoom3}) {
        const Room* r = h.world().find_room(room);
        ASSERT_NE(r, nullptr) << room;
        for (const Placement& p : r->layout)
            EXPECT_TRUE(h.world().kind_info(p.kind) || kNotBuiltYet.count(p.kind)) << room << ": " << p.kind;
    }
    for (const std::string& k : kNotBuiltYet) EXPECT_FALSE(h.world().kind_info(k)) << k << " is built now";
}

TEST(Layout, EveryKindAsksOnlyForSpritesTheManifestHas) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    // a little of everything: rocks, coins and gems in flight, poop, food,
    // notices, the chest open, the facilities owned, Room3 and back
    for (const char* k : {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem", "coin_move_5", "coin_move_250",
                          "ruby", "emerald", "gem", "blob_poop", "food", "info_timer", "sell_mode_pop_problem",
                          "blob_orange", "blob_ring", "breed_icon"})
        ASSERT_NE(w.create(k, 800, 1250, -300), nullptr) << k;
    for (auto field : {&GameState::food_bush, &GameState::hospital, &GameState::poop_cleaner})
        test::store_field(h, field, 1);
    w.first("btn_chest")->on_tap();
    w.for_each_as<Entity>("rock_coins", [](Entity& r) { r.on_tap(); });
    h.frames(400);
    w.first("info_message")->on_tap();
    h.frames(2);
    EXPECT_TRUE(h.plat->log.warnings.empty()) << h.plat->log.warnings.front();
}

}  // namespace
}  // namespace bt
