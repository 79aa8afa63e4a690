// The game's own sound mix: headroom and the limiter, the voice rules, the
// switches and the pause, the music's loop and priority; on made-up sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/common/mixed_audio.h"
#include "platform/common/mixer.h"
#include "platform/headless/headless.h"

namespace bt {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kFrame = kRate / 60;  // one game frame of output

// A stereo sound: a tone of `level` (of full scale) for `seconds`, or a square
// wave at full scale, the loudest a sound can be.
std::vector<std::int16_t> tone(double seconds, double hz, double level, bool square = false) {
    auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<std::int16_t> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        double s = std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate);
        if (square) s = s >= 0 ? 1 : -1;
        out[2 * i] = out[2 * i + 1] = static_cast<std::int16_t>(std::lround(s * level * 32767));
    }
    return out;
}

SoundData as_sound(const std::vector<std::int16_t>& pcm) { return {.samples = pcm.data(), .frames = pcm.size() / 2}; }

std::vector<std::int16_t> render(Mixer& m, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2);
    m.render(out.data(), frames);
    return out;
}

int peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

// Runs one game frame: its requests start at its end, then its share of the mix.
std::vector<std::int16_t> frame(Mixer& m) {
    m.end_frame();
    return render(m, kFrame);
}

TEST(Mixer, NoPileOfSoundsAtFullScaleReachesFullScaleAndAQuietMixPassesUntouched) {
    Mixer m(kRate, 2);
    std::vector<std::vector<std::int16_t>> loud;
    for (int i = 0; i < 12; ++i) loud.push_back(tone(0.5, 110.0 * (i + 1), 1.0, true));
    auto music = tone(1, 55, 1.0, true);
    m.play_music(as_sound(music), true);
    int loudest = 0;
    for (int f = 0; f < 30; ++f) {
        for (std::size_t i = 0; i < loud.size(); ++i)
            if (f % 3 == 0) m.play("loud" + std::to_string(i), as_sound(loud[i]));
        loudest = std::max(loudest, peak(frame(m)));
    }
    EXPECT_LE(loudest, std::lround(Mixer::kCeiling * 32767));
    EXPECT_GT(loudest, std::lround(Mixer::kLimitFrom * 32767 * 0.95));  // loud, only not clipped

    // A quiet track on its own comes out scaled by the master gain alone.
    Mixer quiet(kRate, 2);
    auto soft = tone(1, 440, 0.25);
    quiet.play_music(as_sound(soft), true);
    auto out = render(quiet, 4000);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], soft[i] * Mixer::kMasterGain, 1.01) << i;
}

TEST(Mixer, RepeatsOfOneSoundMergeWithinAFrameWaitForTheGapAndSoundAtMostTwice) {
    Mixer m(kRate, 2);
    auto longer = tone(1, 300, 0.3), other = tone(1, 500, 0.3);
    std::vector<std::pair<std::string, long long>> starts;
    long long f = 0;
    m.on_start = [&](std::string_view n, std::uint64_t at, std::size_t) {
        starts.emplace_back(std::string(n), static_cast<long long>(at / kFrame));
        EXPECT_EQ(at % kFrame, 0u);  // at a frame's edge
    };
    auto ask = [&](std::string_view name, const std::vector<std::int16_t>& pcm, int times) {
        for (int i = 0; i < times; ++i) m.play(name, as_sound(pcm));
    };
    auto step = [&] {
        frame(m);
        ++f;
        EXPECT_LE(m.copies("long"), Mixer::kMaxCopies) << "frame " << f;
    };

    ask("long", longer, 3);  // three in one frame: one start
    ask("other", other, 1);  // another sound is not held back by it
    step();
    ask("long", longer, 1);  // one frame later: waits for the gap
    step();
    ask("long", longer, 1);  // and the next joins the one waiting
    step();
    step();
    ask("long", longer, 1);  // a third copy: the oldest lets go
    step();
    for (int i = 0; i < 3; ++i) step();

    using Start = std::pair<std::string, long long>;
    EXPECT_EQ(starts, (std::vector<Start>{{"long", 0}, {"other", 0}, {"long", 3}, {"long", 6}}));
    EXPECT_EQ(m.copies("long"), 2);
    EXPECT_EQ(m.voices(), 3);  // the two copies and the other sound; the oldest copy has faded out
}

