#!/usr/bin/env python3
"""The five stage backgrounds (Forest, Mountain, Town, Orcs, Imperial). What each stage's five
upgrades build, and where, is drawn by upgrades.py.

Each stage is one scene cut into three layers: Sky.jpg (opaque, the whole screen), Far.png
(the land from the horizon down) and Near.png (the framing foreground and the vignette).
The board sits on calm ground in the middle; the upgrades stand round it, most of them where
the game screen's panels leave the background visible, all of them inside the 1024-wide area
so a 4:3 screen shows them in the shop. The base picture shows each spot as the Hush left it
(a stump, a broken plank, an empty ledge); the upgrade picture covers that when it is built.

`stages.py --background-txt <Stage>` prints the stage's Background.txt (committed data)."""
import math
import random
import sys

from artlib import Family, el, group, fmt, shade, mix, ink_of, path_poly, sparkle, INK, GOLD, GOLD_LIGHT, GOLD_DARK
from artlib import LARKSPUR, LARKSPUR_LIGHT
from emblems import larkspur
from upgrades import SPOTS
from scenery import (Scene, Piece, W, H, hill, ground_y, peak_range, cloud, glow, round_tree, pine, birch, bush,
                     grass, house, lamp, bunting, vignette, twinkles, smooth, smooth_line, ridge)

FAR_TOP = 100          # Far.png covers the rows from here down (the tallest crags reach up to it)


# =================================================================== Forest
def forest():
    rng = random.Random(101)
    d = Scene()
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#7fb2e0"), (0.35, "#b5d6ea"), (0.55, "#f2e6c2"), (0.7, "#f7dca0"), (1, "#e8c888")], 0, 0, 0, 1)))
    d.add(glow(d, 140, 70, 260, "#fff4c8", 0.55, 80))
    d.add(glow(d, 140, 70, 46, "#fffbe8", 0.95, 8))
    for (x, y, s) in ((420, 110, 1.0), (860, 70, 0.8), (1180, 150, 1.2), (640, 200, 0.7), (60, 250, 0.9)):
        d.add(cloud(d, x, y, s, rng, "#ffffff", "#a9b8d8", 0.85))
    d.mark("far")
    # distant blue hills and a hazy forest line
    body, far = hill(d, rng, 380, 22, 60, "#9fbfc4", "#b8cfb8", ink="#7f9aa0", rough=10)
    d.body += body
    for i in range(70):
        x = -20 + i * 20 + rng.uniform(-6, 6)
        d.body += round_tree(d, x, ground_y(far, x) + 22, rng.uniform(0.55, 0.8), mix("#5f8f6a", "#b8cfb8", 0.5),
                             trunk="#7f8f80")
    body, mid = hill(d, rng, 440, 16, 110, "#9cc46a", "#6f9a48", rim="#e9f5b0", phase=1.0)
    d.body += body
    # the meadow the board stands on: wide and even, a few flowers only far from the middle
    body, low = hill(d, rng, 520, 10, 140, "#86b456", "#4e7f38", rim="#dff0a0", rough=4, phase=2.0)
    d.body += body
    # the brook: from the hills on the left, past the mill, under the bridge and out at the front
    left = [(40, 452), (150, 480), (250, 530), (330, 600), (330, 660), (300, 720), (280, 780)]
    right = [(60, 452), (190, 484), (300, 534), (390, 602), (400, 662), (380, 720), (380, 780)]
    brook = smooth_line(left) + " L" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in reversed(right)) + " Z"
    d.add(el("path", d=brook, fill=d.lin([(0, "#cfe6f0"), (0.5, "#7fb6d8"), (1, "#4f86b8")], 0, 0, 0, 1),
             stroke="#2f4a5a", stroke_width="2"))
    for (x, y, w) in ((120, 472, 18), (250, 540, 26), (340, 610, 20), (350, 690, 28), (320, 740, 24)):
        d.add(el("path", d="M%s,%s h%s" % (fmt(x), fmt(y), fmt(w)), stroke="#ffffff", stroke_width="2",
                 opacity="0.7", stroke_linecap="round"))
    # sunlit patches and a footpath from the front to the cottage, soft enough to stay behind the board
    for (x, y, rx, ry) in ((560, 580, 220, 30), (900, 520, 180, 18), (700, 690, 260, 34)):
        d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(rx), ry=fmt(ry), fill="#f4f8b0", opacity="0.22",
                 filter=d.blur(14)))
    path = "M820,780 Q860,690 960,640 Q1040,600 1090,560 L1112,562 Q1070,612 990,652 Q900,700 900,780 Z"
    d.add(el("path", d=path, fill=d.lin([(0, "#e8d8a0"), (1, "#c8b078")], 0, 0, 0, 1), stroke="#6a5a38",
             stroke_width="1.6", opacity="0.9"))
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(470, 760)
        if (400 < x < 1000 and y < 720) or 160 < x < 430:
            continue
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rng.uniform(1.8, 2.8)),
                 fill=rng.choice(["#ffffff", "#f8e060", LARKSPUR_LIGHT, "#f0a0c0"]), stroke=INK, stroke_width="0.6"))
    # what the Hush left at the spots: the mill's bare stones, a stump, a broken plank
    d.add(el("path", d="M212,512 h120 v-14 h-120 Z", fill="#9a968a", stroke=INK, stroke_width="1.6"))
    d.add(el("path", d="M1096,452 l6,-26 h22 l6,26 Z", fill="#6a5a48", stroke=INK, stroke_width="1.6"))
    d.add(el("ellipse", cx="1113", cy="426", rx="11", ry="4", fill="#b59a74", stroke=INK, stroke_width="1.2"))
    d.add(el("path", d="M300,636 l40,6 M370,640 l34,-4", stroke="#7a6a58", stroke_width="5", stroke_linecap="round"))
    # birches and round trees behind the sides
    for x in (30, 70, 110, 160, 1240, 1290, 1330):
        d.body += birch(d, x, ground_y(mid, x) + 30, rng.uniform(1.3, 1.7), "#8fbf50")
    for x, s in ((200, 1.6), (980, 1.4), (1000, 1.1), (1215, 1.8)):
        d.body += round_tree(d, x, ground_y(mid, x) + 14, s, "#5f9a45")
    for x in range(440, 930, 60):
        d.body += bush(d, x + rng.uniform(-10, 10), ground_y(mid, x) + 12, 0.9, "#6ea64a")
    d.mark("near")
    # the foreground: big birches at the corners, larkspur along the bottom edge
    for x, s in ((-10, 3.2), (50, 2.6), (1300, 3.0), (1370, 3.4)):
        d.body += birch(d, x, H + 20, s, "#7cb048")
    flowers = []
    for i in range(40):
        x = rng.uniform(-20, W + 20)
        if 430 < x < 940:
            continue
        side = min(abs(x - 683) / 600.0, 1.0)
        flowers.append((x, 40 + 90 * side * rng.uniform(0.7, 1.1), rng.choice([LARKSPUR, "#7a5ad8", "#8a9cf2"])))
    for x, h, col in sorted(flowers, key=lambda f: f[1]):
        d.add(group(larkspur(d, 0, 0, h, 1.2 + h / 120, col), transform="translate(%s %s)" % (fmt(x), fmt(H + 6))))
    d.add(vignette(d, 0.38))
    return d


