// Patterns shared by the screen's widgets: screen-fixed placement, the button
// press feedback with its label, the mode banner, the text box of notices and
// offers.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "game/game.h"

namespace bt {

// An entity that stays put on screen while the tank scrolls: it records its
// offset from the view on creation and moves back to it in every update.
// Kinds that override on_create/on_update call these first. The view is read
// on creation as well, so handlers that run before the first update (drawing
// in the frame of creation) already see it in the anchor.
class ScreenFixed : public GameEntity {
public:
    void on_create() override {
        anchor_.record(*this);
        anchor_.apply(*this);
    }
    void on_update() override { anchor_.apply(*this); }

protected:
    ViewAnchor anchor_;
};

// The button press feedback: drawn at 0.9 for 15 frames, ended by the
// button's own timer `slot` (end_press_feedback when it runs out).
inline constexpr int kPressFrames = 15;
inline void press_feedback(Entity& e, TimerSlot slot) {
    e.xscale = 0.9;
    e.yscale = 0.9;
    e.set_timer(slot, kPressFrames);
}
inline void end_press_feedback(Entity& e) {
    e.xscale = 1;
    e.yscale = 1;
}

// The HUD's counter panels (population and coins): over the icons that ride
// above blobs (-300), under the notices (-400) and the numbers drawn on them.
inline constexpr double kHudPanelDepth = -350;

// Red, for a refused tap on a button and a badge whose action is available.
inline constexpr Tint kRedTint = 0xFF0000;

// A side button's name, small text centred 115 px above it: white, or yellow
// while the button's mode is on.
inline constexpr double kLabelRise = 115;
inline void draw_label(DrawContext& dc, const Entity& e, std::string_view label, bool lit = false) {
    dc.text(label, e.x, e.y - kLabelRise, Font::small, lit ? Colour::yellow : Colour::white);
}

// A mode button whose mode is on stands in a lit frame (drawn before the
// button, behind it) and its name turns yellow.
inline void draw_lit_frame(DrawContext& dc, const Entity& e) {
    dc.sprite("btn_lit", 0, e.x, e.y, e.xscale, e.yscale);
}

// The mode banner a mode button draws while its mode is on: a slim bar across
// the foot of the rock band, right above the dock's buttons, with the heading
// in white on its dark top half and the line in black on its light lower half.
// There it covers nothing a mode asks the player to tap: not a blob nor the
// heart of a chosen one (both in the water), nor the wheel's pointer. Banners
// of modes that are on together (a fight and breeding, say) and the fight's
// moments stack upwards from there instead of covering each other.
inline constexpr double kBannerTop = 1784, kBannerWidth = 640, kBannerHeight = 104, kBannerEnd = 52;
inline constexpr double kBannerHeading = 27, kBannerLine = 74;  // the texts' middles below its top
inline constexpr double kStackFoot = kBannerTop + kBannerHeight, kStackGap = 12;
// The room y of the top of a box `height` tall placed next in the frame's
// stack at the foot of the rock band.
inline double stack_top(DrawContext& dc, double height) {
    return dc.cy() + kStackFoot - dc.stack_up(height + kStackGap) - height;
}
inline void draw_mode_banner(DrawContext& dc, std::string_view heading, std::string_view line, double alpha = 1) {
    double left = dc.cx() + 540 - kBannerWidth / 2, top = stack_top(dc, kBannerHeight);
    dc.sprite_stretched("mode_banner", 1, left + kBannerEnd - 1, top, kBannerWidth - 2 * kBannerEnd + 2, kBannerHeight,
                        alpha);
    dc.sprite_stretched("mode_banner", 0, left, top, kBannerEnd, kBannerHeight, alpha);
    dc.sprite_stretched("mode_banner", 2, left + kBannerWidth - kBannerEnd, top, kBannerEnd, kBannerHeight, alpha);
    dc.text(heading, dc.cx() + 540, top + kBannerHeading, Font::small, Colour::white, Align::centre, alpha);
    dc.text(line, dc.cx() + 540, top + kBannerLine, Font::small, Colour::black, Align::centre, alpha);
}

// About how wide a text is drawn in a font: the game is told each font's size,
// not its glyphs, so this weighs narrow, wide and capital letters by the shapes
// of the game's rounded font, a little on the wide side.
inline double text_width(std::string_view text, Font font) {
    double em = 0;
    for (char ch : text) {
        if (std::string_view(" .,:;'!|ijlI").find(ch) != std::string_view::npos)
            em += 0.27;
        else if (std::string_view("frt()1-").find(ch) != std::string_view::npos)
            em += 0.42;
        else if (ch == 'm' || ch == 'w' || ch == 'M' || ch == 'W')
            em += 0.86;
        else if (ch >= 'A' && ch <= 'Z')
            em += 0.66;
        else
            em += 0.55;
    }
    return em * font_size(font);
}

// The medium font if the text fits `width` in it, else the small one.
inline Font fitting_font(std::string_view text, double width) {
    return text_width(text, Font::medium) <= width ? Font::medium : Font::small;
}

// A solid box sized to the lines of medium text it holds: `lines` is how many
// (one or two), centred on (x, mid_y), `width` the widest line's width. Drawn
// from the picture `text_box_1` or `text_box_2` (frames: left end, middle, right
// end), the middle stretched to the width.
inline constexpr double kTextBoxEnd = 48;       // width of each rounded end
inline constexpr double kTextBoxPadding = 40;   // text to the box's edge, each side
inline constexpr double kTextBoxHeight[] = {104, 176};
inline void draw_text_box(DrawContext& dc, double x, double mid_y, int lines, double width, double alpha = 1) {
    int row = std::clamp(lines, 1, 2) - 1;
    std::string_view picture = row == 0 ? "text_box_1" : "text_box_2";
    double h = kTextBoxHeight[row];
    double inner = std::max(width + 2 * kTextBoxPadding - 2 * kTextBoxEnd, 0.0);
    double left = x - inner / 2 - kTextBoxEnd, top = mid_y - h / 2;
    // the middle reaches under both ends, so no seam opens between the pieces
    dc.sprite_stretched(picture, 1, left + kTextBoxEnd / 2, top, inner + kTextBoxEnd, h, alpha);
    dc.sprite_stretched(picture, 0, left, top, kTextBoxEnd, h, alpha);
    dc.sprite_stretched(picture, 2, left + kTextBoxEnd + inner, top, kTextBoxEnd, h, alpha);
}
// The widest of some lines of medium text.
inline double widest(std::initializer_list<std::string_view> lines) {
    double w = 0;
    for (std::string_view l : lines) w = std::max(w, text_width(l, Font::medium));
    return w;
}

}  // namespace bt
