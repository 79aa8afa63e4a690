// Draws a frame kept in a DrawList onto another canvas, in the order it was
// drawn. Every front end draws this way: the desktop and browser windows and
// the screenshots.
#pragma once

#include "engine/draw_list.h"
#include "engine/platform.h"

namespace bt {

// Replays every op of `frame` into `out` (without begin_frame/end_frame).
void replay_frame(const DrawList& frame, Canvas& out);

}  // namespace bt
