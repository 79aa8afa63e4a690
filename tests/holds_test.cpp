// What holds back what: every action against every mode or panel that can
// refuse it, one at a time, from a game in which nothing holds anything back.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/chest/chest.h"
#include "game/holds.h"
#include "game/shop/shop.h"
#include "test_support.h"

namespace bt {
namespace {

// The assertion needs a function returning void, and on failure it leaves only this helper. The
// failure is recorded, but the caller's case still goes on to its checks.
void make(test::GameHarness& h, const char* kind) {
    ASSERT_NE(h.world().create(kind, 0, 0), nullptr);
}

// Each row is checked in both directions: a listed action must be refused and an unlisted one
// allowed, so a hold that grows too wide fails here just as one that is lost does.
TEST(Holds, EachActionIsRefusedExactlyByItsRowOfTheTable) {
    using Check = bool (*)(const World&);
    // The texts are keys as well as labels: a row's `refuses` must spell them exactly, or the
    // action counts as allowed.
    const std::pair<const char*, Check> actions[] = {
        {"open the chest", may_open_chest},
        {"open the shop", may_open_shop},
        {"switch sell mode on", may_start_sell_mode},
        {"start breeding", may_start_breeding},
        {"start a wave", may_start_wave},
        {"open the wheel with the free spin", may_open_wheel_with_free_spin},
        {"open the wheel with a token", may_open_wheel_with_token},
        {"offer the rewarded video", may_offer_video},
        {"offer a blob to a tank of one", may_offer_rescue_to_one},
    };
    struct Case {
        const char* hold;
        // Changes one thing in the prepared game; it runs after the baseline is set, so its value
        // wins.
        std::function<void(test::GameHarness&)> make_it_so;
        std::set<std::string> refuses;
    };
    const Case cases[] = {
        {"nothing", [](test::GameHarness&) {}, {}},
        {"the shop is open",
         [](test::GameHarness& h) {
             // Opened through the button's own tap, then confirmed, so the row can't pass or fail
             // on a shop that stayed shut.
             auto* shop = h.world().first_as<ShopButton>("btn_shop");
             ASSERT_NE(shop, nullptr);
             shop->on_tap();
             ASSERT_TRUE(shop->shop_mode);
         },
         {"open the chest", "start breeding", "open the wheel with the free spin", "offer the rewarded video"}},
        {"the chest is open", [](test::GameHarness& h) { set_chest_open(h.world(), true); },
         {"open the shop", "offer the rewarded video"}},
        {"a spin wheel exists", [](test::GameHarness& h) { make(h, "spin"); },
         {"open the chest", "switch sell mode on", "open the wheel with the free spin", "open the wheel with a token",
          "offer the rewarded video", "offer a blob to a tank of one"}},
        {"a rescue offer exists", [](test::GameHarness& h) { make(h, "info_pop_too_low"); },
         {"offer a blob to a tank of one"}},
        {"a fight runs", [](test::GameHarness& h) { h.state().fight_mode = true; },
         {"start a wave", "offer the rewarded video"}},
        {"breeding is on", [](test::GameHarness& h) { h.state().breed_mode = 2; },
         {"switch sell mode on", "start a wave", "offer the rewarded video"}},
        {"two blobs", [](test::GameHarness& h) { h.state().pop = 2; }, {"switch sell mode on", "start a wave"}},
        {"breeding is cooling down", [](test::GameHarness& h) { h.state().breed_available = 0; },
         {"start breeding"}},
        {"the fight is cooling down", [](test::GameHarness& h) { h.state().fight_available = 0; },
         {"start a wave"}},
        {"no free spin waits", [](test::GameHarness& h) { h.state().spin_available = 0; },
         {"open the wheel with the free spin"}},
        {"no token is held", [](test::GameHarness& h) { h.state().spin_tokens = 0.5; },
         {"open the wheel with a token"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        // A new directory and game for each row keep one hold from leaking into the next. The
        // harness is declared second, so it is destroyed before its directory.
        test::TempDir dir;
        test::GameHarness h(dir.str());
        h.enter_tank();
        GameState& s = h.state();
        // The baseline under which the "nothing" row expects all the actions to be allowed. Rows
        // then undercut one value: 2 blobs instead of 3, or half a token instead of 1.
        s.pop = 3;
        s.breed_available = 1;
        s.fight_available = 1;
        s.spin_available = 1;
        s.spin_tokens = 1;
        c.make_it_so(h);
        // No frame runs between the change and these checks, so they see the state just as it was
        // set. With the chest open, `may_open_shop` must give false, while `may_open_chest` must
        // still give true.
        for (const auto& [action, may] : actions)
            EXPECT_EQ(may(h.world()), !c.refuses.count(action)) << action;
    }
}

}  // namespace
}  // namespace bt
