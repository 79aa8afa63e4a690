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
        char buf[16] = {};
        ssize_t n = pid > 0 ? ::read(fds[0], buf, sizeof buf - 1) : 0;
        ::close(fds[0]);
        if (n > 0) display_ = ":" + std::string(buf, static_cast<std::size_t>(n - (buf[n - 1] == '\n' ? 1 : 0)));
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

TEST(SdlScreen, FullScreenWithoutAWindowManagerCoversTheDisplayAndGivesTheWindowBack) {
    BareXServer x(800, 600);
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    {
        sdl::Session session;
        ASSERT_TRUE(session.ok()) << session.error();
        sdl::Screen screen({.x = 100, .y = 50, .width = 200, .height = 400, .fullscreen = true});
        ASSERT_TRUE(screen.ok()) << screen.error();
        EXPECT_TRUE(screen.fullscreen());
        show_red(screen);
        XLook full = look(screen.window(), 790, 590);  // far outside the window it was opened as
        EXPECT_TRUE(same(full.place, {0, 0, 800, 600})) << full.place.x << "," << full.place.y << " " << full.place.w
                                                        << "x" << full.place.h;
        EXPECT_EQ(full.pixel, 0xff0000u);

        screen.set_fullscreen(false);
        show_red(screen);
        XLook windowed = look(screen.window(), 790, 590);
        EXPECT_FALSE(screen.fullscreen());
        EXPECT_EQ(windowed.place.w, 200);
        EXPECT_EQ(windowed.place.h, 400);
        EXPECT_NE(windowed.pixel, 0xff0000u);

        screen.set_fullscreen(true);
        show_red(screen);
        EXPECT_TRUE(same(look(screen.window(), 0, 0).place, {0, 0, 800, 600}));
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace bt
#endif
