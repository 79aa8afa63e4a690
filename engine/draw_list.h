// The engine's picture of one frame: everything the entities drew, in the
// order they drew it. Drawing runs every frame, headless too, into a DrawList;
// a renderer then draws the list (platform/common/replay.h), and tests and the
// headless driver read it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace bt {

// One sprite as drawn: the name kept, and the rest as the canvas was given it
// (draw.sprite is left empty, since the list owns the name). A stretched
// sprite fills the box of w by h with top-left (draw.x, draw.y); only its
// frame, opacity and tint count besides.
struct DrawnSprite {
    std::string sprite;
    SpriteDraw draw;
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
    double progress;
};

// Keeps everything drawn in the last complete frame, and the order it came in,
// so that a renderer can draw the frame exactly.
class DrawList : public Canvas {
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
    void star_burst(double x, double y, double size, Colour colour, double progress) override;

    // Off: the frames drawn keep nothing (the list stays empty), for frames
    // that nobody looks at. Every entity is still drawn, in depth order, so
    // what a kind does as it draws (load the progress file, aim a gun) still
    // happens; only the picture is not kept.
    void set_recording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }

    std::vector<DrawnSprite> sprites;
    std::vector<DrawnText> texts;
    std::vector<DrawnBar> bars;
    std::vector<DrawnBurst> bursts;
    std::vector<Op> ops;

private:
    bool recording_ = true;
};

}  // namespace bt
