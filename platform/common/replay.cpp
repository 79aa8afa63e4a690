/*
 * Each op names a kind and an index into the frame's list for that kind, so one walk over the ops
 * brings the separate lists back into a single order. The frame is only read and can be replayed
 * again.
 */
#include "platform/common/replay.h"

namespace bt {

void replay_frame(const DrawList& frame, Canvas& out) {
    using Op = DrawList::Op;
    for (const Op& op : frame.ops) {
        switch (op.type) {
            case Op::sprite: {
                const auto& s = frame.sprites[op.index];
                const SpriteDraw& d = s.draw;
                if (s.stretched) {
                    out.sprite_stretched(s.sprite, d.frame, d.x, d.y, s.w, s.h, d.alpha, d.tint);
                } else {
                    // The name kept beside the draw is the one to use; it goes into a copy because
                    // the frame is const.
                    SpriteDraw named = d;
                    named.sprite = s.sprite;
                    out.sprite(named);
                }
                break;
            }
            case Op::text: {
                const auto& t = frame.texts[op.index];
                out.text(t.text, t.x, t.y, t.font, t.colour, t.align, t.alpha);
                break;
            }
            case Op::bar: {
                const auto& b = frame.bars[op.index];
                out.health_bar(b.x1, b.y1, b.x2, b.y2, b.percent);
                break;
            }
            case Op::burst: {
                const auto& b = frame.bursts[op.index];
                out.star_burst(b.x, b.y, b.size, b.colour, b.progress);
                break;
            }
        }
    }
}

}  // namespace bt