# =================================================================== Mountain
def mountain():
    rng = random.Random(202)
    d = Scene()
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#3d6fb8"), (0.35, "#7fa8d8"), (0.55, "#cfe0ee"), (0.75, "#eef4f8"), (1, "#dde8f0")], 0, 0, 0, 1)))
    d.add(glow(d, 120, 60, 280, "#ffe9a8", 0.5, 80))
    d.add(glow(d, 120, 60, 40, "#fff8e0", 0.95, 6))
    for (x, y, s) in ((470, 90, 0.8), (820, 150, 0.6), (1260, 70, 0.9)):
        d.add(cloud(d, x, y, s, rng, "#ffffff", "#9cb2d4", 0.8))
    d.mark("far")
    # the far range, hazy and snowy
    d.body += peak_range(d, rng, [(330, 270, 190), (620, 300, 170), (880, 250, 210), (1180, 290, 180)], 470,
                         "#7f90b8", "#f4f8ff", haze=0.45, haze_col="#dfe8f4")
    # the near cliffs at the sides: the lift's crag on the left, the observatory's summit on the right
    d.body += peak_range(d, rng, [(120, 110, 260), (1120, 300, 250)], 620, "#5b6a8a", "#ffffff")
    body, snow = hill(d, rng, 470, 8, 150, "#f4f8ff", "#c9d8ea", ink="#7f90b0", rim="#ffffff", rough=3)
    d.body += body
    # soft blue shadows across the snowfield, long and low so the board's ground stays even
    for (x, y, rx) in ((560, 560, 260), (900, 640, 300), (300, 700, 260)):
        d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(rx), ry="16", fill="#9fb4d6", opacity="0.35",
                 filter=d.blur(8)))
    d.add(el("ellipse", cx="560", cy="500", rx="120", ry="14", fill=d.lin([(0, "#e8f6ff"), (1, "#9cc8e8")], 0, 0, 0,
                                                                              1), stroke="#6a88b0",
             stroke_width="1.6"))
    d.add(el("path", d="M480,498 h60 M590,502 h40", stroke="#ffffff", stroke_width="2", opacity="0.9"))
    for (x, y, s_) in ((250, 540, 1.0), (420, 700, 0.8), (990, 560, 0.9), (960, 700, 1.1), (1240, 600, 1.0)):
        d.add(el("path", d="M%s,%s q%s,%s %s,%s q%s,%s %s,%s Z" % (
            fmt(x - 22 * s_), fmt(y), fmt(6 * s_), fmt(-24 * s_), fmt(22 * s_), fmt(-20 * s_), fmt(16 * s_),
            fmt(2 * s_), fmt(22 * s_), fmt(20 * s_)), fill=d.lin([(0, "#a8b4cc"), (1, "#5a6a8a")], 0, 0, 1, 0.5),
            stroke="#3a4660", stroke_width="1.6"))
        d.add(el("path", d="M%s,%s q%s,%s %s,%s" % (fmt(x - 18 * s_), fmt(y - 10 * s_), fmt(5 * s_),
                                                     fmt(-12 * s_), fmt(18 * s_), fmt(-14 * s_)), fill="none",
                 stroke="#ffffff", stroke_width=fmt(4 * s_), stroke_linecap="round"))
    # pines at both sides, snow on their left shoulders
    for x in list(range(-10, 200, 26)) + list(range(1180, 1380, 24)):
        yy = ground_y(snow, x) + rng.uniform(10, 60)
        d.body += pine(d, x, yy, rng.uniform(0.9, 1.4), "#2f5a4a", snow="#ffffff")
    # the empty places: a post with a frayed rope, a bare ledge, a broken stand
    d.add(el("rect", x="200", y="246", width="8", height="40", fill="#5a3a24", stroke=INK, stroke_width="1.4"))
    d.add(el("path", d="M1092,552 h40", stroke="#6a5a48", stroke_width="6", stroke_linecap="round"))
    d.mark("near")
    for x in (-20, 40, 1320, 1380):
        d.body += pine(d, x, H + 30, rng.uniform(2.6, 3.2), "#24483c", snow="#ffffff")
    d.body += hill(d, rng, 748, 6, 80, "#ffffff", "#dfe8f4", ink="#8fa0c0", rough=3)[0]
    d.add(vignette(d, 0.35))
    return d


