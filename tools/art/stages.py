#!/usr/bin/env python3
"""The five stage backgrounds (Forest, Mountain, Town, Orcs, Imperial) and the pictures of
what each stage's five upgrades build.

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


def forest_bridge():
    d = Piece(220, 550, 220, 150)
    wood, ink = "#8a5a32", "#3a2414"
    d.add(el("path", d="M232,660 Q330,600 428,664", fill="none", stroke=ink, stroke_width="14", stroke_linecap="round"))
    d.add(el("path", d="M232,660 Q330,600 428,664", fill="none", stroke=wood, stroke_width="10",
             stroke_linecap="round"))
    for k in range(11):
        t = k / 10.0
        x = 236 + 188 * t
        y = (1 - t) ** 2 * 660 + 2 * (1 - t) * t * 600 + t * t * 664
        d.add(el("path", d="M%s,%s v-4" % (fmt(x), fmt(y)), stroke=ink, stroke_width="1.2"))
    # railing with lanterns
    d.add(el("path", d="M240,634 Q330,574 420,638", fill="none", stroke=ink, stroke_width="4"))
    d.add(el("path", d="M240,634 Q330,574 420,638", fill="none", stroke="#b07a48", stroke_width="2"))
    for k in range(5):
        t = k / 4.0
        x = 240 + 180 * t
        y = (1 - t) ** 2 * 634 + 2 * (1 - t) * t * 574 + t * t * 638
        d.add(el("path", d="M%s,%s v22" % (fmt(x), fmt(y)), stroke=ink, stroke_width="4"))
        d.add(glow(d, x, y - 10, 18, "#ffd070", 0.55))
        d.add(el("rect", x=fmt(x - 5), y=fmt(y - 18), width="10", height="12", rx="3", fill="#ffe69a", stroke=ink,
                 stroke_width="1.4"))
    return d


def forest_cottage():
    d = Piece(1040, 440, 160, 160)
    d.body += house(d, 1115, 590, 90, 58, "#efe0c0", "#5a7a3a", 52, chimney=True)
    d.add(el("path", d="M1140,478 q-10,-14 4,-26 q12,-10 2,-24", fill="none", stroke="#ffffff", stroke_width="6",
             opacity="0.55", stroke_linecap="round", filter=d.blur(2)))
    for x, c in ((1058, "#c04a6a"), (1070, "#e0b040"), (1168, "#7a5ad8"), (1180, "#c04a6a")):
        d.body += bush(d, x, 592, 0.6, "#5f9a45")
        d.add(el("circle", cx=fmt(x), cy="582", r="3", fill=c, stroke=INK, stroke_width="0.8"))
    return d


def forest_mill():
    d = Piece(190, 370, 170, 150)
    d.body += house(d, 262, 512, 86, 74, "#e8dcc0", "#8a4a2e", 44, door=True)
    # the water wheel on the brook side
    cx, cy, r = 322, 488, 30
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill="none", stroke="#3a2414", stroke_width="8"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill="none", stroke="#9a6a3e", stroke_width="5"))
    for k in range(8):
        a = math.radians(45 * k + 10)
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(cx), fmt(cy), fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))),
                 stroke="#3a2414", stroke_width="3.4"))
        d.add(el("rect", x=fmt(cx + r * math.cos(a) - 5), y=fmt(cy + r * math.sin(a) - 5), width="10",
                 height="10", fill="#9a6a3e", stroke="#3a2414", stroke_width="1.2",
                 transform="rotate(%d %s %s)" % (45 * k + 10, fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a)))))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="6", fill=GOLD, stroke=INK, stroke_width="1.4"))
    d.add(el("path", d="M300,514 q20,4 44,0", stroke="#ffffff", stroke_width="3", opacity="0.8", fill="none"))
    return d


def forest_oak():
    d = Piece(1000, 100, 220, 360)
    x, y = 1112, 454
    ink = "#2a1a10"
    trunk = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - 30), fmt(y), fmt(x - 14), fmt(y - 60), fmt(x - 22), fmt(y - 120), fmt(x - 10), fmt(y - 190),
        fmt(x + 14), fmt(y - 190), fmt(x + 18), fmt(y - 120), fmt(x + 12), fmt(y - 60), fmt(x + 32), fmt(y))
    d.add(el("path", d=trunk, fill=d.lin([(0, "#a07a52"), (0.5, "#6a4a30"), (1, "#3a2618")], 0, 0, 1, 0),
             stroke=ink, stroke_width="2.4"))
    for bx, by, ex, ey in ((x - 8, y - 170, x - 60, y - 230), (x + 6, y - 160, x + 56, y - 220)):
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(bx), fmt(by), fmt((bx + ex) / 2), fmt(by - 10), fmt(ex),
                                                     fmt(ey)), fill="none", stroke=ink, stroke_width="12",
                 stroke_linecap="round"))
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(bx), fmt(by), fmt((bx + ex) / 2), fmt(by - 10), fmt(ex),
                                                     fmt(ey)), fill="none", stroke="#6a4a30", stroke_width="8",
                 stroke_linecap="round"))
    blobs = [(x + dx, y - dy, r) for dx, dy, r in
             ((0, 270, 52), (-50, 240, 40), (50, 236, 42), (-30, 300, 36), (30, 298, 38), (-62, 200, 30),
              (64, 196, 30), (0, 214, 40))]
    d.add(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 2.4)) for cx, cy, r in blobs], fill="#1e3414"))
    d.add(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r)) for cx, cy, r in blobs],
                fill=d.lin([(0, "#b8e070"), (0.45, "#5f9a3a"), (1, "#2a5a24")], 0.1, 0, 0.8, 1)))
    for (nx, ny) in ((x - 40, y - 250), (x + 36, y - 210), (x - 6, y - 300)):     # lark nests
        d.add(el("ellipse", cx=fmt(nx), cy=fmt(ny), rx="10", ry="5", fill="#b08850", stroke=ink, stroke_width="1.2"))
    for px, py in ((x - 58, y - 300), (x + 60, y - 268), (x + 4, y - 336)):
        d.add(sparkle(px, py, 6, 0.9, GOLD_LIGHT))
    return d


def forest_glade():
    d = Piece(950, 590, 250, 130)
    # a little stage of planks under bunting, two benches in front
    d.add(el("path", d="M1040,668 h130 v-20 h-130 Z", fill=d.lin([(0, "#c08a52"), (1, "#7a4e2a")], 0, 0, 0, 1),
             stroke=INK, stroke_width="2"))
    for px in (1046, 1164):
        d.add(el("rect", x=fmt(px - 3), y="604", width="6", height="46", fill="#6a4327", stroke=INK,
                 stroke_width="1.2"))
    d.body += bunting(1046, 606, 1164, 606, 10, ["#d64a4a", GOLD, LARKSPUR, "#4aa860", "#c070d0"])
    d.body += bunting(970, 620, 1046, 606, 8, [GOLD, LARKSPUR, "#d64a4a"])
    for bx, by in ((990, 700), (1080, 706)):
        d.add(el("rect", x=fmt(bx), y=fmt(by - 10), width="70", height="8", rx="2", fill="#a0703e", stroke=INK,
                 stroke_width="1.4"))
        for lx in (bx + 6, bx + 60):
            d.add(el("path", d="M%s,%s v10" % (fmt(lx), fmt(by - 2)), stroke=INK, stroke_width="3"))
    d.add(el("circle", cx="970", cy="620", r="3", fill=INK))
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


def mountain_observatory():
    d = Piece(1040, 150, 160, 160)
    x, y = 1118, 300
    d.add(el("rect", x=fmt(x - 40), y=fmt(y - 50), width="80", height="50", fill=d.lin(
        [(0, "#e8eef8"), (1, "#8f9ab8")], 0, 0, 1, 0), stroke=INK, stroke_width="2"))
    d.add(el("path", d="M%s,%s A44,44 0 0 1 %s,%s Z" % (fmt(x - 44), fmt(y - 50), fmt(x + 44), fmt(y - 50)),
             fill=d.lin([(0, "#c9d4ff"), (0.4, LARKSPUR), (1, "#2a3580")], 0, 0, 1, 0.4), stroke=INK,
             stroke_width="2"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x - 6), fmt(y - 92), fmt(x - 6), fmt(y - 52)), stroke=INK,
             stroke_width="8"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x - 6), fmt(y - 92), fmt(x - 6), fmt(y - 52)), stroke="#ffe9a0",
             stroke_width="4"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x + 4), fmt(y - 76), fmt(x + 44), fmt(y - 118)), stroke=INK,
             stroke_width="11", stroke_linecap="round"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x + 4), fmt(y - 76), fmt(x + 44), fmt(y - 118)),
             stroke=GOLD, stroke_width="7", stroke_linecap="round"))
    for wx in (x - 22, x + 22):
        d.add(el("rect", x=fmt(wx - 6), y=fmt(y - 40), width="12", height="18", rx="6", fill="#ffe08a", stroke=INK,
                 stroke_width="1.4"))
    d.add(sparkle(x - 24, y - 82, 6, 0.9))
    d.add(sparkle(x + 52, y - 126, 5, 0.9, GOLD_LIGHT))
    return d


def mountain_lift():
    d = Piece(180, 236, 300, 232)
    d.add(el("rect", x="196", y="242", width="16", height="48", fill="#7a4e2a", stroke=INK, stroke_width="1.6"))
    d.add(el("path", d="M190,246 h28", stroke=INK, stroke_width="4"))
    d.add(el("path", d="M204,250 Q330,330 470,440", fill="none", stroke=INK, stroke_width="2.4"))
    d.add(el("path", d="M470,440 v20 M462,460 h18", stroke=INK, stroke_width="5"))
    bx, by = 330, 312
    d.add(el("path", d="M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(bx), fmt(by - 6), fmt(bx - 16), fmt(by + 20), fmt(bx),
                                                         fmt(by - 6), fmt(bx + 16), fmt(by + 20)), stroke=INK,
             stroke_width="1.6"))
    d.add(el("path", d="M%s,%s h40 l-6,30 h-28 Z" % (fmt(bx - 20), fmt(by + 20)), fill=d.lin(
        [(0, "#e0b070"), (1, "#8a5a2a")], 0, 0, 1, 0.3), stroke=INK, stroke_width="2"))
    for k in range(1, 4):
        d.add(el("path", d="M%s,%s h%s" % (fmt(bx - 19 + k), fmt(by + 20 + 7 * k), fmt(38 - 2 * k)), stroke="#6a4020",
                 stroke_width="1.2"))
    d.add(el("circle", cx=fmt(bx), cy=fmt(by - 6), r="4", fill=GOLD, stroke=INK, stroke_width="1.2"))
    return d


def mountain_springs():
    d = Piece(980, 590, 220, 130)
    for (x, y, rx, ry) in ((1040, 668, 52, 16), (1130, 690, 58, 18), (1150, 640, 36, 11)):
        d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(rx + 7), ry=fmt(ry + 5), fill="#8a8fa0", stroke=INK,
                 stroke_width="1.8"))
        d.add(el("ellipse", cx=fmt(x), cy=fmt(y + 1), rx=fmt(rx), ry=fmt(ry), fill=d.lin(
            [(0, "#bff0ee"), (1, "#3aa8b8")], 0, 0, 0, 1), stroke="#24606a", stroke_width="1.4"))
        d.add(el("path", d="M%s,%s q%s,-6 %s,0" % (fmt(x - rx * 0.5), fmt(y - 2), fmt(rx * 0.4), fmt(rx * 0.8)),
                 stroke="#ffffff", stroke_width="2", fill="none", opacity="0.8"))
        for k in (-1, 1):
            sx = x + k * rx * 0.35
            d.add(el("path", d="M%s,%s q-8,-14 2,-26 q10,-12 0,-26" % (fmt(sx), fmt(y - 6)), fill="none",
                     stroke="#ffffff", stroke_width="6", opacity="0.5", stroke_linecap="round", filter=d.blur(2.5)))
    return d


def mountain_horns():
    d = Piece(180, 560, 250, 160)
    # a snowy ledge with a wooden rack; three long horns rest on it, bells on the snow
    d.add(el("path", d="M190,700 Q250,660 420,672 L424,712 L190,712 Z", fill="#8a96b4", stroke=INK,
             stroke_width="2"))
    d.add(el("path", d="M190,700 Q250,660 420,672 L420,680 Q250,670 192,706 Z", fill="#ffffff"))
    d.add(el("path", d="M372,676 L392,616 M392,676 L372,616 M366,626 h32", stroke=INK, stroke_width="5",
             stroke_linecap="round"))
    d.add(el("path", d="M372,676 L392,616 M392,676 L372,616 M366,626 h32", stroke="#9a6a3e", stroke_width="2.6",
             stroke_linecap="round"))
    for k in range(3):
        mx, my = 414 - 4 * k, 600 + 12 * k              # the mouthpiece end, up on the rack
        bx, by = 230 + 16 * k, 674 - 2 * k              # the bell on the snow
        tube = "M%s,%s L%s,%s" % (fmt(mx), fmt(my), fmt(bx + 16), fmt(by - 8))
        d.add(el("path", d=tube, stroke=INK, stroke_width="8", stroke_linecap="round"))
        d.add(el("path", d=tube, stroke=d.lin([(0, "#f0c07a"), (1, "#8a5a2a")], 0, 0, 0, 1), stroke_width="4.6",
                 stroke_linecap="round"))
        bell = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
            fmt(bx + 18), fmt(by - 12), fmt(bx + 2), fmt(by - 6), fmt(bx - 4), fmt(by - 24), fmt(bx - 14), fmt(by - 18),
            fmt(bx - 6), fmt(by + 6), fmt(bx + 18), fmt(by - 4))
        d.add(el("path", d=bell, fill=d.lin([(0, "#f8d090"), (1, "#8a5a2a")], 0, 0, 1, 1), stroke=INK,
                 stroke_width="1.8", stroke_linejoin="round"))
        for t in (0.3, 0.6):
            px, py = mx + (bx - mx) * t, my + (by - my) * t
            d.add(el("circle", cx=fmt(px), cy=fmt(py), r="2.6", fill=GOLD, stroke=INK, stroke_width="0.8"))
    d.add(sparkle(236, 640, 5, 0.9))
    return d


def mountain_tower():
    d = Piece(1070, 300, 130, 260)
    x, y = 1128, 552
    d.add(el("path", d=path_poly([(x - 26, y), (x - 20, y - 170), (x + 20, y - 170), (x + 26, y)]), fill=d.lin(
        [(0, "#f4f8ff"), (0.5, "#b8c4dc"), (1, "#6a7898")], 0, 0, 1, 0), stroke=INK, stroke_width="2"))
    d.add(el("path", d="M%s,%s A26,26 0 0 1 %s,%s Z" % (fmt(x - 26), fmt(y - 170), fmt(x + 26), fmt(y - 170)),
             fill=d.lin([(0, "#c9f0ff"), (1, "#3a86b8")], 0, 0, 1, 0.5), stroke=INK, stroke_width="2"))
    d.add(el("path", d="M%s,%s V%s" % (fmt(x), fmt(y - 196), fmt(y - 226)), stroke=INK, stroke_width="3"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 228), r="5", fill=GOLD, stroke=INK, stroke_width="1.4"))
    d.add(el("path", d="M%s,%s V%s A14,14 0 0 1 %s,%s V%s Z" % (fmt(x - 14), fmt(y - 112), fmt(y - 140),
                                                                fmt(x + 14), fmt(y - 140), fmt(y - 112)),
             fill="#2a3a5a", stroke=INK, stroke_width="1.6"))
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s Z" % (fmt(x - 11), fmt(y - 116), fmt(x), fmt(y - 152), fmt(x + 11),
                                                 fmt(y - 116)), fill=d.lin([(0, "#e8fbff"), (1, "#6ac8e8")], 0, 0,
                                                                           1, 1), stroke=INK, stroke_width="1.4"))
    d.add(sparkle(x - 6, y - 136, 5, 0.95))
    for wy in (y - 70, y - 40):
        d.add(el("rect", x=fmt(x - 4), y=fmt(wy), width="8", height="14", rx="4", fill="#ffe08a", stroke=INK,
                 stroke_width="1.2"))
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


def town_clock():
    d = Piece(1070, 76, 140, 350)
    x, y = 1136, 420
    d.add(el("rect", x=fmt(x - 32), y=fmt(y - 260), width="64", height="260", fill=d.lin(
        [(0, "#f4e4c4"), (0.5, "#d8b890"), (1, "#9a7a58")], 0, 0, 1, 0), stroke=INK, stroke_width="2.2"))
    d.add(el("path", d=path_poly([(x - 40, y - 258), (x, y - 336), (x + 40, y - 258)]), fill=d.lin(
        [(0, "#8a94a8"), (0.5, "#5a6478"), (1, "#2a3040")], 0, 0, 1, 0.2), stroke=INK, stroke_width="2"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 215), r="25", fill=GOLD, stroke=INK, stroke_width="2"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 215), r="20", fill="#fff8e0", stroke=INK, stroke_width="1.4"))
    for k in range(12):
        a = math.radians(30 * k)
        d.add(el("circle", cx=fmt(x + 16 * math.cos(a)), cy=fmt(y - 215 + 16 * math.sin(a)), r="1.4", fill=INK))
    d.add(el("path", d="M%s,%s L%s,%s M%s,%s L%s,%s" % (fmt(x), fmt(y - 215), fmt(x), fmt(y - 229), fmt(x),
                                                         fmt(y - 215), fmt(x + 9), fmt(y - 210)), stroke=INK,
             stroke_width="2.4", stroke_linecap="round"))
    for wy in (y - 150, y - 90):
        d.add(el("path", d="M%s,%s V%s A8,8 0 0 1 %s,%s V%s Z" % (fmt(x - 8), fmt(wy + 24), fmt(wy + 8), fmt(x + 8),
                                                                 fmt(wy + 8), fmt(wy + 24)), fill="#ffd27a",
                 stroke=INK, stroke_width="1.4"))
    d.add(el("path", d="M%s,%s V%s A12,12 0 0 1 %s,%s V%s Z" % (fmt(x - 12), fmt(y), fmt(y - 28), fmt(x + 12),
                                                                fmt(y - 28), fmt(y)), fill="#5a3520", stroke=INK,
             stroke_width="1.6"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 340), r="4", fill=GOLD, stroke=INK, stroke_width="1.2"))
    d.add(sparkle(x - 10, y - 226, 5, 0.9))
    return d


def town_forge():
    d = Piece(1000, 400, 200, 170)
    x, y = 1100, 556
    d.body += house(d, x, y, 110, 70, "#9a8a7a", "#4a5468", 50, lit=False, door=False, chimney=True)
    d.add(el("path", d="M%s,%s V%s A22,22 0 0 1 %s,%s V%s Z" % (fmt(x - 22), fmt(y), fmt(y - 30), fmt(x + 22),
                                                                fmt(y - 30), fmt(y)),
             fill=d.rad([(0, "#fff0a0"), (0.5, "#ff9a30"), (1, "#a03a10")], 0.5, 0.8, 0.8), stroke=INK,
             stroke_width="1.8"))
    d.add(glow(d, x, y - 20, 40, "#ff9a40", 0.5))
    d.add(el("path", d="M%s,%s h34 l-6,10 h-22 Z M%s,%s h12 v14 h-12 Z" % (fmt(x - 80), fmt(y - 20), fmt(x - 69),
                                                                         fmt(y - 10)), fill="#3a3a44", stroke=INK,
             stroke_width="1.4"))
    for (sx, sy) in ((x - 60, y - 36), (x - 52, y - 44), (x - 70, y - 40), (x + 40, y - 120)):
        d.add(sparkle(sx, sy, 4, 0.95, "#ffd070"))
    d.add(el("path", d="M%s,%s q-10,-16 4,-30 q12,-14 0,-30" % (fmt(x + 26), fmt(y - 112)), fill="none",
             stroke="#b0a8a8", stroke_width="8", opacity="0.45", stroke_linecap="round", filter=d.blur(2.5)))
    return d


def town_fountain():
    d = Piece(990, 580, 200, 130)
    x, y = 1090, 686
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx="70", ry="18", fill="#d8d0c8", stroke=INK, stroke_width="2"))
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 4), rx="60", ry="12", fill=d.lin(
        [(0, "#c8f0ff"), (1, "#4a9ac8")], 0, 0, 0, 1), stroke="#2a5a7a", stroke_width="1.4"))
    d.add(el("rect", x=fmt(x - 6), y=fmt(y - 60), width="12", height="56", fill="#e8e0d8", stroke=INK,
             stroke_width="1.6"))
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 60), rx="22", ry="6", fill="#e8e0d8", stroke=INK, stroke_width="1.6"))
    for k in (-1, 1):
        d.add(el("path", d="M%s,%s q%s,-30 %s,50" % (fmt(x), fmt(y - 70), fmt(k * 26), fmt(k * 44)), fill="none",
                 stroke="#e8f8ff", stroke_width="4", opacity="0.85", stroke_linecap="round"))
    d.add(el("path", d="M%s,%s v-22" % (fmt(x), fmt(y - 64)), stroke="#ffffff", stroke_width="5",
             stroke_linecap="round", opacity="0.9"))
    for (px, py) in ((x - 50, y - 20), (x + 56, y - 16)):          # two pigeons on the rim
        d.add(el("ellipse", cx=fmt(px), cy=fmt(py), rx="8", ry="5", fill="#a0a8b8", stroke=INK, stroke_width="1.2"))
        d.add(el("circle", cx=fmt(px - 6), cy=fmt(py - 5), r="3.5", fill="#a0a8b8", stroke=INK, stroke_width="1.2"))
    d.add(sparkle(x - 14, y - 84, 5, 0.9))
    return d


def town_bakers():
    d = Piece(180, 290, 200, 220)
    rng = random.Random(31)
    for i, (x, c, r) in enumerate(((222, "#f2e4c0", "#b8583a"), (284, "#e8c8a0", "#5a6478"),
                                   (346, "#f0d8b8", "#c06840"))):
        d.body += house(d, x, 500, 58, 100 + 12 * (i % 2), c, r, 40, lit=True, chimney=True)
        d.add(el("path", d="M%s,%s q-10,-14 4,-28 q12,-12 0,-26" % (fmt(x + 14), fmt(356 - 12 * (i % 2))),
                 fill="none", stroke="#ffffff", stroke_width="7", opacity="0.5", stroke_linecap="round",
                 filter=d.blur(2.5)))
        d.add(el("path", d="M%s,%s h24 v-8 a12,8 0 0 0 -24,0 Z" % (fmt(x - 12), fmt(470)), fill="#e8b060",
                 stroke=INK, stroke_width="1.2"))
    d.add(el("rect", x="196", y="440", width="176", height="10", fill="#b8583a", stroke=INK, stroke_width="1.2"))
    d.body += bunting(196, 440, 372, 440, 6, ["#ffffff", "#b8583a"], 14)
    return d


def town_lane():
    d = Piece(180, 560, 320, 170)
    for x, y, h in ((210, 712, 120), (300, 700, 104), (380, 690, 90), (450, 682, 78)):
        d.body += lamp(d, x, y, h, lit=True)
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


def orcs_hut():
    d = Piece(180, 370, 190, 190)
    x, y = 270, 548
    d.add(el("path", d="M%s,%s V%s H%s V%s Z" % (fmt(x - 56), fmt(y), fmt(y - 50), fmt(x + 56), fmt(y)),
             fill=d.lin([(0, "#b08a6a"), (1, "#5a3a28")], 0, 0, 1, 0), stroke=INK, stroke_width="2"))
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(x - 70), fmt(y - 44), fmt(x - 30), fmt(y - 140),
                                                             fmt(x), fmt(y - 150), fmt(x + 30), fmt(y - 140),
                                                             fmt(x + 70), fmt(y - 44)),
             fill=d.lin([(0, "#c89a6a"), (0.5, "#8a5a3a"), (1, "#4a2a1a")], 0, 0, 1, 0.3), stroke=INK,
             stroke_width="2"))
    for k in range(-2, 3):
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x + 12 * k), fmt(y - 144 + abs(k) * 8), fmt(x + 26 * k),
                                              fmt(y - 48)), stroke="#4a2a1a", stroke_width="1.4", opacity="0.6"))
    d.add(el("path", d="M%s,%s V%s A14,14 0 0 1 %s,%s V%s Z" % (fmt(x - 14), fmt(y), fmt(y - 26), fmt(x + 14),
                                                                fmt(y - 26), fmt(y)), fill="#2a1a14", stroke=INK,
             stroke_width="1.6"))
    for bx in (x - 40, x - 20, x + 20, x + 40):                     # bells along the eaves
        d.add(el("path", d="M%s,%s v8" % (fmt(bx), fmt(y - 50)), stroke=INK, stroke_width="1"))
        d.add(el("path", d="M%s,%s a5,6 0 0 1 10,0 Z" % (fmt(bx - 5), fmt(y - 36)), fill=GOLD, stroke=INK,
                 stroke_width="1"))
    d.add(el("path", d="M%s,%s q-14,-18 6,-32 q16,-14 0,-30" % (fmt(x), fmt(y - 152)), fill="none",
             stroke="#7af0a0", stroke_width="8", opacity="0.5", stroke_linecap="round", filter=d.blur(3)))
    d.add(el("path", d="M%s,%s l-8,-12 M%s,%s l8,-12" % (fmt(x - 6), fmt(y - 148), fmt(x + 6), fmt(y - 148)),
             stroke="#e8d8b8", stroke_width="3", stroke_linecap="round"))
    return d


def orcs_glowcaps():
    d = Piece(370, 400, 170, 140)
    for (x, y, s, c) in ((1080, 566, 1.2, "#7af0a0"), (1160, 566, 1.0, "#9af0c0"), (1120, 540, 0.8, "#6ae0b0"),
                         (1060, 540, 0.7, "#9af0a0"), (1180, 536, 0.7, "#7ae0c0")):
        d.add(glow(d, x, y - 30 * s, 30 * s, c, 0.5))
        d.add(el("path", d="M%s,%s V%s" % (fmt(x), fmt(y), fmt(y - 24 * s)), stroke="#e8e0c8",
                 stroke_width=fmt(6 * s), stroke_linecap="round"))
        d.add(el("path", d="M%s,%s V%s" % (fmt(x), fmt(y), fmt(y - 24 * s)), stroke=INK, stroke_width=fmt(1 * s),
                 opacity="0.5"))
        d.add(el("path", d="M%s,%s a%s,%s 0 0 1 %s,0 Z" % (fmt(x - 18 * s), fmt(y - 22 * s), fmt(18 * s),
                                                           fmt(16 * s), fmt(36 * s)),
                 fill=d.lin([(0, "#e8fff0"), (0.5, c), (1, shade(c, -0.5))], 0, 0, 1, 1), stroke=INK,
                 stroke_width="1.6"))
        d.add(el("circle", cx=fmt(x - 6 * s), cy=fmt(y - 30 * s), r=fmt(3 * s), fill="#ffffff", opacity="0.8"))
    # drawn round the far cave mouth left of the board
    d.body = [group(d.body, transform="translate(-668 -40)")]
    return d


def orcs_knittery():
    d = Piece(980, 570, 220, 150)
    x, y = 1100, 700
    d.add(el("path", d=path_poly([(x - 70, y), (x, y - 100), (x + 70, y)]), fill=d.lin(
        [(0, "#b07ac0"), (0.5, "#7a4a8a"), (1, "#3a2040")], 0, 0, 1, 0.3), stroke=INK, stroke_width="2"))
    d.add(el("path", d=path_poly([(x - 18, y), (x, y - 60), (x + 18, y)]), fill="#2a1a2a", stroke=INK,
             stroke_width="1.6"))
    d.body += bunting(990, 600, x - 20, y - 80, 10, ["#8a5ad8", "#c070d0"], 5)
    for (bx, by, r, c) in ((1010, 690, 12, "#8a5ad8"), (1034, 696, 9, "#c070d0"), (1180, 694, 11, "#6a7ee0")):
        d.add(el("circle", cx=fmt(bx), cy=fmt(by), r=fmt(r), fill=c, stroke=INK, stroke_width="1.6"))
        d.add(el("path", d="M%s,%s q%s,%s %s,%s" % (fmt(bx - r * 0.7), fmt(by - r * 0.3), fmt(r * 0.7),
                                                     fmt(r * 0.6), fmt(r * 1.4), fmt(0)), fill="none",
                 stroke=shade(c, -0.4), stroke_width="1.2"))
    d.add(el("path", d="M1046,690 l24,-30 M1052,694 l20,-34", stroke="#e8d8b8", stroke_width="2.4",
             stroke_linecap="round"))
    return d


def orcs_drum():
    d = Piece(1060, 170, 140, 200)
    x, y = 1128, 340
    d.add(el("path", d="M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x - 60), fmt(y + 24), fmt(x - 40), fmt(y - 6),
                                                         fmt(x + 44), fmt(y - 8), fmt(x + 64), fmt(y + 24)),
             fill="#5a4048", stroke=INK, stroke_width="2"))
    d.add(el("rect", x=fmt(x - 40), y=fmt(y - 100), width="80", height="94", fill=d.lin(
        [(0, "#d07a4a"), (0.5, "#9a4a2a"), (1, "#4a2014")], 0, 0, 1, 0), stroke=INK, stroke_width="2.2"))
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 100), rx="40", ry="12", fill="#f0dcb0", stroke=INK,
             stroke_width="2"))
    for k in range(5):
        px = x - 36 + 18 * k
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(px), fmt(y - 94), fmt(px + 9), fmt(y - 10)), stroke="#f0dcb0",
                 stroke_width="1.6"))
    d.add(el("path", d="M%s,%s l30,-40 M%s,%s l-30,-42" % (fmt(x - 24), fmt(y - 110), fmt(x + 24), fmt(y - 112)),
             stroke=INK, stroke_width="4.5", stroke_linecap="round"))
    for (bx, by) in ((x + 6, y - 150), (x - 6, y - 154)):
        d.add(el("circle", cx=fmt(bx), cy=fmt(by), r="6", fill="#c070d0", stroke=INK, stroke_width="1.4"))
    d.add(sparkle(x - 26, y - 96, 5, 0.9))
    return d


def orcs_table():
    d = Piece(180, 590, 320, 140)
    d.add(el("path", d="M196,650 L476,630 L490,648 L204,672 Z", fill=d.lin([(0, "#c08a52"), (1, "#6a4327")], 0, 0,
                                                                             0, 1), stroke=INK, stroke_width="2"))
    for lx, ly in ((210, 672), (470, 650), (300, 666), (400, 656)):
        d.add(el("path", d="M%s,%s v26" % (fmt(lx), fmt(ly)), stroke=INK, stroke_width="5"))
    d.add(el("path", d="M196,650 L476,630", stroke="#e8c08a", stroke_width="2"))
    for k, (x, y) in enumerate(((240, 648), (290, 644), (340, 640), (390, 636), (440, 632))):
        if k % 2:
            d.add(el("ellipse", cx=fmt(x), cy=fmt(y), rx="16", ry="6", fill="#f0e8d8", stroke=INK, stroke_width="1.2"))
            d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 4), rx="10", ry="6", fill="#c0703a", stroke=INK,
                     stroke_width="1"))
        else:
            d.add(el("rect", x=fmt(x - 6), y=fmt(y - 16), width="12", height="16", rx="2", fill=GOLD, stroke=INK,
                     stroke_width="1.2"))
    d.body += bunting(200, 606, 480, 596, 8, ["#8a5ad8", GOLD, "#d64a4a", LARKSPUR])
    for px in (200, 480):
        d.add(el("path", d="M%s,%s V%s" % (fmt(px), fmt(600), fmt(680)), stroke=INK, stroke_width="3"))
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


def imperial_spire():
    d = Piece(1080, 70, 120, 460)
    x, y = 1136, 520
    d.add(el("path", d=path_poly([(x - 28, y), (x - 18, y - 300), (x + 18, y - 300), (x + 28, y)]), fill=d.lin(
        [(0, "#ffffff"), (0.5, "#e4dcec"), (1, "#9a88a8")], 0, 0, 1, 0), stroke="#3a2a4a", stroke_width="2"))
    for k in range(1, 6):
        yy = y - 50 * k
        d.add(el("path", d="M%s,%s H%s" % (fmt(x - 27 + k * 1.6), fmt(yy), fmt(x + 27 - k * 1.6)), stroke=GOLD,
                 stroke_width="2.4"))
        d.add(el("rect", x=fmt(x - 3.5), y=fmt(yy + 14), width="7", height="16", rx="3.5", fill="#ffd27a",
                 stroke="#3a2a4a", stroke_width="1"))
    d.add(el("path", d=path_poly([(x - 24, y - 298), (x, y - 420), (x + 24, y - 298)]), fill=d.lin(
        [(0, "#f8e19a"), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 0.2), stroke="#3a2a4a", stroke_width="2"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 426), r="6", fill=GOLD_LIGHT, stroke="#3a2a4a", stroke_width="1.4"))
    d.add(glow(d, x, y - 426, 30, "#fff0c0", 0.5))
    d.add(sparkle(x - 8, y - 430, 10, 1.0))
    return d


def imperial_library():
    d = Piece(180, 300, 200, 220)
    x, y = 280, 510
    d.add(el("rect", x=fmt(x - 80), y=fmt(y - 110), width="160", height="110", fill=d.lin(
        [(0, "#ffffff"), (0.6, "#e4dcec"), (1, "#9a88a8")], 0, 0, 1, 0.3), stroke="#3a2a4a", stroke_width="2"))
    d.add(el("path", d="M%s,%s A56,56 0 0 1 %s,%s Z" % (fmt(x - 56), fmt(y - 110), fmt(x + 56), fmt(y - 110)),
             fill=d.lin([(0, "#b8a0f0"), (0.45, "#6a4aa8"), (1, "#2a1a5a")], 0, 0, 1, 0.4), stroke="#3a2a4a",
             stroke_width="2"))
    for k in range(-2, 3):
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x + 22 * k), fmt(y - 110), fmt(x + 14 * k), fmt(y - 150),
                                                     fmt(x), fmt(y - 166)), fill="none", stroke=GOLD,
                 stroke_width="1.6"))
    d.add(el("circle", cx=fmt(x), cy=fmt(y - 170), r="6", fill=GOLD_LIGHT, stroke="#3a2a4a", stroke_width="1.4"))
    for k in range(5):                                      # columns and lit tall windows
        cx = x - 64 + 32 * k
        d.add(el("rect", x=fmt(cx - 5), y=fmt(y - 100), width="10", height="92", fill="#f8f4fc", stroke="#3a2a4a",
                 stroke_width="1.2"))
        if k < 4:
            d.add(el("path", d="M%s,%s V%s A8,8 0 0 1 %s,%s V%s Z" % (fmt(cx + 8), fmt(y - 20), fmt(y - 82),
                                                                     fmt(cx + 24), fmt(y - 82), fmt(y - 20)),
                     fill="#ffd27a", stroke="#3a2a4a", stroke_width="1.2"))
    d.add(el("rect", x=fmt(x - 88), y=fmt(y - 8), width="176", height="10", fill="#e4dcec", stroke="#3a2a4a",
             stroke_width="1.6"))
    d.add(sparkle(x - 24, y - 150, 6, 0.9))
    return d


def imperial_gates():
    d = Piece(990, 440, 210, 170)
    x, y = 1100, 600
    for tx in (x - 70, x + 70):
        d.add(el("rect", x=fmt(tx - 22), y=fmt(y - 140), width="44", height="140", fill=d.lin(
            [(0, "#ffffff"), (0.5, "#e0d8e8"), (1, "#9a88a8")], 0, 0, 1, 0), stroke="#3a2a4a", stroke_width="2"))
        d.add(el("path", d=path_poly([(tx - 26, y - 138), (tx, y - 160 - 8), (tx + 26, y - 138)]), fill="#6a4aa8",
                 stroke="#3a2a4a", stroke_width="2"))
    d.add(el("rect", x=fmt(x - 50), y=fmt(y - 110), width="100", height="110", fill="#e8e0ec", stroke="#3a2a4a",
             stroke_width="2"))
    d.add(el("path", d="M%s,%s V%s A34,34 0 0 1 %s,%s V%s Z" % (fmt(x - 34), fmt(y), fmt(y - 60), fmt(x + 34),
                                                                fmt(y - 60), fmt(y)),
             fill=d.lin([(0, "#ffe6a8"), (1, "#c07a30")], 0, 0, 0, 1), stroke="#3a2a4a", stroke_width="2"))
    for k in (-1, 1):                                   # the open doors
        d.add(el("path", d="M%s,%s L%s,%s L%s,%s L%s,%s Z" % (fmt(x + k * 34), fmt(y), fmt(x + k * 34),
                                                             fmt(y - 60), fmt(x + k * 52), fmt(y - 70),
                                                             fmt(x + k * 52), fmt(y + 6)),
                 fill=GOLD, stroke="#3a2a4a", stroke_width="1.6"))
    d.add(el("path", d="M%s,%s h120 v26 l-60,10 l-60,-10 Z" % (fmt(x - 60), fmt(y - 132)), fill=d.lin(
        [(0, "#e04a5a"), (1, "#8a1a2a")], 0, 0, 1, 0), stroke=INK, stroke_width="1.6"))
    d.add(el("path", d=path_poly([(x - 10, y - 120), (x, y - 128), (x + 10, y - 120), (x, y - 112)]), fill=GOLD_LIGHT,
             stroke=INK, stroke_width="1"))
    return d


def imperial_gardens():
    d = Piece(180, 560, 320, 170)
    hedge = lambda: d.lin([(0, "#7ac07a"), (0.5, "#3a8a4a"), (1, "#1a4a2a")], 0, 0, 0, 1)
    # a rose arch over the garden gate, hedges running off to both sides
    ax, ay = 330, 690
    d.add(el("path", d="M%s,%s V%s A44,44 0 0 1 %s,%s V%s" % (fmt(ax - 44), fmt(ay), fmt(ay - 70), fmt(ax + 44),
                                                              fmt(ay - 70), fmt(ay)),
             fill="none", stroke="#14301c", stroke_width="16", stroke_linecap="round"))
    d.add(el("path", d="M%s,%s V%s A44,44 0 0 1 %s,%s V%s" % (fmt(ax - 44), fmt(ay), fmt(ay - 70), fmt(ax + 44),
                                                              fmt(ay - 70), fmt(ay)),
             fill="none", stroke="#3a8a4a", stroke_width="11", stroke_linecap="round"))
    for k in range(11):
        a_ = math.radians(180 + 18 * k)
        px, py = ax + 44 * math.cos(a_), ay - 70 + 44 * math.sin(a_)
        d.add(el("circle", cx=fmt(px), cy=fmt(py), r="4.2", fill="#e04a6a", stroke=INK, stroke_width="1"))
    for side in (-1, 1):
        for k in range(3):
            d.add(el("circle", cx=fmt(ax + side * 44), cy=fmt(ay - 12 - 20 * k), r="3.6", fill="#f07a9a", stroke=INK,
                     stroke_width="1"))
    for (x0, x1, y) in ((196, 282, 700), (378, 490, 706)):
        d.add(el("rect", x=fmt(x0), y=fmt(y - 30), width=fmt(x1 - x0), height="30", rx="12", fill=hedge(),
                 stroke="#14301c", stroke_width="2"))
        for x in range(int(x0) + 12, int(x1) - 6, 20):
            d.add(el("circle", cx=fmt(x), cy=fmt(y - 27), r="4", fill="#e04a6a", stroke=INK, stroke_width="1"))
    # clipped topiary cones at the ends, a path of gold gravel through the gate
    for (x, y) in ((210, 668), (476, 674)):
        d.add(el("path", d=path_poly([(x - 14, y), (x, y - 56), (x + 14, y)]), fill=hedge(), stroke="#14301c",
                 stroke_width="2"))
        d.add(el("rect", x=fmt(x - 10), y=fmt(y), width="20", height="12", fill="#b8583a", stroke=INK,
                 stroke_width="1.4"))
    d.add(el("path", d=path_poly([(ax - 30, ay), (ax + 30, ay), (ax + 50, 728), (ax - 50, 728)]), fill="#e8c878",
             stroke="#8a6a28", stroke_width="1.4"))
    d.add(sparkle(ax - 30, ay - 110, 6, 0.9))
    return d


def imperial_square():
    d = Piece(980, 600, 220, 130)
    d.add(el("path", d="M1010,700 h170 v-24 h-170 Z", fill=d.lin([(0, "#f0e8f4"), (1, "#9a88a8")], 0, 0, 0, 1),
             stroke="#3a2a4a", stroke_width="2"))
    d.add(el("path", d="M1010,676 h170", stroke=GOLD, stroke_width="3"))
    d.add(el("path", d="M1016,676 Q1095,600 1174,676", fill="none", stroke="#3a2a4a", stroke_width="6"))
    d.add(el("path", d="M1016,676 Q1095,600 1174,676", fill="none", stroke=GOLD, stroke_width="3"))
    d.body += bunting(1020, 660, 1170, 660, 10, ["#e04a5a", GOLD, "#6a4aa8", LARKSPUR])
    for (x, c) in ((1060, "#e04a5a"), (1130, "#6a4aa8")):
        d.add(el("path", d="M%s,676 v-40 h18 l-6,8 l6,8 h-18" % fmt(x), fill=c, stroke=INK, stroke_width="1.4"))
    d.add(glow(d, 1095, 650, 40, "#ffe0a0", 0.35))
    return d


# =================================================================== the stages
STAGES = [
    # (folder, id, scene, [(k, x, y, maker, pointer)])
    ("Forest", 1, forest, [(1, forest_bridge, (110, 80)), (2, forest_cottage, (75, 80)), (3, forest_mill, (80, 70)),
                           (4, forest_oak, (110, 150)), (5, forest_glade, (150, 50))]),
    ("Mountain", 2, mountain, [(2, mountain_lift, (150, 96)), (1, mountain_observatory, (78, 110)),
                               (5, mountain_tower, (58, 150)), (4, mountain_horns, (110, 100)),
                               (3, mountain_springs, (110, 70))]),
    ("Town", 3, town, [(5, town_clock, (66, 130)), (3, town_bakers, (100, 120)), (1, town_forge, (100, 110)),
                       (4, town_lane, (130, 90)), (2, town_fountain, (100, 70))]),
    ("Orcs", 4, orcs, [(4, orcs_drum, (68, 110)), (1, orcs_hut, (90, 110)), (2, orcs_glowcaps, (80, 80)),
                       (5, orcs_table, (150, 60)), (3, orcs_knittery, (120, 80))]),
    ("Imperial", 5, imperial, [(5, imperial_spire, (56, 240)), (1, imperial_library, (90, 120)),
                               (2, imperial_gates, (110, 90)), (3, imperial_gardens, (150, 90)),
                               (4, imperial_square, (115, 70))]),
]

_scenes = {}


def scene(fn):
    if fn not in _scenes:
        _scenes[fn] = fn()
    return _scenes[fn]


def background_txt(folder):
    for name, sid, fn, spots in STAGES:
        if name != folder:
            continue
        out = ["Objects {"]
        # The block format has no comments: sky, far land, the five upgrades, then the near frame.
        for url, y in (("Sky.jpg", 0), ("Far.png", FAR_TOP)):
            out += ["\tIMAGE {", '\t\tUrl = "%s"' % url, '\t\tDim = "0, %d"' % y, "\t}"]
        for k, maker, (px, py) in spots:
            p = maker()
            out += ["\tIMAGE {", '\t\tid = "UPGRADE-%d"' % k, '\t\tUrl = "Upgrade-%d.png"' % k,
                    '\t\tDim = "%d, %d"' % (p.x, p.y), "\t\tUpgradePointer = %d, %d" % (px, py), "\t}"]
        out += ["\tIMAGE {", '\t\tUrl = "Near.png"', '\t\tDim = "0, 0"', "\t}",
                "}", "Data {", "\tBackgroundId = %d" % sid, "}"]
        return "\n".join(out) + "\n"
    raise SystemExit("no stage " + folder)


fam = Family("stages")
for name, sid, fn, spots in STAGES:
    base = "gfx/backgrounds/%s/" % name
    fam.svg(base + "Sky.jpg", W, H, (lambda f=fn: scene(f).layer(None, "far")), quality=88)
    fam.svg(base + "Far.png", W, H - FAR_TOP, (lambda f=fn: scene(f).layer("far", "near", FAR_TOP, H)))
    fam.svg(base + "Near.png", W, H, (lambda f=fn: scene(f).layer("near", None)))
    for k, maker, pointer in spots:
        p = maker()
        fam.svg(base + "Upgrade-%d.png" % k, p.w, p.h, maker)

if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--background-txt":
        sys.stdout.write(background_txt(sys.argv[2]))
        raise SystemExit(0)
    raise SystemExit(fam.main())
