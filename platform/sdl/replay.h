// Draws a frame kept by a RecordingCanvas onto another canvas, in the order
// it was drawn. The desktop loop and the screenshots both draw this way.
#pragma once

#include "engine/platform.h"
#include "platform/headless/headless.h"

namespace bt::sdl {

enum class Bursts { include, skip };

// Replays every op of `frame` into `out` (without begin_frame/end_frame).
// Star bursts are one-off events, not pictures: the desktop loop hands them
// over as the game steps, so it replays with Bursts::skip.
void replay_frame(const headless::RecordingCanvas& frame, Canvas& out, Bursts bursts = Bursts::include);

}  // namespace bt::sdl
