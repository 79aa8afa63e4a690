"""The breeding sprites: the machine on the tank floor, its checkpoint marker and the
heart over a chosen blob. make_sprites.py calls add_sprites() with its decorator and
the two bubble helpers it shares with the other icons.

The machine's origin is the point the game calls its position: parents breeding in it
sit 100 px above it at half size, inside the glass dome, and the newborn appears 50 px
above them, at the dome's top.
"""

import math

from svglib import circle, ellipse, rect, path, line, g, darken, lighten
import parts as P
from parts import WHITE

LINE = "#4a1d4f"         # outline of the machine
PINK = P.BUTTON_HUES["breed"]


def add_sprites(sprite, thought_bubble, bubble):

    # 340 x 330: the dome (radius 118) centred 120 px above the origin holds a
    # half-size blob (x +-45, y -190..-62); the base stands below it, its foot 90 px
    # under the origin.
    @sprite("machine_breed", 340, 330, origin=(170, 240), mask=(26, 0, 314, 330))
    def machine_breed(s):
        cx, cy = 170, 120                      # dome centre
        s.add(ellipse(170, 318, 150, 12, fill="#0a2540", opacity=0.22))
        # foot and pedestal
        body = s.lin(0, 214, 0, 318, [(0, lighten(PINK, 0.35)), (0.5, PINK),
                                      (1, darken(PINK, 0.25))])
        s.add(path("M36,312 L56,262 L284,262 L304,312 Q170,330 36,312 Z",
                   fill=s.lin(0, 262, 0, 320, [(0, "#b58ad6"), (1, "#6d4a9c")]),
                   stroke=LINE, stroke_width=5, stroke_linejoin="round"))
        for k in range(7):
            s.add(circle(76 + k * 31, 290, 6, fill="#ffe36e" if k % 2 == 0 else "#ff8fc0",
                         stroke=LINE, stroke_width=2.5))
            s.add(circle(74 + k * 31, 288, 2, fill=WHITE, opacity=0.8))
        s.add(rect(40, 212, 260, 56, rx=24, fill=body, stroke=LINE, stroke_width=5))
        s.add(rect(56, 218, 228, 16, rx=8, fill=WHITE, opacity=0.3))
        # side pipes feeding the dome
        for sx in (1, -1):
            x0 = 170 + sx * 132
            s.add(path(f"M{x0},{236} Q{x0 + sx * 26},{236} {x0 + sx * 22},{190} "
                       f"Q{x0 + sx * 18},{150} {170 + sx * 110},{140}", fill="none",
                       stroke=LINE, stroke_width=15, stroke_linecap="round"))
            s.add(path(f"M{x0},{236} Q{x0 + sx * 26},{236} {x0 + sx * 22},{190} "
                       f"Q{x0 + sx * 18},{150} {170 + sx * 110},{140}", fill="none",
                       stroke="#e9d3ff", stroke_width=7, stroke_linecap="round"))
        # glass dome: light and clear, so the parents inside show through
        s.add(circle(cx, cy, 118, fill=s.rad(cx - 30, cy - 40, 150, [
            (0, "#f4fdff", 0.55), (0.6, "#bfeeff", 0.35), (1, "#7fd0f2", 0.55)]),
            stroke=LINE, stroke_width=5))
        s.add(path(f"M{cx - 84},{cy - 40} Q{cx - 70},{cy - 86} {cx - 22},{cy - 100}",
                   fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round",
                   opacity=0.75))
        s.add(path(f"M{cx + 92},{cy + 10} Q{cx + 88},{cy + 46} {cx + 64},{cy + 72}",
                   fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
                   opacity=0.45))
        s.add(bubble(cx + 62, cy - 52, 9, 0.7), bubble(cx + 80, cy - 22, 5, 0.7),
              bubble(cx - 70, cy + 40, 6, 0.6))
        # the collar where the dome meets the base, with a heart emblem
        s.add(rect(54, 200, 232, 22, rx=11, fill=s.lin(0, 200, 0, 222, [
            (0, "#f6e9ff"), (1, "#b79ad6")]), stroke=LINE, stroke_width=4))
        s.add(circle(170, 244, 22, fill=WHITE, stroke=LINE, stroke_width=4))
        s.add(P.heart(s, 170, 244, 0.42, "#ffd0e4", "#ff5a8a", "#d6223f", "#7a0f22"))
        # a little beacon on top of the dome
        s.add(rect(160, 0, 20, 10, rx=4, fill="#b79ad6", stroke=LINE, stroke_width=3))
        s.add(P.sparkle(212, 30, 10), P.sparkle(124, 22, 6))
        return s

    # A ring of little hearts the parents swim to: only drawn while breeding is on.
    @sprite("breed_checkpoint", 170, 170)
    def breed_checkpoint(s):
        s.add(circle(85, 85, 70, fill=s.rad(85, 85, 80, [
            (0, "#ffe3f0", 0), (0.6, "#ffc2dc", 0.12), (0.9, "#ff8fc0", 0.35),
            (1, "#ff8fc0", 0)])))
        s.add(circle(85, 85, 62, fill="none", stroke=WHITE, stroke_width=5,
                     stroke_dasharray="14 12", opacity=0.85))
        for k in range(6):
            a = math.radians(-90 + k * 60)
            hx, hy = 85 + 62 * math.cos(a), 85 + 62 * math.sin(a)
            s.add(path(P.heart_path(round(hx, 1), round(hy, 1), 0.3), fill="#ff6fae",
                       stroke=WHITE, stroke_width=2.5, stroke_linejoin="round"))
        s.add(P.sparkle(85, 85, 13, opacity=0.9))
        return s

    # The heart in a thought bubble over a chosen blob, like the hunger icon.
    @sprite("breed_icon", 110, 110)
    def breed_icon(s):
        s.add(thought_bubble(s))
        s.add(P.heart(s, 60, 48, 0.72, "#ffb3c0", "#ff4d6d", "#d6223f", "#7a0f22"))
        s.add(P.sparkle(88, 22, 7, color="#ff8fc0"))
        return s
