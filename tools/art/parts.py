"""Shared drawing pieces: the blob creature, coins, gems, crystals, buttons and icons.

Icons are drawn in a local box about (0, 0) spanning roughly -50..50 and placed with a
transform, so the same icon can sit on a button, in the HUD or in an inventory slot.
"""

import math

from svglib import (circle, ellipse, rect, path, poly, line, g, tf, smooth_closed,
                    smooth_open, star_points, mix, lighten, darken)

INK = "#1b2447"        # pupils and darkest details
MOUTH = "#5a1f33"
WHITE = "#ffffff"

BLOB_BLUE = dict(light="#c9f1ff", base="#55b6f6", deep="#2f7ee0", line="#1d4f9e",
                 blush="#ffa6c8")
BLOB_ORANGE = dict(light="#ffe7b4", base="#ffad4d", deep="#f5831f", line="#b0521a",
                   blush="#ff7a7a")
BLOB_SICK = dict(light="#def4cc", base="#7fc6ad", deep="#4b9c95", line="#2a6463",
                 blush="#b9c98a")

# The body outline about its centre: a soft jelly drop, 180 x 176.
BLOB_BODY = ("M0,-88 C56,-88 90,-44 90,14 C90,62 62,88 0,88 "
             "C-62,88 -90,62 -90,14 C-90,-44 -56,-88 0,-88 Z")


# --------------------------------------------------------------------------- blob

def blob_body(svg, pal, shadow=True, body=BLOB_BODY):
    out = []
    if shadow:
        out.append(ellipse(0, 86, 74, 10, fill="#0a2540", opacity=0.22))
    fill = svg.rad(-28, -40, 150, [(0, pal["light"]), (0.45, pal["base"]),
                                   (1, pal["deep"])])
    out.append(path(body, fill=fill, stroke=pal["line"], stroke_width=5,
                    stroke_linejoin="round"))
    # jelly: a lighter inner glow low in the body and a reflected rim along the bottom
    out.append(ellipse(0, 40, 62, 36, fill=svg.rad(0, 40, 62, [
        (0, pal["light"], 0.45), (1, pal["light"], 0)])))
    out.append(path("M-62,62 Q0,90 62,62", fill="none", stroke=WHITE, stroke_width=5,
                    stroke_linecap="round", opacity=0.3))
    # gloss
    out.append(ellipse(-44, -46, 24, 13, fill=WHITE, opacity=0.75,
                       transform="rotate(-38 -44 -46)"))
    out.append(circle(-18, -68, 6.5, fill=WHITE, opacity=0.8))
    out.append(path("M66,-18 Q74,0 72,20", fill="none", stroke=WHITE, stroke_width=5,
                    stroke_linecap="round", opacity=0.45))
    return out


def eye_open(ex, ey, rx=21, ry=25, prx=15, pry=19, look=(2, 3), big_shine=False):
    px, py = ex + look[0], ey + look[1]
    out = [ellipse(ex, ey, rx, ry, fill=WHITE, stroke=INK, stroke_width=3.5),
           ellipse(px, py, prx, pry, fill=INK),
           ellipse(px, py + pry * 0.45, prx * 0.7, pry * 0.35, fill="#3d4f8f", opacity=0.8)]
    if big_shine:
        out += [circle(px - prx * 0.35, py - pry * 0.4, prx * 0.48, fill=WHITE),
                circle(px + prx * 0.45, py + pry * 0.35, prx * 0.26, fill=WHITE),
                circle(px + prx * 0.1, py - pry * 0.75, prx * 0.14, fill=WHITE)]
    else:
        out += [circle(px - prx * 0.35, py - pry * 0.38, prx * 0.4, fill=WHITE),
                circle(px + prx * 0.42, py + pry * 0.4, prx * 0.2, fill=WHITE)]
    return out


def hungry_lower_face(pal, blush):
    """Worried brows, blush, the open mouth and a drool drop from its corner: a hungry
    face, open-eyed or blinking."""
    return [
        path("M-52,-30 Q-36,-34 -20,-42", fill="none", stroke=pal["line"],
             stroke_width=4.5, stroke_linecap="round"),
        path("M52,-30 Q36,-34 20,-42", fill="none", stroke=pal["line"],
             stroke_width=4.5, stroke_linecap="round"),
        *blush,
        ellipse(0, 42, 14, 13, fill=MOUTH, stroke=MOUTH, stroke_width=2),
        ellipse(0, 49, 9, 5.5, fill="#ff7f9c"),
        path("M11,46 C14,54 20,60 20,66 A6,6 0 0 1 8,66 C8,60 10,54 11,46 Z",
             fill="#dff6ff", stroke="#7cc3ea", stroke_width=2),
        circle(12, 64, 1.8, fill=WHITE),
    ]


def sick_mouth_and_sweat():
    """The wavy mouth and the sweat drop at the side of the head: a sick face, open-eyed
    or blinking."""
    return [
        path("M-18,48 Q-12,42 -6,48 Q0,54 6,48 Q12,42 18,48", fill="none",
             stroke=MOUTH, stroke_width=4, stroke_linecap="round", stroke_linejoin="round"),
        path("M70,-58 C76,-46 84,-38 84,-30 A11,11 0 0 1 62,-30 "
             "C62,-38 66,-46 70,-58 Z", fill="#bfeaff", stroke="#3f8fd0",
             stroke_width=3, stroke_linejoin="round"),
        ellipse(68, -32, 3, 5, fill=WHITE),
    ]


