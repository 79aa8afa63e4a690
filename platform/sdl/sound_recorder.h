// A recording of the game's sound as a player hears it: the same SdlAudio the
// desktop plays through, pulled instead of played, one game frame's share
// (1/60 s) of the mix at the end of every frame, written to a WAV file (16-bit
// stereo, 44.1 kHz). Beside it a list of the effects that started, one line
// each: the sample frame where it starts, its length in sample frames and its
// name, tab-separated.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"

namespace bt::sdl {

class SoundRecorder : public Audio {
public:
    SoundRecorder(const std::string& sounds_dir, Log* log, const std::string& wav_path,
                  const std::string& starts_path);
    // Finishes the WAV file.
    ~SoundRecorder() override;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Empty when recording; otherwise what stops it.
    const std::string& error() const { return error_; }

    void play_music(std::string_view track, int priority, bool loop) override {
        audio_.play_music(track, priority, loop);
    }
    void play_sound(std::string_view sound) override { audio_.play_sound(sound); }
    void set_muted(AudioPart part, bool muted) override { audio_.set_muted(part, muted); }
    void set_paused(bool paused) override { audio_.set_paused(paused); }
    void end_frame() override;

private:
    static constexpr int kFramesPerSecond = 60;

    SdlAudio audio_;
    std::FILE* wav_ = nullptr;
    std::FILE* starts_ = nullptr;
    std::string error_;
    std::uint64_t frames_written_ = 0;
    std::uint64_t game_frames_ = 0;
    std::vector<std::int16_t> block_;
};

}  // namespace bt::sdl
