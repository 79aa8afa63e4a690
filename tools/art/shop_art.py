"""Sprites of the shop, the turret and the stat upgrades.

make_sprites.py calls add() with its sprite registrar and the drawings of
care_art.py, mining_art.py and chest_art.py by name, so the pictures here can reuse
the chest items, pickaxes and facilities drawn there.

Offers are drawn stretched (1.1 wide, 0.85 or about 1.72 high), like the shop's page
arrows (0.54 by 0.85): each is designed at its size on screen and squeezed back into
its picture, so it shows undistorted. Every origin is chosen so that what the offers
draw at the fixed shifts from their position lands inside the panel.
"""

import math

from svglib import SVG, circle, ellipse, rect, path, poly, line, g, tf, lighten, darken
import parts as P
from parts import WHITE

NAVY = "#0f3f66"


def embed(s, draw, w, h, transform):
    """Draws `draw` (a sprite function of a w x h picture) into s under a transform,
    sharing s's gradient list and numbering."""
    inner = SVG(w, h)
    inner.defs = s.defs
    inner._n = s._n
    draw(inner)
    s._n = inner._n
    return g(inner.items, transform=transform)


def squeezed(s, w_screen, h_screen, sx, sy, items_fn):
    """Draws items_fn(inner) designed at screen size, squeezed by 1/sx, 1/sy."""
    inner = SVG(w_screen, h_screen)
    inner.defs = s.defs
    inner._n = s._n
    items = items_fn(inner)
    s._n = inner._n
    return g(items, transform=f"scale({1 / sx:.5f},{1 / sy:.5f})")


# =========================================================================== offer panels

# On screen, from the offer's position: the panel spans x -418..+418; the item icon
# sits at -325, the texts start at -250, the title's band ends at +172, and the
# currency's picture (+205) and the price (from +245, six digits) stand right of it.
PANEL_W = 836
PANEL_OX = 418


def offer_panel(s, h, oy, band_bottom):
    """A card: an icon well on the left, a dark heading band for the white title, a
    light body for the black status line and the price on the right. oy is the
    offer's position from the top; band_bottom is where the band ends, from it."""
    w = PANEL_W
    ox = PANEL_OX
    body = s.lin(0, 0, 0, h, [(0, "#f4fcff"), (1, "#cfeefd")])
    band = s.lin(0, 6, 0, oy + band_bottom, [(0, "#2f78c4"), (1, "#1a4f90")])
    well = s.lin(0, 0, 0, h, [(0, "#ffffff"), (1, "#dff3ff")])
    r = 24
    out = [rect(3, 6, w - 6, h - 8, rx=r, fill="#041a30", opacity=0.3),
           rect(3, 2, w - 6, h - 8, rx=r, fill=NAVY),
           rect(7, 6, w - 14, h - 16, rx=r - 4, fill=body)]
    # heading band, from just left of the title to just short of the price
    bx0, bx1, by1 = ox - 262, ox + 172, oy + band_bottom
    out.append(path(f"M{bx0},{by1} L{bx0},6 L{bx1 - 22},6 Q{bx1},6 {bx1},{28} "
                    f"L{bx1},{by1 - 12} Q{bx1},{by1} {bx1 - 12},{by1} Z", fill=band))
    out.append(rect(bx0 + 10, 10, bx1 - bx0 - 40, 12, rx=6, fill=WHITE, opacity=0.18))
    out.append(rect(bx0, by1 - 4, bx1 - bx0 - 12, 4, fill="#ffc83a"))
    # icon well
    out.append(rect(14, 10, ox - 262 - 22, h - 24, rx=r - 8, fill=well, stroke="#7fb8e0",
                    stroke_width=3))
    out.append(rect(3, 2, w - 6, h - 8, rx=r, fill="none", stroke=NAVY, stroke_width=4))
    return out


def panel_sprite(sprite, name, yscale, h_screen, oy_screen, band_bottom):
    w = round(PANEL_W / 1.1)
    h = round(h_screen / yscale)
    origin = (round(PANEL_OX / 1.1), round(oy_screen / yscale))

    def draw(s):
        s.add(squeezed(s, PANEL_W, h_screen, 1.1, yscale,
                       lambda inner: offer_panel(inner, h_screen, oy_screen, band_bottom)))
        return s
    sprite(name, w, h, origin=origin, mask=(2, 1, w - 2, h - 4))(draw)