def blob_face(svg, pal, face):
    out = []
    blush = [ellipse(-60, 34, 14, 8, fill=pal["blush"], opacity=0.75),
             ellipse(60, 34, 14, 8, fill=pal["blush"], opacity=0.75)]
    smile = path("M-13,31 Q0,43 13,31", fill="none", stroke=MOUTH, stroke_width=4.5,
                 stroke_linecap="round")
    if face == "open":
        out += eye_open(-34, 4) + eye_open(34, 4)
        out += blush + [smile]
    elif face == "closed":
        for ex in (-34, 34):
            out.append(path(f"M{ex-18},4 Q{ex},20 {ex+18},4", fill="none", stroke=INK,
                            stroke_width=5, stroke_linecap="round"))
            # lashes at the outer corner
            sx = -1 if ex < 0 else 1
            out.append(path(f"M{ex+18*sx},4 L{ex+24*sx},0", fill="none", stroke=INK,
                            stroke_width=3.5, stroke_linecap="round"))
        out += blush + [smile]
    elif face == "happy":
        for ex in (-34, 34):
            out.append(path(f"M{ex-17},10 Q{ex},-8 {ex+17},10", fill="none", stroke=INK,
                            stroke_width=5.5, stroke_linecap="round"))
        out += blush
        out.append(path("M-16,28 Q0,50 16,28 Z", fill=MOUTH, stroke=MOUTH, stroke_width=3,
                        stroke_linejoin="round"))
        out.append(ellipse(0, 38, 7, 4, fill="#ff7f9c"))
    elif face == "hungry":
        out += eye_open(-34, 2, rx=23, ry=27, prx=18, pry=22, look=(1, 2), big_shine=True)
        out += eye_open(34, 2, rx=23, ry=27, prx=18, pry=22, look=(-1, 2), big_shine=True)
        # worried brows: inner ends raised
        out += hungry_lower_face(pal, blush)
    elif face == "sick":
        for ex, tilt in ((-34, 1), (34, -1)):
            out += eye_open(ex, 8, rx=20, ry=22, prx=13, pry=15, look=(0, 6))
            # heavy drooping lid, outer corner lower
            lx0, lx1 = ex - 23, ex + 23
            ly0, ly1 = (10, 4) if tilt > 0 else (4, 10)
            out.append(path(f"M{lx0},{ly0} C{lx0},-24 {lx1},-24 {lx1},{ly1} Z",
                            fill=pal["base"], stroke=INK, stroke_width=3.5,
                            stroke_linejoin="round"))
            out.append(path(f"M{ex-14},34 Q{ex},40 {ex+14},34", fill="none",
                            stroke=pal["line"], stroke_width=3, stroke_linecap="round",
                            opacity=0.6))
        out += sick_mouth_and_sweat()
    elif face == "hungry_closed":
        # a hungry blob blinking: closed eyes under the worried brows
        for ex in (-34, 34):
            out.append(path(f"M{ex-19},2 Q{ex},18 {ex+19},2", fill="none", stroke=INK,
                            stroke_width=5, stroke_linecap="round"))
        out += hungry_lower_face(pal, blush)
    elif face == "sick_closed":
        # a sick blob blinking: heavy lids shut, the wavy mouth and the sweat drop
        for ex, tilt in ((-34, 1), (34, -1)):
            lx0, lx1 = ex - 20, ex + 20
            ly0, ly1 = (12, 6) if tilt > 0 else (6, 12)
            out.append(path(f"M{lx0},{ly0} Q{ex},{(ly0 + ly1) / 2 + 10} {lx1},{ly1}", fill="none",
                            stroke=INK, stroke_width=5, stroke_linecap="round"))
            out.append(path(f"M{ex-14},34 Q{ex},40 {ex+14},34", fill="none",
                            stroke=pal["line"], stroke_width=3, stroke_linecap="round",
                            opacity=0.6))
        out += sick_mouth_and_sweat()
    elif face == "plain":
        for ex in (-32, 32):
            out.append(ellipse(ex, 6, 11, 14, fill=INK))
            out.append(circle(ex - 3.5, 0, 4.2, fill=WHITE))
            out.append(circle(ex + 4, 11, 2, fill=WHITE))
        out.append(ellipse(-56, 30, 12, 7, fill=pal["blush"], opacity=0.4))
        out.append(ellipse(56, 30, 12, 7, fill=pal["blush"], opacity=0.4))
        out.append(path("M-10,30 Q0,38 10,30", fill="none", stroke=MOUTH, stroke_width=4,
                        stroke_linecap="round"))
    return out


def blob(svg, cx, cy, s, pal, face, shadow=True, body=BLOB_BODY):
    """A whole blob with its body centre at (cx, cy), scaled by s."""
    parts = blob_body(svg, pal, shadow=shadow, body=body)
    if face in ("sick", "sick_closed"):
        # a few faint blotches over the skin
        parts += [circle(-58, -20, 8, fill="#3f7f5a", opacity=0.18),
                  circle(50, 56, 10, fill="#3f7f5a", opacity=0.16),
                  circle(-30, 66, 6, fill="#3f7f5a", opacity=0.16)]
    parts += blob_face(svg, pal, face)
    return g(parts, transform=tf(cx, cy, s))


# --------------------------------------------------------------------------- coin

