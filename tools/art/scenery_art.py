"""The scenery: the loading screen with its turning blob, and the tank's water, sun,
far hills and dunes, seabed and bushes, with the seaweed, shells, pebbles and
bubbles they are made of (also used by the HUD, the care facilities, the breeding
machine and the tank's ends).

The loading screen, the water, the sun's rays and the seabed each draw from their
own seeded random numbers, so every run draws the same pictures.
"""

import math
import random

from svglib import (SVG, circle, ellipse, rect, path, poly, line, g, tf, smooth_closed,
                    smooth_open, star_points, lighten, darken)
import parts as P
import layout_art as L
from parts import WHITE
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


# =========================================================================== scenery helpers

SAND_TOP = "#fbe8bb"
SAND = "#efcf94"
SAND_DEEP = "#d9aa68"
SAND_LINE = "#c9955a"


def ribbon(centre, widths):
    """A closed outline around a centreline with the given half-widths (last one 0)."""
    left, right = [], []
    n = len(centre)
    for i, ((x, y), w) in enumerate(zip(centre, widths)):
        if i < n - 1:
            dx, dy = centre[i + 1][0] - x, centre[i + 1][1] - y
        else:
            dx, dy = x - centre[i - 1][0], y - centre[i - 1][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts = left[:-1] + [centre[-1]] + right[-2::-1]
    return smooth_closed(pts, tension=0.9)


def blade(x0, y0, height, lean, wave, width, steps=10, phase=0.0):
    centre, widths = [], []
    for i in range(steps + 1):
        t = i / steps
        x = x0 + lean * t * t + wave * math.sin(t * math.pi * 1.6 + phase) * t
        y = y0 - height * t
        centre.append((x, y))
        widths.append(width * (1 - t) ** 0.8 * (0.75 + 0.25 * math.sin(t * math.pi)) if i < steps
                      else 0)
    return centre, widths


def seaweed(svg, x0, y0, height, lean, wave, width, dark, light, line_c, phase=0.0):
    centre, widths = blade(x0, y0, height, lean, wave, width, phase=phase)
    fill = svg.lin(x0, y0, x0 + lean, y0 - height, [(0, dark), (1, light)])
    rib = smooth_open(centre[:-2])
    return [path(ribbon(centre, widths), fill=fill, stroke=line_c, stroke_width=3,
                 stroke_linejoin="round"),
            path(rib, fill="none", stroke=lighten(light, 0.45), stroke_width=2.5,
                 stroke_linecap="round", opacity=0.55)]


def bubble(cx, cy, r, opacity=0.6):
    return [circle(cx, cy, r, fill=WHITE, fill_opacity=0.12 * opacity / 0.6, stroke=WHITE,
                   stroke_width=max(1.5, r * 0.12), stroke_opacity=opacity),
            circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill=WHITE, opacity=opacity + 0.2)]


def pebble(svg, cx, cy, rx, ry, col, rot=0):
    return [ellipse(cx, cy + ry * 0.5, rx * 1.05, ry * 0.6, fill="#8a6534", opacity=0.25),
            ellipse(cx, cy, rx, ry, fill=svg.rad(cx - rx * 0.3, cy - ry * 0.5, rx * 1.4, [
                (0, lighten(col, 0.4)), (1, col)]), stroke=darken(col, 0.35), stroke_width=2.5,
                transform=f"rotate({rot} {cx} {cy})" if rot else None),
            ellipse(cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.2, fill=WHITE, opacity=0.55)]


def scallop(svg, cx, cy, s, col="#ffb3a8", rot=0):
    d = (f"M0,12 L-22,-4 C-24,-18 -10,-26 0,-26 C10,-26 24,-18 22,-4 Z")
    ridges = [line(0, 12, x, -22 + abs(x) * 0.25, stroke=darken(col, 0.25), stroke_width=1.8)
              for x in (-16, -8, 0, 8, 16)]
    return [g([ellipse(0, 12, 18, 4, fill="#8a6534", opacity=0.2),
               path(d, fill=svg.lin(0, -26, 0, 12, [(0, lighten(col, 0.4)), (1, col)]),
                    stroke=darken(col, 0.4), stroke_width=2.5, stroke_linejoin="round"),
               *ridges,
               path("M-7,8 L-9,14 L9,14 L7,8 Z", fill=col, stroke=darken(col, 0.4),
                    stroke_width=2.2, stroke_linejoin="round")],
              transform=tf(cx, cy, s, rot=rot))]


