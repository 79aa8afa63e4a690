"""Sprites of the rewards: the spin wheel and its pointer, the challenge panel and its
claim button, the gift roll's pointer and tiles.

make_sprites.py calls add() with its sprite registrar and, by name, the drawings the
shop reuses.

The wheel's sectors must agree with the game's prize table (game/rewards/rewards.h,
kSpinPrizes): the prize of start angle a is centred, in the unturned picture, on the
direction 175.85 - a degrees (counterclockwise from the right), and its sector has the
table's colour, which a test reads back from a rendered frame. The icons and amounts
are drawn by the game on top, upright.
"""

import math

from svglib import circle, ellipse, rect, path, poly, line, g, lighten, darken
import parts as P
from parts import WHITE

# (start angle, sector colour) in the order of kSpinPrizes
SPIN_SECTORS = [(0, "#ff4d5e"), (45, "#ffd23c"), (90, "#3ec97a"), (135, "#3f8cff"), (180, "#ff8fd0"), (225, "#ff8a1e"), (270, "#a25bff"), (315, "#22d3d3")]
PICTURE_BASE = 175.85

WHEEL = 920
WHEEL_R = 440        # rim outside
FACE_R = 405         # the sectors
RIM = "#3a1f0c"


def _pt(c, r, deg):
    a = math.radians(deg)
    return c + r * math.cos(a), c - r * math.sin(a)