# =========================================================================== page arrows

def page_arrow(sprite, name, flip):
    # designed at 216 x 170 on screen, squeezed by 0.54 x 0.85 into 400 x 200
    def draw(s, k):
        def items(inner):
            if k == 0:
                return P.button_base(inner, 216, 170, P.BUTTON_HUES["arrow"], radius=40)
            arrow = P.icon_arrow_left(inner)
            return [g(arrow, transform=f"translate(108,78) scale({-1.35 if flip else 1.35},1.35)")]
        s.add(squeezed(s, 216, 170, 0.54, 0.85, items))
        return s
    sprite(name, 400, 200, frames=2)(draw)


# =========================================================================== item icons

def add_item_icons(sprite, ns):
    # the chest's pictures at the size of an offer's icon and of a flight
    for name, src in (("icon_attack_pack", "inv_attack_pack"), ("icon_health_pack", "inv_health_pack"),
                      ("icon_defence_pack", "inv_defence_pack"), ("icon_medicine", "inv_medicine"),
                      ("icon_food", "inv_food"), ("icon_gift", "inv_gift"),
                      ("icon_spin_token", "inv_spin")):
        def draw(s, src=src):
            s.add(embed(s, ns[src], 140, 140, "scale(0.71429)"))
            return s
        sprite(name, 100, 100)(draw)

    @sprite("icon_bullet", 100, 100)
    def icon_bullet(s):
        # three bullets fanned in a little crate: a lot of ammunition (drawn on a
        # 110 px grid)
        line_c = "#3a2a10"
        items = [ellipse(55, 100, 44, 6, fill="#0a2540", opacity=0.25)]
        for dx, rot in ((-20, -14), (0, 0), (20, 14)):
            brass = s.lin(-9, 0, 9, 0, [(0, "#fff0a0"), (0.5, "#ffc83a"), (1, "#c07a0a")])
            tip = s.lin(-9, 0, 9, 0, [(0, "#f2f6fa"), (1, "#8ea2b8")])
            items.append(g([path("M-9,-6 L-9,-22 Q-9,-44 0,-50 Q9,-44 9,-22 L9,-6 Z", fill=tip,
                                 stroke=line_c, stroke_width=3, stroke_linejoin="round"),
                            rect(-10, -8, 20, 38, rx=3, fill=brass, stroke=line_c, stroke_width=3),
                            line(-10, 22, 10, 22, stroke=line_c, stroke_width=2.5),
                            rect(-6, -4, 4, 22, rx=2, fill=WHITE, opacity=0.5)],
                           transform=tf(55 + dx, 58, rot=rot)))
        wood = s.lin(0, 70, 0, 100, [(0, "#d88a45"), (1, "#9a5424")])
        items += [rect(16, 68, 78, 30, rx=6, fill=wood, stroke=line_c, stroke_width=3.5),
                  line(22, 83, 88, 83, stroke="#7a3e18", stroke_width=2.5),
                  circle(55, 83, 8, fill="#ff5a3d", stroke=line_c, stroke_width=2.5),
                  P.sparkle(96, 18, 8)]
        s.add(g(items, transform="scale(0.90909)"))
        return s


# =========================================================================== facility icons

def add_pickaxe_icons(sprite, ns):
    # the pickaxes centred in the icon well when drawn at half size 15 px low
    for tier in range(2, 7):
        def draw(s, tier=tier):
            s.add(embed(s, lambda inner: ns["pickaxe"](inner, tier), 180, 180,
                        "translate(-12,6) scale(1.12)"))
            return s
        sprite(f"shop_icon_pick_{tier}", 200, 200, origin=(100, 130))(draw)


def add_facility_icons(sprite, ns):
    # Half-size pictures drawn at fixed shifts below the offer's position: each
    # origin sits under its picture so the picture rises into the panel.

    for name, src, (w, h), height, origin, transform in (
            ("shop_icon_food_bush", "food_bush", (260, 300), 224, 154, "translate(28,0) scale(0.7467)"),
            ("shop_icon_hospital", "blob_hospital", (300, 300), 246, 246, "translate(8,-6) scale(0.7467)"),
            ("shop_icon_poop_machine", "poop_machine", (220, 260), 224, 214,
             "translate(27,0) scale(0.8615)")):
        def draw(s, src=src, w=w, h=h, transform=transform):
            s.add(embed(s, ns[src], w, h, transform))
            return s
        sprite(name, 240, height, origin=(120, origin), mask=(0, 0, 240, 224))(draw)

    # the turret split in two: the gun's picture hangs below its origin, the base's
    # stands above its origin, 126 px apart at half size
    @sprite("shop_icon_turret_base", 200, 224, origin=(100, 224), mask=(0, 0, 200, 202))
    def shop_icon_turret_base(s):
        s.add(g(turret_tower(s), transform="translate(100,196) scale(0.72)"))
        return s

    @sprite("shop_icon_turret_gun", 200, 60, origin=(100, 0), mask=(0, 0, 200, 60))
    def shop_icon_turret_gun(s):
        s.add(g(turret_head(s), transform="translate(92,40) scale(0.6)"))
        return s