def snail_shell(svg, cx, cy, s, col="#f4c27a"):
    pts = []
    for i in range(40):
        a = i * 0.32
        r = 2 + 1.1 * a * 2.2
        pts.append((r * math.cos(a), r * math.sin(a) * 0.85))
    spiral = smooth_open(pts)
    return [g([ellipse(0, 14, 22, 4, fill="#8a6534", opacity=0.2),
               ellipse(0, 0, 24, 18, fill=svg.rad(-6, -6, 30, [(0, lighten(col, 0.5)), (1, col)]),
                       stroke=darken(col, 0.45), stroke_width=2.5),
               path(spiral, fill="none", stroke=darken(col, 0.35), stroke_width=2.2,
                    transform="rotate(200) scale(0.62)")],
              transform=tf(cx, cy, s))]


def starfish(svg, cx, cy, s, rot=0, col="#ff8a5c"):
    pts = star_points(0, 0, 24, 10, 5)
    dots = [circle(14 * math.cos(math.radians(-90 + k * 72)),
                   14 * math.sin(math.radians(-90 + k * 72)), 1.8, fill=lighten(col, 0.55))
            for k in range(5)]
    return [g([poly(pts, fill=darken(col, 0.3), stroke=darken(col, 0.3), stroke_width=9,
                    stroke_linejoin="round", opacity=0.25, transform="translate(2,4)"),
               poly(pts, fill=col, stroke=darken(col, 0.35), stroke_width=7,
                    stroke_linejoin="round"),
               poly(pts, fill=col, stroke=col, stroke_width=2, stroke_linejoin="round"),
               circle(0, 0, 4, fill=lighten(col, 0.4)), *dots],
              transform=tf(cx, cy, s, rot=rot))]


def light_rays(svg, w, top, bottom, rays, opacity=0.22):
    out = []
    grad = svg.lin(0, top, 0, bottom, [(0, WHITE, opacity), (0.6, WHITE, opacity * 0.35),
                                       (1, WHITE, 0)])
    for x0, w0, x1, w1 in rays:
        out.append(poly([(x0, top), (x0 + w0, top), (x1 + w1, bottom), (x1, bottom)],
                        fill=grad))
    return out


def wave_line(x0, x1, base, parts, step=20):
    """Points of a gentle periodic wave: parts = [(amplitude, period, phase)]."""
    pts = []
    x = x0
    while x <= x1 + 0.1:
        y = base + sum(a * math.sin(2 * math.pi * x / p + ph) for a, p, ph in parts)
        pts.append((x, y))
        x += step
    return pts


def filled_below(pts, bottom, x_left, x_right):
    return (smooth_open(pts) + f" L{x_right},{bottom} L{x_left},{bottom} Z")


# =========================================================================== start room

def coral(x0, y0, s, col, line_c, flip=False):
    """A branching coral of round-ended tubes growing from (x0, y0)."""
    branches = ["M0,0 C0,-30 -4,-50 -2,-80", "M-1,-40 C-16,-48 -30,-56 -34,-84",
                "M-2,-62 C8,-70 16,-78 18,-100", "M0,-20 C14,-26 30,-36 36,-62",
                "M-20,-56 C-30,-60 -42,-62 -50,-60"]
    out = [path(d, fill="none", stroke=line_c, stroke_width=17, stroke_linecap="round")
           for d in branches]
    out += [path(d, fill="none", stroke=col, stroke_width=11, stroke_linecap="round")
            for d in branches]
    out += [path(d, fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round",
                 opacity=0.35, transform="translate(-2,0)") for d in branches[:3]]
    return g(out, transform=tf(x0, y0, sx=-s if flip else s, sy=s))


