// A phone's short vibrations: one on a mined rock, one on a purchase, one on a
// prize of the wheel, each only while the player's switch in the message
// board room is on, and the switch kept in settings.json.
#include <gtest/gtest.h>

#include "test_support.h"

namespace bt {
namespace {

using Pulses = std::vector<Haptic>;

class HapticsScene {
public:
    HapticsScene() : h(dir.str()) {
        h.enter_tank();
        test::park_blobs(h);
        if (Entity* director = h.world().first("ads_and_content_manager")) director->remove();  // no rocks of its own
        h.frames(1);
    }
    const Pulses& pulses() { return h.plat->haptics.pulses; }

    void mine_a_rock() {
        test::store_field(h, "pickaxe", 6);  // two counted taps break it
        Entity* rock = h.world().create("rock_coins", 800, 1700, -350);
        test::tap_entity(h, *rock);
        h.frames(30);
        test::tap_entity(h, *rock);
        h.frames(12);
        ASSERT_EQ(h.world().count("rock_coins"), 0);
    }
    void buy_a_pack() {
        test::store_field(h, "coins", 1000);
        double packs = test::stored_value(dir, "health_packs");
        test::tap_kind(h, "btn_shop");
        test::tap_kind(h, "shop_health_pack");
        test::tap_kind(h, "shop_health_pack");
        test::tap_kind(h, "btn_shop");
        ASSERT_EQ(test::stored_value(dir, "health_packs"), packs + 1);
    }
    void spin_the_wheel() {
        test::tap_kind(h, "btn_spin");  // a new game waits with a free spin
        test::tap_kind(h, "spin");
        h.frames(520);
    }

    test::TempDir dir;
    test::GameHarness h;
};

TEST(Haptics, AMinedRockAPurchaseAndAPrizeEachPulseOnce) {
    HapticsScene s;
    s.h.frames(100);
    EXPECT_EQ(s.pulses(), Pulses{});  // nothing in plain play
    s.mine_a_rock();
    EXPECT_EQ(s.pulses(), Pulses{Haptic::rock_mined});
    s.buy_a_pack();
    EXPECT_EQ(s.pulses(), (Pulses{Haptic::rock_mined, Haptic::purchase}));
    s.spin_the_wheel();
    EXPECT_EQ(s.pulses(), (Pulses{Haptic::rock_mined, Haptic::purchase, Haptic::prize}));
}

TEST(Haptics, TheMessageBoardsSwitchStopsThemAndOutlivesARestart) {
    HapticsScene s;
    test::enter_room3(s.h);
    Entity* button = s.h.world().first("btn_haptics");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(test::field(*button, "on"), 1);
    test::tap_entity(s.h, *button);
    s.h.frames(1);
    EXPECT_EQ(test::field(*button, "on"), 0);
    EXPECT_EQ(button->frame, 1);  // drawn struck through
    EXPECT_EQ(nlohmann::json::parse(s.dir.read("settings.json")),
              (nlohmann::json{{"sound", true}, {"music", true}, {"haptics", false}}));
    test::tap_kind(s.h, "message_room_back");
    s.h.frames(1);
    s.mine_a_rock();
    s.buy_a_pack();
    EXPECT_EQ(s.pulses(), Pulses{});
    EXPECT_FALSE(s.h.plat->audio.sound_muted);  // the sound's switch is another

    s.h.boot();
    s.h.enter_tank();
    EXPECT_FALSE(s.h.game->settings().on(Switch::haptics));
    s.h.game->settings().set(Switch::haptics, true);
    test::park_blobs(s.h);
    s.buy_a_pack();
    EXPECT_EQ(s.pulses(), Pulses{Haptic::purchase});
}

}  // namespace
}  // namespace bt
