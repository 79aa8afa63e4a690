#!/usr/bin/env python3
"""Writes every sprite SVG under assets/sprites/ and the manifest assets/sprites.json.

This is an art tool only: the game and its build read the written files, never this
script. Run it from anywhere: python3 tools/art/make_sprites.py
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import (SVG, circle, ellipse, rect, path, poly, line, g, tf, smooth_closed,
                    smooth_open, star_points, mix, lighten, darken)
import parts as P
import layout_art as L
from parts import WHITE, INK

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "sprites")
MANIFEST = os.path.join(ROOT, "assets", "sprites.json")

SPRITES = []   # (name, size, origin, mask, [frame drawing functions])


def sprite(name, w, h, origin=None, mask=None, frames=1):
    """Registers a drawing function for a sprite; origin defaults to the centre and
    mask to the whole picture."""
    def deco(fn):
        o = origin if origin is not None else (w // 2, h // 2)
        m = mask if mask is not None else (0, 0, w, h)
        if frames == 1:
            SPRITES.append((name, (w, h), o, m, [lambda: fn(SVG(w, h))]))
        else:
            SPRITES.append((name, (w, h), o, m,
                            [(lambda k: (lambda: fn(SVG(w, h), k)))(k)
                             for k in range(frames)]))
        return fn
    return deco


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


# =========================================================================== HUD

def pill(s):
    return [rect(8, 12, 306, 92, rx=46, fill="#041a30", opacity=0.25),
            rect(6, 8, 306, 92, rx=46, fill=s.lin(0, 8, 0, 100, [(0, "#1d4f8e"), (1, "#0b2a4c")])),
            rect(6, 8, 306, 92, rx=46, fill="none", stroke="#c6ecff", stroke_width=4,
                 opacity=0.85),
            rect(16, 14, 286, 36, rx=18, fill=s.lin(0, 14, 0, 50, [(0, WHITE, 0.2),
                                                                   (1, WHITE, 0)]))]


@sprite("info_coins", 320, 110, origin=(190, 55))
def info_coins(s):
    s.add(pill(s))
    s.add(P.coin(s, 60, 54, 37))
    return s


@sprite("info_coins_animate", 320, 110, origin=(190, 55))
def info_coins_animate(s):
    s.add(pill(s))
    s.add(circle(60, 54, 52, fill=s.rad(60, 54, 52, [(0, "#fff6b0", 0.9), (0.6, "#ffd84a", 0.45),
                                                    (1, "#ffd84a", 0)])))
    s.add(P.coin(s, 60, 53, 40))
    s.add(P.sparkle(96, 22, 11), P.sparkle(24, 86, 8), P.sparkle(28, 20, 6, "#fff6b0"),
          P.sparkle(100, 84, 5, "#fff6b0"))
    return s


@sprite("info_population", 320, 110, origin=(190, 55))
def info_population(s):
    s.add(pill(s))
    s.add(P.blob(s, 60, 58, 0.43, P.BLOB_BLUE, "open", shadow=False))
    return s


# Drawn on a 200 x 150 grid and shown at 0.8, to sit in the dock's top row.
@sprite("info_message", 160, 120)
def info_message(s):
    board = SVG(200, 150)
    board.defs = s.defs
    board._n = s._n
    info_message_board(board)
    s._n = board._n
    return s.add(g(board.items, transform="scale(0.8)"))


def info_message_board(s):
    wood = s.lin(0, 14, 0, 136, [(0, "#d99a58"), (1, "#a4602c")])
    cork = s.lin(0, 30, 0, 120, [(0, "#f2c98a"), (1, "#e0a862")])
    s.add(rect(12, 18, 178, 126, rx=24, fill="#062038", opacity=0.3))
    s.add(rect(10, 10, 180, 124, rx=24, fill="#4a2410"))
    s.add(rect(16, 16, 168, 112, rx=19, fill=wood))
    s.add(rect(30, 29, 140, 86, rx=10, fill=cork, stroke="#7a3e18", stroke_width=3.5))
    s.add(path("M22,22 Q100,14 178,22", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.35))
    s.add(g([rect(-30, -28, 60, 56, rx=4, fill="#0a2540", opacity=0.2,
                  transform="translate(3,4)"),
             rect(-30, -28, 60, 56, rx=4, fill=WHITE, stroke="#6a7b90", stroke_width=2.5),
             rect(-20, -14, 40, 5, rx=2.5, fill="#8fb4d8"),
             rect(-20, -2, 34, 5, rx=2.5, fill="#8fb4d8"),
             rect(-20, 10, 26, 5, rx=2.5, fill="#8fb4d8"),
             circle(0, -24, 6, fill="#ff4d6d", stroke="#7a0f22", stroke_width=2.5)],
            transform="translate(74,74) rotate(-7)"))
    s.add(g([rect(-24, -24, 48, 48, rx=4, fill="#0a2540", opacity=0.2,
                  transform="translate(3,4)"),
             rect(-24, -24, 48, 48, rx=4, fill="#fff2a0", stroke="#b89a30", stroke_width=2.5),
             path("M-12,-4 L-3,6 L14,-12", fill="none", stroke="#3ec97a", stroke_width=5,
                  stroke_linecap="round", stroke_linejoin="round"),
             circle(0, -20, 5.5, fill="#3d9bff", stroke="#123e7a", stroke_width=2.5)],
            transform="translate(134,70) rotate(8)"))
    return s


@sprite("message_room_back", 400, 200)
def message_room_back(s):
    # drawn at its on-screen proportions (216 x 170) and stretched to undo the game's squash
    inner = SVG(216, 170)
    inner.defs = s.defs
    inner._n = 100
    items = P.button_base(inner, 216, 170, P.BUTTON_HUES["back"], radius=40)
    items.append(g(P.icon_arrow_left(inner), transform=tf(108, 78, 1.35)))
    s.add(g(items, transform=f"scale({400/216:.5f},{200/170:.5f})"))
    return s


@sprite("init_advice", 700, 220)
def init_advice(s):
    wood = s.lin(0, 10, 0, 210, [(0, "#e0a866"), (0.5, "#c07c3e"), (1, "#99582a")])
    s.add(rect(12, 18, 680, 196, rx=44, fill="#062038", opacity=0.3))
    s.add(rect(8, 8, 684, 198, rx=44, fill="#4a2410"))
    s.add(rect(15, 15, 670, 184, rx=38, fill=wood))
    for y in (26, 188):
        s.add(path(f"M70,{y} Q350,{y - 6} 630,{y}", fill="none", stroke="#f2c98a",
                   stroke_width=3, stroke_linecap="round", opacity=0.55))
    s.add(rect(40, 36, 620, 142, rx=24, fill="#3a1c0a", opacity=0.5,
               transform="translate(0,3)"))
    s.add(rect(40, 36, 620, 142, rx=24, fill=s.lin(0, 36, 0, 178, [
        (0, "#136a76"), (1, "#0b4a58")]), stroke="#06303a", stroke_width=4))
    s.add(rect(54, 44, 592, 30, rx=15, fill=s.lin(0, 44, 0, 74, [(0, WHITE, 0.14),
                                                              (1, WHITE, 0)])))
    # shells and a starfish on the frame corners
    s.add(scallop(s, 34, 34, 0.9, "#ffb3c7", rot=-30), scallop(s, 668, 36, 0.85, "#ffd0a0",
                                                             rot=28))
    s.add(starfish(s, 664, 180, 0.8, rot=15, col="#ff9a5c"))
    s.add(snail_shell(s, 36, 184, 0.75, "#f4c27a"))
    return s


@sprite("info_box", 900, 260, frames=2)
def info_box(s, k):
    if k == 0:
        s.add(rect(12, 18, 880, 236, rx=42, fill="#041a30", opacity=0.3))
        s.add(rect(8, 8, 884, 240, rx=42, fill="#0d2348", opacity=0.82))
        s.add(rect(8, 8, 884, 240, rx=42, fill="none", stroke="#b4e2ff", stroke_width=5,
                   opacity=0.9))
        s.add(rect(22, 22, 856, 212, rx=32, fill="none", stroke="#b4e2ff", stroke_width=2,
                   opacity=0.3))
        s.add(rect(26, 16, 848, 60, rx=28, fill=s.lin(0, 16, 0, 76, [(0, WHITE, 0.14),
                                                                  (1, WHITE, 0)])))
    else:
        s.add(rect(12, 18, 880, 236, rx=42, fill="#041a30", opacity=0.3))
        s.add(rect(6, 6, 888, 244, rx=44, fill="#123a6e"))
        # light lower part for dark text
        s.add(rect(16, 16, 868, 224, rx=36, fill=s.lin(0, 100, 0, 240, [
            (0, "#fffaea"), (1, "#ffe7b0")])))
        # dark heading band across the top
        s.add(path("M16,108 L16,52 Q16,16 52,16 L848,16 Q884,16 884,52 L884,108 Z",
                   fill=s.lin(0, 16, 0, 108, [(0, "#2f6fc0"), (1, "#1a4a8c")])))
        s.add(rect(30, 22, 840, 32, rx=16, fill=s.lin(0, 22, 0, 54, [(0, WHITE, 0.25),
                                                                  (1, WHITE, 0)])))
        s.add(rect(16, 106, 868, 7, fill="#ffc83a"))
        s.add(rect(6, 6, 888, 244, rx=44, fill="none", stroke="#ffffff", stroke_width=5,
                   opacity=0.9))
        for x in (60, 840):
            s.add(P.sparkle(x, 62, 14, "#fff2a0"))
    return s


# =========================================================================== blob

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


# =========================================================================== care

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


# =========================================================================== mining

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


# =========================================================================== chest and items

def icon_button(s, size, hue, icon, scale, dy=0.0, design=None):
    """A button face with its icon; scale and dy are for a button `design` px wide
    and shrink with it to `size`."""
    k = size / design if design else 1
    s.add(P.button_base(s, size, size, hue))
    s.add(g(icon, transform=tf(size / 2, size / 2 - size * 0.03 + dy * k, scale * k)))
    return s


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


# =========================================================================== side buttons

@sprite("btn_sell", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_sell(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["sell"], P.icon_tag_coin(s), 1.12, dy=2,
                       design=160)


@sprite("btn_breed", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_breed(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["breed"], P.icon_two_hearts(s), 1.15, dy=2,
                       design=160)


@sprite("btn_fight", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_fight(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["fight"], P.icon_swords(s), 1.12, dy=4,
                       design=160)


@sprite("btn_spin", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_spin(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["spin"], P.icon_wheel(s), 1.15, dy=2,
                       design=160)


@sprite("btn_shop", L.MODE_BUTTON, L.MODE_BUTTON)
def btn_shop(s):
    return icon_button(s, L.MODE_BUTTON, P.BUTTON_HUES["shop"], P.icon_shop(s), 1.15, dy=2,
                       design=160)


@sprite("btn_challenge", L.SIDE_BUTTON, L.SIDE_BUTTON)
def btn_challenge(s):
    return icon_button(s, L.SIDE_BUTTON, P.BUTTON_HUES["challenge"], P.icon_trophy(s), 1.0, dy=0,
                       design=140)


@sprite("btn_ad", L.SIDE_BUTTON, L.SIDE_BUTTON)
def btn_ad(s):
    return icon_button(s, L.SIDE_BUTTON, P.BUTTON_HUES["ad"], P.icon_play(s), 1.05, dy=2,
                       design=140)


@sprite("btn_ad2", L.SIDE_BUTTON, L.SIDE_BUTTON)
def btn_ad2(s):
    # a turning glow ring: uneven sparkles and arcs make the turn visible
    items = [circle(70, 70, 69, fill=s.rad(70, 70, 69, [
        (0, "#fff3a0", 0), (0.7, "#fff3a0", 0), (0.82, "#ffe066", 0.6), (0.9, WHITE, 0.85),
        (1, "#ffe066", 0)]))]
    for a0, a1 in ((-80, -20), (40, 100), (160, 220)):
        r = 62
        x0, y0 = 70 + r * math.cos(math.radians(a0)), 70 + r * math.sin(math.radians(a0))
        x1, y1 = 70 + r * math.cos(math.radians(a1)), 70 + r * math.sin(math.radians(a1))
        items.append(path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}", fill="none",
                          stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.9))
    for a, sz in ((-20, 10), (100, 10), (220, 10), (-50, 5), (70, 5), (190, 5)):
        items.append(P.sparkle(70 + 62 * math.cos(math.radians(a)),
                               70 + 62 * math.sin(math.radians(a)), sz))
    return s.add(g(items, transform=f"scale({L.SIDE_BUTTON / 140})"))


@sprite("btn_ad3", L.SIDE_BUTTON, L.SIDE_BUTTON)
def btn_ad3(s):
    # a soft shine about the rim: the ad button's picture shows through the middle
    c = L.SIDE_BUTTON / 2
    s.add(circle(c, c, c, fill=s.rad(c, c, c, [
        (0, WHITE, 0), (0.5, "#fffbe6", 0), (0.72, "#fff2b8", 0.5), (0.86, WHITE, 0.35),
        (1, "#fff2b8", 0)])))
    return s


# A countdown badge writes its number 20 px above its position, so the disc is
# centred there; it is small enough to stay clear of the next button in the dock.
@sprite("countdown_badge", 56, 76, origin=(28, 48), mask=(0, 0, 56, 56))
def countdown_badge(s):
    s.add(circle(28, 31, 27, fill="#0a2540", opacity=0.3))
    s.add(circle(28, 28, 27, fill="#5a6470"))
    s.add(circle(28, 28, 23, fill=s.lin(0, 5, 0, 51, [(0, "#ffffff"), (1, "#e6ebf0")])))
    s.add(path("M12,19 Q17,9 29,7", fill="none", stroke=WHITE, stroke_width=3.5,
               stroke_linecap="round", opacity=0.9))
    return s


import breeding_art  # noqa: E402
breeding_art.add_sprites(sprite, thought_bubble, bubble)

# the shop, the turret and the stat upgrades
import shop_art  # noqa: E402
shop_art.add(sprite, globals())

# the sound and music switches
import settings_art  # noqa: E402
settings_art.add(sprite)

# The dock and its arrows (layout_art.py).
L.add_sprites(sys.modules[__name__])

# fight mode: enemies, bosses, weapons, stat displays, the turret's bullet and ammunition
import fight_art  # noqa: E402
fight_art.register(sprite)

# the spin wheel, the challenges and the gift roll
import rewards_art  # noqa: E402
rewards_art.add(sprite, globals())

# the offers, the ad panel and the desktop's simulated video
import offers_art  # noqa: E402
offers_art.add(sprite, globals())


# =========================================================================== output

def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    manifest = {}
    for name, (w, h), origin, mask, frames in SPRITES:
        files = []
        for k, draw in enumerate(frames):
            fname = f"{name}.svg" if len(frames) == 1 else f"{name}_{k}.svg"
            svg = draw()
            assert (svg.w, svg.h) == (w, h), name
            with open(os.path.join(OUT_DIR, fname), "w") as f:
                f.write(svg.text())
            files.append(fname)
        assert 0 <= mask[0] < mask[2] <= w and 0 <= mask[1] < mask[3] <= h, name
        manifest[name] = {"size": [w, h], "origin": list(origin), "mask": list(mask),
                          "frames": files}
    lines = ["{"]
    items = list(manifest.items())
    for i, (name, e) in enumerate(items):
        comma = "," if i < len(items) - 1 else ""
        lines.append(f'  "{name}": {json.dumps(e)}{comma}')
    lines.append("}")
    with open(MANIFEST, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {len(manifest)} sprites")


if __name__ == "__main__":
    main()