def coin(svg, cx, cy, r, glint=True):
    """A front-facing gold coin with an embossed star."""
    out = [circle(cx, cy + r * 0.06, r, fill="#8a5208", opacity=0.35),
           circle(cx, cy, r, fill=svg.rad(cx - r * 0.35, cy - r * 0.4, r * 1.5, [
               (0, "#fff6b8"), (0.45, "#ffd23c"), (1, "#e8940f")]),
               stroke="#9c5f07", stroke_width=max(2, r * 0.09)),
           circle(cx, cy, r * 0.76, fill="none", stroke="#d98a0c", stroke_width=r * 0.07),
           circle(cx, cy, r * 0.76, fill=svg.rad(cx + r * 0.2, cy + r * 0.25, r, [
               (0, "#ffc62a"), (1, "#ffe27a")]), opacity=0.9)]
    sp = star_points(cx, cy + r * 0.05, r * 0.5, r * 0.22)
    out.append(poly([(x + r * 0.05, y + r * 0.06) for x, y in sp], fill="#c97c0a",
                    opacity=0.8))
    out.append(poly(sp, fill="#fff0a0", stroke="#e39a12", stroke_width=r * 0.04,
                    stroke_linejoin="round"))
    if glint:
        out.append(path(f"M{cx - r*0.62},{cy - r*0.2} A{r*0.66},{r*0.66} 0 0 1 "
                        f"{cx - r*0.1},{cy - r*0.66}", fill="none", stroke=WHITE,
                        stroke_width=r * 0.12, stroke_linecap="round", opacity=0.85))
    return out


def sparkle(cx, cy, r, color=WHITE, opacity=1.0):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = (f"M{cx},{cy - r} Q{cx + k},{cy - k} {cx + r},{cy} Q{cx + k},{cy + k} {cx},{cy + r} "
         f"Q{cx - k},{cy + k} {cx - r},{cy} Q{cx - k},{cy - k} {cx},{cy - r} Z")
    return path(d, fill=color, opacity=opacity)


# --------------------------------------------------------------------------- gems

GEM_COLOURS = {
    "ruby": dict(light="#ffb0bd", base="#f0304f", dark="#a3122c", line="#5e0716"),
    "emerald": dict(light="#b5f7c9", base="#22c264", dark="#0f7e43", line="#064024"),
    "gem": dict(light="#c9fbff", base="#3fd6f0", dark="#8a4fe0", line="#3b1f7a"),
}


def ruby_shape(svg, cx, cy, s):
    """A brilliant-cut stone seen from the side, ~60 x 50 at s=1."""
    c = GEM_COLOURS["ruby"]
    P = lambda x, y: (cx + x * s, cy + y * s)
    tl, tr = P(-13, -20), P(13, -20)
    gl, gr = P(-29, -6), P(29, -6)
    bot = P(0, 25)
    m1, m2 = P(-8, -6), P(8, -6)
    out = [poly([tl, tr, gr, bot, gl], fill=c["base"], stroke=c["line"],
                stroke_width=3 * s, stroke_linejoin="round")]
    out.append(poly([tl, tr, m2, m1], fill=c["light"]))
    out.append(poly([tl, m1, gl], fill=mix(c["light"], c["base"], 0.45)))
    out.append(poly([tr, gr, m2], fill=c["base"]))
    out.append(poly([gl, m1, bot], fill=mix(c["base"], c["dark"], 0.2)))
    out.append(poly([m1, m2, bot], fill=c["base"]))
    out.append(poly([m2, gr, bot], fill=c["dark"]))
    out.append(poly([tl, tr, gr, bot, gl], fill="none", stroke=c["line"],
                    stroke_width=3 * s, stroke_linejoin="round"))
    out.append(poly([P(-9, -17), P(-3, -17), P(-6, -10)], fill=WHITE, opacity=0.85))
    return out


def emerald_shape(svg, cx, cy, s):
    """A step-cut (octagonal) stone, ~50 x 60 at s=1."""
    c = GEM_COLOURS["emerald"]
    P = lambda x, y: (cx + x * s, cy + y * s)
    o = [P(-14, -29), P(14, -29), P(24, -19), P(24, 19), P(14, 29), P(-14, 29),
         P(-24, 19), P(-24, -19)]
    i = [P(-8, -17), P(8, -17), P(13, -12), P(13, 12), P(8, 17), P(-8, 17),
         P(-13, 12), P(-13, -12)]
    out = [poly(o, fill=c["base"], stroke=c["line"], stroke_width=3 * s,
                stroke_linejoin="round")]
    shades = [c["light"], mix(c["light"], c["base"], 0.5), c["base"], c["dark"],
              mix(c["base"], c["dark"], 0.6), c["base"], mix(c["light"], c["base"], 0.3),
              c["light"]]
    for k in range(8):
        out.append(poly([o[k], o[(k + 1) % 8], i[(k + 1) % 8], i[k]], fill=shades[k]))
    out.append(poly(i, fill=svg.lin(cx - 13 * s, cy - 17 * s, cx + 13 * s, cy + 17 * s,
                                    [(0, c["light"]), (0.5, c["base"]), (1, c["dark"])])))
    out.append(poly(o, fill="none", stroke=c["line"], stroke_width=3 * s,
                    stroke_linejoin="round"))
    out.append(poly(i, fill="none", stroke=c["line"], stroke_width=1.2 * s, opacity=0.4))
    out.append(poly([P(-8, -14), P(-3, -14), P(-8, 0)], fill=WHITE, opacity=0.8))
    return out