def far_fish(x, y, s, flip=False):
    k = -1 if flip else 1
    return path(f"M{x},{y} q{18*s*k},{-12*s} {36*s*k},0 q{-18*s*k},{12*s} {-36*s*k},0 Z "
                f"M{x},{y} l{-12*s*k},{-9*s} l0,{18*s} Z", fill="#0f4f86", opacity=0.35)



@sprite("loading", L.SCREEN_W, L.SCREEN_H, origin=(0, 0))
def loading(s):
    H = L.SCREEN_H
    low = H - 1920   # the seabed scene was drawn for a 1920 px screen; it sits at the bottom
    s.add(rect(0, 0, 1080, H, fill=s.lin(0, 0, 0, H, [
        (0, "#66d6f0"), (0.3, "#2a9ad4"), (0.62, "#156aae"), (1, "#0c4480")])))
    s.add(light_rays(s, 1080, 0, 1500 + low, [(120, 90, -40, 220), (330, 60, 300, 170),
                                         (560, 110, 620, 260), (800, 70, 900, 200),
                                         (960, 60, 1080, 150)], opacity=0.2))
    # soft glow where the title sits
    s.add(g([circle(0, 0, 520, fill=s.rad(0, 0, 520, [
        (0, WHITE, 0.34), (0.55, WHITE, 0.12), (1, WHITE, 0)]))],
        transform="translate(540,600) scale(1,0.62)"))
    s.add(path("M0,22 Q135,6 270,22 T540,22 T810,22 T1080,22 L1080,0 L0,0 Z", fill=WHITE,
               opacity=0.25))
    # the seabed scene at the bottom, drawn for the lowest 1920 px (b only collects
    # the pieces; their gradients go to s)
    b = SVG(1080, 1920)
    far = [(-40, 1640), (60, 1540), (150, 1500), (230, 1560), (330, 1530), (420, 1590),
           (560, 1600), (700, 1560), (780, 1480), (880, 1450), (980, 1530), (1120, 1560)]
    b.add(path(filled_below(far, 1920, -40, 1120), fill="#0f568f", opacity=0.55))
    # seaweed at both sides
    weeds = [(70, 1700, 360, 30, 24, 26, 0.0), (150, 1710, 260, -20, 18, 22, 1.5),
             (940, 1705, 320, -30, 22, 26, 0.7), (1020, 1700, 230, 20, 16, 20, 2.0)]
    for x, y, h, lean, wave, wdt, ph in weeds:
        b.add(seaweed(s, x, y, h, lean, wave, wdt, "#1f8a55", "#5fd28a", "#0f4f34", ph))
    for x, y, sc, flip in ((170, 1080, 1.2, False), (210, 1110, 0.9, False),
                           (880, 1230, 1.1, True), (920, 1200, 0.8, True)):
        b.add(far_fish(x, y, sc, flip))
    b.add(coral(300, 1722, 1.6, "#ff7fa8", "#a3365e"), coral(800, 1722, 1.35, "#b48cff",
                                                            "#5a3a9e", flip=True))
    # sand strip
    top = wave_line(-40, 1120, 1690, [(14, 540, 0.5), (7, 270, 2.0)])
    b.add(path(filled_below(top, 1920, -40, 1120), fill=s.lin(0, 1660, 0, 1920, [
        (0, SAND_TOP), (0.25, SAND), (1, SAND_DEEP)])))
    b.add(path(smooth_open([(x, y + 5) for x, y in top]), fill="none", stroke="#fff4d6",
               stroke_width=6, opacity=0.8))
    for y0, xs in ((1780, (120, 420, 760)), (1860, (260, 600, 930))):
        for x in xs:
            b.add(path(f"M{x - 70},{y0} Q{x},{y0 - 14} {x + 70},{y0}", fill="none",
                       stroke=SAND_LINE, stroke_width=4, stroke_linecap="round", opacity=0.4))
    b.add(pebble(s, 230, 1760, 26, 16, "#9aa7b6"), pebble(s, 262, 1770, 14, 10, "#c7a27a"),
          pebble(s, 820, 1800, 30, 18, "#a0b3c4"), scallop(s, 470, 1830, 1.3),
          snail_shell(s, 880, 1880, 1.1), starfish(s, 660, 1745, 1.3, rot=12),
          pebble(s, 60, 1880, 22, 14, "#b9a48a"))
    s.add(g(b.items, transform=f"translate(0,{low})"))
    # bubbles rising at the sides, clear of the middle
    rnd = random.Random(7)
    for cx, cy, r in [(90, 1240, 22), (130, 1160, 12), (70, 1080, 9), (160, 940, 16),
                      (110, 820, 8), (60, 700, 14), (140, 560, 10), (980, 1300, 20),
                      (1020, 1190, 11), (950, 1060, 15), (1000, 900, 9), (930, 760, 18),
                      (1010, 620, 10), (960, 470, 8), (300, 1420, 10), (780, 1380, 12),
                      (240, 300, 12), (840, 240, 16), (900, 330, 7), (200, 180, 8)]:
        s.add(bubble(cx, cy * H / 1920, r, 0.55 + rnd.random() * 0.2))
    for _ in range(40):
        s.add(circle(rnd.uniform(0, 1080), rnd.uniform(80, 1600 + low), rnd.uniform(1.5, 3.5),
                     fill=WHITE, opacity=rnd.uniform(0.15, 0.35)))
    return s


