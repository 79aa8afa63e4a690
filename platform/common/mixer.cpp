/*
 * Turns requests for sounds into voices and sums them with the music into 16-bit output. play()
 * only marks a sound as wanted, end_frame() starts the marked ones by the voice rules, and
 * render() moves every voice on and passes the sum through limiter and soft clip. The voice rules
 * count game frames, while fades and positions count output frames. Sounds are not removed from
 * their list, so a voice can refer to its sound by index.
 */
#include "platform/common/mixer.h"

#include <algorithm>
#include <cmath>

namespace bt {

namespace {

constexpr double kFullScale = 32767;
constexpr float kFromSample = 1.0F / 32768;
// The soft clip leaves everything below its knee alone (the limiter keeps the
// mix under kLimitFrom, a little lower) and bends the rest towards the ceiling.
constexpr double kKnee = 0.75;

}  // namespace

Mixer::Mixer(int rate, int channels)
    : rate_(rate > 0 ? rate : 44100),
      channels_(channels > 0 ? channels : 2),
      attack_(std::exp(-1.0 / (kAttackSeconds * rate_))),
      release_(std::exp(-1.0 / (kReleaseSeconds * rate_))) {
    // Room for 8192 frames, so a render() of up to that size need not allocate.
    sum_.reserve(8192 * static_cast<std::size_t>(channels_));
}

Mixer::Sound& Mixer::sound_named(std::string_view name) {
    for (Sound& s : sounds_)
        if (s.name == name) return s;
    // Growing the list may move its entries, so a returned reference holds only until the next new
    // name.
    sounds_.push_back({.name = std::string(name)});
    return sounds_.back();
}

void Mixer::play(std::string_view name, SoundData sound) {
    if (sound_muted_ || paused_ || !sound.samples || sound.frames == 0) return;
    Sound& s = sound_named(name);
    s.data = sound;
    s.wanted = true;
}

void Mixer::end_frame() {
    ++frame_;
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        Sound& s = sounds_[i];
        // A sound inside the gap keeps its mark and is tried again next frame: started at frame
        // 10, it can start again at 13.
        if (!s.wanted || frame_ - s.last_start < kStartGap) continue;
        s.wanted = false;
        s.last_start = frame_;
        start(i);
    }
}

void Mixer::start(std::size_t sound) {
    int held = 0;
    for (const Voice& v : voices_) held += v.sound == sound && v.fade == 0;
    // voices are kept in the order they started: the first ones are the oldest
    for (Voice& v : voices_) {
        // With two copies held, the oldest is let go and the new one makes two again. Fading
        // voices stay in the list but are not counted.
        if (held < kMaxCopies) break;
        if (v.sound != sound || v.fade != 0) continue;
        let_go(v);
        --held;
    }
    voices_.push_back({.sound = sound, .data = sounds_[sound].data});
    if (on_start) on_start(sounds_[sound].name, rendered_, sounds_[sound].data.frames);
}

// From full gain at 44100 Hz this is 1 / 220.5 per frame. The floor keeps fade above 0, because 0
// means the voice has not been let go.
void Mixer::let_go(Voice& v) const { v.fade = std::max(v.gain, 1e-6) / (kLetGoSeconds * rate_); }

int Mixer::copies(std::string_view name) const {
    int n = 0;
    for (const Voice& v : voices_) n += sounds_[v.sound].name == name && v.fade == 0;
    return n;
}

void Mixer::play_music(SoundData music, bool loop) {
    music_ = music.samples && music.frames > 0 ? music : SoundData{};
    music_pos_ = 0;
    music_loop_ = loop;
}

void Mixer::set_muted(AudioPart part, bool muted) {
    if (part == AudioPart::music) {
        music_muted_ = muted;
        return;
    }
    sound_muted_ = muted;
    if (!muted) return;
    for (Voice& v : voices_)
        if (v.fade == 0) let_go(v);
    // end_frame() does not look at the mute, so a request still waiting for its gap would
    // otherwise start after it.
    for (Sound& s : sounds_) s.wanted = false;
}

double Mixer::limit(double peak) {
    // A peak of 1.416 needs a gain of 0.5; from 1, the first frame reaches only about 0.989 at
    // 44100 Hz. What overshoots meanwhile is left to soft_clip().
    double need = peak > kLimitFrom ? kLimitFrom / peak : 1.0;
    double coefficient = need < gain_ ? attack_ : release_;
    gain_ = need + (gain_ - need) * coefficient;
    return gain_;
}

double Mixer::soft_clip(double x) {
    double a = std::abs(x);
    if (a <= kKnee) return x;
    double room = kCeiling - kKnee;
    // tanh starts with slope 1, so the curve joins the straight part without a corner. An input of
    // 1.0 comes out at about 0.883.
    double bent = kKnee + room * std::tanh((a - kKnee) / room);
    return x < 0 ? -bent : bent;
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    const auto ch = static_cast<std::size_t>(channels_);
    const std::size_t n = frames * ch;
    if (paused_) {  // silence, and nothing goes on
        std::fill(out, out + n, std::int16_t{0});
        return;
    }
    rendered_ += frames;
    sum_.assign(n, 0.0F);

    for (std::size_t i = 0; i < frames && music_.samples; ++i) {
        // Checked before each read, so a loop joins up inside a buffer with no gap.
        if (music_pos_ >= music_.frames) {
            if (!music_loop_) {
                music_ = {};
                break;
            }
            music_pos_ = 0;
        }
        if (!music_muted_)
            for (std::size_t c = 0; c < ch; ++c) sum_[i * ch + c] += music_.samples[music_pos_ * ch + c] * kFromSample;
        ++music_pos_;
    }

    for (Voice& v : voices_) {
        for (std::size_t i = 0; i < frames && v.pos < v.data.frames && v.gain > 0; ++i, ++v.pos) {
            auto g = static_cast<float>(v.gain) * kFromSample;
            for (std::size_t c = 0; c < ch; ++c) sum_[i * ch + c] += v.data.samples[v.pos * ch + c] * g;
            v.gain -= v.fade;
        }
    }
    // The order of the remaining voices is kept, which start() needs to find the oldest.
    std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.data.frames || v.gain <= 0; });

    for (std::size_t i = 0; i < frames; ++i) {
        double peak = 0;
        // One peak over all channels gives them the same gain, which keeps the balance between
        // them.
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::abs(sum_[i * ch + c] * kMasterGain));
        double g = kMasterGain * limit(peak);
        for (std::size_t c = 0; c < ch; ++c) {
            double y = soft_clip(sum_[i * ch + c] * g);
            out[i * ch + c] = static_cast<std::int16_t>(std::lround(y * kFullScale));
        }
    }
}

}  // namespace bt