def crystal_gem_shape(svg, cx, cy, s):
    """A cyan-to-purple hexagonal crystal, ~46 x 64 at s=1."""
    c = GEM_COLOURS["gem"]
    P = lambda x, y: (cx + x * s, cy + y * s)
    top, bot = P(0, -32), P(0, 32)
    ul, ur = P(-22, -12), P(22, -12)
    ll, lr = P(-22, 12), P(22, 12)
    ml, mr = P(-7, -8), P(7, -8)
    nl, nr = P(-7, 10), P(7, 10)
    grad = svg.lin(cx, cy - 32 * s, cx, cy + 32 * s, [(0, c["light"]), (0.45, c["base"]),
                                                        (1, c["dark"])])
    out = [poly([top, ur, lr, bot, ll, ul], fill=grad, stroke=c["line"],
                stroke_width=3 * s, stroke_linejoin="round")]
    out.append(poly([top, ul, ml], fill=WHITE, opacity=0.55))
    out.append(poly([top, ml, mr], fill=c["light"], opacity=0.7))
    out.append(poly([top, mr, ur], fill=c["base"], opacity=0.6))
    out.append(poly([ul, ll, nl, ml], fill=c["light"], opacity=0.35))
    out.append(poly([ur, lr, nr, mr], fill=c["dark"], opacity=0.45))
    out.append(poly([ll, bot, nl], fill=c["base"], opacity=0.4))
    out.append(poly([lr, bot, nr], fill=c["dark"], opacity=0.6))
    out.append(poly([top, ur, lr, bot, ll, ul], fill="none", stroke=c["line"],
                    stroke_width=3 * s, stroke_linejoin="round"))
    out.append(poly([P(-16, -10), P(-10, -14), P(-12, 4)], fill=WHITE, opacity=0.85))
    return out


GEM_SHAPES = {"ruby": ruby_shape, "emerald": emerald_shape, "gem": crystal_gem_shape}


def crystal(svg, x, y, angle, length, width, c, shine=True):
    """A six-sided crystal growing from (x, y), tip pointing along angle (0 = up)."""
    w2 = width / 2
    shoulder = -length + width * 0.55
    left = [(-w2, 0), (-w2, shoulder), (0, -length), (0, 4)]
    right = [(0, 4), (0, -length), (w2, shoulder), (w2, 0)]
    whole = [(-w2, 0), (-w2, shoulder), (0, -length), (w2, shoulder), (w2, 0), (0, 4)]
    out = [poly(left, fill=svg.lin(-w2, 0, 0, 0, [(0, c["light"]), (1, c["base"])])),
           poly(right, fill=svg.lin(0, 0, w2, 0, [(0, c["base"]), (1, c["dark"])])),
           poly([(-w2, shoulder), (0, -length), (0, shoulder + 6)], fill=WHITE, opacity=0.4),
           poly(whole, fill="none", stroke=c["line"], stroke_width=3,
                stroke_linejoin="round"),
           line(0, -length, 0, 4, stroke=c["line"], stroke_width=1.5, opacity=0.45)]
    if shine:
        out.append(poly([(-w2 + 3, -4), (-w2 + 3, shoulder + 2), (-w2 + 7, shoulder + 6),
                         (-w2 + 7, -6)], fill=WHITE, opacity=0.55))
    return g(out, transform=tf(x, y, rot=angle))


# --------------------------------------------------------------------------- buttons

BUTTON_HUES = {
    "chest": "#a066f0", "sell": "#34c46a", "breed": "#ff6fae", "fight": "#ff6a3d",
    "spin": "#5a7bff", "shop": "#1fbfb8", "challenge": "#3d9bff", "ad": "#ffa126",
    "arrow": "#39b4f2", "back": "#39b4f2",
}


def button_base(svg, w, h, hue, radius=None):
    """The shared button: soft drop shadow, thick dark outline, a raised face with a
    bright top-to-bottom gradient and a glossy top band."""
    m = round(min(w, h) * 0.05)
    r = radius if radius is not None else min(w, h) * 0.26
    t = min(w, h) * 0.05
    lip = min(w, h) * 0.055
    bw, bh = w - 2 * m, h - 2 * m - lip * 0.4
    edge = darken(hue, 0.5)
    out = [rect(m, m + lip * 0.9, bw, bh, rx=r, fill="#062038", opacity=0.3),
           rect(m, m, bw, bh, rx=r, fill=edge),
           rect(m + t, m + t, bw - 2 * t, bh - 2 * t, rx=r - t, fill=darken(hue, 0.18)),
           rect(m + t, m + t, bw - 2 * t, bh - 2 * t - lip, rx=r - t,
                fill=svg.lin(0, m + t, 0, m + bh - t - lip, [
                    (0, lighten(hue, 0.45)), (0.55, hue), (1, darken(hue, 0.05))])),
           rect(m + t + bw * 0.07, m + t + bh * 0.035, bw - 2 * t - bw * 0.14, bh * 0.36,
                rx=(r - t) * 0.8, fill=svg.lin(0, m + t, 0, m + t + bh * 0.4, [
                    (0, WHITE, 0.6), (1, WHITE, 0.05)]))]
    return out


def round_button_base(svg, size, hue):
    c = size / 2
    m = size * 0.05
    r = c - m
    t = size * 0.05
    lip = size * 0.05
    return [circle(c, c + lip, r, fill="#062038", opacity=0.3),
            circle(c, c, r, fill=darken(hue, 0.5)),
            circle(c, c, r - t, fill=darken(hue, 0.18)),
            circle(c, c - lip * 0.6, r - t - lip * 0.4, fill=svg.lin(0, c - r, 0, c + r, [
                (0, lighten(hue, 0.45)), (0.55, hue), (1, darken(hue, 0.05))])),
            ellipse(c, c - r * 0.45, r * 0.62, r * 0.34, fill=svg.lin(0, c - r, 0, c, [
                (0, WHITE, 0.6), (1, WHITE, 0.05)]))]


