#include "platform/headless/headless.h"

#include <cstdio>

namespace bt::headless {

void RecordingCanvas::begin_frame() {
    sprites.clear();
    texts.clear();
    bars.clear();
    bursts.clear();
    ops.clear();
}

void RecordingCanvas::sprite(const SpriteDraw& d) {
    ops.push_back({Op::sprite, sprites.size()});
    sprites.push_back({.sprite = std::string(d.sprite),
                       .frame = d.frame,
                       .x = d.x,
                       .y = d.y,
                       .xscale = d.xscale,
                       .yscale = d.yscale,
                       .angle = d.angle,
                       .alpha = d.alpha,
                       .tint = d.tint});
}

void RecordingCanvas::sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h,
                                       double alpha, Tint tint) {
    ops.push_back({Op::sprite, sprites.size()});
    sprites.push_back({.sprite = std::string(sprite),
                       .frame = frame,
                       .x = x,
                       .y = y,
                       .alpha = alpha,
                       .tint = tint,
                       .stretched = true,
                       .w = w,
                       .h = h});
}

void RecordingCanvas::text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                           double alpha) {
    ops.push_back({Op::text, texts.size()});
    texts.push_back({std::string(text), x, y, font, colour, align, alpha});
}

void RecordingCanvas::health_bar(double x1, double y1, double x2, double y2, double percent) {
    ops.push_back({Op::bar, bars.size()});
    bars.push_back({x1, y1, x2, y2, percent});
}

void RecordingCanvas::star_burst(double x, double y, double size, Colour colour) {
    ops.push_back({Op::burst, bursts.size()});
    bursts.push_back({x, y, size, colour});
}

void SilentAudio::play_music(std::string_view track, int, bool) { music.emplace_back(track); }
void SilentAudio::play_sound(std::string_view sound) { sounds.emplace_back(sound); }

void MemoryLog::write(LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::warning) warnings.emplace_back(line);
    std::FILE* out = echo_all ? echo_all : (level == LogLevel::warning ? echo_warnings : nullptr);
    if (out) std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::uint64_t RandomSeeds::next_seed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

HeadlessPlatform::HeadlessPlatform(std::string save_dir, std::uint64_t seed)
    : storage(std::move(save_dir)), seeds(seed) {}

Platform HeadlessPlatform::platform() {
    return {.canvas = &canvas,
            .storage = &storage,
            .audio = &audio,
            .ads = &ads,
            .log = &log,
            .message_box = &message_box,
            .seeds = &seeds};
}

}  // namespace bt::headless
