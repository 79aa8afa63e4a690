"""The one window style every panel shares (engine/window_style.h draws it): the
window's body in nine pieces, its title band in three, the close button and the dim
layer behind a window that asks the player something; and the lit rims the shop's
cards wear for their states.

make_sprites.py calls add() with its sprite registrar.
"""

from svglib import rect, circle, path, g, tf, lighten
import parts as P
from parts import WHITE
from offers_art import icon_cross

CORNER = 56            # kWindowCorner
TITLE_END, TITLE_H = 48, 92
RIM = "#bfe6ff"
EDGE = "#071d3a"
BODY = "#123a66"
BODY_LOW = "#0e3159"
BAND = ("#ffc466", "#ff9a2e", "#e8740f")
BAND_EDGE = "#8a3f06"


def window_piece(s, k):
    """Piece k of the body, row by row: corners, edges, middle. Each frame shows its
    part of one window three corners wide."""
    e = CORNER
    x0, y0 = -(k % 3) * e, -(k // 3) * e
    w = h = 3 * e
    s.add(rect(x0, y0, w, h, rx=46, fill=RIM))
    s.add(rect(x0 + 5, y0 + 5, w - 10, h - 10, rx=41, fill=EDGE))
    s.add(rect(x0 + 9, y0 + 9, w - 18, h - 18, rx=37, fill=BODY))
    # a darker floor along the bottom, a faint light line along the top
    s.add(rect(x0 + 9, y0 + h - 40, w - 18, 31, rx=20, fill=BODY_LOW))
    s.add(rect(x0 + 9, y0 + h - 48, w - 18, 20, fill=BODY_LOW))
    s.add(rect(x0 + 24, y0 + 12, w - 48, 3, fill=WHITE, opacity=0.18))
    return s


def title_piece(s, k):
    """Piece k of the title band: 0 the left end, 1 the middle, 2 the right end."""
    e = TITLE_END
    x0 = -k * e
    w, h = 3 * e, TITLE_H
    s.add(rect(x0 + 1, 1, w - 2, h - 2, rx=32, fill=BAND_EDGE))
    s.add(rect(x0 + 5, 4, w - 10, h - 12, rx=28, fill=s.lin(0, 4, 0, h - 8, [
        (0, BAND[0]), (0.55, BAND[1]), (1, BAND[2])])))
    s.add(rect(x0 + 16, 9, w - 32, 26, rx=13, fill=s.lin(0, 9, 0, 35, [(0, WHITE, 0.55),
                                                                     (1, WHITE, 0)])))
    return s


def close_button(s):
    s.add(*P.round_button_base(s, 96, "#ff5a4a"))
    s.add(g(icon_cross(s), transform=tf(48, 45, 1.05)))
    return s


def dim(s):
    s.add(rect(0, 0, 16, 16, fill="#020a18"))
    return s


# The lit rims of a shop card, drawn stretched over the card: 0 selected (gold),
# 1 refused (red), 2 bought (green).
CARD_W, CARD_H = 240, 80
CARD_RIMS = ("#ffd23c", "#ff4a4a", "#4ee07a")


def card_rim(s, k):
    c = CARD_RIMS[k]
    s.add(rect(3, 3, CARD_W - 6, CARD_H - 6, rx=22, fill=c, opacity=0.16))
    s.add(rect(3, 3, CARD_W - 6, CARD_H - 6, rx=22, fill="none", stroke=c, stroke_width=6))
    s.add(rect(9, 9, CARD_W - 18, CARD_H - 18, rx=17, fill="none", stroke=lighten(c, 0.5),
               stroke_width=2, opacity=0.8))
    return s


def page_dot(s, k):
    """A page's dot under the shop's offers: 0 another page, 1 the page shown."""
    if k == 0:
        s.add(circle(14, 14, 9, fill="#0a2242", stroke=RIM, stroke_width=3, opacity=0.8))
    else:
        s.add(circle(14, 14, 12, fill=BAND[0], stroke=BAND_EDGE, stroke_width=3))
        s.add(circle(11, 10, 4, fill=WHITE, opacity=0.7))
    return s


# The slim mode banner, in three slices (0 the left end, 1 the middle, 2 the right
# end): a dark top half for the white heading, a light lower half for the black line.
BANNER_END, BANNER_H = 52, 104


def mode_banner(s, k):
    e = BANNER_END
    x0 = -k * e
    w, h = 3 * e, BANNER_H
    s.add(rect(x0 + 2, 6, w - 4, h - 8, rx=30, fill="#041a30", opacity=0.35))
    s.add(rect(x0 + 2, 2, w - 4, h - 8, rx=30, fill=RIM))
    s.add(rect(x0 + 6, 6, w - 12, h - 16, rx=26, fill=s.lin(0, 6, 0, h - 10, [
        (0, "#fff8e4"), (1, "#ffe3a6")])))
    s.add(path(f"M{x0 + 6},52 L{x0 + 6},32 Q{x0 + 6},6 {x0 + 32},6 L{x0 + w - 32},6 "
               f"Q{x0 + w - 6},6 {x0 + w - 6},32 L{x0 + w - 6},52 Z", fill=BODY))
    s.add(rect(x0 + 6, 50, w - 12, 4, fill=BAND[1]))
    return s


def lit_frame(s):
    """The frame a mode button stands in while its mode is on: a warm glow with a
    bright rim, showing round the button's edge."""
    s.add(rect(2, 2, 140, 140, rx=40, fill=s.rad(72, 72, 84, [(0, "#fff2a0", 0.9),
                                                             (1, "#ffb020", 0.6)])))
    s.add(rect(3, 3, 138, 138, rx=39, fill="none", stroke="#fff6c8", stroke_width=5))
    return s


def add(sprite):
    sprite("window", CORNER, CORNER, origin=(0, 0), frames=9)(window_piece)
    sprite("window_title", TITLE_END, TITLE_H, origin=(0, 0), frames=3)(title_piece)
    sprite("btn_close", 96, 96)(close_button)
    sprite("window_dim", 16, 16, origin=(0, 0))(dim)
    sprite("shop_card_rim", CARD_W, CARD_H, origin=(0, 0), frames=3)(card_rim)
    sprite("page_dot", 28, 28, frames=2)(page_dot)
    sprite("mode_banner", BANNER_END, BANNER_H, origin=(0, 0), frames=3)(mode_banner)
    sprite("btn_lit", 144, 144)(lit_frame)
