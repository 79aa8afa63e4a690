"""The tank's dressing and feel: the pieces strewn over the seabed (weed, coral,
shells, a starfish, an anemone, flat stones), the water's ambient life (a rising
bubble, a patch of light shimmer), the glass edge at each end of the tank, the
first-game hint (a pointing hand, a pulsing ring, an arrow at the screen's edge),
the card that shows a prize, the pointer tail of a button's tip, and the shards a
broken rock bursts into.

All of it is drawn by the game without a collision area: none of it takes a tap.
The pieces of the seabed are small and soft beside a rock to mine, so no stone
reads as one.
"""

import math

from svglib import circle, ellipse, rect, path, poly, g, tf, smooth_open, lighten, darken
import parts as P
import scenery_art as S
from parts import WHITE
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


# =========================================================================== seabed dressing
# Each piece stands on its origin: the middle of its foot, where it meets the sand.

def _foot(s, cx, cy, rx, ry=7):
    return ellipse(cx, cy, rx, ry, fill="#8a6534", opacity=0.22)


@sprite("dress_weed", 140, 230, origin=(70, 222))
def dress_weed(s):
    s.add(_foot(s, 70, 222, 40))
    for x, h, lean, wave, wdt, ph in ((58, 190, -34, 12, 15, 0.4), (84, 170, 40, 12, 14, 1.7),
                                      (70, 215, 6, 16, 17, 2.6)):
        s.add(S.seaweed(s, x, 222, h, lean, wave, wdt, "#1f8a55", "#6fdc8e", "#0f4f34", phase=ph))
    return s


@sprite("dress_kelp", 110, 190, origin=(55, 182))
def dress_kelp(s):
    s.add(_foot(s, 55, 182, 32))
    for x, h, lean, wave, wdt, ph in ((46, 150, -24, 10, 13, 1.0), (64, 172, 22, 12, 14, 2.2)):
        s.add(S.seaweed(s, x, 182, h, lean, wave, wdt, "#9a4a2a", "#f0a060", "#5a2412", phase=ph))
    return s


@sprite("dress_coral_pink", 150, 130, origin=(75, 124))
def dress_coral_pink(s):
    s.add(_foot(s, 75, 124, 44))
    s.add(S.coral(78, 122, 1.0, "#ff7fa8", "#a3365e"))
    return s


@sprite("dress_coral_purple", 150, 130, origin=(75, 124))
def dress_coral_purple(s):
    s.add(_foot(s, 75, 124, 44))
    s.add(S.coral(72, 122, 0.95, "#b48cff", "#5a3a9e", flip=True))
    return s


@sprite("dress_shells", 130, 60, origin=(65, 50))
def dress_shells(s):
    s.add(_foot(s, 65, 50, 50, 6))
    s.add(S.scallop(s, 44, 38, 0.9, rot=-12), S.snail_shell(s, 96, 40, 0.7))
    return s


@sprite("dress_starfish", 80, 70, origin=(40, 50))
def dress_starfish(s):
    s.add(S.starfish(s, 40, 38, 1.1, rot=14))
    return s


@sprite("dress_anemone", 120, 100, origin=(60, 92))
def dress_anemone(s):
    s.add(_foot(s, 60, 92, 36))
    for k in range(9):
        a = math.radians(-160 + k * 17.5)
        x1, y1 = 60 + 46 * math.cos(a), 80 + 58 * math.sin(a)
        s.add(path(f"M60,84 Q{60 + 20 * math.cos(a):.1f},{70 + 30 * math.sin(a):.1f} "
                   f"{x1:.1f},{y1:.1f}", fill="none", stroke="#a8305e", stroke_width=13,
                   stroke_linecap="round"))
        s.add(path(f"M60,84 Q{60 + 20 * math.cos(a):.1f},{70 + 30 * math.sin(a):.1f} "
                   f"{x1:.1f},{y1:.1f}", fill="none", stroke="#ff8fbf", stroke_width=8,
                   stroke_linecap="round"))
        s.add(circle(x1, y1, 4.5, fill="#ffd6ea"))
    s.add(path("M34,92 C36,74 84,74 86,92 Z", fill=s.lin(0, 74, 0, 92, [(0, "#ff6f9f"),
                                                                       (1, "#b43a6a")]),
               stroke="#7a1f44", stroke_width=3))
    return s


