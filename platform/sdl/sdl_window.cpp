/*
 * Session brings SDL up and down, and Screen opens a window with a renderer inside it, so a
 * Session must be alive for as long as a Screen is. Failures are kept as text in error_ rather
 * than thrown. Full screen takes one of two paths, chosen once in the constructor by
 * on_bare_x_server(): SDL's own, or moving and resizing the window by hand, with windowed_ and
 * covering_ as its state.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>

#if BT_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace bt::sdl {

namespace {

// Whether the window's X server has no window manager, the way window
// managers announce themselves: the root names a window that names itself.
bool on_bare_x_server(SDL_Window* window) {
#if BT_X11
    SDL_SysWMinfo info;
    // SDL needs the version filled in before the call and fails without it.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    // True means the atom is looked up, not created; None shows that no client of this server has
    // ever used it.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    // Reads the window id stored in the property on the given window, or None when it is absent.
    auto named = [&](Window on) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        Window w = None;
        if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
                Success &&
            data && count == 1)
            w = *reinterpret_cast<Window*>(data);
        if (data) XFree(data);
        return w;
    };
    Window wm = named(DefaultRootWindow(display));
    // A manager that has gone can leave its id on the root, so the named window must name itself
    // as well.
    return wm == None || named(wm) != wm;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

// The hints come before SDL_Init and the renderer, so both start with them in force.
Session::Session() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) error_ = std::string("cannot start SDL: ") + SDL_GetError();
}

Session::~Session() { SDL_Quit(); }

Screen::Screen(const Options& o) {
    // Hidden until it is known how full screen is had.
    window_ = SDL_CreateWindow(o.title, o.x, o.y, o.width, o.height, o.flags | (o.fullscreen ? SDL_WINDOW_HIDDEN : 0));
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, accelerated);
    // Tried only when no accelerated renderer can be had; vsync is not asked for here.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot draw into the window: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    // Taken from the renderer itself, since a request for vsync may not be granted.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // After the renderer, which may make the window anew for OpenGL.
    if (o.fullscreen) {
        own_fullscreen_ = on_bare_x_server(window_);
        if (!own_fullscreen_) set_fullscreen(true);
        // A window the caller asked to have hidden stays hidden.
        if ((o.flags & SDL_WINDOW_HIDDEN) == 0) SDL_ShowWindow(window_);
        if (own_fullscreen_) set_fullscreen(true);  // moved once it shows
    }
}

void Screen::set_fullscreen(bool on) {
    if (!own_fullscreen_) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // A second call with true would store the display's own rectangle in windowed_ and lose the
    // place to go back to.
    if (on == covering_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        // Stays in use if the display's bounds cannot be read: the window then keeps its size at
        // 0, 0.
        SDL_Rect display{0, 0, windowed_.w, windowed_.h};
        // The index is negative on failure; the first display is used then.
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    covering_ = on;
}

bool Screen::fullscreen() const {
    if (own_fullscreen_) return covering_;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for it too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The renderer draws into the window, so it goes first; either may be null after a failed start.
Screen::~Screen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

}  // namespace bt::sdl
