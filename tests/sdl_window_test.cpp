// The desktop's window on an X server with no window manager (Xvfb alone, as
// on a kiosk or a test machine): full screen still covers the display.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_window.h"

#if BT_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bt {
namespace {

// An Xvfb of its own on a free display, for as long as the object lives.
class BareXServer {
public:
    BareXServer(int width, int height) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            std::string fd = std::to_string(fds[1]), screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        pid_ = pid;
        // Xvfb writes the display's number once it listens.
        std::string number;
        char c;
        while (pid > 0) {
            ssize_t n = ::read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
        if (ok()) ::setenv("DISPLAY", display_.c_str(), 1);
    }
    ~BareXServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return !display_.empty(); }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Where the X server has the window, and the colour it shows at a point of the display.
struct XLook {
    SDL_Rect place{};
    unsigned long pixel = 0;
};

XLook look(SDL_Window* window, int x, int y) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    XLook out;
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return out;
    Display* d = info.info.x11.display;
    XSync(d, False);
    XWindowAttributes a;
    XGetWindowAttributes(d, info.info.x11.window, &a);
    Window child;
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &out.place.x, &out.place.y, &child);
    out.place.w = a.width;
    out.place.h = a.height;
    if (XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap)) {
        out.pixel = XGetPixel(img, 0, 0) & 0xffffff;
        XDestroyImage(img);
    }
    return out;
}

// A few frames of red, with the events between them handled.
void show_red(sdl::Screen& screen) {
    for (int i = 0; i < 5; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(screen.renderer(), 255, 0, 0, 255);
        SDL_RenderClear(screen.renderer());
        SDL_RenderPresent(screen.renderer());
        SDL_Delay(10);
    }
}

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Runs in a child process of its own that ends with _exit: the X libraries
// and D-Bus, which SDL starts on X, keep allocations to the end that are
// not ours to free, and the leak check at a normal exit would count them.
void full_screen_on_a_bare_x_server() {
    std::string wrong;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) wrong += what + "\n";
    };
    auto place = [](const SDL_Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
    };
    {
        BareXServer x(800, 600);
        if (!x.ok()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            std::_Exit(1);
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        sdl::Session session;
        check(session.ok(), session.error());
        sdl::Screen screen({.x = 100, .y = 50, .width = 200, .height = 400, .fullscreen = true});
        check(screen.ok(), screen.error());
        if (session.ok() && screen.ok()) {
            check(screen.fullscreen(), "full screen is not on");
            show_red(screen);
            XLook full = look(screen.window(), 790, 590);  // far outside the window it was opened as
            check(same(full.place, {0, 0, 800, 600}), "full screen: the window is at " + place(full.place));
            check(full.pixel == 0xff0000u, "full screen: the far corner of the display is not drawn");

            screen.set_fullscreen(false);
            show_red(screen);
            XLook windowed = look(screen.window(), 790, 590);
            check(!screen.fullscreen(), "full screen is still on");
            check(windowed.place.w == 200 && windowed.place.h == 400, "windowed: the window is " + place(windowed.place));
            check(windowed.pixel != 0xff0000u, "windowed: the window still covers the display");

            screen.set_fullscreen(true);
            show_red(screen);
            XLook again = look(screen.window(), 0, 0);
            check(same(again.place, {0, 0, 800, 600}), "full screen again: the window is at " + place(again.place));
        }
    }
    std::fputs(wrong.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(wrong.empty() ? 0 : 1);
}

TEST(SdlScreen, FullScreenWithoutAWindowManagerCoversTheDisplayAndGivesTheWindowBack) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(full_screen_on_a_bare_x_server(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace bt
#endif
