// The sounds of the moments that matter: a button press that acts, a
// purchase, a reward paid, a birth, a wave's start, a boss, a wave cleared,
// the switches; and the silence of a refusal. All follow the sound switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "game/sounds.h"
#include "test_support.h"

namespace bt {
namespace {

using Sounds = std::vector<std::string>;

// The sounds the game asked for while `act` ran.
Sounds sounds_of(test::GameHarness& h, const std::function<void()>& act) {
    // Forgets what set-up and earlier steps asked for, so the list returned holds just the
    // requests made while `act` ran, in order. The list of sounds heard is left alone.
    h.plat->audio.sounds.clear();
    act();
    return h.plat->audio.sounds;
}

// One row of the table. A row without `before` presses the button in a fresh tank, and one without
// `sounds` expects an empty list, which is how a refusal is written.
struct PressCase {
    const char* what;
    std::function<void(test::FightTank&)> before;
    const char* kind;  // tapped once
    Sounds sounds;
};

// Set-up taps belong in `before`, which runs ahead of the recording, so their own sounds do not
// count. Neighbouring rows often press the same button with one condition changed, to pair the act
// with its refusal.
const PressCase kPresses[] = {
    {.what = "sell mode switched on with four blobs",
     .before = [](test::FightTank& t) { t.blobs_up_to(4); },
     .kind = "btn_sell",
     .sounds = {"tap"}},
    {.what = "sell mode refused with two blobs", .kind = "btn_sell"},
    {.what = "breeding started",
     .before = [](test::FightTank& t) { t.set("breed_available", 1); },
     .kind = "btn_breed",
     .sounds = {"tap"}},
    {.what = "breeding refused in its cooldown",
     .before =
         [](test::FightTank& t) {
             t.set("breed_available", 0);
             t.set("breed_timer", 20);
         },
     .kind = "btn_breed"},
    {.what = "the shop opened", .kind = "btn_shop", .sounds = {"tap"}},
    {.what = "the shop refused while the chest is open",
     .before = [](test::FightTank& t) { test::tap_kind(t.h, "btn_chest"); },
     .kind = "btn_shop"},
    {.what = "the chest opened", .kind = "btn_chest", .sounds = {"tap"}},
    {.what = "the chest refused while the shop is open",
     .before = [](test::FightTank& t) { test::tap_kind(t.h, "btn_shop"); },
     .kind = "btn_chest"},
    {.what = "the shop turned to its next page",
     .before = [](test::FightTank& t) { test::tap_kind(t.h, "btn_shop"); },
     .kind = "arrow_right",
     .sounds = {"tap"}},
    {.what = "the shop refused a page before its first",
     .before = [](test::FightTank& t) { test::tap_kind(t.h, "btn_shop"); },
     .kind = "arrow_left"},
    {.what = "an offer chosen with coins enough",
     .before =
         [](test::FightTank& t) {
             // The shop is open but no offer is chosen yet, so the recorded tap is the first on
             // the food: it chooses and sounds "tap".
             t.set("coins", 1000);
             test::tap_kind(t.h, "btn_shop");
         },
     .kind = "shop_food",
     .sounds = {"tap"}},
    {.what = "an offer refused for too few coins",
     .before =
         [](test::FightTank& t) {
             t.set("coins", 0);
             test::tap_kind(t.h, "btn_shop");
             // The offer has already been tapped once here, so the recorded tap is a second try
             // with 0 coins and must be silent too.
             test::tap_kind(t.h, "shop_food");
         },
     .kind = "shop_food"},
    {.what = "a purchase",
     .before =
         [](test::FightTank& t) {
             t.set("coins", 1000);
             test::tap_kind(t.h, "btn_shop");
             // This tap chooses the offer. The recorded one is the second, which buys, and it must
             // give "purchase" alone, with no "tap" beside it.
             test::tap_kind(t.h, "shop_food");
         },
     .kind = "shop_food",
     .sounds = {"purchase"}},
    {.what = "the wheel opened with the free spin",
     .before = [](test::FightTank& t) { t.set("spin_available", 1); },
     .kind = "btn_spin",
     .sounds = {"tap"}},
    {.what = "the wheel refused without a free spin",
     .before = [](test::FightTank& t) { t.set("spin_available", 0); },
     .kind = "btn_spin"},
    {.what = "a wave refused with two blobs",
     .before = [](test::FightTank& t) { t.set("fight_available", 1); },
     .kind = "btn_fight"},
    {.what = "a wave started",
     .before =
         [](test::FightTank& t) {
             // One blob more than in the refused row above, which is enough for the wave to start.
             t.blobs_up_to(3);
             t.set("fight_available", 1);
         },
     .kind = "btn_fight",
     .sounds = {"wave_start"}},
    {.what = "a boss wave started",
     .before =
         [](test::FightTank& t) {
             t.blobs_up_to(3);
             t.set("fight_available", 1);
             // The only difference from the row before: at this difficulty the start must sound
             // "boss" in place of "wave_start", not both.
             t.set("fight_difficulty", 4);
         },
     .kind = "btn_fight",
     .sounds = {"boss"}},
    {.what = "a fight ended by the player",
     .before =
         [](test::FightTank& t) {
             t.set("fight_available", 1);
             // The fight is already running when the recorded tap comes, so the same button ends
             // it and gives a plain "tap".
             t.start_wave(1);
         },
     .kind = "btn_fight",
     .sounds = {"tap"}},
    {.what = "the message board", .kind = "info_message", .sounds = {"tap"}},
    {.what = "the challenge panel", .kind = "btn_challenge", .sounds = {"tap"}},
    {.what = "the ad panel", .kind = "btn_ad", .sounds = {"tap"}},
};

TEST(SoundMoments, AButtonThatActsTapsAndARefusalIsSilent) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.what);
        test::FightTank t;
        // Calling an empty std::function throws, so rows without a set-up must skip it.
        if (c.before) c.before(t);
        // Lets the set-up take effect for a frame before the press; sounds from this frame are
        // dropped when the recording starts.
        t.h.frames(1);
        // Whole lists are compared, so an extra or doubled sound fails as surely as a missing one.
        EXPECT_EQ(sounds_of(t.h, [&] { test::tap_kind(t.h, c.kind); }), c.sounds);
    }
}

