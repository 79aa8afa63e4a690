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

FrameRunner::FrameRunner(const Platform& services) : platform_(drawing_into(services, frame_)), game_(platform_) {}

void FrameRunner::step() { game_.step_frame(); }

int FrameRunner::tick(double elapsed_seconds, Canvas& canvas) {
    if (!visible_) return 0;
    if (resync_) {
        resync_ = false;
        elapsed_seconds = 0;
    }
    int steps = clock_.advance(elapsed_seconds);
    for (int i = 0; i < steps; ++i) step();
    canvas.begin_frame();
    replay_frame(frame_, canvas);
    canvas.end_frame();
    return steps;
}

void FrameRunner::set_visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (!visible) keep_progress();
    resync_ = visible;
    if (platform_.audio) platform_.audio->set_paused(!visible);
}

void FrameRunner::keep_progress() {
    game_.before_exit();
    if (platform_.storage) platform_.storage->sync();
}

void FrameRunner::finish() { keep_progress(); }

}  // namespace bt
