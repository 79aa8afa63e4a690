// The player's sound and music switches: the two buttons of the message board
// room, M's switch for both, the file that keeps them across a restart, and
// settings files that cannot be used, which must never cost a game.
#include <gtest/gtest.h>

#include "test_support.h"

namespace bt {
namespace {

// Runs whole games on a scratch directory and checks the mute flags of the headless audio, the
// switch entities' fields and the bytes of settings.json against each other. The directory
// outlives the harness, so booting again, or building a second harness on it, stands for a restart
// that reads what the previous run wrote. The first test goes through the buttons, the second
// calls the settings object directly, and the third plants files before the game starts and also
// compares the progress files before and after.
TEST(Settings, EachSwitchMutesItsOwnPartAndTheChoiceOutlivesARestart) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    EXPECT_FALSE(dir.has("settings.json"));  // nothing to keep until a choice is made
    EXPECT_FALSE(h.plat->audio.sound_muted);
    EXPECT_FALSE(h.plat->audio.music_muted);
    test::enter_room3(h);
    Entity* music = h.world().first("btn_music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(test::field(*music, "on"), 1);

    test::tap_entity(h, *music);
    h.frames(1);
    EXPECT_TRUE(h.plat->audio.music_muted);
    EXPECT_FALSE(h.plat->audio.sound_muted);  // the other part is untouched
    EXPECT_EQ(test::field(*music, "on"), 0);
    EXPECT_EQ(music->frame, 1);  // drawn struck through
    EXPECT_EQ(test::field(*h.world().first("btn_sound"), "on"), 1);
    // One tap writes the whole set, with the untouched switches at their current values, so a
    // missing or extra key fails here too.
    EXPECT_EQ(nlohmann::json::parse(dir.read("settings.json")),
              (nlohmann::json{{"sound", true}, {"music", false}, {"haptics", true}}));

    test::tap_entity(h, *h.world().first("btn_sound"));
    h.frames(1);
    EXPECT_TRUE(h.plat->audio.sound_muted);

    h.boot();  // muted from the very start, before the music begins
    EXPECT_TRUE(h.plat->audio.sound_muted);
    EXPECT_TRUE(h.plat->audio.music_muted);
    // Muting silences the track but does not keep it from being started, which is why unmuting
    // further down needs no new start.
    EXPECT_EQ(h.plat->audio.music, std::vector<std::string>{"music"});
    // The room is entered and its buttons are looked up afresh, since the entities found before
    // the boot belonged to the earlier game.
    test::enter_room3(h);
    EXPECT_EQ(test::field(*h.world().first("btn_sound"), "on"), 0);
    test::tap_entity(h, *h.world().first("btn_music"));
    h.frames(1);
    EXPECT_FALSE(h.plat->audio.music_muted);
    EXPECT_TRUE(h.plat->audio.sound_muted);
}

TEST(Settings, TheKeyMutesEverythingWhileAnythingIsHeardAndElseUnmutesIt) {
    test::TempDir dir;
    test::GameHarness h(dir.str());
    Settings& s = h.game->settings();
    struct Case {
        bool sound, music;
        bool after;  // both parts, once the key is pressed
    };
    // One audible part is enough to count as heard: sound on and music off ends with both off.
    // Only the row with both off ends with both on.
    const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& c : cases) {
        // Both parts are set for each row because the toggle before left them equal.
        s.set(AudioPart::sound, c.sound);
        s.set(AudioPart::music, c.music);
        s.toggle_all();
        EXPECT_EQ(s.on(AudioPart::sound), c.after) << c.sound << c.music;
        EXPECT_EQ(s.on(AudioPart::music), c.after) << c.sound << c.music;
        EXPECT_EQ(h.plat->audio.sound_muted, !c.after);
        EXPECT_EQ(h.plat->audio.music_muted, !c.after);
    }
}

TEST(Settings, AFileThatCannotBeUsedCostsNeitherTheGameNorTheOtherSettings) {
    struct Case {
        const char* name;
        std::string bytes;
        bool sound, music;
        bool warned;
    };
    // The columns after the bytes are the sound and music expected, then whether a warning is due.
    // A bad value costs only its own key: with sound 0 and music false, sound stays on, music is
    // still off, and one warning is logged. The oversized file is well-formed JSON, yet its sound
    // false is not taken.
    const Case cases[] = {
        {"as written", R"({"sound": false, "music": true})", false, true, false},
        {"one key", R"({"music": false})", true, false, false},
        {"unknown keys", R"({"music": false, "volume": 7})", true, false, false},
        {"a number for a switch", R"({"sound": 0, "music": false})", true, false, true},
        {"a string for a switch", R"({"sound": "off"})", true, true, true},
        {"not JSON", "sound=0\nmusic=0\n", true, true, true},
        {"an array", R"([false, false])", true, true, true},
        {"empty", "", true, true, true},
        {"torn", R"({"sound": fal)", true, true, true},
        {"zero bytes", std::string(64, '\0'), true, true, true},
        {"far too large", R"({"sound": false, "pad": ")" + std::string(1 << 20, 'x') + "\"}", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        {
            // The inner scope ends the first game before its files are read and the second one
            // starts on the same directory.
            test::GameHarness first(dir.str());
            first.enter_tank();
            test::store_field(first, "coins", 1234);
            first.frames(40);
        }
        // Taken before the bad settings file is planted, so the comparisons below show whether
        // loading it altered either file.
        const std::string progress = dir.read("morvel.sav"), roster = dir.read("morvel2.save");
        dir.write("settings.json", c.bytes);

        test::GameHarness h(dir.str());
        EXPECT_EQ(h.game->settings().on(AudioPart::sound), c.sound);
        EXPECT_EQ(h.game->settings().on(AudioPart::music), c.music);
        EXPECT_EQ(h.plat->audio.sound_muted, !c.sound);
        EXPECT_EQ(h.plat->audio.music_muted, !c.music);
        std::size_t warnings = 0;
        // Each warning naming the file adds one, so a bad file must be reported exactly once, not
        // once per key or per read.
        for (const auto& w : h.plat->log.warnings) warnings += w.find("settings.json") != std::string::npos;
        EXPECT_EQ(warnings, c.warned ? 1u : 0u);
        h.enter_tank();
        EXPECT_EQ(h.state().coins, 1234);
        EXPECT_EQ(dir.read("morvel.sav"), progress);
        EXPECT_EQ(dir.read("morvel2.save"), roster);
        EXPECT_EQ(dir.read("settings.json"), c.bytes);  // left as it was until a choice is made
    }
}

}  // namespace
}  // namespace bt
