#!/usr/bin/env python3
"""The map screen's background: the kingdom of Larkspire as a painted map, the five stages'
places along one road, with the sea round it.

Two layers, so the map's WAVE objects can ride on the sea under the land's coast: Sea.jpg
(opaque) and Land.png. The places sit under the points the map's arrow bobs over
(Forest 487,250; Mountain 875,280; Town 1078,550; Orcs 760,100; Imperial 1140,160 in the
wide space), the road runs between them with calm ground beside it, and the middle band
(y 220..380) stays light enough under the map's darkened sign band. Also the three wave
crests the WAVE kind draws (white, drawn additively)."""
import math
import random

from artlib import Family, Svg, el, group, fmt, shade, mix, ink_of, path_poly, sparkle, INK, GOLD, GOLD_LIGHT
from artlib import GOLD_DARK, LARKSPUR, PARCHMENT
from scenery import (Scene, W, H, cloud, glow, round_tree, pine, birch, bush, house, smooth, smooth_line,
                     peak_range, vignette)

PLACES = {"forest": (487, 356), "mountain": (875, 396), "town": (1078, 650), "orcs": (760, 190),
          "imperial": (1146, 336)}
ROAD = [(250, 600), (330, 530), (420, 426), (487, 392), (600, 398), (700, 424), (800, 450), (875, 458),
        (960, 520), (1030, 600), (1078, 672), (960, 700), (820, 676), (700, 630), (640, 540), (640, 430),
        (660, 330), (740, 262), (800, 256), (900, 276), (1000, 330), (1090, 362), (1146, 370)]
# Where the WAVE objects ride (centre x, y in the wide space, picture index, mirrored).
WAVES = [(90, 150, 0, 1), (150, 300, 1, -1), (60, 430, 2, 1), (120, 560, 0, -1), (200, 690, 1, 1),
         (420, 730, 2, -1), (1290, 120, 0, 1), (1320, 400, 1, -1), (1260, 560, 2, 1), (1300, 700, 0, -1),
         (560, 40, 1, 1), (980, 30, 2, -1)]


def coast(rng):
    """The land's outline: a rough oval with bays, kept inside the sea margins."""
    pts = []
    cx, cy, rx, ry = 726, 392, 520, 352
    n = 64
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + 0.06 * math.sin(3 * a + 1) + 0.05 * math.sin(5 * a) + rng.uniform(-0.025, 0.025)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    pts.append(pts[0])
    return pts


def closed_smooth(pts):
    d = "M%s,%s " % (fmt((pts[0][0] + pts[1][0]) / 2), fmt((pts[0][1] + pts[1][1]) / 2))
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
        d += "Q%s,%s %s,%s " % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    return d + "Z"


def orc_tent(d, x, y, s):
    """A cone of patched hides on poles, dusky purple and rust, with a bone at the top."""
    hide = path_poly([(x - 22 * s, y), (x - 3 * s, y - 38 * s), (x + 3 * s, y - 38 * s), (x + 22 * s, y)])
    door = "M%s,%s Q%s,%s %s,%s Z" % (fmt(x - 6 * s), fmt(y), fmt(x), fmt(y - 22 * s), fmt(x + 6 * s), fmt(y))
    out = [el("path", d="M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(x - 5 * s), fmt(y - 36 * s), fmt(x - 9 * s),
                                                          fmt(y - 46 * s), fmt(x + 5 * s), fmt(y - 36 * s),
                                                          fmt(x + 9 * s), fmt(y - 46 * s)),
                  stroke="#5a3a1a", stroke_width=fmt(2.4 * s), stroke_linecap="round"),
           el("path", d=hide, fill=d.lin([(0, "#a0788a"), (0.55, "#7a5068"), (1, "#4a2e3e")], 0, 0, 1, 0),
              stroke=INK, stroke_width="1.6", stroke_linejoin="round"),
           el("path", d="M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(x - 15 * s), fmt(y - 12 * s), fmt(x + 15 * s),
                                                          fmt(y - 12 * s), fmt(x - 9 * s), fmt(y - 24 * s),
                                                          fmt(x + 9 * s), fmt(y - 24 * s)),
              stroke="#b8583a", stroke_width=fmt(2.2 * s)),
           el("path", d=door, fill="#2a1018", stroke=INK, stroke_width="1.2"),
           el("circle", cx=fmt(x), cy=fmt(y - 5 * s), r=fmt(3 * s), fill="#ff9040", opacity="0.7",
              filter=d.blur(1.5))]
    return out


