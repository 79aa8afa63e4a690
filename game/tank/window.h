// Windows: the shop, the chest, the challenge and ad panels, the offer boxes,
// the spin wheel and the gift strip. Each is drawn in the one window style of
// engine/window_style.h, centred across the screen, in a draw layer above the
// tank, and holds the taps inside its frame for itself and what belongs to it
// (its buttons, slots, cards): nothing of the tank beneath gets them
// (engine/world.h). A panel the player opens has a close button, btn_close, at
// the end of its title band; a window that asks the player something (an
// offer) dims the tank behind it. Opening, closing and what the buttons do stay
// each window's own; this is how they look and hold their taps.
#pragma once

#include <string_view>

#include "engine/window_style.h"
#include "game/tank/widgets.h"

namespace bt {

// Draw layers: the tank and the dock, then windows, then the windows that ask
// something, then the notices, which are always readable.
inline constexpr int kTankLayer = 0, kWindowLayer = 1, kModalLayer = 2, kNoticeLayer = 3;

// A window's frame: its size and title, where its centre stands from the
// position it is drawn about, and whether it dims what lies behind it.
struct WindowFrame {
    double width, height;
    std::string_view title;
    double dx = 0, dy = 0;
    bool modal = false;
};

// The frame about (x, y), in room coordinates.
Rect frame_area(const WindowFrame& f, double x, double y);
// Draws the frame about (x, y).
void draw_frame(DrawContext& dc, const WindowFrame& f, double x, double y, double alpha = 1);

// Makes a kind a window whose frame stands about its own position.
template <class Base>
class WindowOf : public Base {
public:
    using Base::Base;
    bool window_area(Rect& out) const override {
        out = frame_area(window_frame(), this->x, this->y);
        return true;
    }
    const Entity* window() const override { return this; }
    int draw_layer() const override { return window_frame().modal ? kModalLayer : kWindowLayer; }

protected:
    virtual const WindowFrame& window_frame() const = 0;
    void draw_frame(DrawContext& dc, double opacity = 1) const {
        bt::draw_frame(dc, window_frame(), this->x, this->y, opacity);
    }
};

// Makes a kind a part of a window (owner()), drawn in the window's layer.
template <class Base, int Layer = kWindowLayer>
class PartOf : public Base {
public:
    using Base::Base;
    const Entity* window() const override { return owner(); }
    int draw_layer() const override { return Layer; }

protected:
    virtual const Entity* owner() const = 0;
};

// A window's close button, at the right end of its title band. A tap runs
// `close` (the window's own way of closing); the button goes with its window.
void create_close_button(Entity& window, const WindowFrame& f, void (*close)(World&));

void register_window_kinds(World& w);

}  // namespace bt
