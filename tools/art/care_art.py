"""Care of the blobs: food and the food bush with its berries, poop and the poop
machine with its cleaner, and the hospital (the shop reuses the three facilities
as its icons).
"""

from svglib import circle, ellipse, rect, path, line, g
import parts as P
from parts import WHITE, INK
from scenery_art import SAND_TOP, SAND, SAND_LINE, bubble
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


@sprite("food", 80, 80)
def food(s):
    s.add(ellipse(40, 66, 30, 7, fill="#0a2540", opacity=0.2))
    for x, y, r in ((22, 56, 11), (40, 58, 12), (58, 56, 11), (30, 40, 11), (50, 40, 11),
                    (40, 24, 10)):
        s.add(P.pellet(s, x, y, r))
    return s


@sprite("food_bush", 260, 300, origin=(130, 300))
def food_bush(s):
    s.add(ellipse(130, 292, 100, 10, fill="#0a2540", opacity=0.2))
    s.add(path("M116,296 C118,262 114,236 106,214 L124,210 C130,236 134,262 140,296 Z",
               fill="#8a5a2a", stroke="#3a1f0c", stroke_width=3.5, stroke_linejoin="round"))
    lobes = [(70, 170, 56), (130, 150, 70), (192, 172, 54), (100, 110, 54), (160, 104, 56),
             (130, 70, 50), (58, 120, 40), (204, 124, 40), (130, 200, 50)]
    for x, y, r in lobes:
        s.add(circle(x, y, r + 4, fill="#14502a"))
    for x, y, r in lobes:
        s.add(circle(x, y, r, fill=s.rad(100, 70, 200, [(0, "#a8ec7a"), (0.45, "#52c050"),
                                                        (1, "#2c8a3a")])))
    for x, y, r in ((110, 80, 18), (74, 118, 14), (150, 66, 12)):
        s.add(circle(x, y, r, fill=WHITE, opacity=0.18))
    for x, y, r in ((82, 150, 15), (130, 120, 16), (178, 150, 15), (110, 190, 14),
                    (160, 196, 14), (150, 84, 13), (96, 96, 12), (206, 118, 11),
                    (52, 118, 11)):
        s.add(P.berry(s, x, y, r))
    s.add(path("M40,300 C52,278 90,272 130,274 C170,272 208,278 220,300 Z",
               fill=s.lin(0, 272, 0, 300, [(0, SAND_TOP), (1, SAND)]), stroke=SAND_LINE,
               stroke_width=3))
    return s


@sprite("food_bush_food", 70, 70)
def food_bush_food(s):
    s.add(ellipse(36, 62, 20, 4, fill="#0a2540", opacity=0.2))
    s.add(P.berry(s, 35, 38, 24))
    s.add(path("M35,16 Q30,6 24,4", fill="none", stroke="#3a5a1a", stroke_width=3.5,
               stroke_linecap="round"))
    s.add(path("M35,15 C40,4 54,4 58,10 C52,16 42,18 35,15 Z", fill="#5fcf5a",
               stroke="#1f5a1f", stroke_width=2.5, stroke_linejoin="round"))
    return s


POOP = dict(light="#c48a52", base="#8c5428", dark="#5e3416", line="#3a1f0c")


def poop_tiers(s, tiers, tip):
    out = []
    for cx, cy, rx, ry in tiers:
        out.append(ellipse(cx, cy, rx, ry, fill=s.rad(cx - rx * 0.3, cy - ry * 0.6, rx * 1.3, [
            (0, POOP["light"]), (0.6, POOP["base"]), (1, POOP["dark"])]), stroke=POOP["line"],
            stroke_width=3))
        out.append(path(f"M{cx - rx*0.55},{cy - ry*0.45} Q{cx - rx*0.1},{cy - ry*0.85} "
                        f"{cx + rx*0.3},{cy - ry*0.6}", fill="none", stroke=WHITE,
                        stroke_width=2.5, stroke_linecap="round", opacity=0.45))
    out.append(path(tip, fill=POOP["base"], stroke=POOP["line"], stroke_width=3,
                    stroke_linejoin="round"))
    return out


@sprite("blob_poop", 60, 60)
def blob_poop(s):
    s.add(poop_tiers(s, [(30, 46, 24, 10), (30, 33, 18, 9), (30, 22, 12, 7)],
                     "M24,18 C24,10 32,6 36,4 C36,10 38,14 36,19 Z"))
    return s


@sprite("blob_poop_2", 90, 56, origin=(45, 28))
def blob_poop_2(s):
    s.add(ellipse(45, 46, 42, 7, fill="#3a1f0c", opacity=0.22))
    s.add(poop_tiers(s, [(45, 38, 38, 11), (45, 27, 26, 9), (45, 18, 15, 6)],
                     "M39,15 C39,8 47,5 52,4 C52,9 53,12 51,16 Z"))
    return s


