"""Small helpers for writing the game's SVG sprites by hand in code.

Everything here emits only what SDL2_image's SVG rasteriser handles well: paths, basic
shapes, linear/radial gradients in user space, opacity and strokes. No text, filters,
masks, clip paths, patterns or stylesheets.
"""

import math


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{_fmt(v)}"')
    return (" " + " ".join(out)) if out else ""


def circle(cx, cy, r, **kw):
    return f'<circle cx="{_fmt(cx)}" cy="{_fmt(cy)}" r="{_fmt(r)}"{attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return (f'<ellipse cx="{_fmt(cx)}" cy="{_fmt(cy)}" rx="{_fmt(rx)}" ry="{_fmt(ry)}"'
            f'{attrs(**kw)}/>')


def rect(x, y, w, h, rx=0, ry=None, **kw):
    r = f' rx="{_fmt(rx)}"' if rx else ""
    if ry is not None:
        r += f' ry="{_fmt(ry)}"'
    return (f'<rect x="{_fmt(x)}" y="{_fmt(y)}" width="{_fmt(w)}" height="{_fmt(h)}"{r}'
            f'{attrs(**kw)}/>')


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>'


def poly(points, **kw):
    pts = " ".join(f"{_fmt(float(x))},{_fmt(float(y))}" for x, y in points)
    return f'<polygon points="{pts}"{attrs(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return (f'<line x1="{_fmt(x1)}" y1="{_fmt(y1)}" x2="{_fmt(x2)}" y2="{_fmt(y2)}"'
            f'{attrs(**kw)}/>')


def g(content, **kw):
    if isinstance(content, (list, tuple)):
        content = "\n".join(content)
    return f"<g{attrs(**kw)}>\n{content}\n</g>"


def tf(x=0, y=0, s=1, rot=0, sx=None, sy=None):
    """A translate / rotate / scale transform string."""
    parts = []
    if x or y:
        parts.append(f"translate({_fmt(float(x))},{_fmt(float(y))})")
    if rot:
        parts.append(f"rotate({_fmt(float(rot))})")
    if sx is not None or sy is not None:
        parts.append(f"scale({_fmt(float(sx if sx is not None else 1))},"
                     f"{_fmt(float(sy if sy is not None else 1))})")
    elif s != 1:
        parts.append(f"scale({_fmt(float(s))})")
    return " ".join(parts) if parts else None


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as cubic Bezier path data."""
    n = len(points)
    d = [f"M{_fmt(float(points[0][0]))},{_fmt(float(points[0][1]))}"]
    for i in range(n):
        p0 = points[(i - 1) % n]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C" + " ".join(f"{_fmt(float(a))},{_fmt(float(b))}" for a, b in (c1, c2, p2)))
    return " ".join(d) + " Z"


def smooth_open(points, tension=1.0):
    """An open Catmull-Rom curve through the points (ends clamped)."""
    n = len(points)
    d = [f"M{_fmt(float(points[0][0]))},{_fmt(float(points[0][1]))}"]
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C" + " ".join(f"{_fmt(float(a))},{_fmt(float(b))}" for a, b in (c1, c2, p2)))
    return " ".join(d)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def hexc(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = hexc(a), hexc(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


class SVG:
    """One sprite picture: width/height/viewBox match, gradients collected in defs."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.items = []
        self._n = 0

    def _id(self):
        self._n += 1
        return f"g{self._n}"

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            o = "" if op == 1 else f' stop-opacity="{_fmt(float(op))}"'
            out.append(f'<stop offset="{_fmt(float(off))}" stop-color="{col}"{o}/>')
        return "".join(out)

    def lin(self, x1, y1, x2, y2, stops):
        i = self._id()
        self.defs.append(
            f'<linearGradient id="{i}" gradientUnits="userSpaceOnUse" x1="{_fmt(float(x1))}" '
            f'y1="{_fmt(float(y1))}" x2="{_fmt(float(x2))}" y2="{_fmt(float(y2))}">'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{i})"

    def rad(self, cx, cy, r, stops):
        i = self._id()
        self.defs.append(
            f'<radialGradient id="{i}" gradientUnits="userSpaceOnUse" cx="{_fmt(float(cx))}" '
            f'cy="{_fmt(float(cy))}" r="{_fmt(float(r))}">{self._stops(stops)}</radialGradient>')
        return f"url(#{i})"

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.items.extend(it)
            else:
                self.items.append(it)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + "\n" + defs + "\n".join(self.items) + "\n</svg>\n"