def orc_drum(d, x, y):
    """The orcs' great drum on its stand: a round hide top banded in rust."""
    return [el("path", d="M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(x - 16), fmt(y), fmt(x - 10), fmt(y - 14),
                                                           fmt(x + 16), fmt(y), fmt(x + 10), fmt(y - 14)),
               stroke="#5a3a1a", stroke_width="3", stroke_linecap="round"),
            el("rect", x=fmt(x - 14), y=fmt(y - 30), width="28", height="18", rx="3", fill="#8a4a2e", stroke=INK,
               stroke_width="1.6"),
            el("path", d="M%s,%s L%s,%s L%s,%s L%s,%s" % (fmt(x - 14), fmt(y - 27), fmt(x - 5), fmt(y - 15),
                                                          fmt(x + 5), fmt(y - 27), fmt(x + 14), fmt(y - 15)),
               fill="none", stroke="#f0d8a0", stroke_width="1.3"),
            el("ellipse", cx=fmt(x), cy=fmt(y - 30), rx="14", ry="5", fill="#e8d0a0", stroke=INK, stroke_width="1.4")]


def world():
    rng = random.Random(808)
    d = Scene()
    # the sea: deep at the edges, shallow and green by the coast
    d.add(el("rect", width=str(W), height=str(H), fill=d.rad([(0, "#5ab0c8"), (0.6, "#3a86b0"), (1, "#1e4a7a")],
                                                              0.53, 0.5, 0.7), filter=d.noise("0.006 0.02", 3, 4, 0.12,
                                                                                              dark=False)))
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        d.add(el("path", d="M%s,%s q6,-4 12,0" % (fmt(x), fmt(y)), fill="none", stroke="#d8f0f8", stroke_width="1.4",
                 opacity="0.3"))
    d.mark("land")
    shape = closed_smooth(coast(rng))
    d.add(el("path", d=shape, fill="#bfe8e0", opacity="0.55", filter=d.blur(14)))
    d.add(el("path", d=shape, fill="#f0dca8", stroke="#6a5030", stroke_width="3", transform="translate(0 0)"))
    inner = group(el("path", d=shape), transform="translate(726 392) scale(0.975) translate(-726 -392)")
    d.add(group(el("path", d=shape, fill=d.lin([(0, "#a8d078"), (0.5, "#84b458"), (1, "#5e9040")], 0, 0, 0.3, 1),
                   filter=d.noise("0.01 0.03", 3, 9, 0.22)), transform="translate(726 392) scale(0.965) "
                                                                         "translate(-726 -392)"))
    # soft light and shade over the land, lit from the top left
    d.add(el("ellipse", cx="520", cy="230", rx="380", ry="200", fill="#fff6c8", opacity="0.18", filter=d.blur(60)))
    d.add(el("ellipse", cx="980", cy="600", rx="360", ry="160", fill="#1a3a20", opacity="0.12", filter=d.blur(60)))
    # a river from the mountains to the western sea, and a lake
    river = "M800,470 Q760,500 700,500 Q600,500 520,530 Q430,580 330,636 Q300,652 272,662"
    d.add(el("path", d=river, fill="none", stroke="#2a5a7a", stroke_width="11", stroke_linecap="round"))
    d.add(el("path", d=river, fill="none", stroke="#7cc0e0", stroke_width="7", stroke_linecap="round"))
    d.add(el("ellipse", cx="560", cy="590", rx="46", ry="22", fill="#7cc0e0", stroke="#2a5a7a", stroke_width="2.4"))
    # the Grumblehills: the orcs' country in the north, dusky and round-topped
    ox, oy = PLACES["orcs"]
    d.add(el("ellipse", cx=fmt(ox), cy=fmt(oy + 10), rx="150", ry="70", fill="#8a6a78", opacity="0.55",
             filter=d.blur(18)))
    d.body += peak_range(d, rng, [(ox - 80, oy - 30, 50), (ox - 20, oy - 50, 60), (ox + 50, oy - 28, 50),
                                  (ox + 110, oy - 10, 40)], oy + 34, "#7a5a6a")
    for cx in (ox - 46, ox + 30):
        d.add(el("path", d="M%s,%s a9,10 0 0 1 18,0 Z" % (fmt(cx - 9), fmt(oy + 34)), fill="#2a1018", stroke=INK,
                 stroke_width="1.4"))
        d.add(glow(d, cx, oy + 28, 10, "#ff9040", 0.6))
    # the orcs' camp at the foot of the hills: hide tents with bone tips, and their big drum
    for tx, ty, s in ((ox - 150, oy + 26, 1.0), (ox + 158, oy + 22, 0.9), (ox + 192, oy + 34, 0.7)):
        d.body += orc_tent(d, tx, ty, s)
    d.body += orc_drum(d, ox - 112, oy + 36)
    # the Frostbell Peaks
    mx, my = PLACES["mountain"]
    d.body += peak_range(d, rng, [(mx - 70, my - 50, 60), (mx + 10, my - 80, 72), (mx + 90, my - 40, 56),
                                  (mx - 10, my - 10, 50)], my + 40, "#6a7aa0", "#ffffff")
    # the Whistlewood and Fernhollow
    fx, fy = PLACES["forest"]
    for k in range(26):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(0, 1) ** 0.6
        x, y = fx + 110 * r * math.cos(a), fy + 50 * r * math.sin(a)
        if abs(y - fy - 28) < 14 and abs(x - fx) < 60:
            continue
        trees = birch if k % 4 == 0 else round_tree
        d.body += trees(d, x, y + 20, rng.uniform(0.55, 0.75), "#4a8a3a" if trees is round_tree else "#8fbf50")
    d.body += house(d, fx - 6, fy + 48, 26, 16, "#f2e4c0", "#8a4a2e", 14, chimney=True)
    # Hearthmoor, the market town
    tx, ty = PLACES["town"]
    for (dx, dy, c, r) in ((-50, 0, "#f2e4c0", "#b8583a"), (-20, 10, "#e8c8a0", "#5a6478"),
                           (14, -4, "#f0d8b8", "#c06840"), (44, 8, "#e0b890", "#b8583a"),
                           (-36, 28, "#f2e4c0", "#c06840"), (26, 30, "#e8c8a0", "#5a6478")):
        d.body += house(d, tx + dx, ty + dy, 26, 20, c, r, 14)
    d.add(el("rect", x=fmt(tx - 8), y=fmt(ty - 56), width="16", height="50", fill="#e8d0a8", stroke=INK,
             stroke_width="1.6"))
    d.add(el("path", d=path_poly([(tx - 11, ty - 55), (tx, ty - 74), (tx + 11, ty - 55)]), fill="#5a6478",
             stroke=INK, stroke_width="1.6"))
    d.add(el("circle", cx=fmt(tx), cy=fmt(ty - 44), r="5", fill="#fff8e0", stroke=INK, stroke_width="1.2"))
    # the Royal City: white walls and towers round the Lark Spire
    ix, iy = PLACES["imperial"]
    d.add(el("path", d="M%s,%s h120 v-18 h-120 Z" % (fmt(ix - 60), fmt(iy + 30)), fill="#f0e8f4", stroke="#3a2a4a",
             stroke_width="1.8"))
    for k in range(-3, 4):
        x = ix + k * 18
        h = 30 + (3 - abs(k)) * 8
        d.add(el("rect", x=fmt(x - 7), y=fmt(iy + 12 - h), width="14", height=fmt(h), fill=d.lin(
            [(0, "#ffffff"), (1, "#b8a8c8")], 0, 0, 1, 0), stroke="#3a2a4a", stroke_width="1.4"))
        d.add(el("path", d=path_poly([(x - 9, iy + 12 - h), (x, iy - h - 4), (x + 9, iy + 12 - h)]),
                 fill="#6a4aa8" if k % 2 else GOLD, stroke="#3a2a4a", stroke_width="1.4"))
    d.add(el("path", d=path_poly([(ix - 6, iy - 30), (ix - 4, iy - 96), (ix + 4, iy - 96), (ix + 6, iy - 30)]),
             fill="#ffffff", stroke="#3a2a4a", stroke_width="1.6"))
    d.add(el("path", d=path_poly([(ix - 6, iy - 94), (ix, iy - 120), (ix + 6, iy - 94)]), fill=GOLD, stroke="#3a2a4a",
             stroke_width="1.4"))
    d.add(sparkle(ix, iy - 124, 7, 0.95, GOLD_LIGHT))
    # scattered woods and hills elsewhere, kept off the road
    for _ in range(70):
        x, y = rng.uniform(260, 1220), rng.uniform(80, 720)
        if min(math.hypot(x - px, y - py) for px, py in ROAD) < 40:
            continue
        if min(math.hypot(x - px, y - py) for px, py in PLACES.values()) < 120:
            continue
        if ((x - 726) / 500) ** 2 + ((y - 392) / 330) ** 2 > 0.85:
            continue
        if rng.random() < 0.5:
            d.body += round_tree(d, x, y, rng.uniform(0.45, 0.6), "#4a8a3a")
        else:
            d.add(el("path", d="M%s,%s q14,-16 28,0" % (fmt(x - 14), fmt(y)), fill="none", stroke="#4a7030",
                     stroke_width="2", opacity="0.7"))
    # the road: a sandy ribbon with an ink edge, dashed down the middle
    road = smooth_line(ROAD)
    d.add(el("path", d=road, fill="none", stroke="#5a3a1a", stroke_width="13", stroke_linecap="round",
             stroke_linejoin="round", opacity="0.85"))
    d.add(el("path", d=road, fill="none", stroke="#f4e0b0", stroke_width="9", stroke_linecap="round",
             stroke_linejoin="round"))
    d.add(el("path", d=road, fill="none", stroke="#c8a070", stroke_width="1.6", stroke_dasharray="7 9"))
    # rails where the road crosses the river
    for dx in (-9, 9):
        d.add(el("path", d="M%s,490 v22" % fmt(641 + dx), stroke="#5a3a1a", stroke_width="3", stroke_linecap="round"))
    # the start of the road: a signpost by the western shore
    sx, sy = ROAD[0]
    d.add(el("path", d="M%s,%s v-34" % (fmt(sx), fmt(sy)), stroke=INK, stroke_width="4"))
    d.add(el("path", d=path_poly([(sx - 2, sy - 34), (sx + 26, sy - 34), (sx + 34, sy - 27), (sx + 26, sy - 20),
                                  (sx - 2, sy - 20)]), fill="#c08a52", stroke=INK, stroke_width="1.6"))
    # a compass rose on the sea at the bottom left, and the frame
    cx, cy = 96, 660
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="40", fill="none", stroke=GOLD_LIGHT, stroke_width="2",
             opacity="0.8"))
    for a in range(0, 360, 45):
        ln = 46 if a % 90 == 0 else 26
        p = [(cx, cy), (cx + 7 * math.cos(math.radians(a + 90)), cy + 7 * math.sin(math.radians(a + 90))),
             (cx + ln * math.cos(math.radians(a)), cy + ln * math.sin(math.radians(a))),
             (cx + 7 * math.cos(math.radians(a - 90)), cy + 7 * math.sin(math.radians(a - 90)))]
        d.add(el("path", d=path_poly(p), fill=GOLD if a % 90 == 0 else GOLD_LIGHT, stroke=INK, stroke_width="1.4"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="5", fill=LARKSPUR, stroke=INK, stroke_width="1.4"))
    d.add(vignette(d, 0.45))
    return d


