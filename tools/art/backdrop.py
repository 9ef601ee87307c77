#!/usr/bin/env python3
"""The full-screen backdrops: the valley of Larkspire at dusk.

Both are 1366 x 768, drawn at x = -171, so the middle 1024 columns (171..1195) are what a
4:3 screen shows. The loading screen's crest sits on the centre of that part and the
loading bar's plaque covers the bottom of the middle. The main menu's view is later in
the evening, with the castle close by on the right, so its buttons (left third) and its
title (top centre) stand on calm sky and meadow."""
import math
import random

from artlib import (Family, Svg, el, group, sparkle, fmt, shade, mix, ink_of, path_poly, star_pts, INK, GOLD,
                    GOLD_DARK, GOLD_LIGHT, NIGHT)
from emblems import larkspur, metal

W, H = 1366, 768
CX = 171 + 512


def ridge(rng, y0, amp, step, rough, x0=-20, x1=W + 20):
    pts, y = [], y0
    x = x0
    while x <= x1:
        y = y0 + amp * math.sin(x / (step * 3.1) + rng.random() * 0.2) + rng.uniform(-rough, rough)
        pts.append((x, y))
        x += step
    pts.append((x1 + step, y))
    return pts


def area(pts, bottom=H + 10):
    d = "M%s,%s " % (fmt(pts[0][0]), fmt(bottom))
    d += " ".join("L%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
    return d + " L%s,%s Z" % (fmt(pts[-1][0]), fmt(bottom))


def smooth_area(pts, bottom=H + 10):
    d = "M%s,%s L%s,%s " % (fmt(pts[0][0]), fmt(bottom), fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        d += "Q%s,%s %s,%s " % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    return d + "L%s,%s Z" % (fmt(pts[-1][0]), fmt(bottom))


def cloud(d, cx, cy, s, rng):
    puffs = []
    for k in range(7):
        px = cx + (k - 3) * 26 * s + rng.uniform(-8, 8) * s
        py = cy - math.sin(k / 6 * math.pi) * 18 * s + rng.uniform(-4, 4) * s
        r = (30 - abs(k - 3) * 5) * s
        puffs.append(el("circle", cx=fmt(px), cy=fmt(py), r=fmt(r)))
    shade_g = group(puffs, fill="#6a4f8a", opacity="0.55", transform="translate(6 8)")
    lit_g = group(puffs, fill=d.lin([(0, "#ffe9d0"), (1, "#d59ab0")], 0, 0, 0.3, 1))
    return group([shade_g, lit_g], filter=d.blur(2.2 * s), opacity="0.9")


def castle(d, x, y):
    """The spire of Larkspire on its crag, a dusk silhouette with lit windows."""
    dark, mid = "#2c2150", "#3e2f68"
    parts = [el("path", d="M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        fmt(x - 150), fmt(y + 120), fmt(x - 80), fmt(y + 10), fmt(x - 30), fmt(y + 30), fmt(x + 40), fmt(y + 25),
        fmt(x + 110), fmt(y + 40), fmt(x + 170), fmt(y + 120)), fill=dark)]
    towers = [(-62, 60, 22, 70), (-28, 20, 30, 150), (18, 40, 24, 110), (50, 70, 18, 60)]
    for dx, top, w, hgt in towers:
        tx = x + dx
        parts.append(el("rect", x=fmt(tx - w / 2), y=fmt(y - hgt + top), width=fmt(w), height=fmt(hgt), fill=mid))
        parts.append(el("path", d="M%s,%s L%s,%s L%s,%s Z" % (fmt(tx - w / 2 - 4), fmt(y - hgt + top),
                                                              fmt(tx), fmt(y - hgt + top - w * 2.2),
                                                              fmt(tx + w / 2 + 4), fmt(y - hgt + top)),
                        fill=dark))
        parts.append(el("rect", x=fmt(tx - 2.5), y=fmt(y - hgt + top + 16), width="5", height="9", rx="2.5",
                        fill="#ffd77a"))
    # the great spire with its banner
    parts.append(el("path", d="M%s,%s L%s,%s L%s,%s Z" % (fmt(x - 19), fmt(y - 130 + 20), fmt(x - 28),
                                                          fmt(y - 245), fmt(x - 37), fmt(y - 110)), fill=dark))
    parts.append(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (fmt(x - 28), fmt(y - 243), fmt(x - 10),
                                                                     fmt(y - 250), fmt(x + 4), fmt(y - 238),
                                                                     fmt(x - 10), fmt(y - 240), fmt(x - 28),
                                                                     fmt(y - 232)), fill="#7a8cf0"))
    parts.append(el("path", d="M%s,%s V%s" % (fmt(x - 28), fmt(y - 245), fmt(y - 228)), stroke=dark,
                    stroke_width="2"))
    for wy in (60, 92):
        parts.append(el("rect", x=fmt(x - 31), y=fmt(y - 150 + wy), width="6", height="10", rx="3", fill="#ffd77a"))
    glow = el("circle", cx=fmt(x - 20), cy=fmt(y - 40), r="90", fill="#ffc070", opacity="0.18", filter=d.blur(30))
    return group([glow] + parts)


