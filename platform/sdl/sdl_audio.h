// Audio on SDL2_mixer: looping music and sound effects from assets/sounds/,
// compressed (OGG Vorbis) where they are long, plain WAV where they are short.
// Without a sound device (a build machine, a muted session) every call is
// silently a no-op, and the game plays on.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/platform.h"

namespace bt::sdl {

class SdlAudio : public Audio {
public:
    // `sounds_dir` holds <name>.ogg files, or <name>.wav for short sounds. `log` (may be null) hears once
    // about each file that cannot be played.
    SdlAudio(std::string sounds_dir, Log* log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts `track`, looping if asked. The track already playing is never
    // restarted, and a track of lower priority does not cut off a higher one.
    void play_music(std::string_view track, int priority, bool loop) override;
    void play_sound(std::string_view sound) override;
    // Muted effects are not started (those playing stop); muted music plays
    // on at no volume. Pausing holds the music and the effects where they are.
    void set_muted(AudioPart part, bool muted) override;
    void set_paused(bool paused) override;

    bool enabled() const { return open_; }
    const std::string& current_track() const { return track_; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    void warn_once(const std::string& what);
    template <typename T, typename Load>
    T* load(std::string_view name, Load load_file, std::string& tried);

    std::string dir_;
    Log* log_;
    bool subsystem_ = false;
    bool open_ = false;
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
    std::string track_;
    int priority_ = 0;
    bool sound_muted_ = false, paused_ = false;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::set<std::string> warned_;
};

}  // namespace bt::sdl
