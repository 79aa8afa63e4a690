// Draws a frame kept in a DrawList onto another canvas, in the order it was
// drawn. Every front end draws this way: the desktop and browser windows and
// the screenshots.
#pragma once

#include "engine/draw_list.h"
#include "engine/platform.h"

namespace bt {

enum class Bursts { include, skip };

// Replays every op of `frame` into `out` (without begin_frame/end_frame).
// Star bursts are one-off events, not pictures: the desktop loop hands them
// over as the game steps, so it replays with Bursts::skip.
void replay_frame(const DrawList& frame, Canvas& out, Bursts bursts = Bursts::include);

}  // namespace bt
