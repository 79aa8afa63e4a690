// Patterns shared by the screen's widgets: screen-fixed placement, the button
// press feedback with its label, the mode banner.
#pragma once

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

// The button press feedback: drawn at 0.9 for 15 frames (timer 0).
inline constexpr int kPressFrames = 15;
inline void press_feedback(Entity& e) {
    e.xscale = 0.9;
    e.yscale = 0.9;
    e.set_timer(0, kPressFrames);
}
inline void end_press_feedback(Entity& e) {
    e.xscale = 1;
    e.yscale = 1;
}

// Red, for a refused tap on a button and a badge whose action is available.
inline constexpr Tint kRedTint = 0xFF0000;

// A side button's name, small white text centred 115 px above it.
inline constexpr double kLabelRise = 115;
inline void draw_label(DrawContext& dc, const Entity& e, std::string_view label) {
    dc.text(label, e.x, e.y - kLabelRise, Font::small, Colour::white);
}

// The mode banner a mode button draws while its mode is on: frame 1 of
// info_box at view offset (540, 280), a white heading at (540, 220) and a black
// line at (540, 290).
inline void draw_mode_banner(DrawContext& dc, std::string_view heading, std::string_view line) {
    double cx = dc.cx(), cy = dc.cy();
    dc.sprite("info_box", 1, cx + 540, cy + 280);
    dc.text(heading, cx + 540, cy + 220, Font::medium, Colour::white);
    dc.text(line, cx + 540, cy + 290, Font::medium, Colour::black);
}

}  // namespace bt
