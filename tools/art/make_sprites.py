#!/usr/bin/env python3
"""Writes every sprite SVG under assets/sprites/ and the manifest assets/sprites.json.

This is an art tool only: the game and its build read the written files, never this
script. Run it from anywhere: python3 tools/art/make_sprites.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import SVG  # noqa: E402
import layout_art as L  # noqa: E402
import scenery_art  # noqa: E402
import hud_art  # noqa: E402
import blob_art  # noqa: E402
import care_art  # noqa: E402
import mining_art  # noqa: E402
import chest_art  # noqa: E402
import buttons_art  # noqa: E402
import breeding_art  # noqa: E402
import shop_art  # noqa: E402
import settings_art  # noqa: E402
import fight_art  # noqa: E402
import rewards_art  # noqa: E402
import offers_art  # noqa: E402
import window_art  # noqa: E402
import seabed_art  # noqa: E402

# layout_art reads these off this module: its tank end is built of the seabed's
# pieces, its blinking blobs share the blob's geometry
from svglib import smooth_closed  # noqa: E402,F401
from scenery_art import SAND_TOP, SAND, SAND_LINE, seaweed, coral  # noqa: E402,F401
from blob_art import BLOB_GEOM  # noqa: E402,F401

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "sprites")
MANIFEST = os.path.join(ROOT, "assets", "sprites.json")

SPRITES = []   # (name, size, origin, mask, [frame drawing functions])


def sprite(name, w, h, origin=None, mask=None, frames=1):
    """Registers a drawing function for a sprite; origin defaults to the centre and
    mask to the whole picture."""
    def deco(fn):
        o = origin if origin is not None else (w // 2, h // 2)
        m = mask if mask is not None else (0, 0, w, h)
        if frames == 1:
            SPRITES.append((name, (w, h), o, m, [lambda: fn(SVG(w, h))]))
        else:
            SPRITES.append((name, (w, h), o, m,
                            [(lambda k: (lambda: fn(SVG(w, h), k)))(k)
                             for k in range(frames)]))
        return fn
    return deco


# =========================================================================== drawings
# Registered in this order, which is the manifest's.

# the loading screen and the tank's scenery, the HUD, the blob, its care, mining,
# the chest and its items, the buttons
for part in (scenery_art, hud_art, blob_art, care_art, mining_art, chest_art, buttons_art):
    part.add(sprite)

# the drawings above by name, for the modules below that draw them again: the
# shop shows the chest's items, the pickaxes and the facilities as its icons
drawn = {**vars(care_art), **vars(mining_art), **vars(chest_art)}

# the breeding machine, its checkpoint and heart
breeding_art.add_sprites(sprite, blob_art.thought_bubble, scenery_art.bubble)

# the shop, the turret and the stat upgrades
shop_art.add(sprite, drawn)

# the sound and music switches
settings_art.add(sprite)

# The dock and its arrows (layout_art.py).
L.add_sprites(sys.modules[__name__])

# fight mode: enemies, bosses, weapons, stat displays, the turret's bullet and ammunition
fight_art.register(sprite)

# the spin wheel, the challenges and the gift roll
rewards_art.add(sprite, drawn)

# the offers, the ad panel and the desktop's simulated video
offers_art.add(sprite, drawn)

# the window style every panel shares, and the shop cards' lit rims
window_art.add(sprite)

# the seabed's dressing, the water's life, the tank's glass, the first-game hint,
# the prize card, a tip's tail and a broken rock's shards
seabed_art.add(sprite)


# =========================================================================== output

def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    manifest = {}
    for name, (w, h), origin, mask, frames in SPRITES:
        files = []
        for k, draw in enumerate(frames):
            fname = f"{name}.svg" if len(frames) == 1 else f"{name}_{k}.svg"
            svg = draw()
            assert (svg.w, svg.h) == (w, h), name
            with open(os.path.join(OUT_DIR, fname), "w") as f:
                f.write(svg.text())
            files.append(fname)
        assert 0 <= mask[0] < mask[2] <= w and 0 <= mask[1] < mask[3] <= h, name
        manifest[name] = {"size": [w, h], "origin": list(origin), "mask": list(mask),
                          "frames": files}
    lines = ["{"]
    items = list(manifest.items())
    for i, (name, e) in enumerate(items):
        comma = "," if i < len(items) - 1 else ""
        lines.append(f'  "{name}": {json.dumps(e)}{comma}')
    lines.append("}")
    with open(MANIFEST, "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {len(manifest)} sprites")


if __name__ == "__main__":
    main()
