// The headless platform: no window, no sound device, no network. It keeps
// what a frame drew (the engine's draw list) and what the game asked of the
// platform, so tests and the `blobtank sim` driver can look at it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "platform/files/file_storage.h"

namespace bt::headless {

class SilentAudio : public Audio {
public:
    void play_music(std::string_view track, int priority, bool loop) override;
    void play_sound(std::string_view sound) override;
    void set_muted(AudioPart part, bool muted) override {
        (part == AudioPart::sound ? sound_muted : music_muted) = muted;
    }
    void set_paused(bool p) override { paused = p; }
    std::vector<std::string> music;   // tracks started
    std::vector<std::string> sounds;  // effects the game played, in order (muted or not)
    std::vector<std::string> heard;   // those of them a player hears: effects not muted, nothing paused
    bool sound_muted = false, music_muted = false, paused = false;
};

// Records what the game asked; answer() queues an event as the extension
// would, for the frame loop to collect.
class RecordingAds : public Ads {
public:
    void initialise(std::string_view unit) override {
        calls.emplace_back("initialise");
        ad_unit = unit;
    }
    void load() override { calls.emplace_back("load"); }
    void show() override { calls.emplace_back("show"); }
    void answer(AdEvent e) { queue(std::move(e)); }
    std::vector<std::string> calls;
    std::string ad_unit;  // as given to initialise()
};

// Records the vibrations the game asked for.
class RecordingHaptics : public Haptics {
public:
    void pulse(Haptic what) override { pulses.push_back(what); }
    std::vector<Haptic> pulses;
};

// Keeps the newest lines (a bounded tail, so a long run cannot fill the
// memory); optionally echoes warnings (or everything) to a stream, which gets
// every line.
class MemoryLog : public Log {
public:
    static constexpr std::size_t kKeptLines = 1000;
    void write(LogLevel level, std::string_view line) override;
    std::deque<std::string> lines;
    std::deque<std::string> warnings;
    std::FILE* echo_warnings = nullptr;
    std::FILE* echo_all = nullptr;
};

class RecordingMessageBox : public MessageBox {
public:
    void show(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A seed source that repeats: the n-th reseed of every run gets the same value.
class FixedSeeds : public SeedSource {
public:
    explicit FixedSeeds(std::uint64_t seed) : gen_(seed) {}
    std::uint64_t next_seed() override { return gen_(); }

private:
    std::mt19937_64 gen_;
};

// Everything of the headless platform in one place.
struct HeadlessPlatform {
    explicit HeadlessPlatform(std::string save_dir, std::uint64_t seed = 1);
    DrawList canvas;
    FileStorage storage;
    SilentAudio audio;
    RecordingAds ads;
    RecordingHaptics haptics;
    MemoryLog log;
    RecordingMessageBox message_box;
    FixedSeeds seeds;
    Platform platform();
};

}  // namespace bt::headless
