#!/usr/bin/env python3
"""The map screen's pieces over the painted map (worldmap.py): the five land name plates, the
done stamp, the bobbing arrow, and the Play and Menu panels with their button.

Land plates are 236 x 52: a walnut plaque with gold trim and a dark recess for the name the
game writes (x 52..230), and at the left a medallion with the land's emblem, so each land reads
at a glance: a tree for the Whistlewood (forest), a snowy peak for the Frostbell Peaks
(mountain), a gabled house for Hearthmoor (town), a tusked orc's face for the Grumblehills, a
crown for the Royal City (imperial). The stamp (a language picture: it carries a word) is
centre-handled and lands on the place over the middle of its plate. The arrow points down at
rotation 0 (the tutorial turns it) and is centre-handled."""
import math

from artlib import (Family, Svg, el, group, path_poly, round_rect, star_pts, sparkle, fmt, shade, mix, ink_of,
                    INK, GOLD, GOLD_DARK, GOLD_LIGHT, PARCHMENT, LARKSPUR, LARKSPUR_LIGHT)
from emblems import metal
from ui import lozenge, trim_along, recess_along, walnut, gem, stud, wood_panel, menu_plank

PLATE_W, PLATE_H = 236, 52
MEDAL = (28, 26, 21)


def tree(d, cx, cy):
    out = [el("rect", x=fmt(cx - 2.5), y=fmt(cy + 3), width="5", height="10", fill="#6a4326", stroke=INK,
              stroke_width="1.2")]
    for (dx, dy, r, c) in ((-6, 0, 7.5, "#3f7f34"), (6, 0, 7.5, "#3f7f34"), (0, -6, 9, "#5aa043")):
        out.append(el("circle", cx=fmt(cx + dx), cy=fmt(cy + dy), r=fmt(r), fill=c, stroke=INK, stroke_width="1.3"))
    out.append(el("circle", cx=fmt(cx - 3), cy=fmt(cy - 9), r="3", fill="#b8e08a", opacity="0.8"))
    return out


def peak(d, cx, cy):
    rock = path_poly([(cx - 15, cy + 10), (cx - 3, cy - 12), (cx + 3, cy - 5), (cx + 8, cy - 9), (cx + 16, cy + 10)])
    snow = path_poly([(cx - 8, cy - 3), (cx - 3, cy - 12), (cx + 1, cy - 7), (cx - 1, cy - 4), (cx - 4, cy - 6)])
    return [el("path", d=rock, fill=d.lin([(0, "#8da0c8"), (1, "#4a5a86")], 0, 0, 1, 1), stroke=INK,
               stroke_width="1.4", stroke_linejoin="round"),
            el("path", d=snow, fill="#ffffff", stroke="#3a4a70", stroke_width="0.8")]


def town(d, cx, cy):
    wall = path_poly([(cx - 11, cy + 11), (cx - 11, cy - 2), (cx, cy - 12), (cx + 11, cy - 2), (cx + 11, cy + 11)])
    roof = path_poly([(cx - 14, cy - 1), (cx, cy - 14), (cx + 14, cy - 1), (cx + 11, cy + 1), (cx, cy - 9),
                      (cx - 11, cy + 1)])
    return [el("path", d=wall, fill="#f2e4c0", stroke=INK, stroke_width="1.3"),
            el("path", d=roof, fill="#c06840", stroke=INK, stroke_width="1.3", stroke_linejoin="round"),
            el("rect", x=fmt(cx - 3), y=fmt(cy + 3), width="6", height="8", fill="#6a4326", stroke=INK,
               stroke_width="1"),
            el("rect", x=fmt(cx + 4), y=fmt(cy - 3), width="4", height="4", fill="#ffd070", stroke=INK,
               stroke_width="0.8")]


