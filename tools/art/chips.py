#!/usr/bin/env python3
"""Board chips (gems), the three power-up chips and the slot icons.

Every kind has its own silhouette as well as its own colour, so that players who
cannot tell the colours apart still see the kinds: heart, drop, cushion square,
star, triangle, pearl, hexagon, rhombus.
"""
import math

from artlib import (Family, Svg, el, group, path_poly, circle_pts, star_pts, lit, shade, mix,
                    ink_of, sparkle, fmt, INK, GOLD, GOLD_DARK, GOLD_LIGHT)

CELL = 60      # board cell; chips are drawn on a 60-unit canvas
ICON = 30      # slot icon size


def heart(cx, cy, s, n=28):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out.append((cx + x * s, cy + y * s))
    return out


def drop(cx, cy, r, n=26):
    """Round below, pointed above."""
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = math.sin(t) * math.sin(t / 2) ** 1.1 * 1.22
        y = -math.cos(t)
        out.append((cx + x * r, cy + y * r))
    return out


def cushion(cx, cy, r, cut):
    a, c = r, r * cut
    return [(cx - a + c, cy - a), (cx + a - c, cy - a), (cx + a, cy - a + c), (cx + a, cy + a - c),
            (cx + a - c, cy + a), (cx - a + c, cy + a), (cx - a, cy + a - c), (cx - a, cy - a + c)]


def rounded_triangle(cx, cy, r, k=0.16):
    corners = circle_pts(cx, cy + r * 0.16, r, 3, -90)
    out = []
    for i in range(3):
        p, q, o = corners[i - 1], corners[i], corners[(i + 1) % 3]
        out.append((q[0] + (p[0] - q[0]) * k, q[1] + (p[1] - q[1]) * k))
        out.append((q[0] + (o[0] - q[0]) * k, q[1] + (o[1] - q[1]) * k))
    return out


def rhombus(cx, cy, rx, ry):
    return [(cx, cy - ry), (cx + rx * 0.32, cy - ry * 0.62), (cx + rx, cy), (cx + rx * 0.32, cy + ry * 0.62),
            (cx, cy + ry), (cx - rx * 0.32, cy + ry * 0.62), (cx - rx, cy), (cx - rx * 0.32, cy - ry * 0.62)]


# kind: (name, colour, outline maker in a 60-unit box, table scale, table centre shift)
KINDS = {
    1: ("heart", "#e4283a", lambda: heart(30, 31.5, 1.55), 0.5),
    2: ("drop", "#27b04c", lambda: drop(30, 30, 26), 0.5),
    3: ("cushion", "#2f6ee6", lambda: cushion(30, 30, 22.5, 0.3), 0.55),
    4: ("star", "#f7c21a", lambda: star_pts(30, 31.5, 27, 12.5, 5), 0.0),
    5: ("triangle", "#9a3fdc", lambda: rounded_triangle(30, 29.5, 31.5, 0.14), 0.45),
    6: ("pearl", "#f3ece2", None, 0.0),
    7: ("hexagon", "#f57a1c", lambda: circle_pts(30, 30, 25.5, 6, -90), 0.52),
    8: ("rhombus", "#1fc2c6", lambda: rhombus(30, 30, 22, 27.5), 0.42),
}

# The slot icons 9..16 stand for kinds no level uses yet: the same shapes in muted stone.
SPARE = ["#c9577f", "#8fb83a", "#3a4fa8", "#c58f3a", "#c048b0", "#9aa3ad", "#b07a4a", "#5a9e8a"]


