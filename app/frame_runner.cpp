#include "app/frame_runner.h"

#include "platform/common/replay.h"

namespace bt {

namespace {

Platform drawing_into(Platform services, Canvas& canvas) {
    services.canvas = &canvas;
    return services;
}

}  // namespace

FrameRunner::FrameRunner(const Platform& services, std::function<void()> after_step)
    : platform_(drawing_into(services, frame_)), after_step_(std::move(after_step)), game_(platform_) {}

void FrameRunner::step() {
    game_.step_frame();
    if (after_step_) after_step_();
}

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
    if (!visible)
        keep_progress();
    else
        resync_ = true;
}

void FrameRunner::keep_progress() {
    game_.before_exit();
    if (platform_.storage) platform_.storage->sync();
}

void FrameRunner::finish() { keep_progress(); }

}  // namespace bt
