// The headless platform: no window, no sound device, no network. It records
// what a frame drew and what the game asked of the platform, so tests and the
// `blobtank sim` driver can look at it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "platform/files/file_storage.h"

namespace bt::headless {

struct DrawnSprite {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Tint tint = kNoTint;
    bool stretched = false;
    double w = 0, h = 0;
};

struct DrawnText {
    std::string text;
    double x = 0, y = 0;
    Font font = Font::medium;
    Colour colour = Colour::white;
    Align align = Align::centre;
    double alpha = 1;
};

struct DrawnBar {
    double x1, y1, x2, y2, percent;
};

struct DrawnBurst {
    double x, y, size;
    Colour colour;
};

// Keeps everything drawn in the last complete frame, and the order it came in,
// so that a renderer can replay the frame exactly.
class RecordingCanvas : public Canvas {
public:
    struct Op {
        enum Type { sprite, text, bar, burst } type;
        std::size_t index;  // into the vector of that type
    };

    void begin_frame() override;
    void end_frame() override {}
    void sprite(const SpriteDraw& d) override;
    void sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h, double alpha,
                          Tint tint) override;
    void text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
              double alpha) override;
    void health_bar(double x1, double y1, double x2, double y2, double percent) override;
    void star_burst(double x, double y, double size, Colour colour) override;

    std::vector<DrawnSprite> sprites;
    std::vector<DrawnText> texts;
    std::vector<DrawnBar> bars;
    std::vector<DrawnBurst> bursts;
    std::vector<Op> ops;
};

class SilentAudio : public Audio {
public:
    void play_music(std::string_view track, int priority, bool loop) override;
    void play_sound(std::string_view sound) override;
    std::vector<std::string> music;   // tracks started
    std::vector<std::string> sounds;  // effects played, in order
};

class RecordingAds : public Ads {
public:
    void initialise() override { calls.emplace_back("initialise"); }
    void load() override { calls.emplace_back("load"); }
    void show() override { calls.emplace_back("show"); }
    std::vector<std::string> calls;
};

// Keeps every line; optionally echoes warnings (or everything) to a stream.
class MemoryLog : public Log {
public:
    void write(LogLevel level, std::string_view line) override;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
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

class RandomSeeds : public SeedSource {
public:
    std::uint64_t next_seed() override;
};

// Everything of the headless platform in one place.
struct HeadlessPlatform {
    explicit HeadlessPlatform(std::string save_dir, std::uint64_t seed = 1);
    RecordingCanvas canvas;
    FileStorage storage;
    SilentAudio audio;
    RecordingAds ads;
    MemoryLog log;
    RecordingMessageBox message_box;
    FixedSeeds seeds;
    Platform platform();
};

}  // namespace bt::headless
