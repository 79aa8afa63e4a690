/*
 * Records a frame as data instead of painting it. Each drawing call appends its values to the
 * vector for its type and adds an entry to ops holding the type and the position in that vector,
 * so walking ops gives back the order across types.
 */
#include "engine/draw_list.h"

namespace bt {

void DrawList::begin_frame() {
    // All five vectors are emptied together, since an index in ops means nothing once its vector
    // is cleared. This happens with recording off too, so no older picture lingers.
    sprites.clear();
    texts.clear();
    bars.clear();
    bursts.clear();
    ops.clear();
}

void DrawList::sprite(const SpriteDraw& d) {
    if (!recording_) return;
    // Taken before the sprite is added, so size() is its index: with two sprites stored, the third
    // gets 2.
    ops.push_back({Op::sprite, sprites.size()});
    DrawnSprite& s = sprites.emplace_back();
    s.sprite = d.sprite;
    s.draw = d;
    s.draw.sprite = {};
}

void DrawList::sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h,
                                double alpha, Tint tint) {
    if (!recording_) return;
    ops.push_back({Op::sprite, sprites.size()});
    sprites.push_back({.sprite = std::string(sprite),
                       .draw = {.frame = frame, .x = x, .y = y, .alpha = alpha, .tint = tint},
                       .stretched = true,
                       .w = w,
                       .h = h});
}

void DrawList::text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                    double alpha) {
    if (!recording_) return;
    ops.push_back({Op::text, texts.size()});
    texts.push_back({std::string(text), x, y, font, colour, align, alpha});
}

void DrawList::health_bar(double x1, double y1, double x2, double y2, double percent) {
    if (!recording_) return;
    ops.push_back({Op::bar, bars.size()});
    bars.push_back({x1, y1, x2, y2, percent});
}

void DrawList::star_burst(double x, double y, double size, Colour colour, double progress) {
    if (!recording_) return;
    ops.push_back({Op::burst, bursts.size()});
    bursts.push_back({x, y, size, colour, progress});
}

}  // namespace bt
