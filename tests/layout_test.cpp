// The rooms' layouts against the kinds and sprites that exist: a misspelt kind
// or sprite name would otherwise just be missing from the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/items.h"
#include "game/kinds.h"
#include "game/rooms.h"
#include "test_support.h"

namespace bt {
namespace {

TEST(Layout, EveryPlacedKindIsBuilt) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    for (std::string_view room : {kRoomInit, kRoomTank, kRoom3}) {
        const Room* r = h.world().find_room(room);
        ASSERT_NE(r, nullptr) << room;
        for (const Placement& p : r->layout) EXPECT_TRUE(test::built(h.world(), p.kind)) << room << ": " << p.kind;
    }
    for (const Placement& p : tank_rows_to_come())
        EXPECT_FALSE(test::built(h.world(), p.kind)) << p.kind << " is built now: move its row into the tank's layout";
    for (std::string_view k : kinds_still_to_build()) {
        const KindInfo* info = h.world().kind_info(k);
        ASSERT_NE(info, nullptr) << k;
        EXPECT_FALSE(info->built()) << k;
    }
}

// The item table names pictures the manifest has and flights the game knows.
TEST(Layout, EveryItemHasItsPictureAndAKnownFlight) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    for (const ItemRow& item : kItems) {
        SCOPED_TRACE(item.icon);
        EXPECT_NE(h.world().sprites().find(item.icon), nullptr);
        EXPECT_NE(h.world().kind_info(item.flight), nullptr) << item.flight;
    }
}

// A misspelt kind is no kind: it is reported once, in the log and in the
// world's faults, wherever it is named; a declared kind is quiet.
TEST(Layout, AKindNameThatIsNoKindIsReportedOnce) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    ASSERT_FALSE(kinds_still_to_build().empty());
    std::string_view declared = kinds_still_to_build().front();
    EXPECT_EQ(w.create(declared, 0, 0), nullptr);
    EXPECT_FALSE(w.exists(declared));
    EXPECT_TRUE(w.faults().empty());

    EXPECT_EQ(w.create("blob_bleu", 0, 0), nullptr);
    EXPECT_FALSE(w.exists("blob_bleu"));
    EXPECT_EQ(w.count("rock_coinz"), 0);
    ASSERT_EQ(w.faults().size(), 2u);
    EXPECT_EQ(w.faults()[0], "no kind named 'blob_bleu'");
    EXPECT_EQ(w.faults()[1], "no kind named 'rock_coinz'");
    EXPECT_EQ(std::count(h.plat->log.warnings.begin(), h.plat->log.warnings.end(), "no kind named 'blob_bleu'"), 1);

    // a room whose layout names no kind
    w.add_room({.name = "typo_room", .layout = {{.kind = "gui"}, {.kind = "giu"}}});
    w.goto_room("typo_room");
    h.frames(1);
    EXPECT_EQ(w.faults().back(), "no kind named 'giu'");
    EXPECT_EQ(w.count("gui"), 1);
    h.faults_expected = true;
}

TEST(Layout, EveryKindAsksOnlyForSpritesTheManifestHas) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    h.enter_tank();
    World& w = h.world();
    // a little of everything: rocks, coins, gems and bought items in flight,
    // poop, food, notices, upgrade bursts, every shop page, the chest open and a
    // pack's upgrade started, the facilities owned, Room3 and back
    for (const char* k : {"rock_coins", "rock_ruby", "rock_emerald", "rock_gem", "coin_move_5", "coin_move_250",
                          "ruby", "emerald", "gem", "blob_poop", "food", "info_timer", "sell_mode_pop_problem",
                          "blob_orange", "blob_ring", "breed_icon", "move_attack_pack", "move_heart_pack",
                          "move_def_pack", "move_food_pack", "move_medicine", "move_present", "move_spin_token",
                          "move_bullet", "upgrade_attack_animation", "upgrade_health_animation",
                          "upgrade_defence_animation", "upgrade_defence_info_box", "upgrade_complete"})
        ASSERT_NE(w.create(k, 800, 1250, -300), nullptr) << k;
    for (auto field : {&GameState::food_bush, &GameState::hospital, &GameState::poop_cleaner, &GameState::turret,
                       &GameState::attack_packs})
        test::store_field(h, field, 1);
    w.first("btn_shop")->on_tap();
    for (int page = 2; page <= 4; ++page) {
        h.frames(1);
        w.first("arrow_right")->on_tap();
    }
    h.frames(1);
    w.first("btn_shop")->on_tap();
    w.first("btn_chest")->on_tap();
    w.first("inv_attack_pack")->on_tap();
    w.first("btn_chest")->on_tap();
    w.for_each_as<Entity>("rock_coins", [](Entity& r) { r.on_tap(); });
    h.frames(400);
    w.first("info_message")->on_tap();
    h.frames(2);
    EXPECT_TRUE(h.plat->log.warnings.empty()) << h.plat->log.warnings.front();
}

}  // namespace
}  // namespace bt
