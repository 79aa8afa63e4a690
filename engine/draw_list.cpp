#include "engine/draw_list.h"

namespace bt {

void DrawList::begin_frame() {
    sprite_count_ = text_count_ = 0;
    bars.clear();
    bursts.clear();
    ops.clear();
}

void DrawList::end_frame() {
    sprites.resize(sprite_count_);
    texts.resize(text_count_);
}

DrawnSprite& DrawList::next_sprite() {
    ops.push_back({Op::sprite, sprite_count_});
    if (sprite_count_ == sprites.size()) sprites.emplace_back();
    return sprites[sprite_count_++];
}

DrawnText& DrawList::next_text() {
    ops.push_back({Op::text, text_count_});
    if (text_count_ == texts.size()) texts.emplace_back();
    return texts[text_count_++];
}

void DrawList::sprite(const SpriteDraw& d) {
    if (!recording_) return;
    DrawnSprite& s = next_sprite();
    s.sprite.assign(d.sprite);
    s.draw = d;
    s.draw.sprite = {};
    s.stretched = false;
    s.w = s.h = 0;
}

void DrawList::sprite_stretched(std::string_view sprite, int frame, double x, double y, double w, double h,
                                double alpha, Tint tint) {
    if (!recording_) return;
    DrawnSprite& s = next_sprite();
    s.sprite.assign(sprite);
    s.draw = {.frame = frame, .x = x, .y = y, .alpha = alpha, .tint = tint};
    s.stretched = true;
    s.w = w;
    s.h = h;
}

void DrawList::text(std::string_view text, double x, double y, Font font, Colour colour, Align align,
                    double alpha) {
    if (!recording_) return;
    DrawnText& t = next_text();
    t.text.assign(text);
    t.x = x;
    t.y = y;
    t.font = font;
    t.colour = colour;
    t.align = align;
    t.alpha = alpha;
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
