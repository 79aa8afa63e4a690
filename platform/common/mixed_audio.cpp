/*
 * Puts one mutex around the mixer, which has no lock of its own. Names are turned into samples
 * before that mutex is taken, so a slow lookup does not hold up render(). The track name and
 * priority kept beside the mixer change only after a new track has been found and started.
 */
#include "platform/common/mixed_audio.h"

namespace bt {

MixedAudio::MixedAudio(SoundSource& source, Log* log, int rate, int channels)
    : source_(source), log_(log), rate_(rate), channels_(channels), mixer_(rate, channels) {}

std::optional<SoundData> MixedAudio::find(std::string_view name, const char* what) {
    std::string error;
    auto found = source_.find(name, error);
    // The insert succeeds only the first time a name fails, so a sound asked for again and again
    // is logged once.
    if (!found && warned_.insert(std::string(name)).second && log_)
        log_->write(LogLevel::warning, std::string("cannot play ") + what + " " + error);
    return found;
}

void MixedAudio::play_music(std::string_view track, int priority, bool loop) {
    {
        std::lock_guard lock(mutex_);
        // The mixer is asked because track_ keeps its name after an unlooped track has ended; the
        // same track may then start again, and a lower priority gets in. While a track of priority
        // 2 plays, a request of 1 is dropped and another of 2 takes over.
        bool playing = mixer_.music_playing();
        if (playing && track == track_) return;
        if (playing && priority < priority_) return;
    }
    auto music = find(track, "music");
    if (!music) return;
    std::lock_guard lock(mutex_);
    mixer_.play_music(*music, loop);
    track_ = std::string(track);
    priority_ = priority;
}

void MixedAudio::play_sound(std::string_view sound) {
    auto found = find(sound, "sound");
    if (!found) return;
    std::lock_guard lock(mutex_);
    mixer_.play(sound, *found);
}

void MixedAudio::set_muted(AudioPart part, bool muted) {
    std::lock_guard lock(mutex_);
    mixer_.set_muted(part, muted);
}

void MixedAudio::set_paused(bool paused) {
    std::lock_guard lock(mutex_);
    mixer_.set_paused(paused);
}

void MixedAudio::end_frame() {
    std::lock_guard lock(mutex_);
    mixer_.end_frame();
}

void MixedAudio::render(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    mixer_.render(out, frames);
}

std::string MixedAudio::current_track() const {
    std::lock_guard lock(mutex_);
    return track_;
}

int MixedAudio::effects_playing() const {
    std::lock_guard lock(mutex_);
    return mixer_.voices();
}

int MixedAudio::copies(std::string_view sound) const {
    std::lock_guard lock(mutex_);
    return mixer_.copies(sound);
}

void MixedAudio::on_start(std::function<void(std::string_view, std::uint64_t, std::size_t)> f) {
    std::lock_guard lock(mutex_);
    mixer_.on_start = std::move(f);
}

}  // namespace bt