# --------------------------------------------------------------------------- icons
# Each icon draws about (0, 0) in a -50..50 box; gradients are in those local units.

OUT = "#3a1f0c"   # warm dark outline for wooden / gold icons


def icon_chest(svg, open_=False):
    wood = svg.lin(0, -6, 0, 42, [(0, "#d88a45"), (1, "#9a5424")])
    lidw = svg.lin(0, -44, 0, -6, [(0, "#e9a25c"), (1, "#b86a30")])
    gold = svg.lin(0, -44, 0, 42, [(0, "#fff0a0"), (0.5, "#ffc83a"), (1, "#e0900e")])
    out = []
    if open_:
        # glow from the treasure, then the lid thrown back behind it
        out.append(circle(0, -22, 50, fill=svg.rad(0, -22, 50, [
            (0, "#fffbe0", 0.95), (0.5, "#ffe066", 0.5), (1, "#ffd23c", 0)])))
        out.append(path("M-44,-14 L-50,-50 Q0,-62 50,-50 L44,-14 Z",
                        fill=svg.lin(0, -60, 0, -14, [(0, "#9a5424"), (1, "#6a3414")]),
                        stroke=OUT, stroke_width=4.5, stroke_linejoin="round"))
        out.append(path("M-50,-50 Q0,-62 50,-50", fill="none", stroke="#ffc83a",
                        stroke_width=5, stroke_linecap="round"))
        for bx in (-30, 30):
            out.append(path(f"M{bx * 1.02 - 6:.1f},-16 L{bx * 1.12 - 6:.1f},-52 "
                            f"L{bx * 1.12 + 6:.1f},-53 L{bx * 1.02 + 6:.1f},-16 Z", fill=gold,
                            stroke=OUT, stroke_width=3, stroke_linejoin="round"))
    # box
    out.append(rect(-42, -8, 84, 48, rx=8, fill=wood, stroke=OUT, stroke_width=4.5))
    out.append(line(-40, 10, 40, 10, stroke="#7a3e18", stroke_width=2.5, opacity=0.6))
    out.append(line(-40, 25, 40, 25, stroke="#7a3e18", stroke_width=2.5, opacity=0.6))
    for bx in (-29, 29):
        out.append(rect(bx - 6, -8, 12, 48, fill=gold, stroke=OUT, stroke_width=3))
    if open_:
        # the open mouth of the chest, heaped with treasure
        out.append(path("M-30,-12 Q-20,-34 0,-34 Q20,-34 30,-12 Z", fill="#ffd23c",
                        stroke="#b8700c", stroke_width=3, stroke_linejoin="round"))
        out += coin(svg, -20, -16, 10, glint=False)
        out += coin(svg, 20, -17, 10, glint=False)
        out += coin(svg, 6, -28, 9, glint=False)
        out += ruby_shape(svg, -6, -24, 0.42)
        out.append(rect(-46, -14, 92, 9, rx=4, fill=gold, stroke=OUT, stroke_width=3.5))
        out.append(rect(-10, -10, 20, 18, rx=5, fill=gold, stroke=OUT, stroke_width=3.5))
        out.append(circle(0, -3, 3.4, fill=OUT))
        out += [sparkle(-40, -44, 9), sparkle(44, -40, 8), sparkle(26, -62, 6),
                sparkle(-22, -64, 5, "#fff6b0")]
    else:
        out.append(path("M-44,-8 L-44,-24 Q-44,-46 0,-46 Q44,-46 44,-24 L44,-8 Z",
                        fill=lidw, stroke=OUT, stroke_width=4.5, stroke_linejoin="round"))
        out.append(path("M-34,-30 Q0,-40 34,-30", fill="none", stroke=WHITE,
                        stroke_width=4, stroke_linecap="round", opacity=0.4))
        for bx in (-29, 29):
            out.append(path(f"M{bx-6},-8 L{bx-6},-41 Q{bx},-43 {bx+6},-41 L{bx+6},-8 Z",
                            fill=gold, stroke=OUT, stroke_width=3))
        out.append(rect(-46, -12, 92, 9, rx=4, fill=gold, stroke=OUT, stroke_width=3.5))
        out.append(rect(-10, -16, 20, 24, rx=5, fill=gold, stroke=OUT, stroke_width=3.5))
        out.append(circle(0, -7, 3.6, fill=OUT))
        out.append(poly([(-2.2, -6), (2.2, -6), (3, 2), (-3, 2)], fill=OUT))
    return out


def icon_tag_coin(svg):
    tag = svg.lin(-30, -40, 30, 30, [(0, "#fff7d6"), (1, "#ffd98a")])
    out = [g([path("M-24,-30 L10,-30 L30,-6 L10,18 L-24,18 Q-30,18 -30,12 L-30,-24 "
                   "Q-30,-30 -24,-30 Z", fill=tag, stroke="#7a4a10", stroke_width=4.5,
                   stroke_linejoin="round"),
              circle(12, -6, 5, fill="#7a4a10"),
              rect(-22, -14, 22, 5, rx=2.5, fill="#e0a040"),
              rect(-22, -2, 16, 5, rx=2.5, fill="#e0a040")],
             transform="translate(-4,-10) rotate(-28)"),
           path("M4,-40 Q24,-50 36,-34", fill="none", stroke="#7a4a10", stroke_width=3,
                stroke_linecap="round")]
    out += coin(svg, 14, 22, 22)
    # up arrow: selling earns coins
    out.append(poly([(-34, 40), (-34, 22), (-42, 22), (-28, 6), (-14, 22), (-22, 22),
                     (-22, 40)], fill="#fff27a", stroke="#1e6b34", stroke_width=3.5,
                    stroke_linejoin="round"))
    return out


