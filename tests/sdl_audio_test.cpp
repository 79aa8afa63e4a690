// Sound on SDL2_mixer: the game's files decoded and mixed, with a device (SDL's
// dummy one), pulled for a recording, and without any device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "game/sounds.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sound_recorder.h"
#include "test_support.h"
#include "tools/soundgen/loudness.h"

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
    audio.end_frame();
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

TEST(SdlAudio, EverySoundOfTheGameIsFoundAndTheDeviceTakesTheMixThroughTheMixer) {
    DriverHint hint("dummy");
    headless::MemoryLog log;
    sdl::SdlAudio audio(kSounds, &log);
    ASSERT_TRUE(audio.enabled()) << SDL_GetError();
    audio.play_music(sound::music, 0, true);
    EXPECT_EQ(audio.current_track(), "music");
    for (std::string_view s : sound::kEffects) audio.play_sound(s);
    audio.end_frame();
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    EXPECT_EQ(audio.effects_playing(), static_cast<int>(sound::kEffects.size()));
    // The dummy device takes the mix in real time: the shortest are soon over.
    for (int i = 0; i < 300 && audio.effects_playing() == static_cast<int>(sound::kEffects.size()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(audio.effects_playing(), static_cast<int>(sound::kEffects.size()));
    audio.play_sound("no_such_sound");
    EXPECT_EQ(log.warnings.size(), 1u);
}

// The mix of a game frame in which every effect starts at once over the music,
// and of a second with the effects muted, pulled as a recording does.
TEST(SdlAudio, APulledMixHasHeadroomAndFollowsTheSwitches) {
    headless::MemoryLog log;
    sdl::SdlAudio audio(kSounds, &log, sdl::SdlAudio::Output::pulled);
    ASSERT_TRUE(audio.enabled()) << SDL_GetError();
    ASSERT_EQ(audio.rate(), 44100);
    ASSERT_EQ(audio.channels(), 2);
    audio.play_music(sound::music, 0, true);
    for (std::string_view s : sound::kEffects) audio.play_sound(s);
    audio.end_frame();
    std::vector<std::int16_t> mix(44100 * 2);
    audio.render(mix.data(), 44100);
    auto peak = [](const std::vector<std::int16_t>& v) {
        int p = 0;
        for (std::int16_t s : v) p = std::max(p, std::abs(static_cast<int>(s)));
        return p;
    };
    EXPECT_GT(peak(mix), 8000);
    EXPECT_LT(peak(mix), 32767 * Mixer::kCeiling + 1);

    audio.set_muted(AudioPart::sound, true);
    audio.set_muted(AudioPart::music, true);
    audio.play_sound(sound::coin);
    audio.end_frame();
    audio.render(mix.data(), 44100);
    EXPECT_EQ(peak(mix), 0);
    EXPECT_TRUE(log.warnings.empty());
}

// The files as the game decodes them: the effects matched by short-term
// loudness (the clicks of buttons and switches 3 dB softer), the music's
// typical loudness 10 to 12 dB under them, every peak under full scale.
TEST(SoundFiles, TheEffectsAreMatchedInLoudnessAndTheMusicSitsElevenDecibelsUnder) {
    sdl::SdlAudio audio(kSounds, nullptr, sdl::SdlAudio::Output::pulled);  // opens the decoder
    ASSERT_TRUE(audio.enabled()) << SDL_GetError();
    auto windows = [](std::string_view name, int& peak) {
        std::string path = kSounds + "/" + std::string(name) + ".ogg";
        if (!std::filesystem::exists(path)) path = kSounds + "/" + std::string(name) + ".wav";
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        EXPECT_NE(c, nullptr) << path;
        if (!c) return std::vector<double>{};
        const auto* pcm = reinterpret_cast<const std::int16_t*>(c->abuf);
        std::vector<double> left(c->alen / 4);
        peak = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = pcm[2 * i] / 32768.0;
            peak = std::max(peak, std::abs(static_cast<int>(pcm[2 * i])));
        }
        Mix_FreeChunk(c);
        return loudness::windows(left, 44100);
    };
    int peak = 0;
    const double music = loudness::median(windows(sound::music, peak));
    EXPECT_LT(peak, 32767);
    for (std::string_view s : sound::kEffects) {
        SCOPED_TRACE(std::string(s));
        const bool click = s == sound::tap || s == sound::toggle;
        const double loudest = loudness::loudest(windows(s, peak));
        EXPECT_NEAR(loudest, click ? -11 : -8, 1.0);
        EXPECT_NEAR(loudest - music, click ? 8 : 11, 1.0);
        EXPECT_LT(peak, 32767);
    }
}

TEST(SoundRecorder, WritesTheMixOfEveryFrameAndWhereEachEffectStarts) {
    test::TempDir dir;
    headless::MemoryLog log;
    {
        sdl::SoundRecorder rec(kSounds, &log, dir.file("play.wav"), dir.file("play.wav.starts"));
        ASSERT_EQ(rec.error(), "");
        rec.play_music(sound::music, 0, true);
        for (int f = 0; f < 120; ++f) {
            if (f == 30 || f == 31) rec.play_sound(sound::coin);  // the second waits for the gap
            rec.end_frame();
        }
    }
    std::string wav = dir.read("play.wav");
    ASSERT_EQ(wav.size(), 44u + 2 * 44100 * 2 * 2);  // two seconds of 16-bit stereo
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    std::istringstream starts(dir.read("play.wav.starts"));
    std::vector<std::string> at;
    for (std::string line; std::getline(starts, line);) {
        EXPECT_TRUE(line.ends_with("\tcoin")) << line;
        at.push_back(line.substr(0, line.find('\t')));
    }
    EXPECT_EQ(at, (std::vector<std::string>{"22050", "24255"}));  // the ends of frames 30 and 33
}

}  // namespace
}  // namespace bt
