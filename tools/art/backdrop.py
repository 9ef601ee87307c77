#!/usr/bin/env python3
"""The loading-screen backdrop: the valley of Larkspire at dusk, with the game's crest.

1366 x 768, drawn at x = -171, so the middle 1024 columns (171..1195) are what a 4:3
screen shows; the crest sits on the centre of that part and the loading bar's plaque
covers the bottom of the middle."""
import math
import random

from artlib import Family, Svg, el, group, sparkle, fmt, shade, mix, INK, GOLD, GOLD_DARK, GOLD_LIGHT, NIGHT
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


fam = Family("backdrop")
fam.svg("gfx/gui/loading/back.jpg", W, H, backdrop, quality=90)

if __name__ == "__main__":
    raise SystemExit(fam.main())