def heart_path(cx, cy, s):
    return (f"M{cx},{cy + 30*s} C{cx - 8*s},{cy + 22*s} {cx - 38*s},{cy + 4*s} "
            f"{cx - 38*s},{cy - 14*s} C{cx - 38*s},{cy - 32*s} {cx - 14*s},{cy - 38*s} "
            f"{cx},{cy - 20*s} C{cx + 14*s},{cy - 38*s} {cx + 38*s},{cy - 32*s} "
            f"{cx + 38*s},{cy - 14*s} C{cx + 38*s},{cy + 4*s} {cx + 8*s},{cy + 22*s} "
            f"{cx},{cy + 30*s} Z")


def heart(svg, cx, cy, s, light, base, dark, line_c):
    fill = svg.rad(cx - 14 * s, cy - 18 * s, 50 * s, [(0, light), (0.5, base), (1, dark)])
    return [path(heart_path(cx, cy, s), fill=fill, stroke=line_c, stroke_width=4.5,
                 stroke_linejoin="round"),
            ellipse(cx - 20 * s, cy - 18 * s, 9 * s, 6 * s, fill=WHITE, opacity=0.8,
                    transform=f"rotate(-35 {cx - 20*s} {cy - 18*s})")]


def icon_two_hearts(svg):
    out = heart(svg, -14, -8, 0.82, "#ffd0e4", "#ff8fc0", "#e8569a", "#8c1d52")
    out += heart(svg, 14, 10, 0.95, "#ffb3c0", "#ff4d6d", "#d6223f", "#7a0f22")
    out += [sparkle(36, -30, 8), sparkle(-38, 30, 6)]
    return out


def sword(svg, rot):
    blade = svg.lin(-6, 0, 6, 0, [(0, "#ffffff"), (0.5, "#d7e3ef"), (1, "#8ea2b8")])
    gold = svg.lin(0, 14, 0, 24, [(0, "#fff0a0"), (1, "#e0900e")])
    return g([poly([(-6, 14), (-6, -38), (0, -50), (6, -38), (6, 14)], fill=blade,
                   stroke="#2c3a4f", stroke_width=3.5, stroke_linejoin="round"),
              line(0, -42, 0, 10, stroke="#8ea2b8", stroke_width=2),
              rect(-17, 14, 34, 8, rx=4, fill=gold, stroke="#5a3a08", stroke_width=3),
              rect(-4.5, 22, 9, 18, rx=3, fill="#8a4a22", stroke="#3a1f0c", stroke_width=3),
              circle(0, 43, 6, fill=gold, stroke="#5a3a08", stroke_width=3)],
             transform=f"rotate({rot})")


def icon_swords(svg):
    return [sword(svg, -42), sword(svg, 42), sparkle(0, -40, 7)]


def icon_wheel(svg):
    cols = ["#ff5a6e", "#ffd23c", "#3ec97a", "#4fb0ff", "#ff5a6e", "#ffd23c", "#3ec97a",
            "#b26bff"]
    out = [rect(-14, 30, 28, 14, rx=4, fill="#8a5a2a", stroke="#3a1f0c", stroke_width=3.5),
           circle(0, 0, 40, fill="#fff6dc", stroke="#3a1f0c", stroke_width=4.5)]
    r = 34
    for k in range(8):
        a0 = math.radians(k * 45 - 90)
        a1 = math.radians(k * 45 - 45)
        out.append(path(f"M0,0 L{r*math.cos(a0):.2f},{r*math.sin(a0):.2f} "
                        f"A{r},{r} 0 0 1 {r*math.cos(a1):.2f},{r*math.sin(a1):.2f} Z",
                        fill=cols[k], stroke="#fff6dc", stroke_width=2))
    for k in range(8):
        a = math.radians(k * 45 - 90)
        out.append(circle(38 * math.cos(a), 38 * math.sin(a), 2.4, fill="#ffd23c"))
    out.append(ellipse(-12, -16, 14, 8, fill=WHITE, opacity=0.35,
                       transform="rotate(-35 -12 -16)"))
    out.append(circle(0, 0, 8, fill="#ffd23c", stroke="#3a1f0c", stroke_width=3.5))
    out.append(poly([(-9, -50), (9, -50), (0, -32)], fill="#ff4d4d", stroke="#3a1f0c",
                    stroke_width=3.5, stroke_linejoin="round"))
    return out


def icon_shop(svg):
    out = [rect(-34, -6, 68, 44, rx=5, fill="#fff2d8", stroke="#3a1f0c", stroke_width=4),
           rect(-26, 4, 26, 20, rx=3, fill="#9fe3ff", stroke="#3a1f0c", stroke_width=3),
           line(-13, 4, -13, 24, stroke="#3a1f0c", stroke_width=2),
           rect(8, 4, 18, 34, rx=3, fill="#c47a3a", stroke="#3a1f0c", stroke_width=3),
           circle(22, 22, 2, fill="#3a1f0c"),
           rect(-40, -34, 80, 10, rx=4, fill="#ff5a6e", stroke="#3a1f0c", stroke_width=3.5)]
    # striped awning with a scalloped edge
    n = 5
    w = 88 / n
    for k in range(n):
        x0 = -44 + k * w
        col = "#ff5a6e" if k % 2 == 0 else WHITE
        out.append(path(f"M{x0 + 4:.2f},-26 L{x0 + w + 4:.2f},-26 L{x0 + w:.2f},-8 "
                        f"A{w/2:.2f},{w/2:.2f} 0 0 1 {x0:.2f},-8 Z", fill=col))
    d = "M-40,-26 L48,-26 L44,-8"
    for k in range(n - 1, -1, -1):
        x0 = -44 + k * w
        d += f" A{w/2:.2f},{w/2:.2f} 0 0 1 {x0:.2f},-8"
    d += " Z"
    out.append(path(d, fill="none", stroke="#3a1f0c", stroke_width=4, stroke_linejoin="round"))
    out.append(rect(-40, -34, 80, 10, rx=4, fill="none", stroke="#3a1f0c", stroke_width=3.5))
    return out