def crest(d, cx, cy, s):
    out = [el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(100 * s), fill="#fff2c0", opacity="0.35", filter=d.blur(25)),
           el("circle", cx=fmt(cx), cy=fmt(cy + 4), r=fmt(72 * s), fill="#000", opacity="0.4", filter=d.blur(6))]
    out.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(72 * s), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
                  stroke=INK, stroke_width=fmt(3 * s)))
    out.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(61 * s), fill=d.rad([(0, "#3b4cb0"), (0.7, NIGHT),
                                                                                (1, "#0d0f26")], 0.45, 0.35, 0.7),
                  stroke=INK, stroke_width=fmt(2.6 * s)))
    for k in range(12):
        a = math.radians(30 * k + 15)
        out.append(el("circle", cx=fmt(cx + 66.5 * s * math.cos(a)), cy=fmt(cy + 66.5 * s * math.sin(a)),
                      r=fmt(2.8 * s), fill=GOLD_LIGHT, stroke=INK, stroke_width=fmt(1.1 * s)))
    out.append(group(larkspur(d, 0, 0, 104, 2.4, "#7a8cf0"), transform="translate(%s %s) scale(%s)" % (
        fmt(cx), fmt(cy + 52 * s), fmt(s))))
    for (x, y, r) in ((-34, -30, 5), (38, -36, 4), (34, 14, 3.5), (-38, 18, 3.5)):
        out.append(sparkle(cx + x * s, cy + y * s, r * s, 0.9))
    return out


