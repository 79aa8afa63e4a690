// Turns SDL's mouse and touch events into the game's one pointer, in logical
// screen coordinates. A touch also arrives as a synthetic mouse event; those
// are dropped so a tap never counts twice. Only the first finger down drives
// the pointer. A press on the bars beside the picture is ignored.
//
// Mouse positions are window coordinates, mapped through the letterbox. SDL
// gives finger positions already relative to the renderer's viewport, which
// the canvas sets to the picture (0 to 1 across it, a point on the bars put on
// its nearest edge), so they only need scaling to the logical screen.
#pragma once

#include <SDL.h>

#include <functional>

#include "engine/world.h"

namespace bt::sdl {

class PointerInput {
public:
    using Sink = std::function<void(const PointerEvent&)>;
    PointerInput(SDL_Window* window, Sink sink) : window_(window), sink_(std::move(sink)) {}

    void handle(const SDL_Event& e);

private:
    enum class Source { none, mouse, finger };

    void down(double wx, double wy, Source s);
    void move(double wx, double wy);
    void finger_down(double nx, double ny);
    void finger_move(double nx, double ny);
    void up();

    SDL_Window* window_;
    Sink sink_;
    Source source_ = Source::none;
    SDL_FingerID finger_ = 0;
};

}  // namespace bt::sdl