@sprite("dress_stones", 170, 64, origin=(85, 54))
def dress_stones(s):
    s.add(_foot(s, 85, 54, 70, 8))
    s.add(S.pebble(s, 52, 42, 30, 13, "#c7b08e"), S.pebble(s, 112, 44, 24, 11, "#b8a58a"),
          S.pebble(s, 84, 30, 17, 9, "#d8c6a4"))
    return s


# =========================================================================== ambient life

@sprite("ambient_bubble", 36, 36)
def ambient_bubble(s):
    s.add(S.bubble(18, 18, 15, 0.75))
    return s


@sprite("water_shimmer", 420, 140)
def water_shimmer(s):
    """A patch of light dancing on the water: soft wavy streaks, brightest in the middle."""
    for k, (y, amp, w, op) in enumerate(((40, 9, 7, 0.5), (70, 11, 9, 0.6), (100, 8, 6, 0.45))):
        pts = [(x, y + amp * math.sin(x / 38 + k * 1.7)) for x in range(20, 401, 20)]
        s.add(path(smooth_open(pts), fill="none", stroke=s.lin(20, 0, 400, 0, [
            (0, WHITE, 0), (0.5, WHITE, op), (1, WHITE, 0)]), stroke_width=w,
            stroke_linecap="round"))
    return s


# The glass at an end of the tank, drawn over the blobs that swim up to it (so a
# blob at the end is behind the glass, not over the wall). Placed on the tank's
# end, the half of it inside the tank shows; it is symmetric, so both ends use it.
@sprite("tank_glass", 120, 1260, origin=(60, 0))
def tank_glass(s):
    h = 1260
    for side in (-1, 1):
        x0 = 60 + side * 10
        x1 = 60 + side * 60
        s.add(rect(min(x0, x1), 0, abs(x1 - x0), h - 20, fill=s.lin(x0, 0, x1, 0, [
            (0, "#dff6ff", 0.28), (0.35, "#dff6ff", 0.1), (1, "#dff6ff", 0)])))
        xs = 60 + side * 24
        s.add(rect(xs - 3, 60, 6, h - 200, rx=3, fill=WHITE, opacity=0.28))
        s.add(rect(xs + side * 9 - 1.5, 140, 3, h - 420, rx=1.5, fill=WHITE, opacity=0.22))
    # the pane's edge with its frame
    s.add(rect(44, 0, 32, h, fill=s.lin(44, 0, 76, 0, [(0, "#3d6c8e"), (0.5, "#a9d6f0"),
                                                       (1, "#3d6c8e")])))
    s.add(rect(57, 0, 6, h, fill=WHITE, opacity=0.8))
    s.add(rect(40, h - 36, 40, 36, rx=6, fill="#2f4a60"))
    return s


# =========================================================================== first-game hint

@sprite("hint_hand", 150, 170, origin=(40, 14))
def hint_hand(s):
    """A pointing hand; its fingertip (the origin) touches what to tap."""
    skin, line_c = "#ffe0c2", "#6a3a22"
    # shadow, then the hand: a fist with the index finger up-left
    hand = ("M40,14 C50,8 62,14 62,26 L66,74 C74,66 90,66 96,76 C104,70 118,72 122,84 "
            "C132,80 144,88 142,102 L138,130 C134,152 116,166 92,166 L70,166 "
            "C52,166 40,154 36,138 L26,104 C22,92 32,84 42,92 L46,98 L30,30 C28,20 32,16 40,14 Z")
    s.add(path(hand, fill="#0a2540", opacity=0.25, transform="translate(5,6)"))
    s.add(path(hand, fill=s.lin(0, 10, 0, 166, [(0, WHITE), (1, skin)]), stroke=line_c,
               stroke_width=5, stroke_linejoin="round"))
    for d in ("M66,74 L70,100", "M96,76 L98,104", "M122,84 L122,108"):
        s.add(path(d, fill="none", stroke=line_c, stroke_width=4, stroke_linecap="round",
                   opacity=0.7))
    s.add(path("M38,26 C44,22 50,24 52,30", fill="none", stroke=WHITE, stroke_width=4,
               stroke_linecap="round", opacity=0.9))
    return s


@sprite("hint_ring", 240, 240)
def hint_ring(s):
    s.add(circle(120, 120, 108, fill="none", stroke="#fff3a0", stroke_width=12, opacity=0.9))
    s.add(circle(120, 120, 108, fill="none", stroke=WHITE, stroke_width=4, opacity=0.9))
    s.add(circle(120, 120, 96, fill="none", stroke="#ffd23c", stroke_width=3, opacity=0.5))
    return s


