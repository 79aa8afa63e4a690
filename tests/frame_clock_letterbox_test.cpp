// The platform-neutral parts of every front end's loop: where a pointer lands
// on the letterboxed screen, and how many game steps each displayed frame runs.
#include <gtest/gtest.h>

#include "platform/common/frame_clock.h"
#include "platform/common/letterbox.h"

namespace bt {
namespace {

TEST(Letterbox, WindowPointsMapToTheLogicalScreenThroughTheBars) {
    struct Case {
        const char* name;
        double win_w, win_h, wx, wy;
        double x, y;
        bool inside;
    };
    // The logical screen is 1080 x 2340.
    const Case cases[] = {
        {"same size, centre", 1080, 2340, 540, 1170, 540, 1170, true},
        {"same size, top-left", 1080, 2340, 0, 0, 0, 0, true},
        {"half size", 540, 1170, 270, 585, 540, 1170, true},
        {"half size, corner", 540, 1170, 135, 292.5, 270, 585, true},
        {"triple size (high DPI)", 3240, 7020, 1620, 3510, 540, 1170, true},
        // 1920 x 1080 landscape: scale 6/13, picture 6480/13 wide from x 9240/13.
        {"landscape, picture's left edge", 1920, 1080, 9240.0 / 13, 0, 0, 0, true},
        {"landscape, centre", 1920, 1080, 960, 540, 540, 1170, true},
        {"landscape, left bar", 1920, 1080, 100, 540, 0, 1170, false},
        {"landscape, right bar", 1920, 1080, 1800, 270, 1080, 585, false},
        // A 9:20 phone: thin bars above and below, 30 px each.
        {"9:20, top of picture", 1080, 2400, 540, 30, 540, 0, true},
        {"9:20, top bar", 1080, 2400, 540, 10, 540, 0, false},
        {"9:20, bottom bar", 1080, 2400, 540, 2390, 540, 2340, false},
        // A 9:16 phone: scale 1920/2340, bars at the sides.
        {"9:16, centre", 1080, 1920, 540, 960, 540, 1170, true},
        {"9:16, left bar", 1080, 1920, 50, 960, 0, 1170, false},
        {"right edge is outside", 1080, 2340, 1080, 1170, 1080, 1170, false},
    };
    for (const Case& c : cases) {
        LogicalPoint p = to_logical(fit_letterbox(c.win_w, c.win_h), c.wx, c.wy);
        EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
        EXPECT_EQ(p.inside, c.inside) << c.name;
    }
}

TEST(FrameClock, SteadyDisplayRatesGiveSixtyStepsASecond) {
    struct Case {
        const char* name;
        double hz;
        double jitter;  // seconds, alternating + and -
        int max_per_frame;
        bool some_frames_idle;
    };
    const Case cases[] = {
        {"60 Hz", 60, 0, 1, false},
        {"60 Hz with timer jitter", 60, 0.0003, 1, false},
        {"59.94 Hz", 59.94, 0, 1, false},
        {"144 Hz", 144, 0, 1, true},
        {"120 Hz", 120, 0.0002, 1, true},
        {"30 Hz", 30, 0, 2, false},
        {"10 frames a second, a slow phone", 10, 0, 6, false},
        {"5 frames a second", 5, 0, 12, false},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        int frames = static_cast<int>(c.hz * 10);  // ten seconds
        int total = 0, most = 0, idle = 0, fewest = 1000;
        for (int i = 0; i < frames; ++i) {
            int n = clock.advance(1 / c.hz + (i % 2 ? c.jitter : -c.jitter));
            total += n;
            most = std::max(most, n);
            fewest = std::min(fewest, n);
            idle += n == 0;
        }
        EXPECT_NEAR(total, 600, 2) << c.name;
        EXPECT_EQ(most, c.max_per_frame) << c.name;
        EXPECT_EQ(idle > 0, c.some_frames_idle) << c.name;
        if (!c.some_frames_idle) {
            EXPECT_EQ(fewest, c.max_per_frame) << c.name;
        }
    }
}

TEST(FrameClock, ASlowFrameRunsAtMostTheCapAndDropsTheRest) {
    FrameClock clock(1.0 / 60, 5);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
    EXPECT_EQ(clock.advance(3.0), 5);  // a three-second stall
    EXPECT_LT(clock.pending(), 1.0 / 60);
    // Back to normal at once: no catching up on the dropped time.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(clock.advance(1.0 / 60), 1);
    // A frame of 3.5 steps: 3 now, the half carried into the next frame.
    EXPECT_EQ(clock.advance(3.5 / 60), 3);
    EXPECT_EQ(clock.advance(0.5 / 60), 1);
}

TEST(FrameClock, TimeThatDoesNotMoveForwardRunsNothing) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(0), 0);
    EXPECT_EQ(clock.advance(-1), 0);
    EXPECT_EQ(clock.advance(std::nan("")), 0);
    EXPECT_EQ(clock.pending(), 0);
}

}  // namespace
}  // namespace bt