def wave(i):
    """A white crest of foam; the WAVE kind draws it additively, swaying and stretching."""
    w, h = (56, 48, 40)[i], (20, 18, 15)[i]
    d = Svg(w, h)
    curve = ("M2,%s Q%s,2 %s,%s Q%s,%s %s,%s" % (fmt(h - 3), fmt(w * 0.3), fmt(w * 0.55), fmt(h * 0.55),
                                                 fmt(w * 0.75), fmt(h - 2), fmt(w - 2), fmt(h - 5)))
    d.add(el("path", d=curve, fill="none", stroke="#ffffff", stroke_width="5", stroke_linecap="round", opacity="0.35",
             filter=d.blur(1.2)))
    d.add(el("path", d=curve, fill="none", stroke="#ffffff", stroke_width="2.2", stroke_linecap="round"))
    return d


_scene = []


def layer(start, end):
    if not _scene:
        _scene.append(world())
    return _scene[0].layer(start, end)


fam = Family("worldmap")
fam.svg("gfx/backgrounds/mapscreen/Sea.jpg", W, H, lambda: layer(None, "land"), quality=88)
fam.svg("gfx/backgrounds/mapscreen/Land.png", W, H, lambda: layer("land", None))
for i in range(3):
    fam.svg("gfx/backgrounds/mapscreen/WorldMapWave%d.png" % (i + 1), (56, 48, 40)[i], (20, 18, 15)[i],
            lambda i=i: wave(i))

if __name__ == "__main__":
    raise SystemExit(fam.main())