def icon_trophy(svg):
    gold = svg.lin(-30, -40, 30, 20, [(0, "#fff3a8"), (0.5, "#ffc83a"), (1, "#e08a0c")])
    out = [path("M-24,-30 C-46,-32 -46,-4 -18,2", fill="none", stroke="#7a4a08",
                stroke_width=11, stroke_linecap="round"),
           path("M24,-30 C46,-32 46,-4 18,2", fill="none", stroke="#7a4a08",
                stroke_width=11, stroke_linecap="round"),
           path("M-24,-30 C-46,-32 -46,-4 -18,2", fill="none", stroke="#ffc83a",
                stroke_width=4.5, stroke_linecap="round"),
           path("M24,-30 C46,-32 46,-4 18,2", fill="none", stroke="#ffc83a",
                stroke_width=4.5, stroke_linecap="round"),
           rect(-22, 34, 44, 12, rx=4, fill="#8a5a2a", stroke="#3a1f0c", stroke_width=3.5),
           path("M-7,10 L7,10 L10,30 L-10,30 Z", fill=gold, stroke="#5a3a08",
                stroke_width=3.5, stroke_linejoin="round"),
           rect(-16, 26, 32, 9, rx=3, fill=gold, stroke="#5a3a08", stroke_width=3.5),
           path("M-28,-38 L28,-38 L26,-14 C24,6 10,14 0,14 C-10,14 -24,6 -26,-14 Z",
                fill=gold, stroke="#5a3a08", stroke_width=4, stroke_linejoin="round"),
           poly(star_points(0, -14, 12, 5.5), fill="#fff8c8", stroke="#e0900e",
                stroke_width=2, stroke_linejoin="round"),
           path("M-20,-32 L-19,-16", fill="none", stroke=WHITE, stroke_width=4.5,
                stroke_linecap="round", opacity=0.7)]
    return out


def icon_play(svg):
    return [rect(-40, -30, 80, 58, rx=10, fill="#2a2f5a", stroke="#1a1030", stroke_width=4),
            rect(-33, -23, 66, 44, rx=6, fill=svg.lin(0, -23, 0, 21, [
                (0, "#8fe3ff"), (1, "#3d8ef0")])),
            path("M-33,-10 Q0,-20 33,-14 L33,-23 L-33,-23 Z", fill=WHITE, opacity=0.25),
            path("M-9,-13 L16,-1 L-9,11 Z", fill=WHITE, stroke="#1a1030", stroke_width=3.5,
                 stroke_linejoin="round"),
            rect(-16, 28, 32, 7, rx=3, fill="#2a2f5a", stroke="#1a1030", stroke_width=3),
            sparkle(34, -34, 8, "#fff6b0")]


def icon_arrow_left(svg, fill=WHITE, line_c="#0f3f66"):
    return [path("M-38,0 L-4,-32 L-4,-14 L36,-14 L36,14 L-4,14 L-4,32 Z", fill=line_c,
                 opacity=0.25, transform="translate(0,4)"),
            path("M-38,0 L-4,-32 L-4,-14 L36,-14 L36,14 L-4,14 L-4,32 Z", fill=fill,
                 stroke=line_c, stroke_width=5, stroke_linejoin="round")]


def pouch(svg, base, light, dark, line_c):
    """A tied cloth pack; the emblem goes on its belly at about (0, 12)."""
    body = svg.rad(-14, 0, 60, [(0, light), (0.55, base), (1, dark)])
    return [ellipse(0, 46, 36, 6, fill="#0a2540", opacity=0.25),
            path("M-14,-26 C-40,-16 -46,18 -38,34 C-32,46 32,46 38,34 C46,18 40,-16 14,-26 Z",
                 fill=body, stroke=line_c, stroke_width=4.5, stroke_linejoin="round"),
            path("M-14,-26 L-24,-42 Q-10,-36 0,-44 Q10,-36 24,-42 L14,-26 Z", fill=base,
                 stroke=line_c, stroke_width=4, stroke_linejoin="round"),
            rect(-18, -30, 36, 8, rx=4, fill="#ffd23c", stroke=line_c, stroke_width=3),
            ellipse(-24, 4, 6, 14, fill=WHITE, opacity=0.35, transform="rotate(20 -24 4)")]


def shield(svg, cx, cy, s):
    fill = svg.lin(cx, cy - 30 * s, cx, cy + 30 * s, [(0, "#cfe8ff"), (1, "#7fb6ee")])
    return [path(f"M{cx},{cy - 24*s} L{cx + 21*s},{cy - 16*s} C{cx + 21*s},{cy + 6*s} "
                 f"{cx + 12*s},{cy + 18*s} {cx},{cy + 26*s} C{cx - 12*s},{cy + 18*s} "
                 f"{cx - 21*s},{cy + 6*s} {cx - 21*s},{cy - 16*s} Z", fill=fill,
                 stroke="#15336e", stroke_width=3.5, stroke_linejoin="round"),
            path(f"M{cx},{cy - 16*s} L{cx},{cy + 18*s} M{cx - 14*s},{cy - 6*s} "
                 f"L{cx + 14*s},{cy - 6*s}", fill="none", stroke="#ffd23c",
                 stroke_width=4 * s, stroke_linecap="round")]