def backdrop():
    rng = random.Random(1366)
    d = Svg(W, H)
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#1f2458"), (0.35, "#4b3d86"), (0.62, "#b7739c"), (0.8, "#f0a884"), (1, "#ffd9a0")], 0, 0, 0, 1)))
    d.add(el("circle", cx="930", cy="470", r="260", fill="#ffe3a8", opacity="0.55", filter=d.blur(60)))
    d.add(el("circle", cx="930", cy="480", r="48", fill="#fff4d6", opacity="0.9", filter=d.blur(6)))
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, 260)
        r = rng.choice([0.8, 1.0, 1.2, 1.6])
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r), fill="#ffffff", opacity=fmt(rng.uniform(0.4, 0.9))))
    for (x, y, r) in ((120, 60, 6), (1250, 90, 7), (420, 40, 5), (1100, 30, 5)):
        d.add(sparkle(x, y, r, 0.9))
    for (x, y, s) in ((180, 200, 1.3), (1180, 170, 1.5), (520, 120, 0.9), (860, 250, 1.1), (1330, 320, 0.9)):
        d.add(cloud(d, x, y, s, rng))
    # far mountains, hazy violet
    far = ridge(rng, 450, 40, 38, 26)
    d.add(el("path", d=area(far), fill=d.lin([(0, "#8a6fb0"), (1, "#c48fae")], 0, 0, 0, 1), opacity="0.95"))
    d.add(el("path", d=area(ridge(rng, 500, 30, 46, 18)), fill=d.lin([(0, "#6a5a9c"), (1, "#a07aa4")], 0, 0, 0, 1)))
    d.add(castle(d, 330, 470))
    # rolling hills, nearer and greener
    d.add(el("path", d=smooth_area(ridge(rng, 560, 28, 90, 14)), fill=d.lin([(0, "#5b7f6e"), (1, "#3c5a55")],
                                                                            0, 0, 0, 1)))
    d.add(el("path", d=smooth_area(ridge(rng, 620, 34, 110, 16)), fill=d.lin([(0, "#3f6b4a"), (1, "#24402f")],
                                                                             0, 0, 0, 1)))
    # a winding river catching the sunset
    d.add(el("path", d="M700,600 Q820,620 900,612 Q1000,600 1080,640 Q980,650 900,640 Q800,632 700,600 Z",
             fill=d.lin([(0, "#ffe6b8"), (1, "#d8a0b8")], 0, 0, 1, 0), opacity="0.8"))
    d.add(el("path", d=smooth_area(ridge(rng, 690, 26, 120, 10)), fill=d.lin([(0, "#2c4a2e"), (1, "#15261a")],
                                                                             0, 0, 0, 1)))
    # larkspur meadow in the foreground, taller at the sides so the middle stays calm
    flowers = []
    for i in range(46):
        x = rng.uniform(-10, W + 10)
        side = min(abs(x - CX) / 520.0, 1.0)
        hgt = 60 + 120 * side * rng.uniform(0.7, 1.1)
        col = rng.choice(["#5b6fd6", "#7a5ad8", "#8a9cf2", "#5b6fd6", "#c070d0"])
        flowers.append((x, hgt, col))
    flowers.sort(key=lambda f: f[1])
    for x, hgt, col in flowers:
        d.add(group(larkspur(d, 0, 0, hgt, 1.2 + hgt / 120, col), transform="translate(%s %s)" % (
            fmt(x), fmt(H + 6 - rng.uniform(0, 20)))))
    d.add(el("path", d=smooth_area(ridge(rng, 748, 8, 60, 6)), fill="#0f1c12"))
    d.body += crest(d, CX, 300, 1.9)
    vign = d.rad([(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.55)], 0.5, 0.45, 0.75)
    d.add(el("rect", width=str(W), height=str(H), fill=vign))
    return d


# ------------------------------------------------------------ the main menu's view
MENU_BUTTONS = (231, 651)     # the button column's x range: kept free of busy detail
MOON = (262, 112, 34)


def stone(d, light, mid, dark):
    """A round tower's body: lit on the left, turning into its own deep tone on the right."""
    return d.lin([(0, mid), (0.22, light), (0.5, mid), (1, dark)], 0, 0, 1, 0)


