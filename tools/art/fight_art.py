"""Sprites of fight mode: the red enemy blobs and their two bosses (bodies that spin,
faces that stay upright), their weapons and the player's blue sword, the hearts and stat
displays with a plate for their number, the combat-stats toggle, and the turret's bullet
and ammunition display (the turret itself is drawn with the shop's art).

make_sprites.py calls register(sprite) with its sprite decorator. Origins are chosen so
that the numbers the game writes at fixed offsets from a display land on its plate.
"""

import math

from svglib import circle, ellipse, rect, path, poly, line, g, tf, smooth_closed, mix, lighten, darken
import parts as P
from parts import WHITE, INK

ENEMY = dict(light="#ffb8a8", base="#f2453d", deep="#b3161f", line="#6e0b12", spot="#ff8a7a")
BOSS_1 = dict(light="#ffb0d8", base="#d3307a", deep="#7d0f45", line="#45072a", spot="#ff7fb6")
BOSS_2 = dict(light="#c9a6ff", base="#6a34c8", deep="#2e0f6b", line="#170838", spot="#a47cff")

PLATE_DARK = "#0d2348"
PLATE_EDGE = "#b4e2ff"
CREAM = "#fffaea"
CREAM_EDGE = "#7a3e18"


# --------------------------------------------------------------------------- bodies

def bumpy_outline(r, bumps, depth, steps=120, phase=0.0):
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rr = r + depth * max(0.0, math.cos(bumps * a + phase)) ** 2
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return smooth_closed(pts, tension=0.9)


def spiky_outline(r, spikes, length):
    pts = []
    for i in range(spikes * 2):
        a = math.pi * i / spikes
        rr = r + (length if i % 2 == 0 else 0)
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return smooth_closed(pts, tension=0.45)


def enemy_body(svg, cx, cy, r, pal, outline, spots):
    """A round jelly body. The lighting is centred, so it reads the same at every angle of
    its slow spin; the off-centre spots show that it turns."""
    out = [circle(cx, cy + r * 0.08, r * 1.02, fill="#200408", opacity=0.22),
           path(outline, fill=svg.rad(cx, cy, r * 1.25, [(0, pal["light"]), (0.5, pal["base"]),
                                                         (1, pal["deep"])]),
                stroke=pal["line"], stroke_width=max(5, r * 0.06), stroke_linejoin="round",
                transform=tf(cx, cy))]
    for dx, dy, sr in spots:
        out.append(circle(cx + dx * r, cy + dy * r, sr * r, fill=pal["spot"], opacity=0.55))
    out.append(circle(cx, cy, r * 0.72, fill="none", stroke=pal["light"], stroke_width=r * 0.05,
                      opacity=0.25))
    return out


