#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace bt::sdl {

namespace {

// ALSA prints its own diagnostics to standard error while SDL looks for a
// device: eight lines on a machine without a sound card, where the game's one
// says it all. Its printer is silenced once for the program, in the library
// SDL loads (reached by name; kept loaded).
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void no_alsa_message(const char*, int, const char*, int, const char*, ...) {}

void quiet_alsa() {
    static const bool done = [] {
        using SetHandler = int (*)(decltype(&no_alsa_message));
        if (void* lib = SDL_LoadObject("libasound.so.2"))
            if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(lib, "snd_lib_error_set_handler")))
                set(&no_alsa_message);
        SDL_ClearError();
        return true;
    }();
    (void)done;
}
#else
void quiet_alsa() {}
#endif

}  // namespace

SdlAudio::SdlAudio(std::string sounds_dir, Log* log) : dir_(std::move(sounds_dir)), log_(log) {
    quiet_alsa();
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_ && log_) log_->write(LogLevel::info, std::string("no sound: ") + SDL_GetError());
    if (open_) Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    music_.reset();
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::warn_once(const std::string& what) {
    if (warned_.insert(what).second && log_) log_->write(LogLevel::warning, what);
}

// A sound is <name>.ogg, or <name>.wav where there is no compressed one.
template <typename T, typename Load>
T* SdlAudio::load(std::string_view name, Load load_file, std::string& tried) {
    for (const char* ext : {".ogg", ".wav"}) {
        std::string path = dir_ + "/" + std::string(name) + ext;
        SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
        if (!probe) continue;
        SDL_RWclose(probe);
        tried = path;
        return load_file(path.c_str());
    }
    tried = dir_ + "/" + std::string(name) + ".ogg";
    SDL_SetError("no such file");
    return nullptr;
}

void SdlAudio::play_music(std::string_view track, int priority, bool loop) {
    if (!open_) return;
    bool playing = music_ && Mix_PlayingMusic();
    if (playing && track == track_) return;
    if (playing && priority < priority_) return;
    std::string path;
    std::unique_ptr<Mix_Music, MusicDeleter> m(load<Mix_Music>(track, Mix_LoadMUS, path));
    if (!m) {
        warn_once("cannot play music " + path + ": " + Mix_GetError());
        return;
    }
    Mix_HaltMusic();
    music_ = std::move(m);
    track_ = std::string(track);
    priority_ = priority;
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) warn_once("cannot play music " + path + ": " + Mix_GetError());
    if (paused_) Mix_PauseMusic();
}

void SdlAudio::play_sound(std::string_view sound) {
    if (!open_ || sound_muted_ || paused_) return;
    auto [it, fresh] = chunks_.try_emplace(std::string(sound));
    if (fresh) {
        std::string path;
        it->second.reset(load<Mix_Chunk>(it->first, [](const char* p) { return Mix_LoadWAV(p); }, path));
        if (!it->second) warn_once("cannot play sound " + path + ": " + Mix_GetError());
    }
    if (it->second) Mix_PlayChannel(-1, it->second.get(), 0);
}

void SdlAudio::set_muted(AudioPart part, bool muted) {
    if (part == AudioPart::sound) {
        sound_muted_ = muted;
        if (open_ && muted) Mix_HaltChannel(-1);
    } else if (open_) {
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
    }
}

void SdlAudio::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace bt::sdl
