// Starting SDL the way both front ends do, the desktop window and the browser
// page: the same hints, the video and event subsystems, and a window with a
// renderer that draws into it (accelerated when the machine has it, else in
// software).
#pragma once

#include <SDL.h>

#include <string>

namespace bt::sdl {

// SDL from construction to destruction. Smooth scaling of the logical screen;
// touch is read as touch and mouse clicks never turn into fake touches.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return ok_; }
    // Why SDL could not start, when it could not.
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

// A window and its renderer, destroyed together.
class Screen {
public:
    struct Options {
        const char* title = "Blob Tank";
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        int width = 360, height = 780;
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        bool vsync = false;  // ask the renderer to wait for the display
        bool fullscreen = false;  // cover the display (see set_fullscreen)
    };

    // Opens both; on failure ok() is false and error() says which could not be made.
    explicit Screen(const Options& o);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display (a software renderer does not).
    bool vsync() const { return vsync_; }

    // Full screen is the window manager's to grant; on an X server without
    // one the window itself is laid over the whole display, borderless, and
    // goes back to its place and size when full screen ends.
    void set_fullscreen(bool on);
    bool fullscreen() const;

private:
    SDL_Window* window_ = nullptr;
    bool own_fullscreen_ = false;  // no window manager: full screen is done here
    bool covering_ = false;        // ... and the window now covers the display
    SDL_Rect windowed_{};
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string error_;
};

}  // namespace bt::sdl