def register(sprite):
    @sprite("blob_enemy_1", 180, 180, mask=(15, 15, 165, 165))
    def blob_enemy_1(s):
        return s.add(enemy_body(s, 90, 90, 68, ENEMY, bumpy_outline(68, 9, 11),
                                [(0.42, 0.3, 0.13), (-0.35, 0.45, 0.09), (-0.1, -0.55, 0.1),
                                 (0.55, -0.25, 0.07)]))

    @sprite("blob_boss_1", 320, 320, mask=(20, 20, 300, 300))
    def blob_boss_1(s):
        return s.add(enemy_body(s, 160, 160, 126, BOSS_1, bumpy_outline(126, 12, 20),
                                [(0.45, 0.35, 0.11), (-0.4, 0.5, 0.08), (-0.2, -0.6, 0.09),
                                 (0.6, -0.2, 0.06), (0.05, 0.7, 0.06)]))

    @sprite("blob_boss_2", 380, 380, mask=(25, 25, 355, 355))
    def blob_boss_2(s):
        return s.add(enemy_body(s, 190, 190, 148, BOSS_2, spiky_outline(148, 14, 30),
                                [(0.45, 0.35, 0.1), (-0.4, 0.5, 0.08), (-0.25, -0.55, 0.09),
                                 (0.62, -0.22, 0.06), (0.05, 0.68, 0.06)]))

    # ----------------------------------------------------------------------- faces
    # Drawn about the body's centre at the body's size, upright, with the gloss of the
    # body (which must not turn with it).

    def angry_face(s, cx, cy, k, eye, pupil, fangs, horns=False, scar=False):
        out = [ellipse(cx - 30 * k, cy - 40 * k, 20 * k, 10 * k, fill=WHITE, opacity=0.55,
                       transform=f"rotate(-30 {cx - 30 * k} {cy - 40 * k})"),
               circle(cx - 8 * k, cy - 54 * k, 4.5 * k, fill=WHITE, opacity=0.6)]
        if horns:
            for sx in (-1, 1):
                out.append(path(f"M{cx + sx * 36 * k},{cy - 52 * k} C{cx + sx * 50 * k},"
                                f"{cy - 70 * k} {cx + sx * 58 * k},{cy - 80 * k} "
                                f"{cx + sx * 70 * k},{cy - 90 * k} C{cx + sx * 68 * k},"
                                f"{cy - 74 * k} {cx + sx * 64 * k},{cy - 62 * k} "
                                f"{cx + sx * 58 * k},{cy - 46 * k} Z",
                                fill="#f4e6c8", stroke="#3a2410", stroke_width=3.5 * k,
                                stroke_linejoin="round"))
        for sx in (-1, 1):
            ex = cx + sx * 24 * k
            ey = cy - 4 * k
            out.append(ellipse(ex, ey, 15 * k, 13 * k, fill=eye, stroke=INK, stroke_width=3 * k))
            out.append(circle(ex - sx * 2 * k, ey + 2 * k, 7 * k, fill=pupil))
            out.append(circle(ex - sx * 4 * k, ey - 1 * k, 2.4 * k, fill=WHITE))
            # brows slanting down to the middle
            out.append(path(f"M{ex - sx * 18 * k},{ey - 22 * k} L{ex + sx * 12 * k},{ey - 10 * k}",
                            fill="none", stroke=INK, stroke_width=6 * k, stroke_linecap="round"))
        mouth = (f"M{cx - 20 * k},{cy + 30 * k} Q{cx},{cy + 16 * k} {cx + 20 * k},{cy + 30 * k} "
                 f"Q{cx},{cy + 24 * k} {cx - 20 * k},{cy + 30 * k} Z")
        out.append(path(mouth, fill="#3a0610", stroke=INK, stroke_width=3.5 * k,
                        stroke_linejoin="round"))
        for fx in fangs:
            out.append(poly([(cx + (fx - 4) * k, cy + 21.5 * k), (cx + (fx + 4) * k, cy + 21.5 * k),
                             (cx + fx * k, cy + 30 * k)], fill=WHITE, stroke=INK,
                            stroke_width=1.5 * k, stroke_linejoin="round"))
        if scar:
            out.append(path(f"M{cx + 34 * k},{cy - 34 * k} L{cx + 14 * k},{cy + 10 * k}",
                            fill="none", stroke="#5a0a24", stroke_width=4 * k,
                            stroke_linecap="round"))
            for t in (0.3, 0.6):
                mx, my = cx + (34 - 20 * t) * k, cy + (-34 + 44 * t) * k
                out.append(line(mx - 7 * k, my - 3 * k, mx + 7 * k, my + 3 * k, stroke="#5a0a24",
                                stroke_width=3 * k, stroke_linecap="round"))
        return out

    @sprite("blob_enemy_1_face", 160, 160)
    def blob_enemy_1_face(s):
        return s.add(angry_face(s, 80, 80, 1.0, "#fff3c4", "#8a0f14", fangs=(-8, 8)))

    @sprite("blob_boss_1_face", 300, 300)
    def blob_boss_1_face(s):
        return s.add(angry_face(s, 150, 150, 1.8, "#fff3c4", "#6a0a30", fangs=(-10, 0, 10),
                                scar=True))

    @sprite("blob_boss_2_face", 420, 420)
    def blob_boss_2_face(s):
        return s.add(angry_face(s, 210, 210, 2.1, "#fff27a", "#e0300e", fangs=(-12, -4, 4, 12),
                                horns=True))

    # ----------------------------------------------------------------------- weapons
    # The origin is the grip, which the game holds at an offset from the fighter; the
    # blade leans out to the left and swings further out while its owner attacks.

    def sword(s, gx, grip_y, length, bw, blade, edge, hilt, hilt_line, guard, jagged=False):
        cx = gx
        top = grip_y - 18 - length
        if jagged:
            pts = [(cx - bw, grip_y - 18)]
            for i in range(5):
                y0 = grip_y - 18 - length * (i + 0.5) / 5.5
                pts.append((cx - bw * (1.6 if i % 2 == 0 else 1.0), y0))
            pts += [(cx, top), (cx + bw, top + bw * 2.2), (cx + bw, grip_y - 18)]
        else:
            pts = [(cx - bw, grip_y - 18), (cx - bw, top + bw * 2), (cx, top), (cx + bw, top + bw * 2),
                   (cx + bw, grip_y - 18)]
        body = [poly(pts, fill=s.lin(cx - bw, 0, cx + bw, 0, [(0, lighten(blade, 0.5)), (0.5, blade),
                                                               (1, darken(blade, 0.3))]),
                     stroke=edge, stroke_width=3.5, stroke_linejoin="round"),
                line(cx, top + bw * 2, cx, grip_y - 24, stroke=lighten(blade, 0.6), stroke_width=2,
                     opacity=0.8),
                rect(cx - bw * 3, grip_y - 22, bw * 6, 10, rx=5, fill=guard, stroke=hilt_line,
                     stroke_width=3),
                rect(cx - bw * 0.9, grip_y - 12, bw * 1.8, 26, rx=4, fill=hilt, stroke=hilt_line,
                     stroke_width=3),
                circle(cx, grip_y + 18, bw * 1.1, fill=guard, stroke=hilt_line, stroke_width=3)]
        return s.add(g(body, transform=f"rotate(-32 {cx} {grip_y})"))

    @sprite("enemy_sword", 200, 200, origin=(140, 165), mask=(55, 20, 160, 200))
    def enemy_sword(s):
        return sword(s, 140, 165, 120, 14, "#c9ced6", "#2a2a34", "#8a1a1a", "#3a0a0a", "#5a5a66")

    @sprite("blue_sword", 200, 200, origin=(140, 165), mask=(55, 20, 160, 200))
    def blue_sword(s):
        return sword(s, 140, 165, 120, 14, "#eef6ff", "#1d3f7a", "#2f7ee0", "#0f2a66", "#ffd23c")

    @sprite("blob_boss_sword", 280, 300, origin=(190, 250))
    def blob_boss_sword(s):
        return sword(s, 190, 250, 190, 20, "#9aa0b0", "#1a1420", "#5a0a30", "#240412", "#2a2430",
                     jagged=True)

    @sprite("blob_boss_axe", 320, 320, origin=(200, 280))
    def blob_boss_axe(s):
        cx, grip = 200, 280
        head_y = grip - 200
        steel = s.lin(cx - 70, 0, cx + 70, 0, [(0, "#e6e9ef"), (0.5, "#a0a6b4"), (1, "#5a6070")])
        body = [rect(cx - 7, head_y - 20, 14, grip - head_y + 40, rx=6,
                     fill=s.lin(cx - 7, 0, cx + 7, 0, [(0, "#a8703c"), (1, "#5a3414")]),
                     stroke="#2a1608", stroke_width=3.5)]
        for sx in (-1, 1):
            body.append(path(f"M{cx + sx * 6},{head_y - 26} C{cx + sx * 40},{head_y - 40} "
                             f"{cx + sx * 66},{head_y - 56} {cx + sx * 70},{head_y - 64} "
                             f"C{cx + sx * 84},{head_y - 20} {cx + sx * 84},{head_y + 20} "
                             f"{cx + sx * 70},{head_y + 64} C{cx + sx * 66},{head_y + 56} "
                             f"{cx + sx * 40},{head_y + 40} {cx + sx * 6},{head_y + 26} Z",
                             fill=steel, stroke="#1a1420", stroke_width=4, stroke_linejoin="round"))
            body.append(path(f"M{cx + sx * 72},{head_y - 50} C{cx + sx * 80},{head_y - 16} "
                             f"{cx + sx * 80},{head_y + 16} {cx + sx * 72},{head_y + 50}",
                             fill="none", stroke=WHITE, stroke_width=3, opacity=0.7))
        body += [rect(cx - 12, head_y - 30, 24, 60, rx=6, fill="#3a3440", stroke="#1a1420",
                      stroke_width=3.5),
                 circle(cx, head_y, 6, fill="#ffd23c", stroke="#3a2a10", stroke_width=2.5),
                 rect(cx - 10, grip - 16, 20, 30, rx=4, fill="#3a0a24", stroke="#1a0410",
                      stroke_width=3)]
        return s.add(g(body, transform=f"rotate(-32 {cx} {grip})"))

    # ----------------------------------------------------------------------- displays

    def heart_icon(s, cx, cy, k, light, base, dark, line_c):
        return P.heart(s, cx, cy, k, light, base, dark, line_c)

    def number_plate(s, x0, y0, w, h, fill, edge, opacity=1.0):
        return [rect(x0, y0 + 4, w, h, rx=h / 2, fill="#041a30", opacity=0.25),
                rect(x0, y0, w, h, rx=h / 2, fill=fill, stroke=edge, stroke_width=5,
                     opacity=opacity)]

    def heart_display(s, plate_centre, plate_w, heart_cols):
        # heart centred at (50, 54), the number's line 44 (or 50) px above the origin
        s.add(number_plate(s, plate_centre - plate_w / 2, 24, plate_w, 60, CREAM, CREAM_EDGE))
        s.add(heart_icon(s, 50, 54, 1.25, *heart_cols))
        return s

    RED_HEART = ("#ffd0d8", "#ff4d6d", "#d6223f", "#7a0f22")

    @sprite("stat_heart", 300, 110, origin=(50, 98))
    def stat_heart(s):
        return heart_display(s, 50 + 140, 170, RED_HEART)

    @sprite("stat_heart_enemy", 250, 110, origin=(50, 98))
    def stat_heart_enemy(s):
        return heart_display(s, 50 + 100, 150, ("#ffb8a8", "#e0302a", "#8a0f14", "#3a0408"))

    @sprite("stat_heart_boss", 300, 110, origin=(50, 104))
    def stat_heart_boss(s):
        return heart_display(s, 50 + 140, 170, ("#ffc0e0", "#d3307a", "#7d0f45", "#45072a"))

    @sprite("stat_heart_boss2", 300, 110, origin=(50, 104))
    def stat_heart_boss2(s):
        return heart_display(s, 50 + 140, 170, ("#dcc8ff", "#7a44d8", "#2e0f6b", "#170838"))

    def stat_display(s, hue, icon):
        # icon at (-15, -22) from the origin (45, 52), the white number at (+35, -22)
        s.add(number_plate(s, 37, 6, 86, 48, PLATE_DARK, PLATE_EDGE, opacity=1.0))
        s.add(circle(30, 30, 25, fill=s.rad(24, 24, 32, [(0, lighten(hue, 0.4)), (1, hue)]),
                     stroke=darken(hue, 0.5), stroke_width=4))
        s.add(icon)
        return s

    @sprite("stat_attack", 130, 64, origin=(45, 52))
    def stat_attack(s):
        return stat_display(s, "#f0404f", P.mini_sword(s, 30, 34, 0.95))

    @sprite("stat_def", 130, 64, origin=(45, 52))
    def stat_def(s):
        return stat_display(s, "#3a80f0", P.shield(s, 30, 31, 0.8))

    # The toggle is drawn at half height; its text sits 25 px above the origin, which is
    # the pill's middle once squashed.
    @sprite("fight_mode_hide_stats", 540, 200, origin=(270, 150))
    def fight_mode_hide_stats(s):
        s.add(rect(10, 20, 520, 176, rx=80, fill="#041a30", opacity=0.3))
        s.add(rect(10, 8, 520, 176, rx=80, fill=darken(P.BUTTON_HUES["fight"], 0.5)))
        s.add(rect(18, 16, 504, 160, rx=72, fill=s.lin(0, 16, 0, 176, [
            (0, lighten(P.BUTTON_HUES["fight"], 0.3)), (0.6, P.BUTTON_HUES["fight"]),
            (1, darken(P.BUTTON_HUES["fight"], 0.15))])))
        s.add(rect(44, 24, 452, 56, rx=28, fill=s.lin(0, 24, 0, 80, [(0, WHITE, 0.5),
                                                                  (1, WHITE, 0.05)])))
        return s

    # ----------------------------------------------------------------------- turret

    @sprite("turret_bullet", 60, 30)
    def turret_bullet(s):
        s.add(ellipse(26, 15, 26, 13, fill=s.rad(40, 15, 30, [(0, "#fff6b0", 0.9),
                                                              (1, "#ff9a1a", 0)])))
        s.add(path("M8,8 L38,8 Q54,15 38,22 L8,22 Z", fill=s.lin(0, 8, 0, 22, [
            (0, "#fff0a0"), (0.5, "#ffc83a"), (1, "#e0800e")]), stroke="#7a3a08", stroke_width=3,
            stroke_linejoin="round"))
        s.add(line(12, 12, 36, 12, stroke=WHITE, stroke_width=2.5, opacity=0.8))
        return s

    # The bullets left are written 11 px above the origin, in the plate's middle; the
    # pointer below the plate shows which turret they belong to.
    @sprite("turret_ammo_icon", 200, 100, origin=(100, 66))
    def turret_ammo_icon(s):
        s.add(poly([(86, 84), (114, 84), (100, 98)], fill=PLATE_DARK, stroke=PLATE_EDGE,
                   stroke_width=4, stroke_linejoin="round"))
        s.add(number_plate(s, 6, 26, 188, 60, PLATE_DARK, PLATE_EDGE, opacity=0.92))
        for k in range(3):
            x0 = 22 + k * 12
            s.add(rect(x0, 38, 9, 30, rx=4.5, fill=s.lin(0, 38, 0, 68, [(0, "#fff0a0"),
                                                                       (1, "#e0900e")]),
                       stroke="#7a3a08", stroke_width=2))
        return s