def add(sprite, ns):
    @sprite("spin", WHEEL, WHEEL)
    def spin(s):
        c = WHEEL / 2
        s.add(circle(c, c + 10, WHEEL_R, fill="#041a30", opacity=0.3))
        s.add(circle(c, c, WHEEL_R, fill=s.lin(0, c - WHEEL_R, 0, c + WHEEL_R, [
            (0, "#ffe9a8"), (0.5, "#f2b441"), (1, "#b8741a")]), stroke=RIM, stroke_width=8))
        s.add(circle(c, c, FACE_R + 6, fill=RIM))
        for start, col in SPIN_SECTORS:
            mid = PICTURE_BASE - start
            a0, a1 = mid + 22.5, mid - 22.5   # counterclockwise edges, drawn clockwise on screen
            x0, y0 = _pt(c, FACE_R, a0)
            x1, y1 = _pt(c, FACE_R, a1)
            grad = s.rad(c, c, FACE_R, [(0, lighten(col, 0.55)), (0.6, col), (1, darken(col, 0.12))])
            s.add(path(f"M{c},{c} L{x0:.2f},{y0:.2f} A{FACE_R},{FACE_R} 0 0 1 {x1:.2f},{y1:.2f} Z",
                       fill=grad, stroke="#fff6dc", stroke_width=5, stroke_linejoin="round"))
        # pegs on the rim at the sector edges, where the pointer ticks
        for start, _ in SPIN_SECTORS:
            px, py = _pt(c, FACE_R + 18, PICTURE_BASE - start + 22.5)
            s.add(circle(px, py, 11, fill="#fff6dc", stroke=RIM, stroke_width=4))
        s.add(circle(c, c, 62, fill=s.rad(c - 15, c - 15, 70, [(0, "#fff6dc"), (1, "#e0a23a")]),
                     stroke=RIM, stroke_width=7))
        s.add(circle(c, c, 22, fill=RIM))
        s.add(P.sparkle(c - 24, c - 26, 9))
        return s

    # The pointer hangs over the wheel's rim: its origin is 500 px above the wheel's
    # centre, its tip 75 px lower, just inside the rim.
    @sprite("spin_triangle", 120, 140, origin=(60, 50))
    def spin_triangle(s):
        red = s.lin(0, 0, 0, 130, [(0, "#ff8a8a"), (1, "#d4202c")])
        s.add(poly([(14, 14), (106, 14), (60, 128)], fill="#041a30", opacity=0.3,
                   transform="translate(0,6)"))
        s.add(poly([(14, 10), (106, 10), (60, 124)], fill=red, stroke="#5a0a10", stroke_width=7,
                   stroke_linejoin="round"))
        s.add(circle(60, 40, 14, fill="#fff6dc", stroke="#5a0a10", stroke_width=5))
        s.add(line(30, 20, 56, 20, stroke=WHITE, stroke_width=5, stroke_linecap="round",
                   opacity=0.7))
        return s

    # ---------------------------------------------------------------- challenges

    # The challenge's goal card inside its window (the shared frame draws the window
    # and its title band): centred on the panel's position, from the goal's line
    # (310 px above it) down past the progress line (10 px below it). Frame 1, for
    # the end of the ladder, has no progress band.
    @sprite("btn_dev_bg", 720, 520, origin=(360, 420), frames=2)
    def btn_dev_bg(s, k):
        w, h = 720, 520
        s.add(rect(4, 4, w - 8, h - 8, rx=34, fill=s.lin(0, 0, 0, h, [
            (0, "#2f78c4"), (1, "#1a4f90")]), stroke="#bfe6ff", stroke_width=3, opacity=0.95))
        if k == 0:
            s.add(rect(24, 380, w - 48, 80, rx=30, fill="#0b2a4c", opacity=0.85))
        for x, y, r in ((70, 80, 10), (650, 110, 8), (60, 330, 7), (660, 320, 9)):
            s.add(P.sparkle(x, y, r))
        return s

    # The claim button below it, at 235 px: a light card with its line 75 px above
    # its position, the reward 40 px below (its icon 60 px left and 65 px below) and
    # the "Claim" pill (btn_claim) right of the reward.
    @sprite("btn_dev_ok", 700, 290, origin=(350, 140))
    def btn_dev_ok(s):
        s.add(rect(6, 8, 688, 276, rx=44, fill="#041a30", opacity=0.3))
        s.add(rect(4, 4, 692, 276, rx=44, fill="#0f3f66"))
        s.add(rect(10, 10, 680, 264, rx=38, fill=s.lin(0, 10, 0, 274, [(0, "#f4fcff"), (1, "#cfeefd")])))
        return s

    # The pill's face, 0 lit (the goal is met), 1 greyed; the word is the game's text.
    @sprite("btn_claim", 210, 96, frames=2)
    def btn_claim(s, k):
        s.add(*P.button_base(s, 210, 96, "#34c46a" if k == 0 else "#8a93a6", radius=40))
        return s

    # ---------------------------------------------------------------- gift roll

    # Tiles 210 px wide on a pitch of about 235: a gap of 25 px between them. The
    # pointer's collision area is its 16 px wide stem, so a roll wins when the stem
    # ends over a win tile. The strip runs along the fight button's row in the dock;
    # pictures and areas alike hang RISE px above their positions, so the roll shows
    # on the sand just above the dock and hides none of its buttons.
    TILE_W, TILE_H = 210, 190
    RISE = 390

    def tile(s, base, dark, mark):
        out = [rect(4, 12, TILE_W - 8, TILE_H - 16, rx=30, fill="#041a30", opacity=0.3),
               rect(4, 4, TILE_W - 8, TILE_H - 16, rx=30, fill=s.lin(0, 4, 0, TILE_H, [
                   (0, lighten(base, 0.4)), (1, base)]), stroke=dark, stroke_width=7),
               rect(22, 16, TILE_W - 44, 40, rx=18, fill=WHITE, opacity=0.3)]
        return out + mark

    @sprite("gift_ui_win", TILE_W, TILE_H, origin=(TILE_W // 2, TILE_H // 2 + RISE))
    def gift_ui_win(s):
        cx, cy = TILE_W / 2, TILE_H / 2 - 4
        mark = [g(P.coin(s, cx - 26, cy + 8, 34), opacity=1),
                g(P.coin(s, cx + 26, cy - 4, 34), opacity=1),
                P.sparkle(cx + 62, cy - 44, 10), P.sparkle(cx - 64, cy - 36, 7)]
        for item in tile(s, "#ffd23c", "#8a5a0a", mark):
            s.add(item)
        return s

    @sprite("gift_ui_lose", TILE_W, TILE_H, origin=(TILE_W // 2, TILE_H // 2 + RISE))
    def gift_ui_lose(s):
        cx, cy = TILE_W / 2, TILE_H / 2 - 4
        mark = [circle(cx, cy, 42, fill="none", stroke="#3a4a5c", stroke_width=10),
                line(cx - 28, cy + 28, cx + 28, cy - 28, stroke="#3a4a5c", stroke_width=10,
                     stroke_linecap="round")]
        for item in tile(s, "#9aa8b8", "#3a4a5c", mark):
            s.add(item)
        return s

    @sprite("gift_triangle", 80, 230, origin=(40, 115 + RISE), mask=(32, 30, 48, 200))
    def gift_triangle(s):
        red = s.lin(0, 0, 0, 50, [(0, "#ff8a8a"), (1, "#d4202c")])
        s.add(rect(32, 30, 16, 170, rx=8, fill="#d4202c", stroke="#5a0a10", stroke_width=4))
        s.add(poly([(8, 6), (72, 6), (40, 50)], fill=red, stroke="#5a0a10", stroke_width=6,
                   stroke_linejoin="round"))
        s.add(poly([(8, 224), (72, 224), (40, 180)], fill=red, stroke="#5a0a10", stroke_width=6,
                   stroke_linejoin="round"))
        return s
