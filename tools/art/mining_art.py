"""Mining: the rocks with coins, rubies, emeralds or gems in them, the six
pickaxes, and the coin and gems the rocks yield.
"""

import math

from svglib import circle, ellipse, rect, path, poly, line, g, tf, smooth_closed
import parts as P
from parts import WHITE
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


ROCK_OUTLINE = [(34, 160), (24, 118), (44, 76), (84, 44), (136, 32), (184, 50), (212, 88),
                (220, 136), (206, 172), (150, 186), (84, 186), (44, 178)]


def rock_base(s):
    out = [ellipse(122, 184, 100, 11, fill="#0a2540", opacity=0.22),
           path(smooth_closed(ROCK_OUTLINE, 0.9), fill=s.lin(40, 30, 190, 190, [
               (0, "#d2d9e0"), (0.45, "#9aa5b2"), (1, "#68717e")]), stroke="#3e4652",
               stroke_width=5, stroke_linejoin="round"),
           path("M56,82 Q92,48 136,46 Q120,74 96,96 Q70,104 56,82 Z", fill=WHITE,
                opacity=0.25),
           path("M150,180 Q196,168 206,130 Q210,160 194,176 Q172,186 150,180 Z",
                fill="#2e3540", opacity=0.25),
           path("M92,150 L110,132 L104,116", fill="none", stroke="#4a525e", stroke_width=3,
                stroke_linecap="round", stroke_linejoin="round", opacity=0.7),
           path("M170,92 L182,110", fill="none", stroke="#4a525e", stroke_width=3,
                stroke_linecap="round", opacity=0.6),
           path("M70,62 Q100,40 134,40", fill="none", stroke=WHITE, stroke_width=5,
                stroke_linecap="round", opacity=0.45)]
    return out


CRYSTAL_COLOURS = {
    "ruby": dict(light="#ffc2cc", base="#f0304f", dark="#9c1028", line="#5e0716"),
    "emerald": dict(light="#c4fad4", base="#22c264", dark="#0d7a3f", line="#064024"),
    "gem": dict(light="#c4fcff", base="#46d6f0", dark="#9a4cee", line="#3b1f7a"),
}


def crystal_cluster(s, kind):
    c = CRYSTAL_COLOURS[kind]
    out = []
    for x, y, a, ln, w in ((92, 120, -28, 64, 24), (126, 118, 6, 86, 30), (158, 124, 34, 58, 22),
                           (70, 150, -55, 40, 18), (180, 150, 58, 38, 16)):
        out.append(P.crystal(s, x, y, a, ln, w, c))
    out.append(P.sparkle(150, 44, 9))
    out.append(P.sparkle(62, 96, 6))
    return out


@sprite("rock_coins", 240, 200, mask=(20, 20, 220, 190))
def rock_coins(s):
    s.add(rock_base(s))
    for d in ("M48,120 L78,104 L96,118 L132,92 L158,104 L196,80",
              "M70,160 L102,146 L128,158 L168,140", "M116,62 L136,76 L160,66"):
        s.add(path(d, fill="none", stroke="#7a4a08", stroke_width=10, stroke_linecap="round",
                   stroke_linejoin="round"))
        s.add(path(d, fill="none", stroke="#ffc83a", stroke_width=5.5, stroke_linecap="round",
                   stroke_linejoin="round"))
        s.add(path(d, fill="none", stroke="#fff3a8", stroke_width=2, stroke_linecap="round",
                   stroke_linejoin="round", transform="translate(-1,-1.5)"))
    for x, y, r in ((96, 118, 9), (158, 104, 8), (128, 158, 7)):
        s.add(circle(x, y, r, fill=s.rad(x - 3, y - 3, r * 1.3, [(0, "#fff3a8"),
                                                                 (1, "#f0a018")]),
                     stroke="#7a4a08", stroke_width=2.5))
    s.add(P.coin(s, 178, 150, 20))
    s.add(P.sparkle(196, 64, 9), P.sparkle(70, 88, 6))
    return s


@sprite("rock_ruby", 240, 200, mask=(20, 20, 220, 190))
def rock_ruby(s):
    return s.add(rock_base(s), crystal_cluster(s, "ruby"))


@sprite("rock_emerald", 240, 200, mask=(20, 20, 220, 190))
def rock_emerald(s):
    return s.add(rock_base(s), crystal_cluster(s, "emerald"))


@sprite("rock_gem", 240, 200, mask=(20, 20, 220, 190))
def rock_gem(s):
    return s.add(rock_base(s), crystal_cluster(s, "gem"))


PICK_TIERS = {
    1: dict(light="#eef3f8", base="#a4afbc", dark="#5f6a78", line="#353c47",
            handle=("#c98a4c", "#8a5228"), band="#6b7684", trim=None),
    2: dict(light="#fff6c0", base="#ffc83a", dark="#d48a10", line="#7a4a08",
            handle=("#c98a4c", "#8a5228"), band="#d48a10", trim=None),
    3: dict(light="#ffc0ca", base="#ef3a56", dark="#a3142c", line="#5e0716",
            handle=("#c98a4c", "#8a5228"), band="#a3142c", trim=None),
    4: dict(light="#c0f7d0", base="#2ec56a", dark="#11804a", line="#064024",
            handle=("#c98a4c", "#8a5228"), band="#11804a", trim=None),
    5: dict(light="#c6e2ff", base="#3a80f0", dark="#1c4ab0", line="#0f2a66",
            handle=("#3a5ab8", "#1c2f70"), band="#ffc83a", trim="#ffd23c"),
    6: dict(light="#ffffff", base="#fff2b8", dark="#f2c440", line="#a0700a",
            handle=("#fffaf0", "#f2d070"), band="#ffd23c", trim="#ffffff"),
}


