"""The settings room (Room3): the pictures of the sound and music switches, btn_sound
and btn_music, each with frame 0 switched on and frame 1 switched off (greyed, struck
through); the row every switch is drawn on (settings_row, what a tap hits), the toggle
at its right end (switch_toggle: 0 on, 1 off), and the save file's buttons
(btn_transfer)."""

from svglib import path, g, tf, line, circle, rect
import parts as P
from parts import WHITE

HUE_ON = "#39b4f2"
HUE_OFF = "#8a97a6"
LINE = "#0f3f66"


def icon_speaker(svg, on):
    """A loudspeaker with its sound waves, about (0, 0) in a -50..50 box."""
    body = "M-36,-14 L-18,-14 L4,-34 L4,34 L-18,14 L-36,14 Z"
    out = [path(body, fill=LINE, opacity=0.25, transform="translate(0,4)"),
           path(body, fill=WHITE, stroke=LINE, stroke_width=5, stroke_linejoin="round")]
    if on:
        for r in (16, 30):
            out.append(path(f"M{8 + r * 0.35:.1f},{-r:.1f} Q{14 + r:.1f},0 {8 + r * 0.35:.1f},{r:.1f}",
                            fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round"))
    return out


def icon_note(svg, on):
    """Two quavers joined by a beam: a dark outline pass, then the white note."""
    def note(col, stem, head):
        return [path("M-14,22 L-14,-24 M30,12 L30,-34", fill="none", stroke=col, stroke_width=stem,
                     stroke_linecap="round"),
                path("M-14,-24 L30,-34 L30,-20 L-14,-10 Z", fill=col, stroke=col,
                     stroke_width=stem - 6, stroke_linejoin="round"),
                circle(-24, 24, head, fill=col),
                circle(20, 14, head, fill=col)]
    shadow = g(note(LINE, 14, 15), opacity=0.25, transform="translate(0,4)")
    return [shadow] + note(LINE, 14, 15) + note(WHITE, 6, 11)


def strike(svg):
    """The red bar across a switched-off icon."""
    return [line(-38, 38, 38, -38, stroke=P.darken("#ff4a3d", 0.45), stroke_width=15,
                 stroke_linecap="round"),
            line(-38, 38, 38, -38, stroke="#ff4a3d", stroke_width=9, stroke_linecap="round")]


def toggle(s, icon, on):
    s.add(P.button_base(s, 160, 160, HUE_ON if on else HUE_OFF))
    parts = icon(s, on) + ([] if on else strike(s))
    s.add(g(parts, transform=tf(80, 76, 1.05)))
    return s


def add(sprite):
    """Registers the toggles with make_sprites' sprite decorator."""
    add_rows(sprite)
    @sprite("btn_sound", 160, 160, frames=2)
    def btn_sound(s, k):
        return toggle(s, icon_speaker, on=k == 0)

    @sprite("btn_music", 160, 160, frames=2)
    def btn_music(s, k):
        return toggle(s, icon_note, on=k == 0)


ROW_W, ROW_H = 840, 150
TOGGLE_W, TOGGLE_H = 180, 90


def add_rows(sprite):
    @sprite("settings_row", ROW_W, ROW_H)
    def settings_row(s):
        s.add(rect(4, 4, ROW_W - 8, ROW_H - 8, rx=36, fill=s.lin(0, 0, 0, ROW_H, [
            (0, "#1f5d9a"), (1, "#174a80")]), stroke="#bfe6ff", stroke_width=3, opacity=0.95))
        s.add(rect(30, 12, ROW_W - 60, 22, rx=11, fill=WHITE, opacity=0.12))
        return s

    @sprite("switch_toggle", TOGGLE_W, TOGGLE_H, frames=2)
    def switch_toggle(s, k):
        on = k == 0
        r = TOGGLE_H / 2
        s.add(rect(2, 6, TOGGLE_W - 4, TOGGLE_H - 8, rx=r - 4, fill="#041a30", opacity=0.3))
        s.add(rect(2, 2, TOGGLE_W - 4, TOGGLE_H - 8, rx=r - 4, fill=P.darken("#34c46a" if on else "#8a93a6", 0.45)))
        s.add(rect(6, 6, TOGGLE_W - 12, TOGGLE_H - 16, rx=r - 8, fill=s.lin(0, 6, 0, TOGGLE_H - 10, [
            (0, P.lighten("#34c46a" if on else "#b4bcc8", 0.3)), (1, "#34c46a" if on else "#8a93a6")])))
        kx = TOGGLE_W - r - 2 if on else r + 2
        s.add(circle(kx, r - 1, r - 12, fill="#041a30", opacity=0.25))
        s.add(circle(kx, r - 4, r - 12, fill=WHITE, stroke=P.darken("#34c46a" if on else "#8a93a6", 0.45),
                     stroke_width=4))
        return s

    @sprite("btn_transfer", 360, 120)
    def btn_transfer(s):
        s.add(*P.button_base(s, 360, 120, "#3f8cff", radius=40))
        return s