# =========================================================================== turret

STEEL = "#1d3f52"


def turret_tower(s):
    """The turret's base about (0, 0) at its foot: a pillar 250 tall on a sandy
    footing, topped by the ring the gun turns on."""
    metal = s.lin(-50, 0, 50, 0, [(0, "#8ea6b8"), (0.4, "#f4fbff"), (1, "#7890a4")])
    plate = s.lin(0, -250, 0, 0, [(0, "#4f6b80"), (1, "#2f4a5e")])
    out = [ellipse(0, -2, 96, 12, fill="#0a2540", opacity=0.25),
           path("M-90,-2 L-70,-46 L70,-46 L90,-2 Q0,12 -90,-2 Z", fill=plate, stroke=STEEL,
                stroke_width=5, stroke_linejoin="round"),
           rect(-58, -62, 116, 20, rx=8, fill="#6b8498", stroke=STEEL, stroke_width=4)]
    for k in range(5):
        out.append(rect(-56 + k * 24, -40, 14, 8, rx=3, fill="#ffd23c" if k % 2 == 0 else "#2a3f50"))
    out += [rect(-34, -214, 68, 156, rx=12, fill=metal, stroke=STEEL, stroke_width=5),
            rect(-22, -200, 12, 130, rx=6, fill=WHITE, opacity=0.45)]
    for y in (-180, -130, -90):
        out.append(rect(-34, y, 68, 8, fill="#5a7388", opacity=0.8))
        out.append(circle(-24, y + 4, 3, fill="#d4e4ee"))
        out.append(circle(24, y + 4, 3, fill="#d4e4ee"))
    out += [rect(-52, -236, 104, 26, rx=10, fill="#4f6b80", stroke=STEEL, stroke_width=5),
            ellipse(0, -238, 46, 12, fill="#2a3f50", stroke=STEEL, stroke_width=4),
            circle(0, -150, 14, fill="#ff5a3d", stroke=STEEL, stroke_width=4),
            circle(-4, -154, 4, fill=WHITE, opacity=0.7)]
    return out


def turret_head(s):
    """The gun about its pivot: a round head with a barrel pointing right."""
    head = s.rad(-14, -16, 60, [(0, "#f4fbff"), (0.5, "#9fb8ca"), (1, "#5a7388")])
    barrel = s.lin(0, -14, 0, 14, [(0, "#c9dae6"), (0.5, "#f4fbff"), (1, "#6b8498")])
    return [rect(10, -16, 120, 32, rx=8, fill=barrel, stroke=STEEL, stroke_width=5),
            rect(118, -20, 26, 40, rx=6, fill="#4f6b80", stroke=STEEL, stroke_width=5),
            rect(30, -14, 70, 6, rx=3, fill=WHITE, opacity=0.6),
            circle(0, 0, 44, fill=head, stroke=STEEL, stroke_width=5),
            path("M-30,-18 Q-20,-34 0,-36", fill="none", stroke=WHITE, stroke_width=6,
                 stroke_linecap="round", opacity=0.8),
            circle(0, 0, 16, fill="#ff5a3d", stroke=STEEL, stroke_width=4),
            circle(-4, -4, 5, fill=WHITE, opacity=0.7)]


def add_turret(sprite):
    # the base's foot is its position; the gun turns about its own position, 250 px up
    @sprite("turret_base", 200, 290, origin=(100, 284), mask=(10, 40, 190, 290))
    def turret_base(s):
        s.add(g(turret_tower(s), transform="translate(100,284)"))
        return s

    @sprite("turret_gun", 240, 110, origin=(60, 55))
    def turret_gun(s):
        s.add(g(turret_head(s), transform="translate(60,55)"))
        return s