@sprite("blob_load", 300, 300)
def blob_load(s):
    # motion swooshes around a curled-up blob; they turn with it
    for a0, a1, wdt, op in ((200, 300, 10, 0.8), (20, 120, 10, 0.8), (315, 345, 6, 0.5),
                            (135, 165, 6, 0.5)):
        r = 134
        x0, y0 = 150 + r * math.cos(math.radians(a0)), 150 + r * math.sin(math.radians(a0))
        x1, y1 = 150 + r * math.cos(math.radians(a1)), 150 + r * math.sin(math.radians(a1))
        s.add(path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}", fill="none",
                   stroke=WHITE, stroke_width=wdt, stroke_linecap="round", opacity=op))
    body = ("M0,-88 C52,-88 88,-52 88,0 C88,52 52,88 0,88 C-52,88 -88,52 -88,0 "
            "C-88,-40 -62,-78 -22,-86 C-30,-96 -20,-110 -4,-108 C-10,-100 -8,-92 0,-88 Z")
    s.add(P.blob(s, 150, 152, 1.25, P.BLOB_BLUE, "happy", shadow=False, body=body))
    s.add(bubble(262, 60, 9), bubble(40, 250, 7), bubble(270, 236, 5))
    return s


# =========================================================================== tank background

@sprite("tank_water", L.SCREEN_W, L.SCREEN_H, origin=(0, 0))
def tank_water(s):
    # water all the way down, deepening (in the tank the seabed covers the lower
    # part; the message room shows all of it)
    h = L.SCREEN_H
    s.add(rect(0, 0, 1080, h, fill=s.lin(0, 0, 0, h, [
        (0, "#aaeef6"), (115 / h, "#74daf0"), (480 / h, "#3ab4e2"), (864 / h, "#2295d0"),
        (1152 / h, "#1d82c2"), (1700 / h, "#1a6fae"), (1, "#144f86")])))
    # bright surface line at the top of the water
    surf = wave_line(-20, 1100, 12, [(4, 270, 0.0), (2, 135, 1.0)])
    s.add(path(filled_below(surf, 0, -20, 1100), fill=WHITE, opacity=0.55))
    s.add(path(smooth_open([(x, y + 10) for x, y in surf]), fill="none", stroke=WHITE,
               stroke_width=4, opacity=0.35))
    s.add(light_rays(s, 1080, 10, 1250, [(80, 80, -60, 200), (300, 50, 260, 150),
                                          (520, 100, 560, 240), (760, 60, 840, 170),
                                          (940, 70, 1060, 160)], opacity=0.16))
    # shimmering light net just under the surface
    for row, y in enumerate((60, 110, 170)):
        pts = wave_line(-20, 1100, y, [(10, 180 + row * 40, row * 1.3)], step=30)
        s.add(path(smooth_open(pts), fill="none", stroke=WHITE, stroke_width=3,
                   opacity=0.14 - row * 0.03))
    rnd = random.Random(3)
    for _ in range(60):
        s.add(circle(rnd.uniform(0, 1080), rnd.uniform(40, 1180), rnd.uniform(1.2, 3.2),
                     fill=WHITE, opacity=rnd.uniform(0.12, 0.3)))
    return s


