// Audio on SDL2_mixer: the music and the effects from assets/sounds/,
// compressed (OGG Vorbis) where they are long, plain WAV where they are short,
// decoded by SDL2_mixer and mixed by the game's own Mixer (headroom, a soft
// limiter, voice rules), which fills SDL2_mixer's output in place of its music.
// Without a sound device (a build machine, a muted session) every call is
// silently a no-op, and the game plays on.
//
// A pulled SdlAudio plays on no device: whoever holds it takes the mix with
// render(), so a recording hears exactly what a player would.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform.h"
#include "platform/common/mixed_audio.h"

namespace bt::sdl {

class SdlAudio : public Audio {
public:
    enum class Output {
        device,  // the machine's sound device, as the game plays
        pulled,  // none (SDL's dummy driver, 44.1 kHz stereo): render() takes the mix
    };

    // `sounds_dir` holds <name>.ogg files, or <name>.wav for short sounds. `log` (may be null) hears once
    // about each file that cannot be played.
    SdlAudio(std::string sounds_dir, Log* log, Output output = Output::device);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts `track`, looping if asked. The track already playing is never
    // restarted, and a track of lower priority does not cut off a higher one.
    void play_music(std::string_view track, int priority, bool loop) override;
    // Starts at the end of the frame, under the mixer's voice rules.
    void play_sound(std::string_view sound) override;
    // Muted effects are not started (those playing stop); muted music plays
    // on unheard. Pausing holds the music and the effects where they are.
    void set_muted(AudioPart part, bool muted) override;
    void set_paused(bool paused) override;
    void end_frame() override;

    bool enabled() const { return mixed_ != nullptr; }
    std::string current_track() const { return mixed_ ? mixed_->current_track() : std::string(); }
    // Effects sounding now.
    int effects_playing() const { return mixed_ ? mixed_->effects_playing() : 0; }
    int copies(std::string_view sound) const { return mixed_ ? mixed_->copies(sound) : 0; }
    int rate() const { return mixed_ ? mixed_->rate() : 0; }
    int channels() const { return mixed_ ? mixed_->channels() : 0; }

    // Pulled output: the next `frames` frames of the mix (interleaved 16-bit).
    void render(std::int16_t* out, std::size_t frames);
    // Told of every effect that starts: the output frame it starts at and its length.
    void on_start(std::function<void(std::string_view, std::uint64_t, std::size_t)> f);

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    // The sound files, decoded once by SDL2_mixer into the output's format.
    class Files : public SoundSource {
    public:
        explicit Files(std::string dir) : dir_(std::move(dir)) {}
        std::optional<SoundData> find(std::string_view name, std::string& error) override;
        void clear() { chunks_.clear(); }

    private:
        std::string dir_;
        std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    };
    static void SDLCALL fill(void* self, Uint8* stream, int len);

    bool subsystem_ = false;
    bool open_ = false;
    Files files_;
    std::unique_ptr<MixedAudio> mixed_;
};

}  // namespace bt::sdl
