"""The chest: its dock button, shut and open, the item slots and count badge of its
window, and the items kept in it (the shop reuses them as its icons).
"""

import math

from svglib import circle, ellipse, rect, path, line, g, tf
import parts as P
import layout_art as L
from parts import WHITE
from buttons_art import icon_button
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


@sprite("btn_chest", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_chest(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["chest"], P.icon_chest(s), 1.2, dy=4,
                       design=160)


@sprite("btn_chest_animate", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_chest_animate(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["chest"], P.icon_chest(s, open_=True),
                       1.0, dy=11, design=160)


@sprite("inv_slot", 180, 180)
def inv_slot(s):
    # solid: the slot reads as a well in the chest's window, not as glass
    s.add(rect(8, 12, 164, 164, rx=34, fill="#041a30", opacity=0.35))
    s.add(rect(8, 8, 164, 164, rx=34, fill=s.lin(0, 8, 0, 172, [(0, "#2a5f9a"), (1, "#15365e")])))
    s.add(rect(8, 8, 164, 164, rx=34, fill="none", stroke="#d4f0ff", stroke_width=5,
               opacity=0.85))
    s.add(rect(20, 20, 140, 140, rx=24, fill="none", stroke="#d4f0ff", stroke_width=2,
               opacity=0.25))
    s.add(path("M30,16 L150,16", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.25))
    # the plate at its foot that the item's name is written on, inside the rim
    s.add(path("M14,122 L166,122 L166,142 Q166,166 142,166 L38,166 Q14,166 14,142 Z",
               fill="#0a2242", opacity=0.85))
    s.add(rect(14, 120, 152, 3, fill="#d4f0ff", opacity=0.35))
    return s


# The count badge's pill, in three slices (0 the left end, 1 the middle, drawn as
# wide as the number needs, 2 the right end), each showing its part of one pill
# three ends wide.
PILL_END, PILL_H = 25, 50


@sprite("inv_count_pill", PILL_END, PILL_H, origin=(0, 0), frames=3)
def inv_count_pill(s, k):
    x0 = -k * PILL_END
    w = 3 * PILL_END
    s.add(rect(x0 + 2, 5, w - 4, PILL_H - 7, rx=21, fill="#2a1a08", opacity=0.3))
    s.add(rect(x0 + 2, 2, w - 4, PILL_H - 7, rx=21, fill="#3a2a10"))
    s.add(rect(x0 + 5, 5, w - 10, PILL_H - 13, rx=18, fill=s.lin(0, 5, 0, PILL_H - 8, [
        (0, "#fffdf0"), (1, "#ffe27a")])))
    s.add(rect(x0 + 14, 8, w - 28, 8, rx=4, fill=WHITE, opacity=0.8))
    return s


# The badge's number is written 20 px above its position, so the disc sits
# centred there: the origin is 20 px below the disc's centre.
@sprite("inv_count", 60, 80, origin=(30, 50))
def inv_count(s):
    s.add(circle(30, 33, 26, fill="#2a1a08", opacity=0.3))
    s.add(circle(30, 30, 26, fill=s.rad(24, 21, 31, [(0, "#fffdf0"), (1, "#ffec9a")]),
                 stroke="#3a2a10", stroke_width=3.5))
    s.add(path("M13,21 Q19,11 32,9", fill="none", stroke=WHITE, stroke_width=3,
               stroke_linecap="round", opacity=0.9))
    return s


def inv_pack(s, base, light, dark, line_c, emblem):
    s.add(g(P.pouch(s, base, light, dark, line_c), transform=tf(70, 66, 1.3)))
    s.add(emblem)
    return s


@sprite("inv_attack_pack", 140, 140)
def inv_attack_pack(s):
    return inv_pack(s, "#f0404f", "#ff9aa4", "#a8162a", "#5e0716",
                    P.mini_sword(s, 70, 84, 1.25))


@sprite("inv_defence_pack", 140, 140)
def inv_defence_pack(s):
    return inv_pack(s, "#3a80f0", "#9cc8ff", "#1c4ab0", "#0f2a66", P.shield(s, 70, 84, 1.15))


@sprite("inv_health_pack", 140, 140)
def inv_health_pack(s):
    return inv_pack(s, "#ff7fb6", "#ffd0e4", "#d8447e", "#7a1446",
                    P.heart(s, 70, 86, 0.62, "#ffd0d8", "#ff4d6d", "#d6223f", "#7a0f22"))


@sprite("inv_gift", 140, 140)
def inv_gift(s):
    line_c = "#5a1a3a"
    s.add(ellipse(70, 124, 50, 7, fill="#0a2540", opacity=0.25))
    s.add(rect(26, 62, 88, 60, rx=8, fill=s.lin(0, 62, 0, 122, [(0, "#ff8fc0"),
                                                               (1, "#e04a8a")]),
               stroke=line_c, stroke_width=4.5))
    s.add(rect(20, 46, 100, 22, rx=7, fill=s.lin(0, 46, 0, 68, [(0, "#ffb0d4"),
                                                               (1, "#ff6fae")]),
               stroke=line_c, stroke_width=4.5))
    s.add(rect(61, 46, 18, 76, fill="#ffd23c", stroke=line_c, stroke_width=3.5))
    s.add(path("M70,46 C56,22 30,26 40,42 C46,50 60,48 70,46 Z", fill="#ffd23c", stroke=line_c,
               stroke_width=3.5, stroke_linejoin="round"))
    s.add(path("M70,46 C84,22 110,26 100,42 C94,50 80,48 70,46 Z", fill="#ffd23c",
               stroke=line_c, stroke_width=3.5, stroke_linejoin="round"))
    s.add(circle(70, 46, 7, fill="#ffe27a", stroke=line_c, stroke_width=3.5))
    s.add(path("M32,74 L32,110", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.4))
    for x, y in ((40, 90), (96, 100), (100, 76)):
        s.add(circle(x, y, 4, fill=WHITE, opacity=0.6))
    s.add(P.sparkle(118, 30, 9), P.sparkle(24, 36, 6))
    return s


@sprite("inv_spin", 140, 140)
def inv_spin(s):
    cx, cy, r = 70, 68, 54
    s.add(circle(cx, cy + 5, r, fill="#2a1050", opacity=0.3))
    s.add(circle(cx, cy, r, fill=s.rad(cx - 18, cy - 20, 80, [(0, "#e8d4ff"), (0.5, "#a070f0"),
                                                              (1, "#6a3ac0")]),
                 stroke="#2e1460", stroke_width=5))
    s.add(circle(cx, cy, r - 9, fill="none", stroke="#ffd23c", stroke_width=4))
    for k in range(12):
        a = math.radians(k * 30)
        s.add(circle(cx + (r - 9) * math.cos(a), cy + (r - 9) * math.sin(a), 2.6, fill=WHITE))
    s.add(g(P.icon_wheel(s), transform=tf(cx, cy + 2, 0.78)))
    s.add(path(f"M{cx - 38},{cy - 22} A44,44 0 0 1 {cx - 8},{cy - 44}", fill="none",
               stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6))
    return s


def big_gem(s, kind, shape, scale, glow):
    s.add(circle(70, 68, 62, fill=s.rad(70, 68, 62, [(0, glow, 0.55), (1, glow, 0)])))
    s.add(ellipse(70, 126, 36, 6, fill="#0a2540", opacity=0.25))
    s.add(shape(s, 70, 68, scale))
    s.add(P.sparkle(112, 26, 11), P.sparkle(28, 104, 7))
    return s


@sprite("inv_ruby", 140, 140)
def inv_ruby(s):
    return big_gem(s, "ruby", P.ruby_shape, 1.85, "#ff9aa8")


@sprite("inv_emerald", 140, 140)
def inv_emerald(s):
    return big_gem(s, "emerald", P.emerald_shape, 1.8, "#9cf5b8")


@sprite("inv_gem", 140, 140)
def inv_gem(s):
    return big_gem(s, "gem", P.crystal_gem_shape, 1.72, "#b0f0ff")


@sprite("inv_food", 140, 140)
def inv_food(s):
    line_c = "#5a3414"
    s.add(ellipse(70, 126, 50, 7, fill="#0a2540", opacity=0.25))
    s.add(path("M30,40 L110,40 L118,118 Q70,128 22,118 Z", fill=s.lin(0, 40, 0, 124, [
        (0, "#e8c080"), (1, "#c08a48")]), stroke=line_c, stroke_width=4.5,
        stroke_linejoin="round"))
    # rolled top
    s.add(path("M26,28 L114,28 L112,44 L28,44 Z", fill="#d8a860", stroke=line_c,
               stroke_width=4, stroke_linejoin="round"))
    s.add(line(40, 36, 100, 36, stroke="#a87838", stroke_width=2.5))
    s.add(path("M36,52 L34,110", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.35))
    # label with a fish
    s.add(circle(70, 80, 27, fill="#fff6dc", stroke=line_c, stroke_width=3.5))
    s.add(P.fish(s, 72, 80, 0.9))
    for x, y, r in ((30, 124, 7), (112, 122, 8), (100, 130, 6)):
        s.add(P.pellet(s, x, y, r))
    return s


@sprite("inv_medicine", 140, 140)
def inv_medicine(s):
    line_c = "#1d3f52"
    s.add(ellipse(66, 128, 46, 6, fill="#0a2540", opacity=0.25))
    s.add(rect(46, 14, 40, 20, rx=6, fill="#ff5a6e", stroke=line_c, stroke_width=4))
    s.add(rect(50, 30, 32, 10, rx=3, fill="#e0e8f0", stroke=line_c, stroke_width=3.5))
    s.add(path("M44,40 L88,40 Q104,48 104,66 L104,116 Q104,126 94,126 L38,126 "
               "Q28,126 28,116 L28,66 Q28,48 44,40 Z", fill=s.lin(28, 0, 104, 0, [
                   (0, "#bff3ff", 0.95), (0.5, "#7fdcf5", 0.95), (1, "#4fb8e0", 0.95)]),
               stroke=line_c, stroke_width=4.5, stroke_linejoin="round"))
    s.add(rect(34, 70, 64, 44, rx=8, fill=WHITE, stroke=line_c, stroke_width=3))
    s.add(rect(60, 76, 12, 32, rx=2.5, fill="#ff3b4e"))
    s.add(rect(50, 86, 32, 12, rx=2.5, fill="#ff3b4e"))
    s.add(path("M38,54 Q40,46 48,44", fill="none", stroke=WHITE, stroke_width=5,
               stroke_linecap="round", opacity=0.8))
    # a pill beside the bottle
    s.add(g([rect(-20, -9, 40, 18, rx=9, fill="#ffd23c", stroke=line_c, stroke_width=3.5),
             path("M0,-9 L0,9 L11,9 A9,9 0 0 0 11,-9 Z", fill=WHITE),
             rect(-20, -9, 40, 18, rx=9, fill="none", stroke=line_c, stroke_width=3.5),
             line(0, -9, 0, 9, stroke=line_c, stroke_width=2.5)],
            transform="translate(108,112) rotate(-35)"))
    s.add(P.sparkle(116, 30, 8))
    return s