def tower(d, cx, top, bottom, w, roof_h, roof_col, windows=(), banner=False, flag=None):
    """A round tower with a conical roof, a gold finial and lit windows; (cx, bottom) on the wall."""
    ink = "#1c1433"
    out = [el("rect", x=fmt(cx - w / 2), y=fmt(top), width=fmt(w), height=fmt(bottom - top),
              fill=stone(d, "#b9abd6", "#7d6fae", "#3b3168"), stroke=ink, stroke_width="2")]
    # a corbelled ring under the roof
    out.append(el("rect", x=fmt(cx - w / 2 - 4), y=fmt(top - 6), width=fmt(w + 8), height="9", rx="2",
                  fill=stone(d, "#cfc2e8", "#8b7dbc", "#41366f"), stroke=ink, stroke_width="1.8"))
    roof = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        fmt(cx - w / 2 - 9), fmt(top - 4), fmt(cx - w * 0.18), fmt(top - roof_h * 0.45), fmt(cx), fmt(top - roof_h),
        fmt(cx + w * 0.18), fmt(top - roof_h * 0.45), fmt(cx + w / 2 + 9), fmt(top - 4))
    out.append(el("path", d=roof, fill=d.lin([(0, shade(roof_col, 0.35)), (0.35, roof_col),
                                               (1, shade(roof_col, -0.6))], 0, 0, 1, 0.2),
                  stroke=ink, stroke_width="2", stroke_linejoin="round"))
    # shingle rows and a lit edge on the roof's left flank
    for k in range(1, 4):
        t = k / 4.0
        yy = top - 4 - roof_h * 0.78 * t
        half = (w / 2 + 9) * (1 - t) ** 0.9
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - half), fmt(yy), fmt(cx), fmt(yy + 5),
                                                         fmt(cx + half), fmt(yy)),
                      fill="none", stroke=shade(roof_col, -0.7), stroke_width="1.1", opacity="0.6"))
    out.append(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - w / 2 - 5), fmt(top - 7), fmt(cx - w * 0.16),
                                                     fmt(top - roof_h * 0.45), fmt(cx - 2), fmt(top - roof_h + 8)),
                  fill="none", stroke="#dfe4ff", stroke_width="1.6", opacity="0.55", stroke_linecap="round"))
    out.append(el("circle", cx=fmt(cx), cy=fmt(top - roof_h - 3), r="3.6", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
                  stroke=ink, stroke_width="1.2"))
    if flag:
        fx, fy = cx, top - roof_h - 6
        out.append(el("path", d="M%s,%s V%s" % (fmt(fx), fmt(fy), fmt(fy - 26)), stroke=ink, stroke_width="2"))
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(fx + 1), fmt(fy - 26), fmt(fx + 14), fmt(fy - 31), fmt(fx + 30), fmt(fy - 24),
            fmt(fx + 22), fmt(fy - 20), fmt(fx + 30), fmt(fy - 14), fmt(fx + 14), fmt(fy - 18), fmt(fx + 1), fmt(fy - 14)),
            fill=flag, stroke=ink, stroke_width="1.4", stroke_linejoin="round"))
    for wy in windows:
        out += window(d, cx, wy)
    if banner:
        by = top + 14
        out.append(el("path", d="M%s,%s H%s V%s L%s,%s L%s,%s Z" % (
            fmt(cx - 8), fmt(by), fmt(cx + 8), fmt(by + 34), fmt(cx), fmt(by + 27), fmt(cx - 8), fmt(by + 34)),
            fill=d.lin([(0, "#7f92f2"), (1, "#2f3c9e")], 0, 0, 1, 0), stroke=ink, stroke_width="1.4"))
        out.append(el("path", d="M%s,%s H%s" % (fmt(cx - 8), fmt(by + 4), fmt(cx + 8)), stroke=GOLD,
                      stroke_width="1.6"))
        out.append(el("circle", cx=fmt(cx), cy=fmt(by + 15), r="2.6", fill=GOLD_LIGHT))
    return out


def window(d, cx, cy, w=7, h=12):
    return [el("ellipse", cx=fmt(cx), cy=fmt(cy + h / 2), rx=fmt(w * 1.6), ry=fmt(h * 1.1), fill="#ffc46a",
               opacity="0.35", filter=d.blur(4)),
            el("path", d="M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s Z" % (
                fmt(cx - w / 2), fmt(cy + h), fmt(cy + w / 2), fmt(w / 2), fmt(w / 2), fmt(cx + w / 2),
                fmt(cy + w / 2), fmt(cy + h)),
               fill=d.lin([(0, "#fff1b8"), (1, "#f0a040")], 0, 0, 0, 1), stroke="#1c1433", stroke_width="1.4")]


def crenels(x0, x1, y, step=12, h=7):
    d = "M%s,%s" % (fmt(x0), fmt(y + h))
    x = x0
    while x + step <= x1 + 0.01:
        d += " V%s H%s V%s H%s" % (fmt(y), fmt(x + step * 0.55), fmt(y + h), fmt(x + step))
        x += step
    return d + " V%s" % fmt(y + h)