@sprite("hint_arrow", 130, 110, origin=(124, 55))
def hint_arrow(s):
    """A fat arrow pointing right; its tip (the origin) points the way."""
    pts = [(124, 55), (70, 6), (70, 32), (8, 32), (8, 78), (70, 78), (70, 104)]
    s.add(poly([(x + 3, y + 5) for x, y in pts], fill="#0a2540", opacity=0.3))
    s.add(poly(pts, fill=s.lin(0, 6, 0, 104, [(0, "#fff3a0"), (0.5, "#ffd23c"), (1, "#f0a010")]),
               stroke="#7a4a08", stroke_width=6, stroke_linejoin="round"))
    s.add(poly([(18, 40), (74, 40), (74, 20), (104, 50)], fill=WHITE, opacity=0.45))
    return s


# =========================================================================== outcomes

@sprite("prize_card", 460, 300, frames=2)
def prize_card(s, k):
    """The card that names an outcome, with a place for its picture at its top
    and its name written below: 0 a bright gold board for a prize (dark text),
    1 a deep blue one for a roll that won nothing (light text)."""
    w, h = 460, 300
    s.add(rect(8, 16, w - 16, h - 20, rx=46, fill="#041a30", opacity=0.4))
    if k == 0:
        s.add(rect(4, 6, w - 8, h - 16, rx=46, fill="#7a4a08"))
        s.add(rect(12, 14, w - 24, h - 32, rx=38, fill=s.lin(0, 14, 0, h - 18, [
            (0, "#fff6c8"), (0.5, "#ffe07a"), (1, "#ffc83a")])))
        s.add(rect(32, 24, w - 64, 40, rx=20, fill=WHITE, opacity=0.45))
        s.add(circle(w / 2, 112, 70, fill=s.rad(w / 2, 112, 70, [(0, WHITE, 0.95), (1, WHITE, 0)])))
        for x, y, r in ((50, 58, 9), (w - 54, 70, 7), (74, 226, 6), (w - 70, 232, 9)):
            s.add(P.sparkle(x, y, r, color=WHITE, opacity=0.9))
    else:
        s.add(rect(4, 6, w - 8, h - 16, rx=46, fill="#bfe6ff"))
        s.add(rect(12, 14, w - 24, h - 32, rx=38, fill=s.lin(0, 14, 0, h - 18, [
            (0, "#1d4f8e"), (0.5, "#0f2f58"), (1, "#0a2242")])))
        s.add(rect(32, 24, w - 64, 40, rx=20, fill=WHITE, opacity=0.18))
        s.add(circle(w / 2, 112, 66, fill=s.rad(w / 2, 112, 66, [(0, "#bfe6ff", 0.35),
                                                                (1, "#bfe6ff", 0)])))
    return s


@sprite("tip_tail", 48, 34, origin=(24, 34))
def tip_tail(s):
    """The tail under a tip's box, pointing down at the button it explains (its
    colours are the text box's)."""
    s.add(poly([(4, 0), (44, 0), (24, 32)], fill="#bfe6ff"))
    s.add(poly([(10, 0), (38, 0), (24, 23)], fill="#0a2242"))
    return s


@sprite("rock_shard", 44, 40, frames=4)
def rock_shard(s, k):
    """A shard of a broken rock, in the colours of each rock: 0 coins (grey stone
    with gold), 1 ruby, 2 emerald, 3 crystal."""
    base, light, line_c = (("#9aa3ad", "#e1e6ea", "#3e4652"), ("#e0344e", "#ffb0bc", "#6a0f20"),
                           ("#2fbf6a", "#b0f5c8", "#0f5a30"), ("#7a6cff", "#d6d0ff", "#2c2270"))[k]
    pts = [(6, 22), (14, 6), (30, 3), (40, 16), (33, 34), (14, 37)]
    s.add(poly(pts, fill=s.lin(0, 3, 0, 37, [(0, light), (0.45, base), (1, darken(base, 0.25))]),
               stroke=line_c, stroke_width=3, stroke_linejoin="round"))
    s.add(poly([(14, 9), (28, 7), (20, 17)], fill=WHITE, opacity=0.55))
    if k == 0:
        s.add(circle(28, 25, 4, fill="#ffd23c", stroke="#8a5a08", stroke_width=1.5))
    return s