TEST(SoundMoments, TheVideosCoinsABirthAndAClearedWaveEachHaveTheirSound) {
    {
        SCOPED_TRACE("the rewarded video watched to its end");
        test::FightTank t;
        test::tap_kind(t.h, "btn_ad");
        test::tap_kind(t.h, "btn_ad_watch");
        // The reward is answered before recording starts, and its sound is expected in the frame
        // that follows.
        t.h.plat->ads.answer({AdEventType::reward});
        EXPECT_EQ(sounds_of(t.h, [&] { t.h.frames(1); }), Sounds{"reward"});
    }
    {
        SCOPED_TRACE("a blob born in the machine");
        test::FightTank t;
        Blob* b = test::still_blob(t.h, 1500, 600);
        b->chosen_for_breeding = b->stuck = b->breeding_now = true;
        // Close enough to the end that a single frame brings the birth.
        b->breed_timer = 99.75;
        t.s().breed_mode = 3;
        EXPECT_EQ(sounds_of(t.h, [&] { t.h.frames(1); }), Sounds{"birth"});
    }
    {
        SCOPED_TRACE("the last enemy of a wave defeated");
        test::FightTank t;
        t.set("fight_available", 1);
        t.start_wave(2);
        auto enemies = t.enemies();
        // Stops here on a wrong count, since both entries are indexed below.
        ASSERT_EQ(enemies.size(), 2u);
        enemies[0]->hp = 0;
        EXPECT_EQ(sounds_of(t.h, [&] { t.h.frames(1); }), Sounds{});  // one is left
        enemies[1]->hp = 0;
        Sounds s = sounds_of(t.h, [&] { t.h.frames(1); });
        // Counts one name instead of comparing the list, so other sounds may share this frame, but
        // the clearing must sound exactly once.
        EXPECT_EQ(std::count(s.begin(), s.end(), "wave_cleared"), 1) << ::testing::PrintToString(s);
    }
}

// The switches of the message board's room: each flip clicks, heard only
// while the effects are on, and every effect follows the sound switch.
TEST(SoundMoments, TheSwitchesClickAndEveryEffectFollowsTheSoundSwitch) {
    test::FightTank t;
    test::GameHarness& h = t.h;
    // `sounds` records every request, `heard` just those made while the effects were on; the
    // checks below rest on that difference.
    auto& audio = h.plat->audio;
    test::tap_kind(h, "info_message");
    h.frames(1);
    ASSERT_EQ(h.world().room(), kRoom3);

    audio.heard.clear();
    test::tap_kind(h, "btn_music");
    EXPECT_TRUE(audio.music_muted);
    EXPECT_EQ(audio.heard, Sounds{"toggle"});
    // Puts the music back on. This click is heard as well, so `heard` is cleared before the next
    // switch is tried.
    test::tap_kind(h, "btn_music");
    EXPECT_FALSE(audio.music_muted);

    audio.heard.clear();
    test::tap_kind(h, "btn_sound");  // off: its own click is not heard
    EXPECT_TRUE(audio.sound_muted);
    EXPECT_EQ(audio.heard, Sounds{});
    // The click was still asked for: muting holds back the hearing, not the request.
    EXPECT_EQ(audio.sounds.back(), "toggle");

    test::tap_kind(h, "message_room_back");
    h.frames(1);
    ASSERT_EQ(h.world().room(), kRoomTank);
    t.set("coins", 1000);
    test::tap_kind(h, "btn_shop");
    test::tap_kind(h, "shop_food");
    // The first tap chose the offer and this one buys it.
    test::tap_kind(h, "shop_food");  // bought, its flight lands in the chest
    h.frames(120);
    // Nothing has been heard since the clearing before the switch went off, through the room
    // change, the shop and the purchase.
    EXPECT_EQ(audio.heard, Sounds{});
    // Shows that the silence above is not for want of a request.
    EXPECT_NE(std::find(audio.sounds.begin(), audio.sounds.end(), "purchase"), audio.sounds.end());

    test::tap_kind(h, "info_message");
    h.frames(1);
    test::tap_kind(h, "btn_sound");  // on again: this click is heard
    EXPECT_FALSE(audio.sound_muted);
    // `heard` was not cleared in between, so this single entry also covers the tap on the message
    // board just before.
    EXPECT_EQ(audio.heard, Sounds{"toggle"});
}

}  // namespace
}  // namespace bt