def pickaxe(s, tier):
    c = PICK_TIERS[tier]
    hx, hy = 128, 62         # where the handle meets the head
    if tier == 6:
        for k in range(10):
            a = math.radians(k * 36 + 8)
            a0, a1 = a - 0.12, a + 0.12
            s.add(poly([(hx, hy), (hx + 50 * math.cos(a0), hy + 50 * math.sin(a0)),
                        (hx + 50 * math.cos(a1), hy + 50 * math.sin(a1))],
                       fill=s.rad(hx, hy, 50, [(0, "#fff6c0", 0.85), (0.7, "#fff6c0", 0.3),
                                               (1, "#fff6c0", 0)])))
        s.add(circle(hx, hy, 50, fill=s.rad(hx, hy, 50, [(0, WHITE, 0.9),
                                                        (0.5, "#fff0a0", 0.45),
                                                        (1, "#ffe070", 0)])))
    # handle from the grip end at the origin (40, 150) up to the head
    h0, h1 = c["handle"]
    s.add(line(38, 152, hx + 8, hy - 8, stroke=c["line"] if tier >= 5 else "#3a1f0c",
               stroke_width=19, stroke_linecap="round"))
    s.add(line(38, 152, hx + 8, hy - 8, stroke=s.lin(34, 140, 50, 156, [(0, h0), (1, h1)]),
               stroke_width=12, stroke_linecap="round"))
    s.add(line(36, 146, hx + 2, hy - 10, stroke=WHITE, stroke_width=3, stroke_linecap="round",
               opacity=0.35))
    for t in (0.08, 0.17):
        x = 40 + (hx - 40) * t
        y = 150 + (hy - 150) * t
        s.add(line(x - 8, y - 8, x + 8, y + 8, stroke=c["band"] if tier >= 5 else "#5a2f14",
                   stroke_width=6, stroke_linecap="round"))
    # head: an arched crescent, local +x along the head, -y outwards
    head = ("M-64,16 C-44,-8 -22,-26 0,-28 C22,-26 44,-8 64,16 "
            "C40,2 20,-6 0,-7 C-20,-6 -40,2 -64,16 Z")
    parts = [path(head, transform="translate(2,4)", fill="#0a2540", opacity=0.25),
             path(head, fill=s.lin(0, -30, 0, 10, [(0, c["light"]), (0.5, c["base"]),
                                                     (1, c["dark"])]),
                  stroke=c["line"], stroke_width=4.5, stroke_linejoin="round"),
             path("M-46,0 C-30,-14 -16,-21 0,-23", fill="none", stroke=WHITE, stroke_width=3.5,
                  stroke_linecap="round", opacity=0.7)]
    if c["trim"]:
        parts.append(path("M-56,8 C-40,-10 -20,-24 0,-25.5 C20,-24 40,-10 56,8", fill="none",
                          stroke=c["trim"], stroke_width=3, stroke_linecap="round"))
    parts.append(rect(-13, -32, 26, 30, rx=6, fill=s.lin(0, -32, 0, -2, [
        (0, c["light"]), (1, c["dark"])]), stroke=c["line"], stroke_width=4))
    parts.append(rect(-13, -20, 26, 7, fill=c["band"] if c["trim"] else c["dark"],
                      stroke=c["line"], stroke_width=2))
    if tier >= 3:
        gem = {3: "#ff8a9c", 4: "#a0ffc0", 5: "#ffd23c", 6: "#8fe8ff"}[tier]
        parts.append(poly([(0, -29), (7, -17), (0, -6), (-7, -17)], fill=gem,
                          stroke=c["line"], stroke_width=2.5, stroke_linejoin="round"))
    s.add(g(parts, transform=tf(hx, hy, rot=45)))
    if tier >= 2:
        s.add(P.sparkle(160, 24, 10 if tier < 6 else 14))
    if tier == 6:
        s.add(P.sparkle(86, 34, 8), P.sparkle(170, 110, 7))
    return s


for _tier in range(1, 7):
    sprite(f"pick_{_tier}", 180, 180, origin=(40, 150))(
        (lambda t: (lambda s: pickaxe(s, t)))(_tier))


@sprite("coin", 70, 70)
def coin_sprite(s):
    return s.add(P.coin(s, 35, 34, 31))


@sprite("ruby", 70, 70)
def ruby(s):
    s.add(ellipse(35, 62, 22, 4, fill="#0a2540", opacity=0.2))
    return s.add(P.ruby_shape(s, 35, 35, 1.0), P.sparkle(58, 14, 7))


@sprite("emerald", 70, 70)
def emerald(s):
    s.add(ellipse(35, 64, 20, 4, fill="#0a2540", opacity=0.2))
    return s.add(P.emerald_shape(s, 35, 34, 0.98), P.sparkle(58, 12, 7))


@sprite("gem", 70, 70)
def gem(s):
    s.add(ellipse(35, 65, 18, 4, fill="#0a2540", opacity=0.2))
    return s.add(P.crystal_gem_shape(s, 35, 33, 0.95), P.sparkle(58, 12, 7))
