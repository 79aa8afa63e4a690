"""The dock's buttons: the mode buttons of its lower row (sell, breed, fight, spin,
shop), the challenge and ad buttons of its upper row with the ad button's turning
glow and shine, and the countdown badge. icon_button() draws a button face with its
icon; the chest's button uses it too.
"""

import math

from svglib import circle, path, g, tf
import parts as P
import layout_art as L
from parts import WHITE
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


def icon_button(s, size, hue, icon, scale, dy=0.0, design=None):
    """A button face with its icon; scale and dy are for a button `design` px wide
    and shrink with it to `size`."""
    k = size / design if design else 1
    s.add(P.button_base(s, size, size, hue))
    s.add(g(icon, transform=tf(size / 2, size / 2 - size * 0.03 + dy * k, scale * k)))
    return s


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


# A countdown badge writes its number 20 px above its position, so the badge is
# centred there: frame 0 a disc for "!", frame 1 a pill wide enough for a count
# with its unit ("30s"). Both stay clear of the next button in the dock; the
# area is the disc's.
BADGE_W = 76


@sprite("countdown_badge", BADGE_W, 76, origin=(BADGE_W // 2, 48),
        mask=(BADGE_W // 2 - 28, 0, BADGE_W // 2 + 28, 56), frames=2)
def countdown_badge(s, k):
    c = BADGE_W / 2
    half = 27 if k == 0 else BADGE_W / 2 - 1   # half the outline's width
    r = 27
    s.add(path(_pill(c, 31, half, r), fill="#0a2540", opacity=0.3))
    s.add(path(_pill(c, 28, half, r), fill="#5a6470"))
    s.add(path(_pill(c, 28, half - 4, r - 4), fill=s.lin(0, 5, 0, 51, [(0, "#ffffff"),
                                                                       (1, "#e6ebf0")])))
    x0 = c - half + 12
    s.add(path(f"M{x0:.1f},19 Q{x0 + 5:.1f},9 {x0 + 17:.1f},7", fill="none", stroke=WHITE,
               stroke_width=3.5, stroke_linecap="round", opacity=0.9))
    return s


def _pill(cx, cy, half, r):
    """A pill `2 * half` wide and `2 * r` tall centred on (cx, cy); a disc when half is r."""
    a, b = cx - half + r, cx + half - r
    return (f"M{a:.1f},{cy - r:.1f} L{b:.1f},{cy - r:.1f} A{r},{r} 0 0 1 {b:.1f},{cy + r:.1f} "
            f"L{a:.1f},{cy + r:.1f} A{r},{r} 0 0 1 {a:.1f},{cy - r:.1f} Z")
