/*
 * Each SDL event is matched against source_, the device that holds the current press, and becomes
 * a down, move or up for the sink. A press is taken only while source_ is none, and moves and
 * releases count only from the device that holds it. The sink therefore gets one down, its moves
 * and one up before another down.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "platform/common/letterbox.h"

namespace bt::sdl {

namespace {

// The size is read at every use, so a resized window is right from the next mouse event.
Letterbox window_box(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return fit_letterbox(w, h);
}

}  // namespace

void PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            down(e.button.x, e.button.y, Source::mouse);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::mouse) break;
            move(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (source_ == Source::mouse) up();
            break;
        case SDL_FINGERDOWN:
            if (source_ != Source::none) break;
            // Noted before finger_down() may refuse the touch; source_ then stays none, so this id
            // is not consulted.
            finger_ = e.tfinger.fingerId;
            finger_down(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERMOTION:
            if (source_ != Source::finger || e.tfinger.fingerId != finger_) break;
            finger_move(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            if (source_ == Source::finger && e.tfinger.fingerId == finger_) up();
            break;
        case SDL_WINDOWEVENT:
            // A release outside a window that lost focus never arrives.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && source_ != Source::none) up();
            break;
        default: break;
    }
}

// source_ is set only once the point is inside, so the moves and release of a refused press are
// dropped too.
void PointerInput::down(double wx, double wy, Source s) {
    if (source_ != Source::none) return;
    auto p = to_logical(window_box(window_), wx, wy);
    if (!p.inside) return;  // on the bars beside the picture
    source_ = s;
    sink_({PointerKind::down, p.x, p.y});
}

// Unlike down(), this ignores p.inside, so a drag goes on over the bars.
void PointerInput::move(double wx, double wy) {
    auto p = to_logical(window_box(window_), wx, wy);
    sink_({PointerKind::move, p.x, p.y});
}

void PointerInput::finger_down(double nx, double ny) {
    if (source_ != Source::none) return;
    // Exactly on an edge: the finger came down on the bars and was put there.
    if (!(nx > 0 && nx < 1 && ny > 0 && ny < 1)) return;
    source_ = Source::finger;
    sink_({PointerKind::down, nx * kLogicalWidth, ny * kLogicalHeight});
}

void PointerInput::finger_move(double nx, double ny) {
    // A drag past an edge is held there: nx 1.2 gives kLogicalWidth.
    sink_({PointerKind::move, std::clamp(nx, 0.0, 1.0) * kLogicalWidth, std::clamp(ny, 0.0, 1.0) * kLogicalHeight});
}

void PointerInput::up() {
    source_ = Source::none;
    // A release carries no position; the zeros are filler.
    sink_({PointerKind::up, 0, 0});
}

}  // namespace bt::sdl
