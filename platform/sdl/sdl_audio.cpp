#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

namespace bt::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kDeviceFrames = 1024;  // about 23 ms a buffer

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

SdlAudio::SdlAudio(std::string sounds_dir, Log* log, Output output)
    : files_(std::move(sounds_dir)) {
    quiet_alsa();
    // A pulled mix opens SDL's dummy device, whatever driver the machine has;
    // the driver setting goes back to the machine's own afterwards.
    if (output == Output::pulled) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) open_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kDeviceFrames) == 0;
    if (output == Output::pulled) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!open_) {
        if (log) log->write(LogLevel::info, std::string("no sound: ") + SDL_GetError());
        return;
    }
    // The format stays as asked (SDL converts for the device); rate and channels may not.
    int rate = kRate, channels = kChannels;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    mixed_ = std::make_unique<MixedAudio>(files_, log, rate, channels);
    if (output == Output::device) Mix_HookMusic(&SdlAudio::fill, this);
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HookMusic(nullptr, nullptr);  // the device asks no more of the mixer
    mixed_.reset();
    files_.clear();
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::fill(void* self, Uint8* stream, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto frames = static_cast<std::size_t>(len) / (sizeof(std::int16_t) * static_cast<std::size_t>(audio->channels()));
    audio->mixed_->render(reinterpret_cast<std::int16_t*>(stream), frames);
}

// A sound is <name>.ogg, or <name>.wav where there is no compressed one.
std::optional<SoundData> SdlAudio::Files::find(std::string_view name, std::string& error) {
    auto [it, fresh] = chunks_.try_emplace(std::string(name));
    std::string tried = dir_ + "/" + std::string(name) + ".ogg";
    if (fresh) {
        error = tried + ": no such file";
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = dir_ + "/" + std::string(name) + ext;
            SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
            if (!probe) continue;
            SDL_RWclose(probe);
            it->second.reset(Mix_LoadWAV(path.c_str()));
            if (!it->second) error = path + ": " + Mix_GetError();
            break;
        }
    } else if (!it->second) {
        error = tried + ": it could not be loaded before";
    }
    if (!it->second) return std::nullopt;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const Mix_Chunk& c = *it->second;
    return SoundData{.samples = reinterpret_cast<const std::int16_t*>(c.abuf),
                     .frames = c.alen / (sizeof(std::int16_t) * static_cast<std::size_t>(std::max(channels, 1)))};
}

void SdlAudio::play_music(std::string_view track, int priority, bool loop) {
    if (mixed_) mixed_->play_music(track, priority, loop);
}

void SdlAudio::play_sound(std::string_view sound) {
    if (mixed_) mixed_->play_sound(sound);
}

void SdlAudio::set_muted(AudioPart part, bool muted) {
    if (mixed_) mixed_->set_muted(part, muted);
}

void SdlAudio::set_paused(bool paused) {
    if (mixed_) mixed_->set_paused(paused);
}

void SdlAudio::end_frame() {
    if (mixed_) mixed_->end_frame();
}

void SdlAudio::render(std::int16_t* out, std::size_t frames) {
    if (mixed_)
        mixed_->render(out, frames);
    else
        std::fill(out, out + frames * kChannels, std::int16_t{0});
}

void SdlAudio::on_start(std::function<void(std::string_view, std::uint64_t, std::size_t)> f) {
    if (mixed_) mixed_->on_start(std::move(f));
}

}  // namespace bt::sdl