@sprite("cloud", 420, 200)
def cloud(s):
    for cx, cy, r, op in ((110, 118, 72, 0.5), (205, 96, 92, 0.55), (305, 112, 78, 0.5),
                          (160, 128, 60, 0.4), (260, 130, 62, 0.4), (60, 130, 48, 0.35),
                          (360, 128, 50, 0.35)):
        s.add(circle(cx, cy, r, fill=s.rad(cx, cy, r, [(0, WHITE, op), (0.55, WHITE, op * 0.6),
                                                       (1, WHITE, 0)])))
    return s


# Turning rays around the sun. Each ray is laid in three widths, so its edges are
# soft: the picture is turned on the fly, a pixel at a time, where nothing
# smooths its edges.
@sprite("bg_sun_shine", 1200, 1200)
def bg_sun_shine(s):
    c = 600
    fill = s.rad(c, c, 600, [(0, "#fffbe0", 0.42), (0.3, "#fff3b8", 0.2), (0.7, WHITE, 0.06),
                             (1, WHITE, 0)])
    rnd = random.Random(11)
    n = 16
    for k in range(n):
        mid = k * 360 / n + rnd.uniform(-4, 4)
        half = rnd.uniform(4.5, 8.5)
        for widen, op in ((1.6, 0.3), (0.4, 0.45), (-0.8, 0.5)):
            a0, a1 = math.radians(mid - half - widen), math.radians(mid + half + widen)
            s.add(poly([(c, c), (c + 600 * math.cos(a0), c + 600 * math.sin(a0)),
                        (c + 600 * math.cos(a1), c + 600 * math.sin(a1))], fill=fill, opacity=op))
    s.add(circle(c, c, 230, fill=s.rad(c, c, 230, [(0, "#fffbe8", 0.35), (1, WHITE, 0)])))
    return s


@sprite("swirl", 300, 300)
def swirl(s):
    pts = []
    for i in range(0, 75):
        a = i * 0.16
        r = 8 + a * 11.5
        pts.append((150 + r * math.cos(a + 1.0), 150 + r * math.sin(a + 1.0)))
    s.add(path(smooth_open(pts), fill="none", stroke="#dff8ff", stroke_width=16,
               stroke_linecap="round", opacity=0.22))
    s.add(path(smooth_open(pts), fill="none", stroke=WHITE, stroke_width=7,
               stroke_linecap="round", opacity=0.5))
    pts2 = []
    for i in range(20, 60):
        a = i * 0.16
        r = 8 + a * 11.5 - 24
        pts2.append((150 + r * math.cos(a + 1.0), 150 + r * math.sin(a + 1.0)))
    s.add(path(smooth_open(pts2), fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.35))
    s.add(bubble(238, 70, 9, 0.55), bubble(60, 236, 7, 0.5), bubble(250, 240, 5, 0.5))
    return s


def rock_formation(cx, base, kind):
    """Outline points of one far-off rock shape standing on base."""
    if kind == "pillar":
        pts = [(-46, 30), (-40, -90), (-34, -190), (-22, -248), (0, -262), (20, -250),
               (32, -200), (38, -100), (52, 30)]
    elif kind == "mesa":
        pts = [(-170, 30), (-140, -60), (-120, -128), (-96, -150), (-30, -158), (50, -154),
               (104, -146), (124, -110), (140, -50), (176, 30)]
    elif kind == "arch":
        pts = [(-150, 30), (-138, -80), (-120, -170), (-80, -206), (-20, -214), (60, -208),
               (112, -176), (130, -100), (136, 30), (96, 30), (88, -70), (60, -126),
               (10, -140), (-44, -130), (-80, -84), (-94, 30)]
    else:  # boulders
        pts = [(-120, 30), (-118, -40), (-90, -86), (-50, -96), (-20, -70), (10, -110),
               (60, -118), (96, -84), (112, -30), (124, 30)]
    return [(cx + x, base + y) for x, y in pts]


