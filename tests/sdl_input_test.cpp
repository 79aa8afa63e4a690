// The desktop's pointer: mouse clicks and finger touches in a letterboxed
// window land on the logical point drawn under them, through SDL's own event
// queue and a renderer whose viewport the canvas has set, as in the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/common/letterbox.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_input.h"

namespace bt {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    void open(int w, int h) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // A window surface in plain memory: no GL library is loaded behind it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        canvas = std::make_unique<sdl::SdlCanvas>(renderer, manifest, "", nullptr, "");
        canvas->begin_frame();  // fits the picture into the window, as every frame does
        canvas->end_frame();
        input = std::make_unique<sdl::PointerInput>(window, [this](const PointerEvent& e) { got.push_back(e); });
        box = fit_letterbox(w, h);
        width = w;
        height = h;
    }
    void TearDown() override {
        input.reset();
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Sends an event through SDL's queue, as the system would, to the input.
    void send(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        for (SDL_Event out; SDL_PollEvent(&out);) input->handle(out);
    }
    // A finger going down at window point (wx, wy), and up again.
    void touch(double wx, double wy) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.fingerId = 3;
        e.tfinger.x = static_cast<float>(wx / width);
        e.tfinger.y = static_cast<float>(wy / height);
        send(e);
        e.type = SDL_FINGERUP;
        send(e);
    }
    void click(int wx, int wy) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = wx;
        e.button.y = wy;
        send(e);
        e.type = SDL_MOUSEBUTTONUP;
        send(e);
    }
    // Where logical point (x, y) is drawn in the window.
    double window_x(double x) const { return box.offset_x + x * box.scale; }
    double window_y(double y) const { return box.offset_y + y * box.scale; }

    SpriteManifest manifest;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlCanvas> canvas;
    std::unique_ptr<sdl::PointerInput> input;
    Letterbox box;
    int width = 0, height = 0;
    std::vector<PointerEvent> got;
};

struct Point {
    double x, y;
};
// Near the top, the middle and the bottom, and towards the sides.
const Point kTargets[] = {{540, 750}, {540, 12}, {1060, 1905}, {30, 960}, {540, 300}};

TEST_F(SdlInputTest, AFingerOrAClickInATallWindowLandsOnThePointDrawnUnderIt) {
    open(540, 1200);  // bars above and below
    for (Point p : kTargets) {
        for (bool finger : {true, false}) {
            got.clear();
            if (finger)
                touch(window_x(p.x), window_y(p.y));
            else
                click(static_cast<int>(window_x(p.x)), static_cast<int>(window_y(p.y)));
            ASSERT_EQ(got.size(), 2u) << (finger ? "finger" : "mouse") << " at " << p.x << "," << p.y;
            EXPECT_EQ(got[0].kind, PointerKind::down);
            EXPECT_NEAR(got[0].x, p.x, 2) << (finger ? "finger" : "mouse");
            EXPECT_NEAR(got[0].y, p.y, 2) << (finger ? "finger" : "mouse");
            EXPECT_EQ(got[1].kind, PointerKind::up);
        }
    }
}

TEST_F(SdlInputTest, AFingerInAWideWindowLandsOnItsPointAndOneOnTheBarsIsIgnored) {
    open(1200, 540);  // bars left and right
    for (Point p : kTargets) {
        got.clear();
        touch(window_x(p.x), window_y(p.y));
        ASSERT_EQ(got.size(), 2u) << p.x << "," << p.y;
        EXPECT_NEAR(got[0].x, p.x, 2);
        EXPECT_NEAR(got[0].y, p.y, 2);
    }
    for (double wx : {20.0, 1180.0}) {
        got.clear();
        touch(wx, 270);
        EXPECT_TRUE(got.empty()) << wx;
    }
}

}  // namespace
}  // namespace bt