# =================================================================== Town
def town_row(d, rng, xs, foot, walls, roofs, scale=1.0, lit=False):
    out = []
    for i, x in enumerate(xs):
        w = rng.uniform(54, 70) * scale
        h = rng.uniform(60, 90) * scale
        out += house(d, x, foot + rng.uniform(-4, 4), w, h, walls[i % len(walls)], roofs[i % len(roofs)],
                     w * rng.uniform(0.5, 0.7), lit=lit, chimney=rng.random() < 0.5)
    return out


def town():
    rng = random.Random(303)
    d = Scene()
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#6aa0d8"), (0.4, "#a8c8e4"), (0.62, "#f4e2c0"), (1, "#f0d0a0")], 0, 0, 0, 1)))
    d.add(glow(d, 180, 90, 280, "#fff0c0", 0.5, 80))
    d.add(glow(d, 180, 90, 40, "#fffbe8", 0.95, 6))
    for (x, y, s) in ((520, 100, 0.9), (900, 60, 0.7), (1220, 170, 1.1), (30, 220, 0.8)):
        d.add(cloud(d, x, y, s, rng, "#ffffff", "#c0b0c0", 0.85))
    d.mark("far")
    body, far = hill(d, rng, 400, 18, 90, "#b8c890", "#a0b478", ink="#8a9870", rough=6)
    d.body += body
    walls = ["#f2e4c0", "#e8c8a0", "#f0d8b8", "#e0b890"]
    roofs = ["#b8583a", "#5a6478", "#c06840", "#4a5468"]
    for x in range(-10, W + 40, 46):
        d.body += town_row(d, rng, [x + rng.uniform(-8, 8)], ground_y(far, x) + 14, walls, roofs, 0.55)
    # a church spire in the distance
    d.body += house(d, 740, 392, 30, 50, "#f2e4c0", "#5a6478", 60, door=False, lit=False)
    body, square = hill(d, rng, 470, 6, 160, "#e0c8a0", "#c8a878", ink="#8a6a48", rim="#fff0d0", rough=2, grain=0.3)
    d.body += body
    # the cobbles: faint rows that widen towards the front
    for k in range(9):
        y = 490 + k * k * 3.4 + k * 12
        d.add(el("path", d="M-10,%s Q683,%s 1376,%s" % (fmt(y), fmt(y - 6), fmt(y)), fill="none", stroke="#8a6a48",
                 stroke_width=fmt(0.8 + k * 0.12), opacity="0.32", stroke_dasharray="%s %s" % (fmt(10 + k * 3),
                                                                                                  fmt(4 + k))))
    # houses lining the square at both sides
    d.body += town_row(d, rng, [20, 90, 160, 230], 500, walls, roofs, 1.1, lit=True)
    d.body += town_row(d, rng, [1140, 1210, 1280, 1350], 500, walls[1:] + walls[:1], roofs, 1.1, lit=True)
    # market stalls at the far edge of the square
    for x, c in ((470, "#d64a4a"), (560, "#e8b040"), (820, "#4a7ad6"), (910, "#4aa860")):
        d.add(el("rect", x=fmt(x - 24), y="452", width="48", height="22", fill="#a0703e", stroke=INK,
                 stroke_width="1.4"))
        d.add(el("path", d=path_poly([(x - 30, 454), (x - 22, 436), (x + 22, 436), (x + 30, 454)]), fill=c,
                 stroke=INK, stroke_width="1.6"))
        d.add(el("path", d="M%s,454 h60" % fmt(x - 30), stroke="#ffffff", stroke_width="2", stroke_dasharray="6 6"))
    # barrels, crates and flower tubs along the edges of the square, none where the board goes
    for (x, y, kind) in ((400, 486, 0), (424, 490, 1), (640, 478, 1), (960, 488, 0), (985, 492, 0),
                         (30, 560, 2), (1300, 580, 2), (150, 620, 1), (1250, 650, 0)):
        if kind == 0:
            d.add(el("rect", x=fmt(x - 9), y=fmt(y - 22), width="18", height="22", rx="5", fill=d.lin(
                [(0, "#c08a52"), (1, "#6a4327")], 0, 0, 1, 0), stroke=INK, stroke_width="1.4"))
            d.add(el("path", d="M%s,%s h18 M%s,%s h18" % (fmt(x - 9), fmt(y - 16), fmt(x - 9), fmt(y - 6)),
                     stroke="#3a2a20", stroke_width="1.6"))
        elif kind == 1:
            d.add(el("rect", x=fmt(x - 12), y=fmt(y - 18), width="24", height="18", fill="#b08050", stroke=INK,
                     stroke_width="1.4"))
            d.add(el("path", d="M%s,%s l24,18 M%s,%s l-24,18" % (fmt(x - 12), fmt(y - 18), fmt(x + 12),
                                                                  fmt(y - 18)), stroke="#6a4a2a",
                     stroke_width="1.2"))
        else:
            d.add(el("path", d="M%s,%s h30 l-4,22 h-22 Z" % (fmt(x - 15), fmt(y - 22)), fill="#b8583a", stroke=INK,
                     stroke_width="1.4"))
            d.body += bush(d, x, y - 20, 0.8, "#5a9a40")
            for k in range(4):
                d.add(el("circle", cx=fmt(x - 10 + 7 * k), cy=fmt(y - 32 - (k % 2) * 6), r="3",
                         fill=rng.choice(["#e04a6a", "#f0c040", "#ffffff"]), stroke=INK, stroke_width="0.8"))
    # the dry basin of the fountain and dark lamp posts wait for the upgrades
    d.add(el("ellipse", cx="1090", cy="686", rx="66", ry="16", fill="#a8a09a", stroke=INK, stroke_width="1.8"))
    d.mark("near")
    for x in (-30, 1380):
        d.body += round_tree(d, x, H + 10, 3.4, "#5a8a3a")
    d.add(vignette(d, 0.36))
    return d