@sprite("sand_bg2", 2400, 700, origin=(1200, 350))
def sand_bg2(s):
    far = s.lin(0, 80, 0, 700, [(0, "#86c2e2"), (1, "#68a9d4")])
    for cx, base, kind in ((260, 420, "pillar"), (720, 420, "mesa"), (1240, 430, "boulders"),
                           (1700, 420, "pillar"), (2120, 430, "arch"), (1820, 430, "boulders")):
        s.add(path(smooth_closed(rock_formation(cx, base, kind), 0.55), fill=far))
    hills = wave_line(-60, 2460, 400, [(26, 800, 0.4), (14, 480, 1.9)], step=40)
    s.add(path(filled_below(hills, 700, -60, 2460), fill=far))
    s.add(path(smooth_open([(x, y + 5) for x, y in hills]), fill="none", stroke="#bde8f7",
               stroke_width=4, opacity=0.35))
    near = s.lin(0, 360, 0, 700, [(0, "#5ea3cf"), (1, "#4b90c0")])
    for cx, base, kind in ((520, 500, "boulders"), (1500, 500, "boulders")):
        pts = [(cx + (x - cx) * 0.8, base + (y - base) * 0.8)
               for x, y in rock_formation(cx, base, kind)]
        s.add(path(smooth_closed(pts, 0.55), fill=near))
    front = wave_line(-60, 2460, 480, [(22, 1200, 2.2), (12, 600, 0.7), (6, 300, 1.4)],
                      step=40)
    s.add(path(filled_below(front, 700, -60, 2460), fill=near))
    s.add(path(smooth_open([(x, y + 5) for x, y in front]), fill="none", stroke="#a9dcf2",
               stroke_width=5, opacity=0.35))
    return s


# Placed at x 2000, it reaches past both ends of the tank, so no edge of it shows.
@sprite("red_sandbg2", 4400, 500, origin=(2200, 250))
def red_sandbg2(s):
    back = wave_line(-60, 4460, 130, [(40, 800, 0.4), (18, 400, 1.7), (8, 240, 0.3)], step=40)
    s.add(path(filled_below(back, 500, -60, 4460), fill=s.lin(0, 80, 0, 500, [
        (0, "#e9a084"), (1, "#c9765e")])))
    s.add(path(smooth_open([(x, y + 5) for x, y in back]), fill="none", stroke="#f7c7a8",
               stroke_width=6, opacity=0.6))
    front = wave_line(-60, 4460, 230, [(36, 1200, 2.2), (20, 600, 0.9), (10, 300, 2.5)],
                      step=40)
    s.add(path(filled_below(front, 500, -60, 4460), fill=s.lin(0, 190, 0, 500, [
        (0, "#f0ae8a"), (1, "#d5826a")])))
    s.add(path(smooth_open([(x, y + 5) for x, y in front]), fill="none", stroke="#ffd6bb",
               stroke_width=6, opacity=0.6))
    # a blue haze over the dunes: they are far away, seen through water
    s.add(path(filled_below(back, 500, -60, 4460), fill=s.lin(0, 80, 0, 500, [
        (0, "#8fd0ee", 0.28), (1, "#8fd0ee", 0.05)])))
    return s


# It moves with the view, so it carries nothing that would show it moving: a
# plain band of distant sand whose top fades into the dunes behind it.
@sprite("sand_bg", 1600, 600, origin=(800, 300))
def sand_bg(s):
    s.add(rect(0, 190, 1600, 410, fill=s.lin(0, 190, 0, 600, [
        (0, "#f2d39c", 0), (0.16, "#f2d39c", 1), (0.55, "#e6bf84"), (1, "#d6a96c")])))
    return s


