// Turns real time into a whole number of fixed 60-per-second game steps.
//
// Real frame times are added to an accumulator and a step is taken for every
// full step it holds. A frame time within a hair of a whole number of steps
// is taken as exactly that many, so a display refreshing at 60 Hz gives one
// step on every frame instead of an occasional 0 or 2 from timer jitter. A
// frame runs at most max_steps steps and the rest of its time is dropped, so
// a stall (a dragged window, a long pause) makes the game run slower for a
// moment rather than rush, and it never falls into a spiral of ever longer
// catch-ups. The cap of 12 keeps real time down to 5 drawn frames a second:
// a slow phone, or a page drawn in software, that draws 10 to 20 frames a
// second still plays at the game's own pace.
#pragma once

#include <cmath>

namespace bt {

class FrameClock {
public:
    explicit FrameClock(double step_seconds = 1.0 / 60, int max_steps = 12, double snap_seconds = 0.0005)
        : step_(step_seconds), max_steps_(max_steps), snap_(snap_seconds) {}

    // Adds the real time of one displayed frame; returns the steps to run now.
    int advance(double elapsed_seconds) {
        if (!(elapsed_seconds > 0)) return 0;  // also drops NaN
        if (elapsed_seconds > step_ * (max_steps_ + 1)) elapsed_seconds = step_ * (max_steps_ + 1);
        double whole = std::round(elapsed_seconds / step_);
        if (whole >= 1 && std::fabs(elapsed_seconds - whole * step_) <= snap_) elapsed_seconds = whole * step_;
        acc_ += elapsed_seconds;
        int steps = 0;
        while (acc_ >= step_ && steps < max_steps_) {
            acc_ -= step_;
            ++steps;
        }
        if (acc_ >= step_) acc_ = std::fmod(acc_, step_);
        return steps;
    }

    double step() const { return step_; }
    int max_steps() const { return max_steps_; }
    // Real time taken in but not yet stepped (always less than one step).
    double pending() const { return acc_; }

private:
    double step_;
    int max_steps_;
    double snap_;
    double acc_ = 0;
};

}  // namespace bt