# =================================================================== Orcs
def orcs():
    rng = random.Random(404)
    d = Scene()
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#2e2444"), (0.35, "#5a3a5e"), (0.55, "#a0505a"), (0.7, "#e08a4a"), (1, "#f0b060")], 0, 0, 0, 1)))
    d.add(glow(d, 160, 130, 220, "#ffb070", 0.35, 70))
    d.add(glow(d, 160, 130, 36, "#ffe0a0", 0.9, 6))
    for (x, y, s) in ((460, 110, 1.2), (900, 80, 1.0), (1250, 160, 1.3), (700, 220, 0.8)):
        d.add(cloud(d, x, y, s, rng, "#c8909a", "#4a3050", 0.7))
    d.add(group(twinkles(rng, 40, (0, 0, W, 180), maxr=1.1, op=(0.3, 0.7))))
    d.mark("far")
    # the Grumblehills: round-topped, rust and purple, with glowing cave mouths
    for (base, col, haze, hs) in ((430, "#6a4a6a", 0.35, 1.0), (480, "#5a3a4a", 0.1, 1.3)):
        pk = []
        x = -60
        while x < W + 80:
            pk.append((x, base - rng.uniform(90, 170) * hs, rng.uniform(90, 150)))
            x += rng.uniform(150, 230)
        d.body += peak_range(d, rng, pk, base + 60, col, haze=haze, haze_col="#e08a6a")
    for (x, y) in ((440, 480), (860, 480)):
        d.add(el("path", d="M%s,%s a18,20 0 0 1 36,0 Z" % (fmt(x - 18), fmt(y)), fill="#1a1018", stroke=INK,
                 stroke_width="1.6"))
        d.add(glow(d, x, y - 6, 14, "#ff9040", 0.5))
    # smoke drifting up from the caves and off to the right with the evening wind
    for (x, y) in ((440, 470), (860, 480), (1010, 430)):
        for k in range(6):
            d.add(el("ellipse", cx=fmt(x + k * 14 + k * k * 3), cy=fmt(y - 26 - k * 30), rx=fmt(14 + k * 6),
                     ry=fmt(10 + k * 4), fill="#b8a8b0", opacity=fmt(0.6 - k * 0.08), filter=d.blur(6 + k)))
    body, ash = hill(d, rng, 520, 8, 150, "#8a7468", "#5a4840", ink="#3a2a28", rim="#e0a070", rough=3, grain=0.3)
    d.body += body
    for k in range(40):                                 # pebbles and tufts, sparse near the middle
        x = rng.uniform(0, W)
        y = rng.uniform(540, 760)
        if 400 < x < 960 and y < 700:
            continue
        d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(rng.uniform(3, 8)), ry=fmt(rng.uniform(2, 4)),
                 fill="#6a5a54", stroke=INK, stroke_width="1"))
    # dead trees and spiky rocks at the sides
    for x, y, s in ((60, 560, 1.4), (1260, 560, 1.6), (150, 600, 1.0), (1330, 620, 1.2)):
        d.add(el("path", d="M%s,%s l%s,%s l%s,%s l%s,%s l%s,%s l%s,%s Z" % (
            fmt(x - 12 * s), fmt(y), fmt(6 * s), fmt(-90 * s), fmt(-26 * s), fmt(-30 * s), fmt(30 * s), fmt(14 * s),
            fmt(10 * s), fmt(-40 * s), fmt(8 * s), fmt(56 * s)), fill="#3a2a2a", stroke=INK, stroke_width="2"))
    # the rock the great drum will stand on
    d.add(el("path", d=path_poly([(1050, 540), (1066, 420), (1078, 368), (1180, 362), (1192, 430), (1210, 540)]),
             fill=d.lin([(0, "#8a6a78"), (0.5, "#5a3a4a"), (1, "#2a1a24")], 0, 0, 1, 0), stroke=INK,
             stroke_width="2.2", stroke_linejoin="round"))
    d.add(el("path", d="M1072,400 L1084,372 L1176,366", fill="none", stroke="#e0a070", stroke_width="2",
             opacity="0.6"))
    d.mark("near")
    for (x, h) in ((-20, 300), (40, 200), (1330, 320), (1390, 240)):
        d.add(el("path", d=path_poly([(x - 60, H + 5), (x - 10, H - h), (x + 20, H - h * 0.8), (x + 70, H + 5)]),
                 fill=d.lin([(0, "#5a4048"), (1, "#2a1a20")], 0, 0, 1, 0), stroke=INK, stroke_width="2.4"))
    d.add(vignette(d, 0.45))
    return d