def menu_castle(d, x, y):
    """Larkspire castle standing on its hill; (x, y) is the middle of the wall's foot."""
    ink = "#1c1433"
    wall = stone(d, "#b3a5d2", "#76689f", "#3a3066")
    out = [el("ellipse", cx=fmt(x - 10), cy=fmt(y - 120), rx="230", ry="150", fill="#ffbf78", opacity="0.16",
              filter=d.blur(40))]
    # back towers first, then the keep, the curtain wall and the front towers
    out += tower(d, x - 76, y - 175, y - 60, 30, 70, "#4656b8", windows=(y - 150,), flag="#b3bff7")
    out += tower(d, x + 82, y - 160, y - 60, 28, 62, "#4656b8", windows=(y - 136,))
    # the keep
    kx, kw, ktop = x + 4, 76, y - 228
    out.append(el("rect", x=fmt(kx - kw / 2), y=fmt(ktop), width=fmt(kw), height=fmt(y - 40 - ktop),
                  fill=wall, stroke=ink, stroke_width="2.2"))
    out.append(el("path", d=crenels(kx - kw / 2 - 4, kx + kw / 2 + 4, ktop - 8, 10, 8), fill="#8f81bf",
                  stroke=ink, stroke_width="1.8", stroke_linejoin="round"))
    out += window(d, kx - 16, ktop + 30, 9, 16) + window(d, kx + 16, ktop + 30, 9, 16)
    out += window(d, kx, ktop + 86, 12, 22)
    out += tower(d, kx, ktop - 12, ktop + 20, 34, 110, "#3f4fc0", windows=(ktop - 2,), flag="#7a8cf0")
    # the curtain wall with its gate
    wx0, wx1, wtop = x - 132, x + 132, y - 66
    out.append(el("rect", x=fmt(wx0), y=fmt(wtop), width=fmt(wx1 - wx0), height="70",
                  fill=d.lin([(0, "#a597c8"), (0.45, "#6f6299"), (1, "#3a3066")], 0, 0, 1, 0.5), stroke=ink,
                  stroke_width="2.2"))
    out.append(el("path", d=crenels(wx0 - 2, wx1 + 2, wtop - 9, 12, 9), fill="#8e80bd", stroke=ink,
                  stroke_width="1.8", stroke_linejoin="round"))
    for k in range(1, 6):                                      # courses of stone
        yy = wtop + 12 * k
        out.append(el("path", d="M%s,%s H%s" % (fmt(wx0 + 2), fmt(yy), fmt(wx1 - 2)), stroke=ink,
                      stroke_width="0.8", opacity="0.25"))
    gate = "M%s,%s V%s A22,22 0 0 1 %s,%s V%s Z" % (fmt(x - 22), fmt(y + 4), fmt(y - 30), fmt(x + 22), fmt(y - 30),
                                                     fmt(y + 4))
    out.append(el("ellipse", cx=fmt(x), cy=fmt(y - 14), rx="44", ry="34", fill="#ffb860", opacity="0.4",
                  filter=d.blur(8)))
    out.append(el("path", d=gate, fill=d.lin([(0, "#ffe6a8"), (0.5, "#f2a24c"), (1, "#a0521c")], 0, 0, 0, 1),
                  stroke=ink, stroke_width="2.4"))
    out.append(el("path", d="M%s,%s V%s M%s,%s V%s M%s,%s V%s M%s,%s H%s" % (
        fmt(x - 11), fmt(y - 46), fmt(y + 4), fmt(x), fmt(y - 52), fmt(y + 4), fmt(x + 11), fmt(y - 46), fmt(y + 4),
        fmt(x - 21), fmt(y - 22), fmt(x + 21)), stroke="#5a2c10", stroke_width="2", opacity="0.7"))
    out.append(el("path", d="M%s,%s A29,29 0 0 1 %s,%s" % (fmt(x - 29), fmt(y - 30), fmt(x + 29), fmt(y - 30)),
                  fill="none", stroke="#c9bde6", stroke_width="5"))
    out.append(el("path", d="M%s,%s A29,29 0 0 1 %s,%s" % (fmt(x - 29), fmt(y - 30), fmt(x + 29), fmt(y - 30)),
                  fill="none", stroke=ink, stroke_width="1.4"))
    # front towers at the wall's ends
    out += tower(d, wx0, y - 118, y + 4, 40, 78, "#4a5cc8", windows=(y - 92, y - 52), banner=False)
    out += tower(d, wx1, y - 108, y + 4, 38, 72, "#4a5cc8", windows=(y - 84,), banner=True)
    for bx in (x - 70, x + 66):                                # hanging banners on the wall
        out.append(el("path", d="M%s,%s H%s V%s L%s,%s L%s,%s Z" % (
            fmt(bx - 9), fmt(wtop + 4), fmt(bx + 9), fmt(wtop + 44), fmt(bx), fmt(wtop + 36), fmt(bx - 9),
            fmt(wtop + 44)), fill=d.lin([(0, "#8a9cf4"), (1, "#2f3c9e")], 0, 0, 1, 0), stroke=ink,
            stroke_width="1.4"))
        out.append(el("path", d=path_poly(star_pts(bx, wtop + 20, 5.5, 2.4, 5)), fill=GOLD_LIGHT, stroke=ink,
                      stroke_width="0.8"))
        out.append(el("path", d="M%s,%s H%s" % (fmt(bx - 9), fmt(wtop + 7), fmt(bx + 9)), stroke=GOLD,
                      stroke_width="2"))
    return group(out)