def gem(doc, outline, col, table_k, ow):
    """A faceted gem: drop shadow, crown facets lit from the top left, a table, gloss and outline."""
    n = len(outline)
    cx = sum(p[0] for p in outline) / n
    cy = sum(p[1] for p in outline) / n
    tcx, tcy = cx - 1.2, cy - 1.6
    table = [(tcx + (x - cx) * table_k, tcy + (y - cy) * table_k) for x, y in outline]
    ink = ink_of(col)
    out = []
    out.append(el("path", d=path_poly(outline), fill="#000", opacity="0.38",
                  filter=doc.blur(1.4, 1.6, 2.4)))
    out.append(el("path", d=path_poly(outline), fill=shade(col, -0.2)))
    for i in range(n):
        p, q = outline[i], outline[(i + 1) % n]
        nx, ny = (q[1] - p[1]), -(q[0] - p[0])   # outward normal for a clockwise outline
        mx, my = (p[0] + q[0]) / 2 - cx, (p[1] + q[1]) / 2 - cy
        if nx * mx + ny * my < 0:
            nx, ny = -nx, -ny
        b = lit(nx, ny)
        c = shade(col, 0.5 * b) if b > 0 else shade(col, 0.62 * b)
        if table_k > 0:
            quad = [p, q, table[(i + 1) % n], table[i]]
        else:
            quad = [p, q, (tcx, tcy)]
        out.append(el("path", d=path_poly(quad), fill=c, stroke=c, stroke_width="0.35",
                      stroke_linejoin="round"))
    if table_k > 0:
        fill = doc.lin([(0, shade(col, 0.55)), (0.55, shade(col, 0.12)), (1, shade(col, -0.15))],
                       0.15, 0.05, 0.85, 0.95)
        out.append(el("path", d=path_poly(table), fill=fill))
        out.append(el("path", d=path_poly(table), fill="none", stroke=shade(col, 0.7),
                      stroke_width="0.8", opacity="0.7", stroke_linejoin="round"))
    # Gloss: the upper-left half of the stone catches a soft white sheen.
    gloss = doc.clip(el("path", d=path_poly(outline)))
    sheen = doc.rad([(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.18), (1, "#ffffff", 0)],
                    0.32, 0.25, 0.55)
    out.append(group(el("ellipse", cx=fmt(cx - 7), cy=fmt(cy - 9), rx="17", ry="12",
                        fill=sheen, transform="rotate(-35 %s %s)" % (fmt(cx - 7), fmt(cy - 9))),
                     clip_path=gloss))
    # Reflected light along the lower-right rim.
    out.append(group(el("path", d=path_poly(outline), fill="none", stroke=shade(col, 0.45),
                        stroke_width="2.2", opacity="0.55", transform="translate(-1.4 -1.4)"),
                     clip_path=gloss))
    out.append(el("path", d=path_poly(outline), fill="none", stroke=ink, stroke_width=fmt(ow),
                  stroke_linejoin="round"))
    out.append(sparkle(cx - 8.5, cy - 10, 5.2, 0.95))
    return out


def pearl(doc, col, ow):
    cx, cy, r = 30, 30, 23
    out = [el("circle", cx="30", cy="30", r=fmt(r), fill="#000", opacity="0.38",
              filter=doc.blur(1.4, 1.6, 2.4))]
    body = doc.rad([(0, "#ffffff"), (0.35, col), (0.75, mix(col, "#b9a6c9", 0.45)), (1, "#7d6e8e")],
                   0.38, 0.34, 0.7, 0.3, 0.25)
    out.append(el("circle", cx="30", cy="30", r=fmt(r), fill=body))
    # Pearly sheen: a faint rose and sky tint across the body.
    irid = doc.lin([(0, "#ffd6e8", 0.0), (0.5, "#ffd6e8", 0.35), (0.8, "#cfe6ff", 0.4), (1, "#cfe6ff", 0)],
                   0.1, 0.9, 0.9, 0.1)
    out.append(el("circle", cx="30", cy="30", r=fmt(r - 1), fill=irid))
    out.append(el("path", d="M13,37 A18,18 0 0 0 44,43", fill="none", stroke="#ffffff",
                  stroke_width="2", opacity="0.5", stroke_linecap="round"))
    out.append(el("ellipse", cx="23", cy="21", rx="8", ry="5.5", fill="#ffffff", opacity="0.85",
                  transform="rotate(-35 23 21)", filter=doc.blur(0.8)))
    out.append(el("circle", cx="30", cy="30", r=fmt(r), fill="none", stroke=ink_of("#8a7a9a", 0.6),
                  stroke_width=fmt(ow)))
    out.append(sparkle(21, 19, 5.5, 1.0))
    return out


def chip_doc(kind, size, col=None, ow=None):
    name, base, shape, tk = KINDS[kind]
    col = col or base
    ow = ow if ow is not None else (2.3 if size >= 48 else 3.6)
    doc = Svg(size, size, CELL, CELL)
    doc.body += pearl(doc, col, ow) if shape is None else gem(doc, shape(), col, tk, ow)
    return doc


# ------------------------------------------------------------ power-up chips
def cross_chip(size=CELL):
    """101: a gilded medallion throwing light along both axes."""
    d = Svg(size, size, CELL, CELL)
    d.add(el("circle", cx="30", cy="30", r="24", fill="#000", opacity="0.4", filter=d.blur(1.5, 1.6, 2.4)))
    d.add(el("circle", cx="30", cy="30", r="24", fill=d.rad([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DARK)],
                                                             0.4, 0.35, 0.7)))
    d.add(el("circle", cx="30", cy="30", r="18.5", fill=d.rad([(0, "#fff6d8"), (0.5, "#ff9b3d"), (1, "#b2321a")],
                                                               0.42, 0.38, 0.7)))
    arrow = "M30,8 L36,16 L32.5,16 L32.5,27.5 L44,27.5 L44,24 L52,30 L44,36 L44,32.5 L32.5,32.5 L32.5,44 " \
            "L36,44 L30,52 L24,44 L27.5,44 L27.5,32.5 L16,32.5 L16,36 L8,30 L16,24 L16,27.5 L27.5,27.5 " \
            "L27.5,16 L24,16 Z"
    d.add(el("path", d=arrow, fill="#ffb43c", opacity="0.9", filter=d.blur(2.2)))
    d.add(el("path", d=arrow, fill=d.lin([(0, "#ffffff"), (1, "#ffe08a")], 0.2, 0.1, 0.8, 0.9),
             stroke=INK, stroke_width="1.8", stroke_linejoin="round"))
    d.add(el("circle", cx="30", cy="30", r="24", fill="none", stroke=INK, stroke_width="2.3"))
    d.add(el("circle", cx="30", cy="30", r="21.6", fill="none", stroke=GOLD_LIGHT, stroke_width="1",
             opacity="0.8"))
    d.add(sparkle(19, 17, 5, 1))
    return d