# =================================================================== Imperial
def imperial():
    rng = random.Random(505)
    d = Scene()
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin(
        [(0, "#1e1a4a"), (0.3, "#4a3a8a"), (0.52, "#9a6aa8"), (0.68, "#f0a878"), (1, "#f8d090")], 0, 0, 0, 1)))
    d.add(group(twinkles(rng, 110, (0, 0, W, 260))))
    d.add(glow(d, 210, 90, 160, "#d8d0ff", 0.25, 50))
    d.add(el("circle", cx="210", cy="90", r="28", fill=d.rad([(0, "#fffdf0"), (1, "#e8dcc0")], 0.4, 0.38, 0.65)))
    for (x, y, s) in ((520, 200, 0.9), (1000, 150, 1.1), (1300, 250, 0.8)):
        d.add(cloud(d, x, y, s, rng, "#ffd8c0", "#6a4a8a", 0.75))
    d.mark("far")
    # the Royal City: white walls, domes and towers with violet and gold roofs, hazy with the evening
    body, far = hill(d, rng, 430, 10, 100, "#b8a0c0", "#a088b0", ink="#7a6090", rough=3)
    d.body += body
    for k in range(26):
        x = -20 + k * 56 + rng.uniform(-10, 10)
        base = ground_y(far, x) + 6
        w = rng.uniform(34, 54)
        h = rng.uniform(40, 110) * (1.5 if 400 < x < 960 else 1.0)
        # lit gold-white on the left by the low sun, violet in the shade on the right
        col = d.lin([(0, "#fff0dc"), (0.45, "#e4d4ec"), (1, "#9a86b8")], 0, 0, 1, 0)
        d.add(el("rect", x=fmt(x - w / 2), y=fmt(base - h), width=fmt(w), height=fmt(h), fill=col,
                 stroke="#7a6090", stroke_width="1.4"))
        if rng.random() < 0.5:
            d.add(el("path", d="M%s,%s A%s,%s 0 0 1 %s,%s Z" % (fmt(x - w / 2), fmt(base - h), fmt(w / 2),
                                                               fmt(w / 2), fmt(x + w / 2), fmt(base - h)),
                     fill=mix("#d7a443", "#c8b8d8", 0.35), stroke="#7a6090", stroke_width="1.4"))
        else:
            d.add(el("path", d=path_poly([(x - w / 2 - 4, base - h), (x, base - h - w * 0.9),
                                          (x + w / 2 + 4, base - h)]), fill=mix("#6a4aa8", "#c8b8d8", 0.3),
                     stroke="#7a6090", stroke_width="1.4"))
        for wy in range(int(base - h + 14), int(base - 10), 22):
            d.add(el("rect", x=fmt(x - 3), y=fmt(wy), width="6", height="9", rx="3", fill="#ffd27a", opacity="0.8"))
    body, plaza = hill(d, rng, 500, 4, 180, "#e0cce0", "#8a7098", ink="#5a4070", rim="#fff0d8", rough=2, grain=0.25)
    d.body += body
    # marble flagstones in perspective, gold inlay along the middle
    for k in range(8):
        y = 516 + k * k * 3.6 + k * 10
        d.add(el("path", d="M-10,%s H1376" % fmt(y), stroke="#9a88a8", stroke_width="1", opacity="0.35"))
    for k in range(-9, 10):
        d.add(el("path", d="M%s,500 L%s,780" % (fmt(683 + k * 60), fmt(683 + k * 170)), stroke="#9a88a8",
                 stroke_width="1", opacity="0.28"))
    # colonnades at the sides with crimson banners
    for x in (40, 110, 1256, 1326):
        d.add(el("rect", x=fmt(x - 14), y="330", width="28", height="190", fill=d.lin(
            [(0, "#ffffff"), (0.5, "#e0d8e8"), (1, "#9a88a8")], 0, 0, 1, 0), stroke="#4a3a5a", stroke_width="2"))
        d.add(el("rect", x=fmt(x - 20), y="318", width="40", height="14", fill="#f0e8f4", stroke="#4a3a5a",
                 stroke_width="2"))
        d.add(el("path", d="M%s,340 h20 v70 l-10,-10 l-10,10 Z" % fmt(x - 10), fill=d.lin(
            [(0, "#e04a5a"), (1, "#8a1a2a")], 0, 0, 1, 0), stroke=INK, stroke_width="1.4"))
        d.add(el("circle", cx=fmt(x), cy="360", r="4", fill=GOLD, stroke=INK, stroke_width="1"))
    d.add(el("rect", x="-10", y="304", width="170", height="16", fill="#f0e8f4", stroke="#4a3a5a", stroke_width="2"))
    d.add(el("rect", x="1206", y="304", width="170", height="16", fill="#f0e8f4", stroke="#4a3a5a",
             stroke_width="2"))
    d.add(el("ellipse", cx="1135", cy="512", rx="30", ry="6", fill="#9a88a8", opacity="0.6"))
    # the evening sun's warm light falling across the plaza from the left
    d.add(el("ellipse", cx="420", cy="560", rx="420", ry="60", fill="#ffd8a0", opacity="0.25", filter=d.blur(30)))
    for x in (470, 900):
        d.body += lamp(d, x, 600, 84, lit=True, post="#3a2a4a")
    d.mark("near")
    for x in (-40, 1406):
        d.body += round_tree(d, x, H + 10, 3.0, "#3a6a4a")
    d.add(vignette(d, 0.4))
    return d


