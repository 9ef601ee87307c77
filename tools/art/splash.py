#!/usr/bin/env python3
"""The start-up splash: the game's emblem on a night sky. A gold ring holds a larkspur
spike with a lark rising past it, the name below in the title font, and one quiet line
under it. Drawn at the wide screen's size so it covers the window edge to edge."""
import math
import random

from artlib import (Family, Svg, el, group, path_poly, sparkle, fmt, shade, INK, GOLD, GOLD_DARK, GOLD_LIGHT,
                    LARKSPUR, NIGHT)
from emblems import larkspur

W, H = 1366, 768
CX, CY = W / 2, 300


def lark(d, x, y, s):
    """A small lark in flight seen from below: swept wings, forked tail, a round head."""
    body = path_poly([(0, -18), (7, -6), (5, 14), (0, 22), (-5, 14), (-7, -6)])
    wing_r = "M4,-2 C22,-16 44,-20 62,-12 C46,-8 30,0 6,8 Z"
    wing_l = "M-4,-2 C-22,-16 -44,-20 -62,-12 C-46,-8 -30,0 -6,8 Z"
    tail = path_poly([(-4, 18), (-10, 34), (0, 27), (10, 34), (4, 18)])
    ink = shade(INK, 0.1)
    parts = [
        el("path", d=wing_l, fill="#f3e3c0", stroke=ink, stroke_width="2"),
        el("path", d=wing_r, fill="#f3e3c0", stroke=ink, stroke_width="2"),
        el("path", d=tail, fill="#d9c49a", stroke=ink, stroke_width="2"),
        el("path", d=body, fill="#e8d3a8", stroke=ink, stroke_width="2"),
        el("circle", cx="0", cy="-20", r="7", fill="#e8d3a8", stroke=ink, stroke_width="2"),
        el("path", d="M-2,-27 L0,-33 L2,-27 Z", fill=GOLD_DARK),
    ]
    return group(parts, transform="translate(%s %s) scale(%s) rotate(-18)" % (fmt(x), fmt(y), fmt(s)))


# The line beneath the name, in each language; the other languages' splash is in their folder.
TAGLINES = {"en": "a tale of music and mending", "de": "ein Märchen von Musik und Neubeginn"}


def splash(code="en"):
    rng = random.Random(5)
    d = Svg(W, H)
    d.add(el("rect", width=str(W), height=str(H),
             fill=d.lin([(0, "#090a1e"), (0.6, NIGHT), (1, "#2c2350")])))
    for _ in range(220):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rng.choice((0.7, 1.0, 1.3))), fill="#fff8e0",
                 opacity=fmt(rng.uniform(0.2, 0.7))))
    # a warm glow behind the emblem, so the gold reads against the night
    d.add(el("circle", cx=fmt(CX), cy=fmt(CY), r="230", fill="#ffcf70", opacity="0.16", filter=d.blur(60)))
    # the ring: a gold band with a dark inner field
    d.add(el("circle", cx=fmt(CX), cy=fmt(CY), r="168", fill=d.rad([(0, "#2c2466"), (1, "#141033")]),
             stroke=INK, stroke_width="4"))
    ring = d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0.2, 0, 0.8, 1)
    d.add(el("circle", cx=fmt(CX), cy=fmt(CY), r="160", fill="none", stroke=ring, stroke_width="16"))
    d.add(el("circle", cx=fmt(CX), cy=fmt(CY), r="168", fill="none", stroke=INK, stroke_width="3"))
    d.add(el("circle", cx=fmt(CX), cy=fmt(CY), r="152", fill="none", stroke=INK, stroke_width="2.5"))
    # studs round the band
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        x, y = CX + 160 * math.cos(a), CY + 160 * math.sin(a)
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r="3.2", fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width="1"))
    # the sprig and the lark inside the field
    inner = d.clip(el("circle", cx=fmt(CX), cy=fmt(CY), r="151"))
    sprigs = []
    for dx, h, col in ((-52, 190, "#7a5bd6"), (48, 170, "#c46bb8"), (0, 250, LARKSPUR)):
        sprigs.append(group(larkspur(d, 0, 0, h, 2.2, col), transform="translate(%s %s)" % (fmt(CX + dx),
                                                                                            fmt(CY + 150))))
    d.add(group(sprigs, clip_path=inner))
    d.add(lark(d, CX + 70, CY - 78, 1.15))
    for x, y, r in ((CX - 95, CY - 70, 7), (CX + 118, CY + 10, 5), (CX - 30, CY - 118, 5)):
        d.add(sparkle(x, y, r * 1.6, 0.9, "#fff4c8"))
    # the name and the line beneath
    title = ('<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="92" text-anchor="middle" '
             'fill="%s" stroke="%s" stroke-width="%s" paint-order="stroke" letter-spacing="2">Larkspire</text>')
    d.add(title % (fmt(CX), fmt(CY + 290), "none", "#05040c", "14"))
    d.add(title % (fmt(CX), fmt(CY + 290), d.lin([(0, "#fff1c2"), (0.55, GOLD), (1, GOLD_DARK)]), INK, "3"))
    d.add('<text x="%s" y="%s" font-family="Comfortaa" font-size="26" text-anchor="middle" fill="#d9d0f2" '
          'opacity="0.85" letter-spacing="3">%s</text>' % (fmt(CX), fmt(CY + 344), TAGLINES[code]))
    vign = d.rad([(0, "#000", 0), (0.65, "#000", 0), (1, "#000", 0.6)], 0.5, 0.45, 0.75)
    d.add(el("rect", width=str(W), height=str(H), fill=vign))
    return d


fam = Family("splash")
fam.svg("Splash/Splash0.jpg", W, H, splash, quality=90)
for code in sorted(TAGLINES):
    if code != "en":
        fam.svg("local/%s/Splash/Splash0.jpg" % code, W, H, lambda c=code: splash(c), quality=90)

if __name__ == "__main__":
    raise SystemExit(fam.main())
