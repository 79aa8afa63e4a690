// The game's sound mix: the looping music and the effects summed, with a
// master gain that leaves headroom and a soft limiter on the sum, so the mix
// never reaches full scale however many sounds meet.
//
// Effects follow voice rules counted in game frames: the starts of one sound
// asked for in the same frame are one start, a sound starts again only
// kStartGap frames after its last start (a start asked for sooner waits for
// that frame, and further ones join it), and at most kMaxCopies copies of a
// sound sound at once (a new one lets the oldest go with a short fade).
//
// No threads of its own and no platform: the backend calls play() and
// end_frame() from the game's frame and render() wherever its output wants
// samples (an audio device's callback, or a recording after each frame), under
// one lock of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace bt {

// A decoded sound: interleaved 16-bit samples at the mixer's rate and channel
// count. The mixer reads them in place; they live as long as the mixer plays them.
struct SoundData {
    const std::int16_t* samples = nullptr;
    std::size_t frames = 0;  // samples per channel
};

class Mixer {
public:
    static constexpr int kMaxCopies = 2;
    static constexpr long long kStartGap = 3;  // game frames, 50 ms
    // The sum is scaled by the master gain, then held under kLimitFrom by the
    // limiter (quick enough to catch a transient, slow to let go) and rounded
    // off under kCeiling by a soft clip: no sample ever reaches it. The sound
    // files peak at -1 dBFS, so one effect over the music stays under the
    // limiter; it works only where sounds pile up.
    static constexpr double kMasterGain = 0.708;  // -3 dB
    static constexpr double kLimitFrom = 0.708;   // -3 dBFS
    static constexpr double kCeiling = 0.891;     // -1 dBFS
    static constexpr double kAttackSeconds = 0.001, kReleaseSeconds = 0.15;
    // A voice let go (stolen, or the effects muted) fades out this fast.
    static constexpr double kLetGoSeconds = 0.005;

    Mixer(int rate, int channels);

    int rate() const { return rate_; }
    int channels() const { return channels_; }

    // Asks for an effect; it starts at the end of the frame (end_frame).
    // Ignored while the effects are muted or everything is paused.
    void play(std::string_view name, SoundData sound);
    // The game frame is over: the effects asked for in it start now, each
    // under the voice rules.
    void end_frame();

    // Starts a track from its beginning, in place of the one playing.
    void play_music(SoundData music, bool loop);
    bool music_playing() const { return music_.samples != nullptr; }

    // Muted effects stop (with a short fade) and are not started; muted music
    // goes on unheard, so it is where it would be when it is heard again.
    void set_muted(AudioPart part, bool muted);
    // Paused, the mix is silent and everything holds where it stands.
    void set_paused(bool paused) { paused_ = paused; }

    // The next `frames` frames of the mix into `out` (frames * channels samples).
    void render(std::int16_t* out, std::size_t frames);

    // Effects sounding now (a voice fading out after being let go included).
    int voices() const { return static_cast<int>(voices_.size()); }
    // Copies of one effect sounding now, not counting those being let go.
    int copies(std::string_view name) const;
    // Frames of output rendered so far.
    std::uint64_t rendered() const { return rendered_; }

    // Told of every effect that starts: the output frame it starts at, and its length.
    std::function<void(std::string_view name, std::uint64_t at, std::size_t frames)> on_start;

private:
    struct Sound {
        std::string name;
        SoundData data;
        long long last_start = -kStartGap;
        bool wanted = false;  // asked for, waiting for the end of a frame or the gap
    };
    struct Voice {
        std::size_t sound;
        SoundData data;
        std::size_t pos = 0;
        double gain = 1;
        double fade = 0;  // gain lost per frame once let go
    };

    Sound& sound_named(std::string_view name);
    void start(std::size_t sound);
    void let_go(Voice& v) const;
    double limit(double peak);
    static double soft_clip(double x);

    int rate_, channels_;
    std::vector<Sound> sounds_;
    std::vector<Voice> voices_;
    SoundData music_;
    std::size_t music_pos_ = 0;
    bool music_loop_ = false;
    bool sound_muted_ = false, music_muted_ = false, paused_ = false;
    long long frame_ = 0;
    std::uint64_t rendered_ = 0;
    double gain_ = 1;  // the limiter's
    double attack_, release_;
    std::vector<float> sum_;
};

}  // namespace bt