def orc(d, cx, cy):
    out = [el("ellipse", cx=fmt(cx - 13), cy=fmt(cy - 3), rx="5", ry="3.4", fill="#7a9a50", stroke=INK,
              stroke_width="1.1", transform="rotate(-25 %s %s)" % (fmt(cx - 13), fmt(cy - 3))),
           el("ellipse", cx=fmt(cx + 13), cy=fmt(cy - 3), rx="5", ry="3.4", fill="#7a9a50", stroke=INK,
              stroke_width="1.1", transform="rotate(25 %s %s)" % (fmt(cx + 13), fmt(cy - 3))),
           el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="11.5", ry="11", fill=d.rad([(0, "#a8c878"), (1, "#5e7e3a")],
                                                                             0.4, 0.35, 0.7), stroke=INK,
              stroke_width="1.3"),
           el("circle", cx=fmt(cx - 4.5), cy=fmt(cy - 2), r="1.8", fill=INK),
           el("circle", cx=fmt(cx + 4.5), cy=fmt(cy - 2), r="1.8", fill=INK),
           el("path", d="M%s,%s q4.5,3 9,0" % (fmt(cx - 4.5), fmt(cy + 4)), fill="none", stroke=INK,
              stroke_width="1.2")]
    for sx in (-1, 1):
        tusk = path_poly([(cx + sx * 3.5, cy + 5), (cx + sx * 5.5, cy - 0.5), (cx + sx * 6, cy + 5)])
        out.append(el("path", d=tusk, fill="#fff8e0", stroke=INK, stroke_width="0.9"))
    # the purple earmuff band the orcs wear at the Festival
    out.append(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - 12), fmt(cy - 6), fmt(cx), fmt(cy - 22), fmt(cx + 12),
                                                       fmt(cy - 6)),
                  fill="none", stroke="#7a4aa8", stroke_width="2.6"))
    return out


def crown(d, cx, cy):
    body = path_poly([(cx - 13, cy + 8), (cx - 15, cy - 8), (cx - 7, cy - 1), (cx, cy - 12), (cx + 7, cy - 1),
                      (cx + 15, cy - 8), (cx + 13, cy + 8)])
    return [el("path", d=body, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK, 0, 0, 0, 1), stroke=INK,
               stroke_width="1.4", stroke_linejoin="round"),
            el("rect", x=fmt(cx - 13), y=fmt(cy + 5), width="26", height="5", rx="1.5", fill="#7a4aa8", stroke=INK,
               stroke_width="1.1"),
            el("circle", cx=fmt(cx), cy=fmt(cy - 3), r="2.4", fill="#d03a4a", stroke=INK, stroke_width="0.8"),
            sparkle(cx - 7, cy - 6, 3.5, 0.9)]


LANDS = {  # layout object: (emblem, enamel colour)
    "Land1": (tree, "#dff0c8"),
    "Land3": (peak, "#dfe8f8"),
    "Land4": (town, "#f8e6d0"),
    "Land2": (orc, "#e8d8f0"),
    "Land5": (crown, "#f0e4f8"),
}


def land_plate(name):
    emblem, enamel = LANDS[name]
    d = Svg(PLATE_W, PLATE_H)
    plaque = lambda i: lozenge(30, 6, 232, 46, 18, 2, i)
    d.add(el("path", d=plaque(0), fill="#000", opacity="0.45", filter=d.blur(2, 1.5, 2.5)))
    d.add(walnut(d, plaque(0), 41 + int(name[-1]), "0.008 0.22"))
    d.body += trim_along(d, plaque, 3.5)
    d.body += recess_along(d, plaque(8))
    d.body += gem(d, 222, 26, 3)
    cx, cy, r = MEDAL
    d.add(el("circle", cx=fmt(cx + 1), cy=fmt(cy + 2), r=fmt(r + 2), fill="#000", opacity="0.45", filter=d.blur(1.5)))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 2), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="2"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r - 2.5), fill=d.rad([(0, "#ffffff"), (1, enamel)], 0.4, 0.35,
                                                                         0.7), stroke=INK, stroke_width="1.3"))
    d.add(group(emblem(d, cx, cy + 1)))
    d.add(sparkle(cx - 10, cy - 12, 4, 0.9))
    return d


# The stamp's word in each language the game speaks (local/<code>/gfx/MapScreen/Completed.png).
STAMP_WORDS = {"en": "RESTORED", "de": "GERETTET"}