def mini_sword(svg, cx, cy, s):
    return [g([poly([(-5, 10), (-5, -26), (0, -34), (5, -26), (5, 10)], fill="#f2f6fa",
                    stroke="#3a1f0c", stroke_width=3, stroke_linejoin="round"),
               rect(-13, 10, 26, 6, rx=3, fill="#ffd23c", stroke="#3a1f0c", stroke_width=2.5),
               rect(-3.5, 16, 7, 12, rx=2, fill="#8a4a22", stroke="#3a1f0c", stroke_width=2.5)],
              transform=tf(cx, cy, s, rot=35))]


def germ(svg, cx, cy, s):
    body = svg.rad(cx - 6 * s, cy - 8 * s, 26 * s, [(0, "#d6ff9a"), (0.6, "#7ed348"),
                                                      (1, "#4fa72a")])
    out = []
    for k in range(9):
        a = math.radians(k * 40 + 10)
        x1, y1 = cx + 18 * s * math.cos(a), cy + 18 * s * math.sin(a)
        x2, y2 = cx + 27 * s * math.cos(a), cy + 27 * s * math.sin(a)
        out.append(line(x1, y1, x2, y2, stroke="#2f6b1a", stroke_width=3.5 * s,
                        stroke_linecap="round"))
        out.append(circle(x2, y2, 4.2 * s, fill="#9be05a", stroke="#2f6b1a",
                          stroke_width=2.5 * s))
    out.append(circle(cx, cy, 19 * s, fill=body, stroke="#2f6b1a", stroke_width=3.5 * s))
    out.append(circle(cx + 9 * s, cy + 9 * s, 3.5 * s, fill="#4fa72a", opacity=0.7))
    out.append(ellipse(cx - 6 * s, cy - 2 * s, 3.6 * s, 4.6 * s, fill=INK))
    out.append(ellipse(cx + 6 * s, cy - 2 * s, 3.6 * s, 4.6 * s, fill=INK))
    out.append(circle(cx - 7 * s, cy - 4 * s, 1.4 * s, fill=WHITE))
    out.append(circle(cx + 5 * s, cy - 4 * s, 1.4 * s, fill=WHITE))
    out.append(path(f"M{cx - 6*s},{cy + 8*s} Q{cx},{cy + 4*s} {cx + 6*s},{cy + 8*s}",
                    fill="none", stroke=INK, stroke_width=2.4 * s, stroke_linecap="round"))
    return out


def fish(svg, cx, cy, s, base="#ff8a3d", light="#ffd08a", line_c="#8a3a10", flip=False):
    body = svg.rad(cx - 6 * s, cy - 6 * s, 26 * s, [(0, light), (1, base)])
    k = -1 if flip else 1
    return [path(f"M{cx - 14*s*k},{cy} L{cx - 30*s*k},{cy - 12*s} L{cx - 27*s*k},{cy} "
                 f"L{cx - 30*s*k},{cy + 12*s} Z", fill=base, stroke=line_c,
                 stroke_width=3 * s, stroke_linejoin="round"),
            ellipse(cx, cy, 20 * s, 14 * s, fill=body, stroke=line_c, stroke_width=3 * s),
            path(f"M{cx - 4*s*k},{cy - 13*s} Q{cx + 2*s*k},{cy - 22*s} {cx + 8*s*k},"
                 f"{cy - 12*s}", fill=base, stroke=line_c, stroke_width=2.5 * s),
            path(f"M{cx - 5*s*k},{cy - 10*s} Q{cx - 1*s*k},{cy} {cx - 5*s*k},{cy + 10*s}",
                 fill="none", stroke=line_c, stroke_width=2 * s, opacity=0.6),
            circle(cx + 9 * s * k, cy - 3 * s, 4 * s, fill=INK),
            circle(cx + 8 * s * k, cy - 4.5 * s, 1.5 * s, fill=WHITE)]


def pellet(svg, cx, cy, r, base="#c9743a", light="#f6b877", line_c="#6b3514"):
    return [circle(cx, cy, r, fill=svg.rad(cx - r * 0.35, cy - r * 0.4, r * 1.3, [
                (0, light), (1, base)]), stroke=line_c, stroke_width=max(1.6, r * 0.22)),
            circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill=WHITE, opacity=0.75)]


def berry(svg, cx, cy, r):
    out = [circle(cx, cy, r, fill=svg.rad(cx - r * 0.35, cy - r * 0.4, r * 1.4, [
               (0, "#ff9fc8"), (0.5, "#ef3f86"), (1, "#a8185a")]), stroke="#5e0b33",
               stroke_width=max(1.8, r * 0.12)),
           ellipse(cx - r * 0.38, cy - r * 0.32, r * 0.26, r * 0.18, fill=WHITE, opacity=0.85,
                   transform=f"rotate(-35 {cx - r*0.38} {cy - r*0.32})")]
    for dx, dy in ((0.3, 0.2), (-0.1, 0.45), (0.45, -0.2), (-0.4, 0.15)):
        out.append(circle(cx + dx * r, cy + dy * r, r * 0.06, fill="#ffd0e4", opacity=0.8))
    return out
