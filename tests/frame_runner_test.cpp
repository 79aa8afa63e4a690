// The frame runner every front end's loop calls: game steps paced by real
// time, the newest frame drawn onto the front end's canvas, and a program
// that stands still while it is hidden.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/frame_runner.h"
#include "test_support.h"

namespace bt {
namespace {

constexpr double kStep = 1.0 / 60;

class FrameRunnerTest : public ::testing::Test {
protected:
    FrameRunnerTest() : plat(dir.str()), runner(plat.platform()) {}

    // Ticks of one display refresh at 60 Hz until the tank is running.
    void reach_tank() {
        while (runner.game().world().room() != kRoomTank) runner.tick(kStep, window);
        runner.tick(kStep, window);
    }
    std::uint64_t frame() { return runner.game().world().frame(); }

    test::TempDir dir;
    headless::HeadlessPlatform plat;
    FrameRunner runner;
    DrawList window;  // stands in for the front end's canvas
};

TEST_F(FrameRunnerTest, EachTickRunsTheStepsItsTimeCallsForAndDrawsTheNewestFrame) {
    struct Case {
        double elapsed;
        int steps;
    };
    // A 144 Hz display, then a 30 Hz one, a page drawing 10 frames a second,
    // then a stall.
    const Case cases[] = {{1.0 / 144, 0}, {1.0 / 144, 0}, {1.0 / 144, 1}, {2.0 / 60, 2}, {0.1, 6}, {3.0, 12}};
    EXPECT_EQ(runner.tick(kStep, window), 1);
    std::uint64_t frames = frame();
    for (const Case& c : cases) {
        window.begin_frame();  // so a tick that draws nothing would show
        EXPECT_EQ(runner.tick(c.elapsed, window), c.steps) << c.elapsed;
        frames += static_cast<std::uint64_t>(c.steps);
        EXPECT_EQ(frame(), frames);
        // Drawn even when no step was due: the same picture again.
        ASSERT_FALSE(window.ops.empty());
        EXPECT_EQ(window.ops.size(), runner.frame().ops.size());
        EXPECT_EQ(window.sprites.size(), runner.frame().sprites.size());
    }
    // The game drew into the runner's own list, never into the platform's canvas.
    EXPECT_TRUE(plat.canvas.ops.empty());
}

TEST_F(FrameRunnerTest, AHiddenProgramKeepsItsBlobsAndStandsStillUntilShownAgain) {
    reach_tank();
    for (int i = 0; i < 40; ++i) runner.tick(kStep, window);  // the last roster write is 10 frames old
    Entity* blob = runner.game().world().first("blob_blue");
    ASSERT_NE(blob, nullptr);
    blob->x = 3333;

    EXPECT_FALSE(plat.audio.paused);
    runner.set_visible(false);
    EXPECT_TRUE(plat.audio.paused);  // the music is held where it stands
    std::string bytes = dir.read("morvel2.save");
    ASSERT_FALSE(bytes.empty());
    auto roster = nlohmann::json::parse(bytes.substr(0, bytes.size() - 1));
    ASSERT_FALSE(roster.empty());
    EXPECT_EQ(roster[0]["x"], 3333);

    const std::uint64_t stood = frame();
    window.begin_frame();
    for (int i = 0; i < 600; ++i) EXPECT_EQ(runner.tick(kStep, window), 0);
    EXPECT_EQ(frame(), stood);
    EXPECT_TRUE(window.ops.empty());  // nothing drawn while hidden
    EXPECT_EQ(blob->x, 3333);

    // Back where it stood: the time away is not caught up.
    runner.set_visible(true);
    EXPECT_FALSE(plat.audio.paused);
    EXPECT_EQ(runner.tick(600.0, window), 0);
    EXPECT_EQ(frame(), stood);
    EXPECT_FALSE(window.ops.empty());
    EXPECT_EQ(runner.tick(kStep, window), 1);
    EXPECT_EQ(frame(), stood + 1);
}

}  // namespace
}  // namespace bt