# The near seabed, placed at y 1180 three times 1400 px apart: its surface lies
# where poop comes to rest (y 1236, with the bushes), and below it the ground the
# rocks are mined from (1300 to 1800), in layers, down under the dock. The
# waves and layers repeat every 700 px, so the copies overlap without a seam;
# the pebbles keep off the overlaps.
SEABED_TOP = 56


@sprite("sand", 1500, 760, origin=(750, 0))
def sand(s):
    top = wave_line(-100, 1600, SEABED_TOP, [(8, 700, 0.0), (4, 350, 1.3)], step=25)
    s.add(path(filled_below(top, 760, -100, 1600), fill=s.lin(0, SEABED_TOP, 0, 760, [
        (0, SAND_TOP), (0.06, "#f5daa2"), (0.22, "#ebc688"), (0.6, "#d9ad70"), (1, "#c29158")])))
    # layers of the ground, darker with depth
    for base, amp, col, op in ((190, 7, "#c9955a", 0.35), (330, 9, "#b98550", 0.4),
                               (480, 8, "#a97645", 0.42), (640, 10, "#996a3c", 0.45)):
        band = wave_line(-100, 1600, base, [(amp, 700, base * 0.01), (amp * 0.4, 350, 2.1)], step=25)
        s.add(path(filled_below(band, 760, -100, 1600), fill=col, opacity=op * 0.35))
        s.add(path(smooth_open(band), fill="none", stroke=col, stroke_width=4, opacity=op))
        s.add(path(smooth_open([(x, y + 6) for x, y in band]), fill="none", stroke="#fff0cc",
                   stroke_width=2, opacity=0.25))
    s.add(path(smooth_open([(x, y + 14) for x, y in top]), fill="none", stroke="#e6be80",
               stroke_width=10, opacity=0.35))
    s.add(path(smooth_open([(x, y + 4) for x, y in top]), fill="none", stroke="#fff4d4",
               stroke_width=6, opacity=0.9))
    rnd = random.Random(5)
    # ripples on the surface, grains all through
    for y0 in (92, 132):
        x = rnd.uniform(100, 200)
        while x < 1300:
            wdt = rnd.uniform(90, 150)
            s.add(path(f"M{x:.0f},{y0 + 4} Q{x + wdt/2:.0f},{y0 - 8} {x + wdt:.0f},{y0 + 4}",
                       fill="none", stroke=SAND_LINE, stroke_width=3, stroke_linecap="round",
                       opacity=0.35))
            x += wdt + rnd.uniform(140, 280)
    for _ in range(150):
        s.add(circle(rnd.uniform(110, 1390), rnd.uniform(SEABED_TOP + 20, 750), rnd.uniform(1.5, 3.2),
                     fill=rnd.choice(["#b9854d", "#a47040", "#fff4d6", "#e0a98a"]),
                     opacity=rnd.uniform(0.3, 0.6)))
    # stones set in the ground, small and dim beside a rock to mine
    for x, y, rx, ry, col in ((260, 260, 26, 15, "#8f8a84"), (980, 400, 30, 17, "#948c80"),
                              (620, 560, 22, 13, "#8a8276"), (1280, 620, 28, 16, "#8f877b"),
                              (420, 700, 24, 14, "#867e72"), (1150, 230, 18, 11, "#9a9288")):
        s.add(pebble(s, x, y, rx, ry, col))
        s.add(ellipse(x, y, rx, ry, fill="#7a5a34", opacity=0.3))
    # a few pebbles and shells on the surface
    s.add(pebble(s, 210, 96, 16, 10, "#9aa7b6"), pebble(s, 232, 104, 9, 6, "#c7a27a"),
          pebble(s, 1030, 100, 18, 11, "#a6b2bd"), scallop(s, 560, 104, 0.9, rot=-10),
          snail_shell(s, 1320, 108, 0.8), starfish(s, 820, 118, 0.8, rot=20))
    return s