# =========================================================================== stat upgrades

def stat_pill(s, w, h, r_icon, icon_items, slot_fill, slot_line):
    """A pill with a round icon on its left and a slot for the number on its right."""
    out = [rect(3, 6, w - 6, h - 6, rx=(h - 6) / 2, fill="#041a30", opacity=0.3),
           rect(3, 3, w - 6, h - 8, rx=(h - 8) / 2, fill="#0b2a4c", stroke="#d4f0ff",
                stroke_width=3.5),
           rect(h - 8, 9, w - h - 2, h - 20, rx=(h - 20) / 2, fill=slot_fill, stroke=slot_line,
                stroke_width=2.5),
           circle(h / 2 - 1, h / 2 - 1, r_icon, fill=s.rad(h / 2 - 8, h / 2 - 10, r_icon * 1.6, [
               (0, "#ffffff"), (1, "#cfe3f5")]), stroke="#0b2a4c", stroke_width=3)]
    return out + icon_items


def add_stat_upgrades(sprite):
    # the number is drawn 35 px right of and 22 px above the origin
    @sprite("stat_attack_upgrade", 120, 64, origin=(48, 54))
    def stat_attack_upgrade(s):
        s.add(stat_pill(s, 120, 64, 24, P.mini_sword(s, 31, 34, 0.95), "#6a1420", "#ff8a9c"))
        return s

    @sprite("stat_defence_upgrade", 120, 64, origin=(48, 54))
    def stat_defence_upgrade(s):
        s.add(stat_pill(s, 120, 64, 24, P.shield(s, 31, 32, 0.85), "#12306a", "#9cc8ff"))
        return s

    # drawn at half size: the number, 75 px right of and 22 px above the origin on
    # screen, lands on the light slot
    @sprite("stat_health_upgrade", 320, 112, origin=(66, 100))
    def stat_health_upgrade(s):
        heart = P.heart(s, 54, 56, 0.95, "#ffd0d8", "#ff4d6d", "#d6223f", "#7a0f22")
        items = [rect(4, 10, 312, 96, rx=48, fill="#041a30", opacity=0.3),
                 rect(4, 4, 312, 96, rx=48, fill="#0b2a4c", stroke="#d4f0ff", stroke_width=6),
                 rect(100, 18, 204, 68, rx=34, fill="#fff4f6", stroke="#ff8a9c", stroke_width=4),
                 rect(110, 24, 120, 14, rx=7, fill=WHITE, opacity=0.8)]
        s.add(items, heart)
        return s

    @sprite("upgrade_attack_animation", 70, 70)
    def upgrade_attack_animation(s):
        s.add(circle(35, 35, 30, fill=s.rad(35, 35, 30, [(0, "#fff3a0", 0.8), (1, "#ffd23c", 0)])))
        s.add(g(P.sword(s, 35), transform="translate(35,35) scale(0.55)"))
        return s

    @sprite("upgrade_health_animation", 70, 70)
    def upgrade_health_animation(s):
        s.add(circle(35, 35, 30, fill=s.rad(35, 35, 30, [(0, "#ffd0e4", 0.8), (1, "#ff8fc0", 0)])))
        s.add(P.heart(s, 35, 37, 0.7, "#ffd0d8", "#ff4d6d", "#d6223f", "#7a0f22"))
        return s

    @sprite("upgrade_defence_animation", 70, 70)
    def upgrade_defence_animation(s):
        s.add(circle(35, 35, 30, fill=s.rad(35, 35, 30, [(0, "#d8ecff", 0.8), (1, "#7fb6ee", 0)])))
        s.add(P.shield(s, 35, 35, 1.05))
        return s


def add(sprite, ns):
    # the normal panel spans 142 px (80 above the offer's position, 8 px apart on a
    # page); the tall one for the three-line pickaxe offers 245 (150 above), drawn
    # at about 1.72
    panel_sprite(sprite, "shop_offer", 0.85, 142, 80, -20)
    panel_sprite(sprite, "shop_offer_tall", 1.74, 245, 150, -44)
    page_arrow(sprite, "arrow_left", False)
    page_arrow(sprite, "arrow_right", True)
    add_item_icons(sprite, ns)
    add_pickaxe_icons(sprite, ns)
    add_facility_icons(sprite, ns)
    add_turret(sprite)
    add_stat_upgrades(sprite)
