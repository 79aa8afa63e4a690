"""The blob: its faces in the tank, its turning ring, and the thought bubbles of a
hungry or sick blob (the breeding heart sits in the same bubble).
"""

import math

from svglib import circle, rect, path, g
import parts as P
from parts import WHITE
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


# The mask reaches well above the head, so that an icon floating 171 px above the
# blob overlaps it, and stops 75 px below the origin: a fresh poop dropped 110 px
# below does not touch the blob that made it, while a blob resting at y 1180
# still touches poop lying at y 1222.
BLOB_GEOM = dict(origin=(110, 180), mask=(20, 0, 200, 255))


@sprite("blob_blue_n", 220, 280, **BLOB_GEOM)
def blob_blue_n(s):
    return s.add(P.blob(s, 110, 180, 1, P.BLOB_BLUE, "open"))


@sprite("blob_blue_animate", 220, 280, **BLOB_GEOM)
def blob_blue_animate(s):
    return s.add(P.blob(s, 110, 180, 1, P.BLOB_BLUE, "closed"))


@sprite("blob_blue_hungry", 220, 280, **BLOB_GEOM)
def blob_blue_hungry(s):
    return s.add(P.blob(s, 110, 180, 1, P.BLOB_BLUE, "hungry"))


@sprite("blob_blue_sick", 220, 280, **BLOB_GEOM)
def blob_blue_sick(s):
    return s.add(P.blob(s, 110, 180, 1, P.BLOB_SICK, "sick"))


@sprite("blob_orange_n", 220, 280, **BLOB_GEOM)
def blob_orange_n(s):
    return s.add(P.blob(s, 110, 180, 1, P.BLOB_ORANGE, "plain"))


@sprite("blob_ring", 240, 240)
def blob_ring(s):
    s.add(circle(120, 120, 118, fill=s.rad(120, 120, 118, [
        (0, "#fff6c0", 0), (0.66, "#fff0a0", 0), (0.78, "#ffd84a", 0.55),
        (0.85, WHITE, 0.95), (0.92, "#ffd84a", 0.5), (1, "#ffd84a", 0)])))
    for a, r, sz in ((-60, 100, 15), (60, 100, 10), (180, 100, 12), (10, 100, 5),
                     (120, 100, 6), (250, 100, 6)):
        x = 120 + r * math.cos(math.radians(a))
        y = 120 + r * math.sin(math.radians(a))
        s.add(P.sparkle(x, y, sz))
    return s


def thought_bubble(s):
    return [circle(60, 50, 43, fill="#0a2540", opacity=0.18, transform="translate(2,3)"),
            circle(22, 96, 9, fill=WHITE, stroke="#5d9fd4", stroke_width=3),
            circle(9, 106, 5, fill=WHITE, stroke="#5d9fd4", stroke_width=2.5),
            circle(60, 48, 43, fill=WHITE, stroke="#5d9fd4", stroke_width=4),
            path("M30,26 Q44,12 62,12", fill="none", stroke="#cfe8fa", stroke_width=5,
                 stroke_linecap="round")]


@sprite("food_icon", 110, 110)
def food_icon(s):
    s.add(thought_bubble(s))
    s.add(P.fish(s, 62, 44, 1.05))
    s.add(P.pellet(s, 44, 68, 6), P.pellet(s, 60, 72, 5), P.pellet(s, 76, 68, 6))
    return s


@sprite("blob_sickness_icon", 110, 110)
def blob_sickness_icon(s):
    s.add(thought_bubble(s))
    s.add(P.germ(s, 58, 48, 1.0))
    s.add(g([rect(-4, -11, 8, 22, rx=2, fill="#ff3b4e"), rect(-11, -4, 22, 8, rx=2,
                                                               fill="#ff3b4e")],
            transform="translate(88,78)"))
    return s
