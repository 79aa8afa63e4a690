// The frame runner: what every front end's main loop does once per displayed
// frame. The desktop's SDL loop and a browser's main loop call tick() with the
// real time since their last call; the headless driver calls step() once per
// game frame.
//
// The game draws into the runner's draw list as part of every step; tick()
// then draws the newest frame onto the front end's canvas. So the number of
// game steps depends only on real time (see FrameClock), never on the
// display's refresh rate, and a canvas only ever draws.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "game/game.h"
#include "platform/common/frame_clock.h"

namespace bt {

class FrameRunner {
public:
    // `services` are the front end's storage, audio, ads, log, message box and
    // seed source; its canvas is not used, the game draws into the runner's
    // draw list. Without an ad unit of its own the build's BT_AD_UNIT is used.
    explicit FrameRunner(const Platform& services);
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    // One displayed frame: runs the game steps that `elapsed_seconds` of real
    // time call for, then draws the newest frame onto `canvas`, between its
    // begin_frame() and end_frame(). While hidden it does nothing at all.
    // Returns the number of steps run.
    int tick(double elapsed_seconds, Canvas& canvas);
    // One game frame. Its picture is kept in the draw list (frame()) only
    // when `keep_picture`: a frame nobody will look at still draws every
    // entity, but keeps nothing.
    void step(bool keep_picture = true);

    // A hidden or minimised program keeps the roster and makes its files
    // durable, then stops stepping and holds its sound; shown again it goes
    // on from where it stood, without catching up on the time it was away.
    void set_visible(bool visible);
    bool visible() const { return visible_; }

    // The program is about to end: keeps the last moments of play. False
    // when something could not be written (see unsaved_changes_message).
    [[nodiscard]] bool finish();
    // Tries once more to write what finish() could not; true once all is written.
    [[nodiscard]] bool retry_saving();
    // Draws the newest frame again onto `canvas`, running no step.
    void redraw(Canvas& canvas);

    Game& game() { return game_; }
    const DrawList& frame() const { return frame_; }
    const FrameClock& clock() const { return clock_; }

private:
    bool keep_progress();

    DrawList frame_;
    Platform platform_;
    FrameClock clock_;
    bool visible_ = true;
    bool resync_ = false;  // the next tick's time was spent away: drop it
    Game game_;
};

// What the player is told when the game ends with changes it could not write
// into the save folder `folder`: a few short lines for a message box, or one
// line for standard error.
std::string unsaved_changes_message(std::string_view folder, bool in_lines);

}  // namespace bt
