// The spin wheel: the free-spin countdown and its badge, the spin button's tap
// (which always uses up a waiting free spin), the token spin from the chest, the
// 511-frame turn with its prize at frame 500 paid from the prize table, the
// tick, and a wheel left untapped holding the chest back.
#include <gtest/gtest.h>

#include <cmath>

#include "game/blobs/blob.h"
#include "game/chest/chest.h"
#include "game/holds.h"
#include "game/rewards/rewards.h"
#include "game/shop/shop.h"
#include "test_support.h"

namespace bt {
namespace {

class SpinScene {
public:
    explicit SpinScene(std::uint64_t seed = 7) : h(dir.str(), seed) {
        h.enter_tank();
        test::park_blobs(h);
    }
    void tap(std::string_view kind) { test::tap_kind(h, kind); }
    // The next draw of the world's random generator gives start angle `angle`.
    void rig_start_angle(double angle) {
        test::rig_next_choice(h, {0.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 315.0}, angle);
    }
    Entity* wheel() { return h.world().first("spin"); }
    double stored(std::string_view key) { return test::stored_value(dir, key); }
    bool badge_shows(std::string_view text) {
        Entity* b = h.world().first("spin_count");
        for (const DrawnText& t : test::drawn_texts(h, std::string(text)))
            if (b && t.x == b->x && t.y == b->y - 20) return true;
        return false;
    }