def tree(d, x, y, s, col, rng, lit_col=None):
    """A round storybook tree; lit on the upper left by the moon."""
    lit_col = lit_col or shade(col, 0.35)
    ink = ink_of(col, 0.9)
    crown = [(x + dx * s, y - dy * s, r * s) for dx, dy, r in
             ((0, 38, 17), (-11, 28, 13), (11, 27, 13), (-4, 48, 11), (6, 44, 12))]
    out = [el("path", d="M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 2.5 * s), fmt(y), fmt(x - 1.5 * s), fmt(y - 22 * s),
                                                           fmt(x + 1.5 * s), fmt(y - 22 * s), fmt(x + 2.5 * s), fmt(y)),
              fill="#3a2a2a", stroke=ink, stroke_width=fmt(1.1 * s))]
    outline = group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 1.2 * s)) for cx, cy, r in crown], fill=ink)
    body = group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r)) for cx, cy, r in crown],
                 fill=d.lin([(0, lit_col), (0.45, col), (1, shade(col, -0.55))], 0.1, 0, 0.8, 1))
    out += [outline, body]
    out.append(el("circle", cx=fmt(x - 7 * s), cy=fmt(y - 46 * s), r=fmt(6 * s), fill="#e8f0ff", opacity="0.18"))
    return group(out)


def firefly(d, x, y, r):
    return [el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r * 4), fill="#ffe6a0", opacity="0.35", filter=d.blur(r * 2)),
            el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r), fill="#fffbe0")]


