/*
 * Records in memory what the game asks of audio and log, and hands out a Platform whose pointers
 * lead to the members of one HeadlessPlatform.
 */
#include "platform/headless/headless.h"

#include <cstdio>

namespace bt::headless {

void SilentAudio::play_music(std::string_view track, int, bool) { music.emplace_back(track); }
void SilentAudio::play_sound(std::string_view sound) {
    sounds.emplace_back(sound);
    if (!sound_muted && !paused) heard.emplace_back(sound);
}

void MemoryLog::write(LogLevel level, std::string_view line) {
    auto keep = [&](std::deque<std::string>& tail) {
        if (tail.size() >= kKeptLines) tail.pop_front();
        tail.emplace_back(line);
    };
    keep(lines);
    if (level == LogLevel::warning) keep(warnings);
    std::FILE* out = echo_all ? echo_all : (level == LogLevel::warning ? echo_warnings : nullptr);
    if (out) std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
}

HeadlessPlatform::HeadlessPlatform(std::string save_dir, std::uint64_t seed)
    : storage(std::move(save_dir)), seeds(seed) {}

// The result points into this object, which must outlive it and stay at the same address.
Platform HeadlessPlatform::platform() {
    return {.canvas = &canvas,
            .storage = &storage,
            .audio = &audio,
            .ads = &ads,
            .haptics = &haptics,
            .log = &log,
            .message_box = &message_box,
            .seeds = &seeds};
}

}  // namespace bt::headless
