#!/usr/bin/env python3
"""Writes the browser version's app icon, web/page/icon.svg: the blue blob on the
tank's water, in the same style as the sprites. It fills its square edge to edge and
keeps the blob inside the middle 80%, so phones may cut it to any shape.

PNG copies for the web app manifest are made from it by tests/web/make_icons.mjs.
Run it from anywhere: python3 tools/art/web_art.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import SVG, rect, ellipse, g, tf
import parts as P

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "web", "page", "icon.svg")


def icon():
    s = SVG(512, 512)
    water = s.lin(0, 0, 0, 512, [(0, "#8fe0ff"), (0.55, "#3fa9ec"), (1, "#1f6fc4")])
    s.add(rect(0, 0, 512, 512, fill=water))
    glow = s.rad(256, 150, 260, [(0, "#ffffff", 0.45), (1, "#ffffff", 0)])
    s.add(rect(0, 0, 512, 512, fill=glow))
    sand = s.lin(0, 380, 0, 512, [(0, "#fbe8bb"), (1, "#efcf94")])
    s.add(ellipse(256, 470, 330, 100, fill=sand))
    s.add(g(P.blob(s, 0, 0, 1, P.BLOB_BLUE, "open"), transform=tf(256, 262, 1.45)))
    return s


def main():
    with open(OUT, "w") as f:
        f.write(icon().text())
    print(f"wrote {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
