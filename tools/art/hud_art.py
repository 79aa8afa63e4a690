"""The HUD: the coin and population counters with the coins' flash, the message
board button and its room's back button, the advice board and the info box (its
plain and headed frames).
"""

from svglib import SVG, circle, rect, path, g, tf
import parts as P
from parts import WHITE
from scenery_art import scallop, snail_shell, starfish
from sprite_list import SpriteList

_LIST = SpriteList()
sprite = _LIST.sprite    # notes each sprite below, in the order drawn here
add = _LIST.add          # make_sprites.py registers them all with add(sprite)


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
