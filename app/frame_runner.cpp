/*
 * Turns real time into game steps and shows the newest picture. The game draws into the runner's
 * own draw list, and tick() and redraw() replay that list onto the front end's canvas. Hiding the
 * program saves its progress and pauses the sound.
 */
#include "app/frame_runner.h"

#include "platform/common/replay.h"

#ifndef BT_AD_UNIT
#define BT_AD_UNIT ""
#endif

namespace bt {

namespace {

// The front end's services, drawing into `canvas`, with the ad unit of the
// build's setting unless the front end brings its own.
Platform drawing_into(Platform services, Canvas& canvas) {
    services.canvas = &canvas;
    if (services.ad_unit.empty()) services.ad_unit = BT_AD_UNIT;
    return services;
}

}  // namespace

// Members are built in the order the class declares them: the draw list first, then the platform
// that points to it, then the game that is given the platform.
FrameRunner::FrameRunner(const Platform& services) : platform_(drawing_into(services, frame_)), game_(platform_) {}

void FrameRunner::step(bool keep_picture) {
    frame_.set_recording(keep_picture);
    game_.step_frame();
}

int FrameRunner::tick(double elapsed_seconds, Canvas& canvas) {
    if (!visible_) return 0;
    if (resync_) {
        // Dropping the time once is enough: the following tick measures from a moment when the
        // game was visible.
        resync_ = false;
        elapsed_seconds = 0;
    }
    int steps = clock_.advance(elapsed_seconds);
    // With 3 steps, i = 2 alone keeps its picture. With 0 steps the list is untouched, and the
    // previous picture is drawn again.
    for (int i = 0; i < steps; ++i) step(i + 1 == steps);  // only the last one is shown
    canvas.begin_frame();
    replay_frame(frame_, canvas);
    canvas.end_frame();
    return steps;
}

void FrameRunner::set_visible(bool visible) {
    // The desktop loop calls this on every pass; without the early return each pass would save or
    // drop time again.
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible) keep_progress();
    resync_ = visible;
    if (platform_.audio) platform_.audio->set_paused(!visible);
}

bool FrameRunner::keep_progress() {
    bool written = game_.before_exit();
    // The sync runs even when before_exit() reports a failure, so whatever did get written is
    // still synced.
    if (platform_.storage) platform_.storage->sync();
    return written;
}

bool FrameRunner::finish() { return keep_progress(); }

bool FrameRunner::retry_saving() { return game_.saves().flush(); }

void FrameRunner::redraw(Canvas& canvas) {
    canvas.begin_frame();
    replay_frame(frame_, canvas);
    canvas.end_frame();
}

std::string unsaved_changes_message(std::string_view folder, bool in_lines) {
    if (!in_lines)
        return "Your last changes could not be saved: they could not be written to " + std::string(folder) +
               " (is the disk full or read-only?)";
    // A long folder is broken before a slash, a line of the message box each.
    constexpr std::size_t kLine = 34;
    std::string where;
    std::size_t line = 0;
    while (!folder.empty()) {
        std::size_t cut = folder.size();
        if (cut > kLine) {
            std::size_t slash = folder.rfind('/', kLine);
            // A slash at position 0 must not be the cut: nothing would be removed and the loop
            // would not end. For "/home/player/.local/share/BlobTank/blobtank" (43 characters) the
            // slash at 34 is the cut, leaving "/blobtank" for the second line.
            cut = slash != std::string_view::npos && slash > 0 ? slash : kLine;
        }
        if (line++ > 0) where += '\n';
        where += folder.substr(0, cut);
        folder.remove_prefix(cut);
    }
    return "Your last changes could not be saved in\n" + where + "\n(is the disk full or read-only?)";
}


}  // namespace bt