# =================================================================== the stages
STAGES = [
    # (folder, id, scene, [(k, maker, pointer)]): the spots are the upgrade family's
    ("Forest", 1, forest, SPOTS["Forest"]),
    ("Mountain", 2, mountain, SPOTS["Mountain"]),
    ("Town", 3, town, SPOTS["Town"]),
    ("Orcs", 4, orcs, SPOTS["Orcs"]),
    ("Imperial", 5, imperial, SPOTS["Imperial"]),
]

_scenes = {}


def scene(fn):
    if fn not in _scenes:
        _scenes[fn] = fn()
    return _scenes[fn]


def obj(kind, **keys):
    """One object block of Background.txt; a list value is written as repeated entries, a dict
    as a sub-block of entries (its values lists of entries)."""
    out = ["\t%s {" % kind]
    for k, v in keys.items():
        if isinstance(v, dict):
            out.append("\t\t%s {" % k)
            for name, entries in v.items():
                out += ["\t\t\t%s = %s" % (name, e) for e in entries]
            out.append("\t\t}")
        elif isinstance(v, list):
            out += ["\t\t%s = %s" % (k, e) for e in v]
        else:
            out.append("\t\t%s = %s" % (k, v))
    return out + ["\t}"]


def q(text):
    return '"%s"' % text


def track(points):
    """A ROUTE track through (x, y) points in the wide space, evenly spaced in position."""
    n = len(points) - 1
    return q("|".join("%d,%d,0,0,0,0,0,0,%s" % (x, y, fmt(i / n)) for i, (x, y) in enumerate(points)))


def clouds(url_list, dim, speed=("0.2", "0.35"), emission="14000, 26000, 1", alpha="0.7, 0.95"):
    return obj("CLOUDAREA", Dim=q(dim), Speed=", ".join(speed), Alpha=alpha, Emission=emission,
               Images={"url": [q(u) for u in url_list]})


def birds(urls, dim, target, speed="0.0016, 0.0026", emission="5000, 12000, 1500, 1, 3"):
    return obj("BIRDROUTE", Dim=q(dim), TargetDim=q(target), Speed=speed, Rotation="0", Emission=emission,
               Images={"url": [q(u) for u in urls]})


def fairy(url, time, cases, rgb=None):
    """FAIRIE: its flights' areas are given in the wide space and written in the game area's."""
    out = ["\tFAIRIE {", "\t\tUrl = %s" % q(url), "\t\tTime = %s" % time]
    if rgb:
        out.append("\t\tRGB = %s" % q(rgb))
    for start, control, end, speed, rot in cases:
        out.append("\t\tCase {")
        for key, (x, y, w, h) in (("Dim", start), ("Mod", control), ("Target", end)):
            out.append("\t\t\t%s = %s" % (key, q("%d, %d, %d, %d" % (x - 171, y, w, h))))
        out += ["\t\t\tSpeed = %s" % speed, "\t\t\tRotation = %s" % rot, "\t\t}"]
    return out + ["\t}"]


def game_dim(x, y, w, h):
    """A rectangle the kind reads unshifted (BIRDROUTE's target), from the wide space."""
    return "%d, %d, %d, %d" % (x - 171, y, w, h)