@sprite("poop_machine", 220, 260, origin=(110, 130))
def poop_machine(s):
    metal = s.lin(30, 0, 190, 0, [(0, "#b9ccd8"), (0.35, "#f4fbff"), (1, "#8ea6b8")])
    teal = s.lin(0, 60, 0, 230, [(0, "#5fe0d8"), (1, "#1f9aa6")])
    line_c = "#1d3f52"
    s.add(ellipse(110, 246, 98, 11, fill="#0a2540", opacity=0.22))
    # docking pad
    s.add(path("M14,238 L26,214 L194,214 L206,238 Q110,252 14,238 Z", fill="#4f6b80",
               stroke=line_c, stroke_width=4, stroke_linejoin="round"))
    for k in range(6):
        s.add(rect(34 + k * 27, 220, 16, 8, rx=3, fill="#ffd23c" if k % 2 == 0 else "#2a3f50"))
    # body
    s.add(rect(42, 96, 136, 122, rx=26, fill=teal, stroke=line_c, stroke_width=5))
    s.add(rect(52, 104, 116, 26, rx=13, fill=WHITE, opacity=0.25))
    # intake funnel on the left, pipe on the right
    s.add(path("M44,150 L18,134 L18,188 L44,172 Z", fill=metal, stroke=line_c, stroke_width=4,
               stroke_linejoin="round"))
    s.add(ellipse(18, 161, 6, 27, fill="#2a3f50", stroke=line_c, stroke_width=3))
    s.add(path("M176,130 L196,130 Q206,130 206,140 L206,196", fill="none", stroke=line_c,
               stroke_width=14, stroke_linecap="round", stroke_linejoin="round"))
    s.add(path("M176,130 L196,130 Q206,130 206,140 L206,196", fill="none", stroke="#c9dae6",
               stroke_width=7, stroke_linecap="round", stroke_linejoin="round"))
    # glass dome with bubbles
    s.add(path("M58,100 C58,38 162,38 162,100 Z", fill=s.lin(0, 40, 0, 100, [
        (0, "#e8fbff", 0.9), (1, "#8fd8f0", 0.75)]), stroke=line_c, stroke_width=5,
        stroke_linejoin="round"))
    s.add(path("M74,88 C74,60 92,50 108,50", fill="none", stroke=WHITE, stroke_width=6,
               stroke_linecap="round", opacity=0.8))
    s.add(bubble(128, 74, 8, 0.8), bubble(142, 88, 5, 0.8), bubble(116, 90, 4, 0.8))
    s.add(rect(50, 94, 120, 12, rx=6, fill=metal, stroke=line_c, stroke_width=3.5))
    # antenna with a light
    s.add(line(110, 44, 110, 22, stroke=line_c, stroke_width=4))
    s.add(circle(110, 18, 9, fill=s.rad(107, 15, 10, [(0, "#e6ffd0"), (1, "#4fd64f")]),
                 stroke=line_c, stroke_width=3))
    # control panel: lights and a gauge
    s.add(rect(64, 140, 92, 58, rx=12, fill="#16384e", stroke=line_c, stroke_width=3))
    for x, c in ((80, "#4fd64f"), (100, "#ffd23c"), (120, "#ff5a6e")):
        s.add(circle(x, 156, 6, fill=c, stroke="#0a1c28", stroke_width=2))
        s.add(circle(x - 2, 154, 2, fill=WHITE, opacity=0.8))
    s.add(rect(74, 172, 72, 14, rx=7, fill="#0a1c28"))
    s.add(rect(76, 174, 44, 10, rx=5, fill="#5fe0d8"))
    s.add(circle(142, 156, 8, fill="#e8f6ff", stroke="#0a1c28", stroke_width=2))
    s.add(line(142, 156, 146, 151, stroke="#ff5a6e", stroke_width=2, stroke_linecap="round"))
    return s