def lightning_chip(size=CELL):
    """102: a storm orb with a bolt inside."""
    d = Svg(size, size, CELL, CELL)
    d.add(el("circle", cx="30", cy="30", r="24", fill="#000", opacity="0.4", filter=d.blur(1.5, 1.6, 2.4)))
    d.add(el("circle", cx="30", cy="30", r="24",
             fill=d.rad([(0, "#9fd8ff"), (0.45, "#4a5fe0"), (1, "#241a78")], 0.4, 0.35, 0.75)))
    d.add(el("circle", cx="32", cy="33", r="15", fill="#b8f0ff", opacity="0.55", filter=d.blur(4)))
    bolt = "M34,8 L19,33 L28.5,33 L24,52 L42,24 L32,24 L38,8 Z"
    d.add(el("path", d=bolt, fill="#fff07a", opacity="0.9", filter=d.blur(2.2)))
    d.add(el("path", d=bolt, fill=d.lin([(0, "#ffffff"), (0.5, "#fff27a"), (1, "#ffb21c")], 0.3, 0, 0.7, 1),
             stroke=INK, stroke_width="1.8", stroke_linejoin="round"))
    d.add(el("circle", cx="30", cy="30", r="24", fill="none", stroke="#130c3c", stroke_width="2.3"))
    d.add(el("ellipse", cx="21", cy="17", rx="8", ry="4.5", fill="#ffffff", opacity="0.7",
             transform="rotate(-35 21 17)", filter=d.blur(0.8)))
    d.add(sparkle(18, 16, 4.5, 1))
    return d


def bomb_chip(size=CELL, fuse=True):
    """103: an iron bomb with a brass band and a lit fuse."""
    d = Svg(size, size, CELL, CELL)
    d.add(el("circle", cx="29", cy="34", r="21", fill="#000", opacity="0.4", filter=d.blur(1.5, 1.6, 2.4)))
    d.add(el("circle", cx="29", cy="34", r="21",
             fill=d.rad([(0, "#8c93a8"), (0.35, "#4a4f63"), (1, "#14151f")], 0.36, 0.3, 0.75)))
    d.add(el("path", d="M8.6,31 Q29,38 49.4,31 L49.8,36 Q29,43 8.2,36 Z",
             fill=d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 0, 1),
             stroke=INK, stroke_width="1.2"))
    d.add(el("rect", x="35", y="11", width="11", height="9", rx="2", transform="rotate(35 40 15)",
             fill=d.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0, 0, 1, 1), stroke=INK, stroke_width="1.5"))
    if fuse:
        d.add(el("path", d="M42,12 Q45,6 50,8", fill="none", stroke="#6b4a2a", stroke_width="2.6",
                 stroke_linecap="round"))
        d.add(el("circle", cx="50.5", cy="8", r="4.5", fill="#ffcf4a", opacity="0.9", filter=d.blur(1.6)))
        d.add(sparkle(50.5, 8, 5.5, 1, "#fff8c8"))
    d.add(el("circle", cx="29", cy="34", r="21", fill="none", stroke=INK, stroke_width="2.3"))
    d.add(el("ellipse", cx="21", cy="25", rx="7", ry="4.5", fill="#ffffff", opacity="0.55",
             transform="rotate(-35 21 25)", filter=d.blur(0.9)))
    d.add(sparkle(20, 24, 4, 0.9))
    return d


fam = Family("chips")
for k in KINDS:
    fam.svg("gfx/match3/chips/Chip%d.png" % k, CELL, CELL, lambda k=k: chip_doc(k, CELL))
fam.svg("gfx/match3/chips/Chip101.png", CELL, CELL, cross_chip)
fam.svg("gfx/match3/chips/Chip102.png", CELL, CELL, lightning_chip)
fam.svg("gfx/match3/chips/Chip103.png", CELL, CELL, bomb_chip)
for n in range(1, 17):
    if n <= 8:
        fam.svg("gfx/gui/maingame/Chip%d.png" % n, ICON, ICON, lambda n=n: chip_doc(n, ICON))
    else:
        fam.svg("gfx/gui/maingame/Chip%d.png" % n, ICON, ICON,
                lambda n=n: chip_doc(n - 8, ICON, SPARE[n - 9]))

if __name__ == "__main__":
    raise SystemExit(fam.main())