@sprite("bush_1", 260, 320, origin=(130, 320))
def bush_1(s):
    layers = [
        ("#1e7a4c", "#3fb06a", "#0f4a30",
         [(110, 300, 270, -50, 14, 20, 0.3), (150, 300, 250, 60, 16, 20, 1.1),
          (130, 300, 300, 10, 18, 22, 2.0)]),
        ("#2a9a58", "#62d27f", "#125438",
         [(96, 306, 210, -80, 12, 22, 0.8), (164, 306, 200, 85, 12, 22, 2.4),
          (124, 306, 240, -22, 16, 24, 1.6), (142, 306, 230, 34, 14, 22, 0.1)]),
        ("#3fb567", "#9ef09a", "#16603c",
         [(112, 312, 150, -60, 10, 22, 1.9), (150, 312, 140, 60, 10, 22, 0.6),
          (130, 312, 170, 4, 12, 24, 2.9)]),
    ]
    for dark, light, line_c, blades in layers:
        for x, y, h, lean, wave, wdt, ph in blades:
            s.add(seaweed(s, x, y, h, lean, wave, wdt, dark, light, line_c, phase=ph))
    # sandy mound holding the roots
    s.add(path("M46,320 C56,290 92,284 130,286 C168,284 204,290 214,320 Z",
               fill=s.lin(0, 284, 0, 320, [(0, SAND_TOP), (1, SAND)]), stroke=SAND_LINE,
               stroke_width=3))
    s.add(pebble(s, 92, 306, 14, 9, "#9aa7b6"), pebble(s, 172, 308, 11, 7, "#c7a27a"))
    s.add(bubble(196, 90, 8, 0.6), bubble(212, 60, 5, 0.6), bubble(58, 140, 6, 0.55))
    return s


@sprite("bush_3", 220, 380, origin=(110, 380))
def bush_3(s):
    dark, base, light, line_c = "#4c8a2a", "#7fbb3c", "#c6e872", "#2c561a"
    stalk = [(110, 376), (106, 320), (114, 260), (106, 200), (114, 140), (108, 90),
             (112, 40)]
    s.add(path(smooth_open(stalk), fill="none", stroke=line_c, stroke_width=13,
               stroke_linecap="round"))
    s.add(path(smooth_open(stalk), fill="none", stroke=base, stroke_width=7,
               stroke_linecap="round"))
    leaves = [(108, 336, -1, 124, 0.9), (112, 296, 1, 122, 0.4), (108, 250, -1, 118, 1.5),
              (112, 206, 1, 112, 2.2), (108, 164, -1, 104, 0.7), (112, 124, 1, 94, 1.8),
              (109, 88, -1, 76, 2.6), (112, 58, 1, 56, 0.2)]
    for x, y, side, ln, ph in leaves:
        centre = []
        for i in range(9):
            t = i / 8
            centre.append((x + side * (ln * 0.62 * t + 5 * math.sin(t * 5 + ph)),
                           y - ln * 0.62 * t - 6 * math.sin(t * 3)))
        widths = [(3 + 12 * math.sin(t * math.pi) ** 0.7) if i < 8 else 0
                  for i, t in enumerate(k / 8 for k in range(9))]
        fill = s.lin(x, y, x + side * ln * 0.62, y - ln * 0.62, [(0, dark), (0.5, base),
                                                               (1, light)])
        s.add(path(ribbon(centre, widths), fill=fill, stroke=line_c, stroke_width=3,
                   stroke_linejoin="round"))
        s.add(path(smooth_open(centre[1:-2]), fill="none", stroke=light, stroke_width=2,
                   opacity=0.6))
        # small float where the leaf meets the stalk
        s.add(ellipse(x + side * 7, y - 3, 7, 6, fill=s.rad(x + side * 5, y - 6, 9, [
            (0, "#fff2a0"), (1, "#c8b040")]), stroke=line_c, stroke_width=2.5))
    s.add(path("M86,380 C90,364 100,358 110,358 C120,358 130,364 134,380 Z", fill=dark,
               stroke=line_c, stroke_width=3))
    return s