# What lives in each stage, in four layers: in the sky (over Sky.jpg), on the land (over
# Far.png, under the upgrades), figures standing among the upgrades, and in front (over
# Near.png). Coordinates are the scene's: the wide space.
LIVING = {
    "Forest": {
        "sky": clouds(["Cloud1.png", "Cloud2.png"], "260, 20, 1100, 150")
        + birds(["Lark1.png", "Lark2.png"], "-60, 120, 40, 160", game_dim(1400, 30, 60, 120)),
        "land": obj("WATERFLOW", Particles="360", Emission="90, 2", LifeTime="1800, 2600", Size="0", Alpha="0.8",
                    Dim=q("60, 456, 8, 3"), Target=q("275, 532, 10, 4"))
        + obj("WATERFLOW", Particles="360", Emission="90, 2", LifeTime="1600, 2400", Size="0", Alpha="0.8",
              Dim=q("275, 532, 10, 4"), Target=q("365, 661, 12, 4"))
        + obj("WATERFLOW", Particles="300", Emission="90, 2", LifeTime="1200, 1800", Size="0", Alpha="0.8",
              Dim=q("365, 661, 12, 4"), Target=q("330, 780, 14, 4"))
        + obj("WATERFIELD", Particles="120", Emission="160, 2", Dim=q("300, 600, 80, 150"))
        + obj("ROUTE", Track=track([(52, 452), (170, 482), (275, 532), (360, 601), (365, 661), (340, 720),
                                    (332, 790)]),
              Speed="0.0011", Emission="2500, 6000", AlphaBorder="0.06, 0.92",
              Images={"url": ['"Leaf1.png", 9, 6', '"Leaf2.png", 9, 6']}),
        "near": obj("BUTTERFLYS", Dim=q("1000, 610, 300, 110"), Count="3",
                    Images={"url": [q("Butterfly1.png"), q("Butterfly2.png"), q("Butterfly3.png")]})
        + obj("BUTTERFLYS", Dim=q("40, 650, 240, 90"), Count="2",
              Images={"url": [q("Butterfly2.png"), q("Butterfly3.png")]})
        + fairy("Fairy.png", "3000, 8000", rgb="255, 255, 255, 0.3", cases=[((20, 330, 80, 120), (400, 200, 300, 100), (1240, 320, 100, 140),
                                              "0.0025", "-10, 10"),
                                             ((1240, 320, 100, 140), (700, 220, 300, 100), (20, 330, 80, 120),
                                              "0.0025", "10, -10")]),
    },
    "Mountain": {
        "sky": clouds(["Cloud1.png"], "300, 30, 1000, 120", emission="16000, 30000, 1")
        + birds(["Eagle1.png", "Eagle2.png"], "1400, 60, 40, 120", game_dim(-80, 20, 40, 160),
                speed="0.0010, 0.0016", emission="12000, 22000, 0, 1, 1"),
        "land": obj("SPARKS", Particles="80", Emission="120, 3",
                    SparkDim=["440, 500", "500, 487", "620, 487", "680, 500", "620, 513", "500, 513"])
        + obj("FOG", Dim=q("200, 440, 900, 200"), Speed="0.08, 0.2", Alpha="0.35, 0.6", Scale="0.9, 1.4",
              Emission="3500, 6000, 1", LifeTime="8000, 14000", Images={"url": [q("Fog1.png"), q("Fog2.png")]}),
        "figures": obj("AME", Dim=q("700, 420")),
        "near": sum([obj("SNOW", Particles="400", Distance="600, 860", move="40, 140", LifeTime="7000, 10000",
                         Emission="150, 1", Dim=q("%d, -20, 300, 20" % x)) for x in (230, 683, 1140)], []),
    },
    "Town": {
        "sky": clouds(["Cloud1.png"], "280, 20, 1100, 140")
        + birds(["Pigeon1.png", "Pigeon2.png"], "-60, 200, 40, 120", game_dim(1400, 120, 60, 160),
                emission="7000, 15000, 800, 2, 4"),
        "land": obj("SMOKE", Particles="200", Distance="60, 90", Spread="0", LifeTime="3000, 4500",
                    Emission="260, 1", Size="0", Dim=q("1284, 370, 2, 2"))
        + obj("WINDOWCHAR", Url=q("WindowFace.png"), Dim=q("1302, 446"))
        + obj("WALKINGHUMAN", Url=q("Walker.png"), Handle="12, 44",
              Points={"Point": ["560, 560, 0.004, 1500, 3000", "820, 600, 0.003, 500, 1500",
                                "700, 640, 0.004, 2000, 4000"]}),
        "figures": obj("DWARF", Dim=q("940, 470"))
        + obj("BARD", Dim=q("780, 420"))
        + obj("OLDLADY", Dim=q("690, 520")),
        "near": obj("SINGLEBUTTERFLY", Dim=q("40, 520"), n="0")
        + obj("SINGLEBUTTERFLY", Dim=q("1300, 540"), n="1", ScaleFactor="-1"),
    },
    "Orcs": {
        "sky": obj("STARFIELD", Particles="120", Emission="300, 700, 2", Dim=q("0, 0, 1366, 230"))
        + clouds(["Cloud1.png"], "300, 40, 1000, 160", speed=("0.15", "0.3"))
        + birds(["Crow1.png", "Crow2.png"], "1400, 160, 40, 160", game_dim(-80, 80, 40, 160),
                emission="8000, 16000, 1200, 2, 3")
        + obj("DRAGON", Url=q("Dragon"), Dim=q("975, 190"), Move="20"),
        "land": obj("FIREPLACE", Particles="300", Type="1", Emission="70, 2", EmissionDir="-12, 12",
                    EmissionDistance="10, 22", Dim=q("444, 474, 10, 3"))
        + obj("FIREPLACE", Particles="300", Type="1", Emission="70, 2", EmissionDir="-12, 12",
              EmissionDistance="10, 22", Dim=q("864, 474, 10, 3"))
        + obj("SMOKE", Particles="200", Distance="90, 140", Spread="0", LifeTime="3500, 5000", Emission="220, 1",
              Size="0", Dim=q("444, 462, 4, 2"))
        + obj("SMOKE", Particles="200", Distance="90, 140", Spread="0", LifeTime="3500, 5000", Emission="220, 1",
              Size="0", Dim=q("864, 462, 4, 2"))
        + obj("FOG", Dim=q("100, 520, 1100, 160"), Speed="0.1, 0.25", Alpha="0.25, 0.45", Scale="1, 1.6",
              Emission="4000, 7000, 1", LifeTime="9000, 15000", Images={"url": [q("Smoke1.png")]}),
        "figures": obj("CHICKEN", Dim=q("640, 660"))
        + obj("DRUNKORC", Url=q("DrunkOrc"), Dim=q("958, 536"), HandAngle="55", HandSpeed="0.015")
        + obj("DRUMORC", Url=q("DrumOrc"), Dim=q("1130, 520")),
    },
    "Imperial": {
        "sky": obj("STARFIELD", Particles="160", Emission="250, 600, 2", Dim=q("0, 0, 1366, 260"))
        + clouds(["Cloud1.png"], "300, 40, 1000, 160"),
        "land": obj("SHINES", Particles="60", Emission="900, 1800, 1",
                    Point=["846, 322", "1014, 294", "1060, 316", "1232, 330", "620, 370"])
        + obj("PULSEIMAGE", Url=q("LampGlow.png"), Dim=q("422, 470"), Pulse="0.55, 0.35, 0.012",
              BLEND=q("LIGHTBLEND"))
        + obj("PULSEIMAGE", Url=q("LampGlow.png"), Dim=q("852, 470"), Pulse="0.55, 0.35, 0.009",
              BLEND=q("LIGHTBLEND"))
        + obj("FLAG", Dim=q("60, 292"), FlagIndex="0")
        + obj("FLAG", Dim=q("1330, 292"), FlagIndex="0"),
        "figures": obj("GUARD", Dim=q("560, 660"), Dist="220", Speed="0.0025")
        + obj("HORSEMEN", Dim=q("720, 560")),
    },
}


