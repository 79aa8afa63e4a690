"""The screen's frame: the dock under the rock band that holds the buttons, the
scroll arrows at its ends (whole buttons, clear of the screen's edges), and the sizes the dock gives its buttons.

make_sprites.py calls add_sprites(module) with itself, so the pieces here use the
same registry and helpers as every other sprite.
"""

from svglib import rect, path, circle, ellipse, poly, g, tf, lighten, darken
import parts as P
from parts import WHITE

# The logical screen (engine/platform.h) and the dock's band at its bottom.
SCREEN_W, SCREEN_H = 1080, 2340
DOCK_TOP = 1900
DOCK_H = SCREEN_H - DOCK_TOP
# Where the dock's rows sit on screen (game/rooms.cpp places the buttons there).
ROW_SIDE_Y = 1985      # side buttons and the message board
ROW_MODE_Y = 2190      # the six mode and panel buttons, the arrows at the ends

# Button sizes in the dock: six mode buttons and two arrows share the width.
MODE_BUTTON = 128
SIDE_BUTTON = 112
ARROW_W, ARROW_H = 80, 150

NAVY_TOP = "#1a4a7e"
NAVY = "#0f2f58"
NAVY_DEEP = "#0a2242"
RIM = "#bfe6ff"


def dock(s):
    h = DOCK_H
    # a soft shade cast up onto the seabed, then the solid panel
    s.add(rect(0, 0, SCREEN_W, 20, fill=s.lin(0, 0, 0, 20, [(0, "#041a30", 0),
                                                             (1, "#041a30", 0.35)])))
    s.add(rect(0, 14, SCREEN_W, h - 14, fill=s.lin(0, 14, 0, h, [
        (0, NAVY_TOP), (0.25, NAVY), (1, NAVY_DEEP)])))
    s.add(rect(0, 14, SCREEN_W, 6, fill=RIM, opacity=0.9))
    s.add(rect(0, 20, SCREEN_W, 40, fill=s.lin(0, 20, 0, 60, [(0, WHITE, 0.16), (1, WHITE, 0)])))
    # the rail the mode buttons stand on, between the two arrows
    top = ROW_MODE_Y - DOCK_TOP - 86
    s.add(rect(100, top + 4, SCREEN_W - 200, 172, rx=44, fill="#020c1a", opacity=0.35))
    s.add(rect(100, top, SCREEN_W - 200, 172, rx=44, fill=s.lin(0, top, 0, top + 172, [
        (0, "#071a33"), (1, "#0c2a50")])))
    s.add(rect(100, top, SCREEN_W - 200, 172, rx=44, fill="none", stroke=RIM, stroke_width=3,
               opacity=0.35))
    # faint bubbles rising along the side row, clear of the buttons
    for x, y, r in ((250, 60, 7), (300, 92, 4), (780, 70, 6), (830, 98, 4), (700, 40, 3),
                    (380, 36, 3)):
        s.add(circle(x, y, r, fill="none", stroke=WHITE, stroke_width=2, opacity=0.22))
    return s


def arrow_button(s):
    """A scroll arrow: a whole button pointing left, standing clear of the screen's
    edge; the right arrow is the same picture mirrored."""
    hue = P.BUTTON_HUES["arrow"]
    s.add(P.button_base(s, ARROW_W, ARROW_H, hue, radius=30))
    s.add(g(P.icon_arrow_left(s), transform=tf(ARROW_W / 2 - 1, ARROW_H / 2 - 6, 0.7)))
    return s


TEXT_BOX_END = 48
TEXT_BOX_H = (104, 176)


def text_box(s, k, h):
    """One of three slices of a solid box for notices and offers: 0 the left end,
    1 the middle (stretched to the text), 2 the right end. Each frame shows its
    part of one box three ends wide."""
    e = TEXT_BOX_END
    x0 = (0, -e, -2 * e)[k]
    w = 3 * e
    r = 34
    s.add(rect(x0 + 4, 10, w - 8, h - 14, rx=r, fill="#041a30", opacity=0.35))
    s.add(rect(x0 + 2, 4, w - 4, h - 12, rx=r, fill=RIM))
    s.add(rect(x0 + 7, 9, w - 14, h - 22, rx=r - 5, fill=s.lin(0, 9, 0, h - 13, [
        (0, "#1d4f8e"), (0.5, NAVY), (1, NAVY_DEEP)])))
    band = min(38, h * 0.3)
    s.add(rect(x0 + 16, 14, w - 32, band, rx=16, fill=s.lin(0, 14, 0, 14 + band, [
        (0, WHITE, 0.22), (1, WHITE, 0)])))
    return s


CHEST_ITEMS = ("inv_attack_pack", "inv_defence_pack", "inv_health_pack", "inv_gift", "inv_spin",
               "inv_ruby", "inv_emerald", "inv_gem", "inv_food", "inv_medicine")


