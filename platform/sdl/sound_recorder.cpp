/*
 * Every end_frame() pulls the samples due since the last one from audio_ and appends them to the
 * WAV file, while a callback lists each effect as it starts. The header is written twice: with a
 * size of zero at the start, and with the real size in the destructor. Once error_ is set nothing
 * more is recorded, but calls still reach audio_.
 */
#include "platform/sdl/sound_recorder.h"

#include <array>

namespace bt::sdl {

namespace {

// Lowest byte first, as WAV wants it: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void put(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFFu), f);
}

// The RIFF header of 16-bit PCM, with the sizes of `data_bytes` of samples.
void write_header(std::FILE* f, int rate, int channels, std::uint32_t data_bytes) {
    auto ch = static_cast<std::uint32_t>(channels), hz = static_cast<std::uint32_t>(rate);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    put(f, 36 + data_bytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put(f, 16, 4);
    put(f, 1, 2);  // PCM
    put(f, ch, 2);
    put(f, hz, 4);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put(f, hz * ch * 2, 4);
    put(f, ch * 2, 2);
    put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    put(f, data_bytes, 4);
}

}  // namespace

SoundRecorder::SoundRecorder(const std::string& sounds_dir, Log* log, const std::string& wav_path,
                             const std::string& starts_path)
    : audio_(sounds_dir, log, SdlAudio::Output::pulled) {
    if (!audio_.enabled()) {
        error_ = std::string("no sound to record: ") + SDL_GetError();
        return;
    }
    wav_ = std::fopen(wav_path.c_str(), "wb");
    starts_ = std::fopen(starts_path.c_str(), "w");
    if (!wav_ || !starts_) {
        error_ = "cannot write " + (wav_ ? starts_path : wav_path);
        return;
    }
    // Holds the header's place; its length is fixed, so the final one overwrites it exactly.
    write_header(wav_, audio_.rate(), audio_.channels(), 0);
    audio_.on_start([this](std::string_view name, std::uint64_t at, std::size_t frames) {
        std::fprintf(starts_, "%llu\t%zu\t%.*s\n", static_cast<unsigned long long>(at), frames,
                     static_cast<int>(name.size()), name.data());
    });
}

SoundRecorder::~SoundRecorder() {
    // The callback writes to starts_, so it is removed before that file closes.
    audio_.on_start(nullptr);
    if (wav_) {
        auto bytes = frames_written_ * static_cast<std::uint64_t>(audio_.channels()) * 2;
        std::fseek(wav_, 0, SEEK_SET);
        write_header(wav_, audio_.rate(), audio_.channels(), static_cast<std::uint32_t>(bytes));
        std::fclose(wav_);
    }
    if (starts_) std::fclose(starts_);
}

void SoundRecorder::end_frame() {
    audio_.end_frame();
    if (!error_.empty()) return;
    ++game_frames_;
    // Whole sample frames, so that every second of play is exactly a second of sound.
    std::uint64_t due = game_frames_ * static_cast<std::uint64_t>(audio_.rate()) / kFramesPerSecond;
    auto frames = static_cast<std::size_t>(due - frames_written_);
    auto ch = static_cast<std::size_t>(audio_.channels());
    block_.resize(frames * ch);
    audio_.render(block_.data(), frames);
    std::array<unsigned char, 2> le{};
    for (std::int16_t s : block_) {
        // Unsigned, so the shift is plain: -2 becomes 0xFFFE, written as FE FF.
        auto u = static_cast<std::uint16_t>(s);
        le = {static_cast<unsigned char>(u & 0xFFu), static_cast<unsigned char>(u >> 8)};
        std::fwrite(le.data(), 1, 2, wav_);
    }
    frames_written_ = due;
}

}  // namespace bt::sdl