@sprite("poop_blob_cleaner", 120, 100)
def poop_blob_cleaner(s):
    line_c = "#1d3f52"
    body = s.rad(48, 40, 50, [(0, "#fff3a8"), (0.55, "#ffd23c"), (1, "#f0a018")])
    s.add(ellipse(56, 90, 40, 6, fill="#0a2540", opacity=0.2))
    # tail fin on the left
    s.add(path("M26,50 L6,30 Q2,50 6,70 Z", fill="#2fc2c8", stroke=line_c, stroke_width=3.5,
               stroke_linejoin="round"))
    # suction nozzle pointing right
    s.add(path("M84,44 L106,38 L106,62 L84,56 Z", fill=s.lin(0, 38, 0, 62, [
        (0, "#f4fbff"), (1, "#8ea6b8")]), stroke=line_c, stroke_width=3.5,
        stroke_linejoin="round"))
    s.add(rect(104, 34, 10, 32, rx=4, fill="#6b8498", stroke=line_c, stroke_width=3.5))
    s.add(ellipse(114, 50, 3, 12, fill="#1a2a36"))
    # body
    s.add(ellipse(54, 50, 36, 29, fill=body, stroke=line_c, stroke_width=4))
    s.add(path("M34,30 Q40,50 34,72", fill="none", stroke="#2fc2c8", stroke_width=6,
               stroke_linecap="round"))
    s.add(path("M46,25 Q52,50 46,76", fill="none", stroke="#2fc2c8", stroke_width=5,
               stroke_linecap="round", opacity=0.8))
    s.add(path("M30,36 Q40,24 56,23", fill="none", stroke=WHITE, stroke_width=5,
               stroke_linecap="round", opacity=0.7))
    # top fin and antenna
    s.add(path("M46,22 Q54,8 68,14 L64,24 Z", fill="#2fc2c8", stroke=line_c, stroke_width=3,
               stroke_linejoin="round"))
    # porthole eye looking right
    s.add(circle(68, 44, 13, fill="#c9dae6", stroke=line_c, stroke_width=3.5))
    s.add(circle(68, 44, 9, fill=WHITE))
    s.add(circle(71, 44, 6, fill=INK))
    s.add(circle(69, 41.5, 2.2, fill=WHITE))
    s.add(ellipse(64, 60, 5, 3, fill="#ff86b4", opacity=0.6))
    s.add(path("M70,63 Q76,67 82,62", fill="none", stroke=line_c, stroke_width=2.5,
               stroke_linecap="round"))
    # little side flipper
    s.add(path("M48,62 Q40,74 52,78 Q56,70 56,62 Z", fill="#2fc2c8", stroke=line_c,
               stroke_width=3, stroke_linejoin="round"))
    return s


@sprite("blob_hospital", 300, 300, origin=(150, 150))
def blob_hospital(s):
    line_c = "#3a2a4a"
    wall = s.lin(0, 110, 0, 280, [(0, "#ffffff"), (1, "#e6eef8")])
    s.add(ellipse(150, 284, 136, 12, fill="#0a2540", opacity=0.22))
    # side wings
    for x in (26, 214):
        s.add(rect(x, 150, 60, 130, rx=10, fill=wall, stroke=line_c, stroke_width=4.5))
        s.add(path(f"M{x - 6},156 L{x + 30},126 L{x + 66},156 Z", fill="#ff6b7f",
                   stroke=line_c, stroke_width=4.5, stroke_linejoin="round"))
        for wy in (176, 226):
            s.add(rect(x + 14, wy, 32, 28, rx=8, fill=s.lin(0, wy, 0, wy + 28, [
                (0, "#bfefff"), (1, "#6cc6f0")]), stroke=line_c, stroke_width=3))
            s.add(line(x + 30, wy, x + 30, wy + 28, stroke=line_c, stroke_width=2))
    # central block and roof
    s.add(rect(76, 110, 148, 170, rx=12, fill=wall, stroke=line_c, stroke_width=4.5))
    s.add(path("M64,118 Q64,56 150,40 Q236,56 236,118 Z", fill=s.lin(0, 40, 0, 118, [
        (0, "#ff9aa8"), (1, "#ff5a70")]), stroke=line_c, stroke_width=4.5,
        stroke_linejoin="round"))
    s.add(path("M96,94 Q104,66 146,56", fill="none", stroke=WHITE, stroke_width=6,
               stroke_linecap="round", opacity=0.45))
    # the red cross sign
    s.add(circle(150, 150, 30, fill=WHITE, stroke=line_c, stroke_width=4))
    s.add(g([rect(-8, -21, 16, 42, rx=3, fill="#ff3b4e"),
             rect(-21, -8, 42, 16, rx=3, fill="#ff3b4e"),
             rect(-6, -19, 5, 16, rx=2, fill=WHITE, opacity=0.4)],
            transform="translate(150,150)"))
    # door
    s.add(path("M124,280 L124,222 Q124,200 150,200 Q176,200 176,222 L176,280 Z",
               fill=s.lin(0, 200, 0, 280, [(0, "#8fdcff"), (1, "#3d9bd8")]), stroke=line_c,
               stroke_width=4))
    s.add(line(150, 202, 150, 280, stroke=line_c, stroke_width=3))
    s.add(path("M132,228 Q134,212 146,208", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.7))
    s.add(rect(110, 276, 80, 8, rx=3, fill="#c9d6e6", stroke=line_c, stroke_width=3))
    # a small heart on the roof for charm
    s.add(path(P.heart_path(150, 84, 0.35), fill=WHITE, opacity=0.9))
    return s