TEST(Mixer, MutedEffectsStopAndStaySilentWhileMutedMusicGoesOnUnheard) {
    auto music = tone(1, 220, 0.2), effect = tone(1, 880, 0.2);
    Mixer m(kRate, 2), reference(kRate, 2);
    m.play_music(as_sound(music), true);
    reference.play_music(as_sound(music), true);

    m.play("fx", as_sound(effect));
    frame(m);
    EXPECT_EQ(m.voices(), 1);
    m.set_muted(AudioPart::sound, true);
    frame(m);  // faded out within the frame
    EXPECT_EQ(m.voices(), 0);
    m.play("fx", as_sound(effect));
    frame(m);
    EXPECT_EQ(m.voices(), 0);  // not started while muted
    m.set_muted(AudioPart::sound, false);

    m.set_muted(AudioPart::music, true);
    EXPECT_EQ(peak(render(m, 1000)), 0);
    m.set_muted(AudioPart::music, false);
    render(reference, 3 * kFrame + 1000);
    EXPECT_EQ(render(m, 500), render(reference, 500));  // where it would be had it been heard
}

TEST(Mixer, PausedItIsSilentAndHoldsEverythingWhereItStands) {
    auto music = tone(1, 220, 0.2);
    Mixer m(kRate, 2), reference(kRate, 2);
    m.play_music(as_sound(music), true);
    reference.play_music(as_sound(music), true);
    render(m, 700);
    render(reference, 700);
    m.set_paused(true);
    EXPECT_EQ(peak(render(m, 5000)), 0);
    m.set_paused(false);
    EXPECT_EQ(render(m, 500), render(reference, 500));
}

TEST(Mixer, LoopingMusicRunsOnAcrossItsEndAndAOneShotTrackEnds) {
    auto music = tone(0.01, 441, 0.3);  // 441 frames
    Mixer looped(kRate, 2), once(kRate, 2);
    looped.play_music(as_sound(music), true);
    once.play_music(as_sound(music), false);
    auto a = render(looped, 1000), b = render(once, 1000);
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_NEAR(a[2 * i], music[2 * (i % 441)] * Mixer::kMasterGain, 1.01) << i;
        ASSERT_EQ(b[2 * i], i < 441 ? a[2 * i] : 0) << i;
    }
    EXPECT_TRUE(looped.music_playing());
    EXPECT_FALSE(once.music_playing());
}

// Tones by name, as a sound folder would give them.
class Tones : public SoundSource {
public:
    std::optional<SoundData> find(std::string_view name, std::string& error) override {
        auto it = sounds.find(std::string(name));
        if (it == sounds.end()) {
            error = std::string(name) + ": no such sound";
            return std::nullopt;
        }
        return as_sound(it->second);
    }
    std::map<std::string, std::vector<std::int16_t>> sounds{
        {"music", tone(1, 220, 0.2)}, {"other_track", tone(1, 330, 0.2)}, {"coin", tone(0.2, 880, 0.3)}};
};

TEST(MixedAudio, KeepsTheStrongerTrackAndSaysOnceAboutEachMissingSound) {
    Tones tones;
    headless::MemoryLog log;
    MixedAudio audio(tones, &log, kRate, 2);
    audio.play_music("music", 0, true);
    audio.play_music("other_track", -1, true);  // weaker: the music goes on
    EXPECT_EQ(audio.current_track(), "music");
    audio.play_music("music", 5, true);  // the same track: not restarted
    audio.play_music("no_such_track", 5, true);
    audio.play_music("no_such_track", 5, true);
    EXPECT_EQ(audio.current_track(), "music");
    audio.play_sound("no_such_sound");
    audio.play_sound("no_such_sound");
    EXPECT_EQ(log.warnings.size(), 2u);
    audio.play_music("other_track", 1, false);  // stronger: it takes over
    EXPECT_EQ(audio.current_track(), "other_track");

    audio.play_sound("coin");
    EXPECT_EQ(audio.effects_playing(), 0);  // until the frame ends
    audio.end_frame();
    EXPECT_EQ(audio.effects_playing(), 1);
    std::vector<std::int16_t> out(2 * 10000);
    audio.render(out.data(), 10000);  // the coin lasts 0.2 s: 8820 frames
    EXPECT_EQ(audio.effects_playing(), 0);
}

}  // namespace
}  // namespace bt
