// The game's Audio on the Mixer: sounds and tracks found by name through a
// SoundSource, the music's priority, and one lock, so the game's frame and an
// audio device's callback may use it from two threads.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/platform.h"
#include "platform/common/mixer.h"

namespace bt {

// Where decoded sounds come from (files, or a test's tones). A source keeps
// what it loaded for as long as it lives.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // The sound or track `name`, in the mixer's rate and channels; nothing if
    // it cannot be had, and then `error` says why.
    virtual std::optional<SoundData> find(std::string_view name, std::string& error) = 0;
};

class MixedAudio : public Audio {
public:
    // `log` (may be null) hears once about each sound that cannot be played.
    MixedAudio(SoundSource& source, Log* log, int rate, int channels);

    // Starts `track`, looping if asked. The track already playing is never
    // restarted, and a track of lower priority does not cut off a higher one.
    void play_music(std::string_view track, int priority, bool loop) override;
    void play_sound(std::string_view sound) override;
    void set_muted(AudioPart part, bool muted) override;
    void set_paused(bool paused) override;
    void end_frame() override;

    // The next `frames` frames of the mix (interleaved, rate() and channels()).
    void render(std::int16_t* out, std::size_t frames);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::string current_track() const;
    int effects_playing() const;
    int copies(std::string_view sound) const;
    // Told of every effect that starts: the output frame it starts at and its
    // length (called with the lock held: it must not call back).
    void on_start(std::function<void(std::string_view, std::uint64_t, std::size_t)> f);

private:
    std::optional<SoundData> find(std::string_view name, const char* what);

    SoundSource& source_;
    Log* log_;
    int rate_, channels_;
    std::set<std::string, std::less<>> warned_;
    mutable std::mutex mutex_;
    Mixer mixer_;
    std::string track_;
    int priority_ = 0;
};

}  // namespace bt