    test::TempDir dir;
    test::GameHarness h;
};

TEST(SpinWheel, ANewGameWaitsWithAFreeSpinWhoseFirstTapOpensTheWheelAndRestartsTheCountdown) {
    SpinScene s;
    EXPECT_EQ(s.stored("spin_available"), 1);
    EXPECT_EQ(s.stored("spin_timer"), 100000);
    EXPECT_TRUE(s.badge_shows("!"));
    EXPECT_EQ(s.h.world().first("spin_count")->tint, 0xFF0000u);

    s.tap("btn_spin");
    EXPECT_TRUE(s.h.world().exists("spin"));
    EXPECT_TRUE(s.h.world().exists("spin_triangle"));
    EXPECT_EQ(s.stored("spin_available"), 0);
    EXPECT_EQ(s.stored("spin_timer"), 99);
    s.h.frames(1);
    EXPECT_TRUE(s.badge_shows("99s"));
    EXPECT_EQ(s.h.world().first("spin_count")->tint, kNoTint);
    // one step every 60 frames
    s.h.frames(61);
    EXPECT_EQ(s.stored("spin_timer"), 98);
}

TEST(SpinWheel, TheWheelAndPointerSitAtTheirScreenPlacesWhereverTheTankIsScrolled) {
    SpinScene s;
    s.h.world().first("camera_move")->x = 2000;
    s.h.frames(1);
    s.tap("btn_spin");
    World& w = s.h.world();
    EXPECT_DOUBLE_EQ(s.wheel()->x - w.view_x(), 540);
    EXPECT_DOUBLE_EQ(s.wheel()->y - w.view_y(), 855);
    EXPECT_EQ(s.wheel()->depth, -998);
    EXPECT_DOUBLE_EQ(w.first("spin_triangle")->x - w.view_x(), 540);
    EXPECT_DOUBLE_EQ(w.first("spin_triangle")->y - w.view_y(), 355);
    EXPECT_EQ(w.first("spin_triangle")->depth, -999);
}

// Every refused tap is told by the red tint and the notice; a free spin that
// was waiting is used up all the same, and sell mode always ends.
TEST(SpinWheel, ARefusedTapTintsTheButtonAndStillUsesUpAWaitingFreeSpin) {
    struct Case {
        const char* name;
        void (*setup)(SpinScene&);
        double timer_after;
    };
    const Case cases[] = {
        {"the shop is open", [](SpinScene& s) { s.tap("btn_shop"); }, 99},
        {"a wheel is on screen", [](SpinScene& s) { create_wheel(s.h.world()); }, 99},
        {"no free spin waits",
         [](SpinScene& s) {
             test::store_field(s.h, &GameState::spin_available, 0);
             test::store_field(s.h, &GameState::spin_timer, 40);
         },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinScene s;
        c.setup(s);
        s.h.state().sell_mode = 1;
        int wheels = s.h.world().count("spin");
        s.tap("btn_spin");
        EXPECT_EQ(s.h.world().count("spin"), wheels);
        EXPECT_EQ(s.h.world().first("btn_spin")->tint, 0xFF0000u);
        EXPECT_TRUE(s.h.world().exists("info_timer"));
        EXPECT_EQ(s.h.state().sell_mode, 0);
        EXPECT_EQ(s.stored("spin_available"), 0);
        EXPECT_EQ(s.stored("spin_timer"), c.timer_after);
        s.h.frames(10);
        EXPECT_EQ(s.h.world().first("btn_spin")->tint, kNoTint);
    }
}

TEST(SpinWheel, TheTurnLasts511FramesRestsAtStartPlus27415AndFadesOutBy540) {
    for (double start : {0.0, 135.0, 315.0}) {
        SCOPED_TRACE(start);
        SpinScene s;
        s.tap("btn_spin");
        s.rig_start_angle(start);
        Entity* wheel = s.wheel();
        s.tap("spin");  // frame 1 of the turn
        EXPECT_EQ(test::field(*wheel, "prize_number"), start);
        s.h.frames(509);
        EXPECT_FALSE(test::field(*wheel, "spin_end"));
        EXPECT_GT(test::field(*wheel, "spin_speed"), 0);
        s.h.frames(1);  // frame 511
        EXPECT_TRUE(test::field(*wheel, "spin_end"));
        EXPECT_EQ(test::field(*wheel, "spin_speed"), 0);
        EXPECT_NEAR(wheel->angle - start, 3 * 360 + kSpinRestTurn, 1e-6);
        double rest = wheel->angle;
        s.h.frames(28);  // frame 539
        EXPECT_TRUE(s.h.world().exists("spin"));
        EXPECT_EQ(wheel->angle, rest);
        s.h.frames(1);  // frame 540
        EXPECT_FALSE(s.h.world().exists("spin"));
        EXPECT_FALSE(s.h.world().exists("spin_triangle"));
    }
}

TEST(SpinWheel, TappingATurningWheelOnlyPressesIt) {
    SpinScene s;
    s.tap("btn_spin");
    s.rig_start_angle(90);
    s.tap("spin");
    s.rig_start_angle(270);
    s.h.frames(20);
    s.tap("spin");
    EXPECT_EQ(test::field(*s.wheel(), "prize_number"), 90);
    EXPECT_DOUBLE_EQ(s.wheel()->xscale, 0.9);
    s.h.frames(10);
    EXPECT_DOUBLE_EQ(s.wheel()->xscale, 1);
}

// Each start angle pays its own row 500 frames after the tap: the item counted at once with
// one flight, or the coins as flights banked on arrival; spin_timer back to 99.
TEST(SpinWheel, EachStartAnglePaysItsRowAtFrame500) {
    for (const SpinPrize& p : kSpinPrizes) {
        SCOPED_TRACE(p.start_angle);
        SpinScene s;
        s.tap("btn_spin");
        test::store_field(s.h, &GameState::spin_timer, 40);
        s.rig_start_angle(p.start_angle);
        s.tap("spin");
        s.h.frames(499);
        EXPECT_EQ(s.stored("spin_timer"), 40 - 8);  // steps go on while the wheel turns
        EXPECT_EQ(test::coins_in_flight(s.h.world()).flights, 0);
        s.h.frames(1);  // 500 frames after the tap
        EXPECT_EQ(s.stored("spin_timer"), 99);
        World& w = s.h.world();
        if (p.coin_flight.empty()) {
            const ItemRow& item = item_row(p.item);
            s.h.game->progress().load();  // the count as stored
            EXPECT_EQ(s.h.state().*item.count, p.items);
            ASSERT_EQ(w.count(item.flight), 1);
            EXPECT_EQ(test::coins_in_flight(w).flights, 0);
            EXPECT_EQ(w.first(item.flight)->depth, -998);  // over the wheel it leaves
        } else {
            test::CoinsInFlight c = test::coins_in_flight(w);
            EXPECT_EQ(c.flights, p.coin_flights);
            EXPECT_EQ(w.count(p.coin_flight), p.coin_flights);
            EXPECT_EQ(c.total, std::stod(std::string(p.label)));
            EXPECT_EQ(s.stored("coins"), 0);  // banked only on arrival
            // each flight banks its own share as it lands, the last one the rest
            for (int f = 0; f < 400 && test::coins_in_flight(w).flights > 0; ++f) {
                s.h.frames(1);
                EXPECT_EQ(s.stored("coins"), c.total - test::coins_in_flight(w).total);
            }
            EXPECT_EQ(s.stored("coins"), c.total);
        }
    }
}

// As the wheel comes to rest a card names the prize, with its picture, and
// stays until the prize has arrived (after the wheel has gone); then it goes.
TEST(SpinWheel, ACardNamesThePrizeFromTheRestUntilThePrizeHasArrived) {
    const struct {
        double start;
        const char* text;
        const char* picture;
        const char* flight;
    } cases[] = {{45, "+500 coins", "coin", "coin_move_100"}, {0, "+1 attack pack", "icon_attack_pack", "move_attack_pack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SpinScene s;
        World& w = s.h.world();
        s.tap("btn_spin");
        s.rig_start_angle(c.start);
        s.tap("spin");
        s.h.frames(505);  // paid, still creeping
        EXPECT_TRUE(test::drawn_texts(s.h, c.text).empty());
        s.h.frames(5);  // frame 511: at rest
        ASSERT_EQ(test::drawn_texts(s.h, c.text).size(), 1u);
        const DrawnText t = test::drawn_texts(s.h, c.text)[0];
        EXPECT_EQ(t.x, 540);
        EXPECT_GT(t.y, 855);  // under the picture, over the wheel's middle
        bool pictured = false;
        for (const auto& d : s.h.plat->canvas.sprites) pictured |= d.sprite == c.picture && d.draw.y < 855 && d.draw.y > 700;
        EXPECT_TRUE(pictured);
        // drawn over the wheel, and the prize leaving it over the card
        auto first_drawn = [&](std::string_view sprite) {
            const auto& sprites = s.h.plat->canvas.sprites;
            for (std::size_t i = 0; i < sprites.size(); ++i)
                if (sprites[i].sprite == sprite) return static_cast<long>(i);
            return -1L;
        };
        long wheel_at = first_drawn("spin"), card_at = first_drawn("prize_card");
        ASSERT_GE(wheel_at, 0);
        EXPECT_GT(card_at, wheel_at);
        long flight_at = -1;
        const auto& sprites = s.h.plat->canvas.sprites;
        for (std::size_t i = static_cast<std::size_t>(card_at) + 2; i < sprites.size(); ++i)
            if (sprites[i].sprite == c.picture) flight_at = static_cast<long>(i);  // the prize's flight
        EXPECT_GT(flight_at, card_at);
        int frames = 0;
        while (w.exists(c.flight) && frames < 600) {
            s.h.frames(1);
            ++frames;
            if (w.exists(c.flight)) {
                EXPECT_EQ(test::drawn_texts(s.h, c.text).size(), 1u) << frames;
            }
        }
        EXPECT_FALSE(w.exists("spin"));  // the wheel went long before its prize arrived
        EXPECT_FALSE(w.exists(c.flight));
        s.h.frames(100);
        EXPECT_FALSE(w.exists("prize_card"));
        EXPECT_TRUE(test::drawn_texts(s.h, c.text).empty());
    }
}

TEST(SpinWheel, ATokenSpinSpendsOneTokenShutsTheChestAndLeavesAWaitingFreeSpinAlone) {
    SpinScene s;
    test::store_field(s.h, &GameState::spin_tokens, 1);
    s.tap("btn_chest");
    s.tap("inv_spin");
    EXPECT_TRUE(s.h.world().exists("spin"));
    EXPECT_FALSE(chest_open(s.h.world()));
    EXPECT_EQ(s.stored("spin_tokens"), 0);
    EXPECT_EQ(s.stored("spin_available"), 1);
    s.rig_start_angle(0);
    s.tap("spin");
    s.h.frames(500);
    // the prize restarts the number but the free spin still waits: red, showing 99
    EXPECT_EQ(s.stored("spin_timer"), 99);
    EXPECT_EQ(s.stored("spin_available"), 1);
    s.h.frames(1);
    EXPECT_TRUE(s.badge_shows("99s"));
    EXPECT_EQ(s.h.world().first("spin_count")->tint, 0xFF0000u);
    s.h.frames(60);
    // using the free spin now does not restart the countdown, which is below 99
    s.h.frames(40);
    ASSERT_FALSE(s.h.world().exists("spin"));
    double before = s.stored("spin_timer");
    s.tap("btn_spin");
    EXPECT_TRUE(s.h.world().exists("spin"));
    EXPECT_EQ(s.stored("spin_available"), 0);
    EXPECT_EQ(s.stored("spin_timer"), before);
}

TEST(SpinWheel, ATokenTapIsIgnoredWithNoTokenOrWithAWheelOnScreen) {
    SpinScene s;
    s.tap("btn_chest");
    s.tap("inv_spin");
    EXPECT_FALSE(s.h.world().exists("spin"));
    EXPECT_TRUE(chest_open(s.h.world()));

    test::store_field(s.h, &GameState::spin_tokens, 3);
    create_wheel(s.h.world());
    open_wheel_with_token(s.h.world());
    s.h.frames(1);
    EXPECT_EQ(s.h.world().count("spin"), 1);
    EXPECT_EQ(s.stored("spin_tokens"), 3);
}

TEST(SpinWheel, AWheelNeverTappedStaysKeepsTheChestShutAndSaysWhatToDo) {
    SpinScene s;
    s.tap("btn_spin");
    s.h.frames(3000);
    EXPECT_TRUE(s.h.world().exists("spin"));
    s.tap("btn_chest");
    EXPECT_FALSE(chest_open(s.h.world()));
    EXPECT_FALSE(s.h.world().exists("inv_slot"));
    // it tells what to do, inside its window, until it turns
    auto hint = test::drawn_texts(s.h, "Tap the wheel to spin it!");
    ASSERT_EQ(hint.size(), 1u);
    Rect frame;
    ASSERT_TRUE(s.wheel()->window_area(frame));
    EXPECT_TRUE(frame.contains(hint[0].x + s.h.world().view_x(), hint[0].y + s.h.world().view_y()));
    s.tap("spin");
    EXPECT_TRUE(test::drawn_texts(s.h, "Tap the wheel to spin it!").empty());
}

// The sector under the pointer changes about 28 times in a turn; the tick
// plays on a change, never twice within 5 frames.
TEST(SpinWheel, TheTurningWheelTicksAsSectorEdgesPassTheGapBeingAtLeastFiveFrames) {
    SpinScene s;
    s.tap("btn_spin");
    s.tap("spin");
    std::vector<std::uint64_t> ticks;
    for (int f = 0; f < 540; ++f) {
        s.h.plat->audio.sounds.clear();
        s.h.frames(1);
        for (const std::string& snd : s.h.plat->audio.sounds)
            if (snd == "item_drop") ticks.push_back(s.h.world().frame());
    }
    EXPECT_GE(ticks.size(), 20u);
    EXPECT_LE(ticks.size(), 31u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 5u);
}

TEST(SpinWheel, AbsurdStoredCountdownsNeverStopTheButtonOrTheBadge) {
    for (double v : {-1e15, 1e15, 0.5, 100.5}) {
        SCOPED_TRACE(v);
        SpinScene s;
        test::store_field(s.h, &GameState::spin_available, 0);
        test::store_field(s.h, &GameState::spin_timer, v);
        s.h.frames(2);
        s.tap("btn_spin");
        s.h.frames(2);
        EXPECT_TRUE(s.h.world().exists("spin_count"));
    }
}

}  // namespace
}  // namespace bt
