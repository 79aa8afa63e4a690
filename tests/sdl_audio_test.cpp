// Sound on SDL2_mixer: with a device (SDL's dummy one) and without any.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "test_support.h"

namespace bt {
namespace {

const std::string kSounds = std::string(BT_ASSET_DIR) + "/sounds";

class DriverHint {
public:
    explicit DriverHint(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
    ~DriverHint() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST(SdlAudio, WithoutASoundDeviceEverythingIsQuietlyANoOp) {
    DriverHint hint("no_such_driver");
    headless::MemoryLog log;
    sdl::SdlAudio audio(kSounds, &log);
    EXPECT_FALSE(audio.enabled());
    audio.play_music("music", 0, true);
    audio.play_sound("coin");
    audio.play_sound("no_such_sound");
    EXPECT_EQ(audio.current_track(), "");
    EXPECT_TRUE(log.warnings.empty());
}

// ALSA with no device to offer (here: a configuration that names none) has
// its own say on standard error unless it is kept quiet.
TEST(SdlAudio, AnAlsaWithoutADevicePrintsNothingOfItsOwn) {
    DriverHint hint("alsa");
    test::TempDir dir;
    dir.write("asound.conf", "");
    ::setenv("ALSA_CONFIG_PATH", dir.file("asound.conf").c_str(), 1);
    testing::internal::CaptureStderr();
    {
        sdl::SdlAudio audio(kSounds, nullptr);
        EXPECT_FALSE(audio.enabled());
    }
    std::string said = testing::internal::GetCapturedStderr();
    ::unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(said, "");
}

TEST(SdlAudio, MusicLoopsUntilAStrongerTrackAndEffectsPlayFromTheSoundsFolder) {
    DriverHint hint("dummy");
    headless::MemoryLog log;
    sdl::SdlAudio audio(kSounds, &log);
    ASSERT_TRUE(audio.enabled()) << SDL_GetError();

    audio.play_music("music", 0, true);
    EXPECT_EQ(audio.current_track(), "music");
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.play_music("coin", -1, true);  // weaker: the music goes on
    EXPECT_EQ(audio.current_track(), "music");
    audio.play_music("no_such_track", 5, true);  // missing: the music goes on
    audio.play_music("no_such_track", 5, true);
    EXPECT_EQ(audio.current_track(), "music");
    EXPECT_EQ(log.warnings.size(), 1u);

    for (const char* s : {"coin", "pickaxe_hit", "item_drop", "tap"}) audio.play_sound(s);
    EXPECT_EQ(log.warnings.size(), 1u);  // all four found and loaded
    EXPECT_GE(Mix_Playing(-1), 1);       // (the shortest lasts only 80 ms)
    audio.play_sound("no_such_sound");
    audio.play_sound("no_such_sound");
    EXPECT_EQ(log.warnings.size(), 2u);

    audio.play_music("tap", 1, false);  // stronger: it takes over
    EXPECT_EQ(audio.current_track(), "tap");
}

TEST(SdlAudio, MutingSilencesEachPartOnItsOwnAndPausingHoldsTheMusic) {
    DriverHint hint("dummy");
    headless::MemoryLog log;
    sdl::SdlAudio audio(kSounds, &log);
    ASSERT_TRUE(audio.enabled()) << SDL_GetError();
    audio.play_music("music", 0, true);

    audio.set_muted(AudioPart::music, true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());  // unheard, but it goes on
    audio.play_sound("coin");
    EXPECT_GE(Mix_Playing(-1), 1);  // effects are still heard
    audio.set_muted(AudioPart::music, false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.set_muted(AudioPart::sound, true);
    EXPECT_EQ(Mix_Playing(-1), 0);  // the effect playing stops
    audio.play_sound("item_drop");
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio.set_muted(AudioPart::sound, false);

    audio.set_paused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    audio.play_music("tap", 5, true);  // a track started meanwhile waits too
    EXPECT_EQ(audio.current_track(), "tap");
    EXPECT_TRUE(Mix_PausedMusic());
    audio.set_paused(false);
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace bt