def shrink_chest_items(m):
    """Draws each chest item's picture smaller and higher in its box, clear of
    the plate its name is written on (the box, and so its area, stay)."""
    for i, (name, size, origin, mask, frames) in enumerate(m.SPRITES):
        if name not in CHEST_ITEMS:
            continue

        def smaller(draw):
            def redraw():
                s = draw()
                s.items = [g(s.items, transform="translate(70,47) scale(0.7) translate(-70,-70)")]
                return s
            return redraw
        m.SPRITES[i] = (name, size, origin, mask, [smaller(f) for f in frames])


def rock_chip(s):
    """A chip of stone struck off a rock."""
    pts = [(4, 14), (10, 3), (22, 2), (28, 12), (20, 24), (8, 22)]
    s.add(poly(pts, fill=s.lin(0, 0, 0, 26, [(0, "#d2d9e0"), (1, "#7a8390")]), stroke="#3e4652",
               stroke_width=2.5, stroke_linejoin="round"))
    s.add(poly([(10, 5), (20, 4), (14, 10)], fill=WHITE, opacity=0.5))
    return s


def tank_end(s, m):
    """The foot of the tank's end: a pile of stones on the seabed with weed and
    coral growing from it, below the water the blobs swim in (the glass above it
    is tank_glass). Placed with its middle on the tank's end, half of it shows."""
    w, h = 300, 300
    stone = "#7f98ab"
    s.add(m.seaweed(s, 70, h - 40, 250, 24, 18, 20, "#1f8a55", "#5fd28a", "#0f4f34", 0.4))
    s.add(m.seaweed(s, 226, h - 40, 220, -26, 16, 18, "#1f8a55", "#5fd28a", "#0f4f34", 1.7))
    for cx, cy, rx, ry, col in ((60, 236, 62, 40, stone), (240, 236, 62, 40, stone),
                                (150, 222, 72, 48, "#8ea6b8"), (104, 258, 48, 30, "#71889a"),
                                (196, 258, 48, 30, "#71889a")):
        s.add(ellipse(cx, cy, rx, ry, fill=s.rad(cx - rx * 0.3, cy - ry * 0.5, rx * 1.4, [
            (0, lighten(col, 0.35)), (1, col)]), stroke="#2f4a60", stroke_width=5))
        s.add(ellipse(cx - rx * 0.3, cy - ry * 0.45, rx * 0.3, ry * 0.18, fill=WHITE, opacity=0.35))
    s.add(m.coral(118, h - 62, 0.8, "#ff7fa8", "#a3365e"),
          m.coral(186, h - 60, 0.75, "#b48cff", "#5a3a9e", flip=True))
    s.add(path(f"M0,{h} C20,{h - 40} 90,{h - 52} 150,{h - 50} C210,{h - 52} 280,{h - 40} 300,{h} Z",
               fill=s.lin(0, h - 52, 0, h, [(0, m.SAND_TOP), (1, m.SAND)]), stroke=m.SAND_LINE,
               stroke_width=3))
    return s


def loading_bar(s, k):
    """The loading screen's bar: 0 the frame and its well, 1 the fill (both
    drawn stretched; the fill's ends are round at any length)."""
    w, h = 600, 56
    if k == 0:
        s.add(rect(2, 6, w - 4, h - 6, rx=26, fill="#041a30", opacity=0.35))
        s.add(rect(2, 2, w - 4, h - 6, rx=26, fill=RIM))
        s.add(rect(7, 7, w - 14, h - 16, rx=21, fill=NAVY_DEEP))
    else:
        s.add(rect(0, 0, w, h, rx=h / 2, fill=s.lin(0, 0, 0, h, [
            (0, "#fff3a8"), (0.45, "#ffc83a"), (1, "#e0900e")])))
        s.add(rect(h * 0.3, h * 0.12, w - h * 0.6, h * 0.28, rx=h * 0.14, fill=WHITE, opacity=0.5))
    return s


def add_sprites(m):
    """Registers this module's sprites with make_sprites' registry."""
    m.sprite("dock", SCREEN_W, DOCK_H)(dock)
    m.sprite("btn_arrow", ARROW_W, ARROW_H)(arrow_button)
    for i, h in enumerate(TEXT_BOX_H):
        m.sprite(f"text_box_{i + 1}", TEXT_BOX_END, h, origin=(0, 0), frames=3)(
            (lambda hh: (lambda s, k: text_box(s, k, hh)))(h))
    m.sprite("rock_chip", 30, 26)(rock_chip)
    m.sprite("loading_bar", 600, 56, origin=(0, 0), frames=2)(loading_bar)
    m.sprite("tank_end", 300, 300, origin=(150, 300))(lambda s: tank_end(s, m))
    shrink_chest_items(m)
    # a sick or hungry blob blinking keeps its look
    m.sprite("blob_blue_hungry_animate", 220, 280, **m.BLOB_GEOM)(
        lambda s: s.add(P.blob(s, 110, 180, 1, P.BLOB_BLUE, "hungry_closed")))
    m.sprite("blob_blue_sick_animate", 220, 280, **m.BLOB_GEOM)(
        lambda s: s.add(P.blob(s, 110, 180, 1, P.BLOB_SICK, "sick_closed")))
