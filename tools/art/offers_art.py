"""Sprites of the offers: the offer box with its Yes and No buttons (shared by the
rewarded-video offer and the rescue offer), the ad panel, the side buttons' sparkles,
and the desktop's simulated rewarded video and message box.

make_sprites.py calls add() with its sprite registrar and, by name, the drawings the
shop reuses.

The offer buttons are drawn squeezed (0.49 wide, 0.88 high): each is designed at its
size on screen and stretched back into its picture, so it shows undistorted.
"""

import math

from svglib import SVG, circle, ellipse, rect, path, poly, line, g, tf, lighten, darken
import parts as P
from parts import WHITE
from shop_art import squeezed

NAVY = "#0f3f66"
BTN_XS, BTN_YS = 0.49, 0.88


def icon_cross(svg, fill=WHITE, line_c="#5e0716"):
    d = "M-26,-14 L-14,-26 L0,-12 L14,-26 L26,-14 L12,0 L26,14 L14,26 L0,12 L-14,26 L-26,14 L-12,0 Z"
    return [path(d, fill=line_c, transform="translate(0,3)"),
            path(d, fill=fill, stroke=line_c, stroke_width=4, stroke_linejoin="round")]


def coin_pile(s, cx, cy, k):
    out = []
    for i, (dx, dy) in enumerate(((-46, 12), (46, 12), (0, 0), (-22, -26), (24, -28))):
        out.append(P.coin(s, cx + dx * k, cy + dy * k, 34 * k))
    return out


def add(sprite, ns):
    # ------------------------------------------------------------ offer box
    # on screen: 800 x 370 about the box's position, lines at -55 .. +5, the
    # buttons' faces centred 153 px below it; one picture for both offers
    # the shared window frame behind it draws the box itself: this is its sparkle
    def offer_box(s):
        s.add(P.sparkle(60, 110, 14, "#fff2a0"), P.sparkle(740, 110, 14, "#fff2a0"),
              P.sparkle(716, 144, 7, "#fff2a0"))
        return s

    for name in ("info_ad", "info_pop_too_low"):
        sprite(name, 800, 370, origin=(400, 130))(offer_box)

    # a face of 300 x 110 on screen, its centre 25 px above the button's position:
    # green for Yes, red for No
    fw, fh = 300, 110
    w, h = round(fw / BTN_XS), round(fh / BTN_YS)
    oy = round((fh / 2 + 25) / BTN_YS)

    def offer_button(hue):
        def draw(s):
            s.add(squeezed(s, fw, fh, BTN_XS, BTN_YS,
                           lambda inner: P.button_base(inner, fw, fh, hue, radius=34)))
            return s
        return draw

    for name, hue in (("info_ad_yes", "#7ee06a"), ("info_pop_low_yes", "#7ee06a"),
                      ("info_ad_no", "#ff8a7a"), ("info_pop_low_no", "#ff8a7a")):
        sprite(name, w, h, origin=(w // 2, oy))(offer_button(hue))

    # ------------------------------------------------------------ ad panel
    # The ad panel's picture inside its window (the shared frame draws the window and
    # its title band): at (540, 800) on screen, a screen playing a video with coins
    # spilling out of it, above the line that says what it gives (45 px below);
    # then the watch button's face at 945 (its word right of the play sign) and the
    # close button's at 1115.
    @sprite("btn_ad_bg", 700, 260, origin=(350, 240))
    def btn_ad_bg(s):
        s.add(rect(4, 4, 692, 252, rx=34, fill=s.lin(0, 0, 0, 260, [(0, "#ffb347"), (1, "#e07010")]),
                   stroke="#ffe066", stroke_width=4))
        s.add(g(P.icon_play(s), transform=tf(270, 128, 2.1)))
        s.add(*coin_pile(s, 470, 150, 1.0))
        for x, y, r in ((60, 50, 14), (640, 50, 11), (560, 60, 8), (80, 210, 9)):
            s.add(P.sparkle(x, y, r, "#fff6b0"))
        return s

    @sprite("btn_ad_watch", 460, 150)
    def btn_ad_watch(s):
        s.add(*P.button_base(s, 460, 150, "#34c46a", radius=44))
        s.add(g(P.icon_play(s), transform=tf(110, 70, 0.9)))
        return s

    @sprite("btn_ad_no", 240, 120)
    def btn_ad_no(s):
        s.add(*P.button_base(s, 240, 120, "#ff5a4a", radius=36))
        return s

    # ------------------------------------------------------------ sparkles
    @sprite("btn_star", 120, 120, frames=2)
    def btn_star(s, k):
        s.add(circle(60, 60, 40, fill=s.rad(60, 60, 40, [(0, "#fff6c0", 0.7),
                                                         (1, "#fff6c0", 0)])))
        if k == 0:
            s.add(P.sparkle(60, 60, 58, "#fff2a0"), P.sparkle(60, 60, 34, WHITE))
        else:
            s.add(g([P.sparkle(0, 0, 56, "#ffe066")], transform="translate(60,60) rotate(45)"),
                  P.sparkle(60, 60, 44, "#fff6b0"), circle(60, 60, 10, fill=WHITE))
        return s

    # ------------------------------------------------------------ desktop video
    @sprite("ad_shade", 16, 16)
    def ad_shade(s):
        s.add(rect(0, 0, 16, 16, fill="#020a18"))
        return s

    # the video inside its card (the shared window frame draws the card)
    @sprite("ad_video_card", 900, 1100)
    def ad_video_card(s):
        # the "video": a bright tank with blobs bouncing under a coin shower
        scr = s.lin(0, 120, 0, 820, [(0, "#8fe3ff"), (1, "#2d7fd8")])
        s.add(rect(60, 130, 780, 640, rx=30, fill=scr, stroke="#b4e2ff", stroke_width=4),
              path("M60,680 Q250,640 450,680 T840,670 L840,740 Q840,770 810,770 L90,770 "
                   "Q60,770 60,740 Z", fill="#efcf94"))
        s.add(P.blob(s, 300, 560, 1.2, P.BLOB_BLUE, "open"), P.blob(s, 600, 590, 0.9,
                                                                    P.BLOB_ORANGE, "plain"))
        for x, y, r in ((180, 250, 30), (420, 210, 36), (700, 270, 28), (560, 380, 24),
                        (260, 390, 22)):
            s.add(P.coin(s, x, y, r))
        s.add(g(P.icon_play(s), transform=tf(450, 900, 1.4)))
        return s

    # the coins beside a message's text (the shared window frame draws the box)
    @sprite("message_box", 200, 160)
    def message_box(s):
        s.add(*coin_pile(s, 100, 86, 0.8))
        return s