def background_txt(folder):
    for name, sid, fn, spots in STAGES:
        if name != folder:
            continue
        living = LIVING.get(name, {})
        out = ["Objects {"]
        # The block format has no comments: sky, its life, far land and its life, the five
        # upgrades, then the near frame and what moves in front of it.
        out += ["\tIMAGE {", '\t\tUrl = "Sky.jpg"', '\t\tDim = "0, 0"', "\t}"]
        out += living.get("sky", [])
        out += ["\tIMAGE {", '\t\tUrl = "Far.png"', '\t\tDim = "0, %d"' % FAR_TOP, "\t}"]
        out += living.get("land", [])
        for k, maker, (px, py) in spots:
            p = maker()
            out += ["\tIMAGE {", '\t\tid = "UPGRADE-%d"' % k, '\t\tUrl = "Upgrade-%d.png"' % k,
                    '\t\tDim = "%d, %d"' % (p.x, p.y), "\t\tUpgradePointer = %d, %d" % (px, py), "\t}"]
        out += living.get("figures", [])
        out += ["\tIMAGE {", '\t\tUrl = "Near.png"', '\t\tDim = "0, 0"', "\t}"]
        out += living.get("near", [])
        out += ["}", "Data {", "\tBackgroundId = %d" % sid, "}"]
        return "\n".join(out) + "\n"
    raise SystemExit("no stage " + folder)


fam = Family("stages")
for name, sid, fn, spots in STAGES:
    base = "gfx/backgrounds/%s/" % name
    fam.svg(base + "Sky.jpg", W, H, (lambda f=fn: scene(f).layer(None, "far")), quality=88)
    fam.svg(base + "Far.png", W, H - FAR_TOP, (lambda f=fn: scene(f).layer("far", "near", FAR_TOP, H)))
    fam.svg(base + "Near.png", W, H, (lambda f=fn: scene(f).layer("near", None)))

if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--background-txt":
        sys.stdout.write(background_txt(sys.argv[2]))
        raise SystemExit(0)
    raise SystemExit(fam.main())