def menu_backdrop():
    rng = random.Random(768)
    d = Svg(W, H)
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#12163e"), (0.3, "#2b2c6c"), (0.52, "#5d4a8e"), (0.66, "#b07196"), (0.76, "#eea482"),
         (0.86, "#f6c995")], 0, 0, 0, 1)))
    # the moon, up at the top left where the light comes from
    mx, my, mr = MOON
    d.add(el("circle", cx=fmt(mx), cy=fmt(my), r="190", fill="#cdd6ff", opacity="0.22", filter=d.blur(50)))
    d.add(el("circle", cx=fmt(mx), cy=fmt(my), r=fmt(mr * 1.9), fill="#e8ecff", opacity="0.25", filter=d.blur(14)))
    d.add(el("circle", cx=fmt(mx), cy=fmt(my), r=fmt(mr), fill=d.rad([(0, "#fffdf0"), (0.75, "#f4ecd0"),
                                                                      (1, "#d8cfb8")], 0.4, 0.38, 0.65)))
    for (ox, oy, cr, op) in ((-10, -6, 7, 0.16), (12, 8, 9, 0.13), (-4, 16, 5, 0.14), (14, -12, 4, 0.12)):
        d.add(el("circle", cx=fmt(mx + ox), cy=fmt(my + oy), r=fmt(cr), fill="#b8ab90", opacity=fmt(op)))
    # stars: many small ones, fewer where the title goes so it stays calm
    for _ in range(140):
        x, y = rng.uniform(0, W), rng.uniform(0, 330)
        if abs(x - CX) < 300 and 30 < y < 200 and rng.random() < 0.7:
            continue
        if math.hypot(x - mx, y - my) < 70:
            continue
        r = rng.choice([0.7, 0.9, 1.1, 1.4])
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r), fill="#ffffff",
                 opacity=fmt(rng.uniform(0.35, 0.9) * (1 - y / 420))))
    for (x, y, r) in ((120, 230, 6), (1268, 70, 7), (1030, 40, 4.5), (460, 30, 4.5), (1320, 250, 5)):
        d.add(sparkle(x, y, r, 0.9))
    # soft clouds, lit from the moon's side, kept off the title and the button column
    for (x, y, s) in ((70, 320, 1.2), (1210, 140, 1.35), (800, 250, 0.8), (1360, 330, 1.0)):
        d.add(cloud(d, x, y, s, rng))
    d.sky_end = len(d.body)           # the sky layer of the menu's background folder ends here
    # far mountains in the afterglow, shared with the loading screen's valley
    d.add(el("path", d=area(ridge(rng, 470, 36, 40, 24)), fill=d.lin([(0, "#9476b4"), (1, "#cf98ad")], 0, 0, 0, 1),
             opacity="0.9"))
    d.add(el("path", d=area(ridge(rng, 512, 26, 52, 16)), fill=d.lin([(0, "#72609f"), (1, "#a47ea6")], 0, 0, 0, 1)))
    # a lake catching the sky below the mountains
    lake = "M120,566 Q300,548 560,550 Q800,552 960,572 Q760,596 520,594 Q260,592 120,566 Z"
    d.add(el("path", d=lake, fill=d.lin([(0, "#e9b7a6"), (0.45, "#b98cae"), (1, "#6c5c98")], 0, 0, 0, 1)))
    d.add(group([el("ellipse", cx=fmt(mx), cy="574", rx="22", ry="14", fill="#fff6dc", opacity="0.55",
                    filter=d.blur(5))] +
                [el("path", d="M%s,%s H%s" % (fmt(mx - w), fmt(yy), fmt(mx + w)), stroke="#fffbe8",
                    stroke_width="1.6", opacity="0.75", stroke_linecap="round")
                 for yy, w in ((562, 26), (568, 18), (574, 30), (580, 14), (586, 20))],
                clip_path=d.clip(el("path", d=lake))))
    d.add(el("path", d="M430,566 H520 M640,572 H740 M160,568 H200", stroke="#fff0dc", stroke_width="1.2",
             opacity="0.4", stroke_linecap="round"))
    # the near meadows: long, calm swells under the button column
    d.add(el("path", d=smooth_area(ridge(rng, 590, 14, 130, 8)), fill=d.lin([(0, "#5a7c72"), (1, "#3b5a58")],
                                                                            0, 0, 0, 1)))
    for (x, y, s) in ((120, 600, 0.55), (150, 604, 0.45), (700, 598, 0.5), (735, 600, 0.4), (1230, 590, 0.6)):
        d.add(tree(d, x, y, s, "#3c6656", rng))
    # the castle hill on the right
    hill = "M700,770 Q760,610 880,560 Q960,520 1030,522 Q1120,524 1200,560 Q1300,610 1400,640 V770 Z"
    hill_fill = d.lin([(0, "#5a8a64"), (0.45, "#335a43"), (1, "#1d3629")], 820, 520, 1060, 770,
                      units="userSpaceOnUse")
    d.add(el("path", d=hill, fill=hill_fill, stroke="#16241a", stroke_width="2.5"))
    d.add(el("path", d="M716,728 Q770,610 880,562 Q955,528 1020,526", fill="none", stroke="#c9e0c8",
             stroke_width="2.4", opacity="0.45", stroke_linecap="round"))
    d.add(menu_castle(d, 1000, 540))
    # the crag the walls stand on
    lip = "M836,562 Q850,540 872,538 Q900,532 930,538 Q980,534 1000,540 Q1040,532 1080,538 Q1120,530 1150,540 Q1166,546 1172,560"
    d.add(el("path", d=lip + " L1172,600 L836,600 Z", fill=hill_fill))
    d.add(el("path", d=lip, fill="none", stroke="#16241a", stroke_width="2.2", stroke_linejoin="round"))
    d.add(el("path", d="M850,548 Q870,538 900,536", fill="none", stroke="#c9e0c8", stroke_width="2",
             opacity="0.45", stroke_linecap="round"))
    # the winding road from the lake shore up to the gate, warm with the gate's light
    road = ("M596,704 Q700,670 780,656 Q870,640 922,612 Q970,584 986,540 L1014,540 Q1008,596 958,630 "
            "Q900,668 810,690 Q730,708 672,726 Z")
    d.add(el("path", d=road, fill=d.lin([(0, "#a88094"), (0.6, "#e0b090"), (1, "#ffd8a0")], 0, 0, 1, -0.3),
             stroke="#2a1e28", stroke_width="1.8"))
    for (x, y, s) in ((810, 640, 0.9), (850, 616, 0.75), (1180, 620, 0.85), (1230, 640, 1.0), (1150, 654, 0.7),
                      (770, 672, 1.05)):
        d.add(tree(d, x, y, s, "#2f5a45", rng))
    # the front meadow
    d.add(el("path", d=smooth_area(ridge(rng, 676, 16, 140, 8), bottom=H + 10), fill=d.lin(
        [(0, "#3e6a4a"), (1, "#1c3324")], 0, 0, 0, 1)))
    d.add(el("path", d="M-10,690 Q200,664 420,672 Q600,680 760,700", fill="none", stroke="#bfe0b8",
             stroke_width="2", opacity="0.3"))
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(470, 720)
        if MENU_BUTTONS[0] - 20 < x < MENU_BUTTONS[1] + 20 and y < 660:
            continue
        d.body += firefly(d, x, y, rng.uniform(1.1, 1.8))
    # larkspur spikes framing the corners; short ones only under the buttons
    flowers = []
    for i in range(52):
        x = rng.uniform(-20, W + 20)
        if MENU_BUTTONS[0] < x < MENU_BUTTONS[1]:
            hgt = rng.uniform(40, 70)
        elif abs(x - 760) < 90:
            hgt = rng.uniform(50, 80)
        else:
            side = min(max(abs(x - CX) - 300, 0) / 380.0, 1.0)
            hgt = 70 + 120 * side * rng.uniform(0.75, 1.1)
        col = rng.choice(["#5b6fd6", "#7a5ad8", "#8a9cf2", "#5b6fd6", "#c070d0", "#6a7ee0"])
        flowers.append((x, hgt, col))
    flowers.sort(key=lambda f: f[1])
    for x, hgt, col in flowers:
        d.add(group(larkspur(d, 0, 0, hgt, 1.2 + hgt / 120, col), transform="translate(%s %s)" % (
            fmt(x), fmt(H + 8 - rng.uniform(0, 22)))))
    d.add(el("path", d=smooth_area(ridge(rng, 752, 6, 60, 5)), fill="#0f1c12"))
    # a gentle shade behind the button column so light labels read, and the vignette
    d.add(el("ellipse", cx=fmt(sum(MENU_BUTTONS) / 2), cy="450", rx="260", ry="260", fill="#0c0a24",
             opacity="0.22", filter=d.blur(60)))
    vign = d.rad([(0, "#000", 0), (0.68, "#000", 0), (1, "#000", 0.5)], 0.5, 0.45, 0.75)
    d.add(el("rect", width=str(W), height=str(H), fill=vign))
    return d


def menu_layer(sky):
    """The menu backdrop cut in two for its background folder: the sky (moon, stars, clouds),
    where drifting clouds and stars can go later, and the land over it."""
    d = menu_backdrop()
    body = d.body[:d.sky_end] if sky else d.body[d.sky_end:]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>\n' % (W, H, W, H, "".join(d.defs), "".join(body)))


fam = Family("backdrop")
fam.svg("gfx/gui/loading/back.jpg", W, H, backdrop, quality=90)
fam.svg("gfx/gui/mainmenu/MenuBack.jpg", W, H, menu_backdrop, quality=90)
fam.svg("gfx/backgrounds/mainmenu/Sky.jpg", W, H, lambda: menu_layer(True), quality=90)
fam.svg("gfx/backgrounds/mainmenu/Land.png", W, H, lambda: menu_layer(False))

if __name__ == "__main__":
    raise SystemExit(fam.main())