def stamp(word="RESTORED"):
    """A round ink stamp in festival red, pressed a little unevenly: two rings, a lark in flight
    and the word on a band across the middle."""
    d = Svg(112, 112)
    c = 56
    rough = d.uid("rough")
    d.defs.append('<filter id="%s" x="-10%%" y="-10%%" width="120%%" height="120%%">'
                  '<feTurbulence type="fractalNoise" baseFrequency="0.14" numOctaves="2" seed="7"/>'
                  '<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.6 1.75"/>'
                  '<feComposite in="SourceGraphic" operator="in"/></filter>' % rough)
    ink = "#c0223a"
    body = [el("circle", cx=fmt(c), cy=fmt(c), r="49", fill="none", stroke=ink, stroke_width="6"),
            el("circle", cx=fmt(c), cy=fmt(c), r="40", fill="none", stroke=ink, stroke_width="2.4"),
            el("path", d=path_poly(star_pts(c, c - 25, 6, 2.4, 5)), fill=ink),
            el("path", d=path_poly(star_pts(c - 22, c + 25, 4, 1.6, 5)), fill=ink),
            el("path", d=path_poly(star_pts(c + 22, c + 25, 4, 1.6, 5)), fill=ink),
            el("rect", x="2", y=fmt(c - 12), width="108", height="24", rx="3", fill=ink),
            '<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="15" fill="#ffffff" '
            'text-anchor="middle" letter-spacing="0.5">%s</text>' % (fmt(c), fmt(c + 5.5), word)]
    d.add(group(body, filter="url(#%s)" % rough, transform="rotate(-14 %s %s)" % (fmt(c), fmt(c)), opacity="0.92"))
    return d


def arrow():
    """A gold arrow pointing down, with a larkspur gem in its shaft."""
    d = Svg(56, 76)
    p = [(18, 4), (38, 4), (38, 36), (52, 36), (28, 72), (4, 36), (18, 36)]
    d.add(el("path", d=path_poly(p), fill="#000", opacity="0.4", filter=d.blur(1.6, 2, 2.5)))
    d.add(el("path", d=path_poly(p), fill=d.lin([(0, "#fff4c0"), (0.35, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)],
                                               0, 0, 1, 1), stroke=INK, stroke_width="2.4", stroke_linejoin="round"))
    d.add(el("path", d="M22,8 V38 H12", fill="none", stroke="#ffffff", stroke_width="1.6", opacity="0.75",
             stroke_linejoin="round"))
    d.body += gem(d, 28, 22, 5)
    d.add(sparkle(21, 10, 5, 0.95))
    return d


def button():
    """The map's light button: a short walnut plank with banded ends (the label is the game's)."""
    d = Svg(116, 48)
    x, y, w, h, r = 3, 3, 110, 40, 11
    shape = round_rect(x, y, w, h, r)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2, 1.5, 2.5)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#94643a"), (0.28, "#74482a"), (1, "#3f2616")], 0, 0, 0.1, 1),
             filter=d.noise("0.008 0.26", 3, 27, 0.3)))
    clip = d.clip(el("path", d=shape))
    d.add(group([el("path", d=shape, fill="none", stroke="#000", stroke_width="7", opacity="0.35",
                    transform="translate(3 3)"),
                 el("ellipse", cx="50", cy="8", rx="50", ry="6", fill="#ffffff", opacity="0.12")], clip_path=clip))
    for bx in (14, 95):
        d.add(group(el("rect", x=fmt(bx), y="3", width="7", height="40", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK,
                                                                                  0, 0, 0, 1)), clip_path=clip))
        d.add(el("path", d="M%s,5 V41 M%s,5 V41" % (fmt(bx), fmt(bx + 7)), stroke=INK, stroke_width="1.3"))
    d.body += trim_along(d, lambda i: round_rect(x + i, y + i, w - 2 * i, h - 2 * i, r - i), 3.5)
    d.add(sparkle(9, 9, 4, 0.9))
    return d


def panel(w):
    """The walnut shelf a map button rests on, sliding up from the bottom edge."""
    d = Svg(w, 72)
    d.body += wood_panel(d, 3, 3, w - 6, 90, 18, 5 + w)
    for x in (14, w - 14):
        d.body += stud(d, x, 36, 4)
    return d


fam = Family("mapscreen")
for name in LANDS:
    fam.svg("gfx/gui/mapScreen/%s.png" % name, PLATE_W, PLATE_H, lambda n=name: land_plate(n))
fam.svg("gfx/gui/mapScreen/Arrow.png", 56, 76, arrow)
fam.svg("gfx/gui/mapScreen/Button.png", 116, 48, button)
fam.svg("gfx/gui/mapScreen/PlayPanel.png", 176, 72, lambda: panel(176))
fam.svg("gfx/gui/mapScreen/MenuPanel.png", 148, 72, lambda: panel(148))
for code, word in STAMP_WORDS.items():
    fam.svg("local/%s/gfx/MapScreen/Completed.png" % code, 112, 112, lambda w=word: stamp(w))

if __name__ == "__main__":
    raise SystemExit(fam.main())
