#!/usr/bin/env python3
"""The upgrades: what each of the 25 upgrades builds on its stage's landscape, the buy window's
picture of each, the shop's sparks and the buy window itself (Aurora at the shop is a jointed
figure: figures.py).

Built pictures (gfx/backgrounds/<Stage>/Upgrade-<k>.png) are drawn in the wide space (1366 x 768)
at the spot where the stage's base picture shows what the Hush left (a stump, a broken plank, a
dry basin); the shop fades them in over it. SPOTS gives, per stage, each upgrade's number, its
drawing and the spark's place relative to the picture; stages.py writes Background.txt from it.

Icons (gfx/gui/upgrades/Icon_Back-<stage>-Upgrade-<k>.jpg, 200 x 150) show the built object in its
own landscape, cropped round the spot, so the buy window shows exactly what will appear.
The buy window (gfx/gui/upgrades/BuyPanel.png, 682 x 444, drawn at (171, 162)): title plate at the
top (160..522, 18..70), the icon's frame round (40, 100, 200 x 150), the description's recess round
(266, 96, 386 x 162), the price plate with a coin (40..240, 268..320), the gold plate
(266..652, 268..320); the buttons (176 x 56) sit on the wood at (130, 370) and (376, 370).
Sparks: gfx/effects/Spark1.png (the player can pay) and Spark.png (not yet), 48 x 48, centred."""
import math
import random
import re
import sys

from artlib import (Family, Svg, el, group, fmt, shade, mix, ink_of, path_poly, sparkle, round_rect, star_pts,
                    INK, GOLD, GOLD_LIGHT, GOLD_DARK, LARKSPUR, LARKSPUR_LIGHT, PARCHMENT, NIGHT)
from emblems import larkspur, coin
from scenery import (Piece, W, H, glow, round_tree, pine, birch, bush, house, lamp, bunting, twinkles, smooth,
                     smooth_line)
from ui import wood_panel, recess, stud, gem, lozenge, trim_along, recess_along

ICON_W, ICON_H = 200, 150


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


# =================================================================== where each upgrade stands
SPOTS = {
    # stage folder: [(upgrade number, drawing, spark offset from the picture's top left)]
    "Forest": [(1, forest_bridge, (110, 80)), (2, forest_cottage, (75, 80)), (3, forest_mill, (80, 70)),
               (4, forest_oak, (110, 150)), (5, forest_glade, (150, 50))],
    "Mountain": [(2, mountain_lift, (150, 96)), (1, mountain_observatory, (78, 110)), (5, mountain_tower, (58, 150)),
                 (4, mountain_horns, (110, 100)), (3, mountain_springs, (110, 70))],
    "Town": [(5, town_clock, (66, 130)), (3, town_bakers, (100, 120)), (1, town_forge, (100, 110)),
             (4, town_lane, (130, 90)), (2, town_fountain, (100, 70))],
    "Orcs": [(4, orcs_drum, (68, 110)), (1, orcs_hut, (90, 110)), (2, orcs_glowcaps, (80, 80)),
             (5, orcs_table, (150, 60)), (3, orcs_knittery, (120, 80))],
    "Imperial": [(5, imperial_spire, (56, 240)), (1, imperial_library, (90, 120)), (2, imperial_gates, (110, 90)),
                 (3, imperial_gardens, (150, 90)), (4, imperial_square, (115, 70))],
}
STAGE_ORDER = ["Forest", "Mountain", "Town", "Orcs", "Imperial"]


# =================================================================== icons
def _prefixed(doc, prefix):
    """The document's definitions and body with every id renamed, so two documents can share one file."""
    text = "".join(doc.defs) + "\x00" + "".join(doc.body)
    text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), text)
    text = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), text)
    defs, body = text.split("\x00")
    return defs, body


def icon(stage, maker):
    """The built object standing in its landscape, cropped round it at 4:3 with some land around."""
    import stages  # the stage scenes; imported here, as stages.py imports this file
    fn = {"Forest": stages.forest, "Mountain": stages.mountain, "Town": stages.town, "Orcs": stages.orcs,
          "Imperial": stages.imperial}[stage]
    scene = stages.scene(fn)
    p = maker()
    # the crop: the piece with a margin, widened or heightened to 4:3, kept inside the scene
    margin = 0.22
    cw, ch = p.w * (1 + 2 * margin), p.h * (1 + 2 * margin)
    if cw / ch < 4.0 / 3.0:
        cw = ch * 4.0 / 3.0
    else:
        ch = cw * 3.0 / 4.0
    cx, cy = p.x + p.w / 2.0, p.y + p.h / 2.0
    x0 = min(max(cx - cw / 2, 0), W - cw)
    y0 = min(max(cy - ch / 2, 0), H - ch)
    sdefs, sbody = _prefixed(scene, "s")
    pdefs, pbody = _prefixed(p, "u")
    far = scene.marks["near"]
    # the scene without its framing foreground, then the piece where the shop shows it
    keep = Svg(1, 1)
    keep.body = scene.body[:far]
    _, sbody = _prefixed(keep, "s")
    frame = ('<rect x="1.5" y="1.5" width="%d" height="%d" fill="none" stroke="#2b1a10" stroke-width="3"/>'
             '<rect x="4" y="4" width="%d" height="%d" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.25"/>'
             % (ICON_W - 3, ICON_H - 3, ICON_W - 8, ICON_H - 8))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<svg x="0" y="0" width="%d" height="%d" viewBox="%s %s %s %s" preserveAspectRatio="xMidYMid slice">'
            '<defs>%s%s</defs>%s<g transform="translate(%s %s)">%s</g></svg>%s</svg>\n'
            % (ICON_W, ICON_H, ICON_W, ICON_H, ICON_W, ICON_H, fmt(x0), fmt(y0), fmt(cw), fmt(ch), sdefs, pdefs,
               sbody, fmt(0), fmt(0), pbody, frame))


# =================================================================== the shop's pieces
def spark(affordable):
    """A turning four-point star over a soft glow: warm gold and bright when the player can pay,
    pale and small when not (the game tints it green or red as well)."""
    d = Svg(48, 48)
    if affordable:
        d.add(el("circle", cx="24", cy="24", r="16", fill="#fff2b0", opacity="0.7", filter=d.blur(5)))
        d.add(el("path", d=path_poly(star_pts(24, 24, 22, 4.2, 4, -90)), fill="#fff6d0", stroke=GOLD,
                 stroke_width="1.2"))
        d.add(el("path", d=path_poly(star_pts(24, 24, 12, 3, 4, -45)), fill="#ffffff", opacity="0.9"))
        d.add(el("circle", cx="24", cy="24", r="4.5", fill="#ffffff"))
    else:
        # silver and cool, as large as the gold one, so it reads as a spot to come back to
        d.add(el("circle", cx="24", cy="24", r="15", fill="#c8d4ff", opacity="0.55", filter=d.blur(4.5)))
        d.add(el("circle", cx="24", cy="24", r="13", fill="none", stroke="#e8eeff", stroke_width="1.6",
                 opacity="0.8"))
        d.add(el("path", d=path_poly(star_pts(24, 24, 20, 4, 4, -90)), fill="#eef2ff", stroke="#6a78b0",
                 stroke_width="1.2"))
        d.add(el("circle", cx="24", cy="24", r="4", fill="#ffffff"))
    return d


def buy_panel():
    w, h = 682, 444
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 31)
    title = lambda i: lozenge(150, 16, 532, 72, 30, 3, i)
    d.body += trim_along(d, title, 3.5)
    d.body += recess_along(d, title(8))
    d.body += gem(d, 162, 44, 4.5) + gem(d, 520, 44, 4.5)
    # the icon's gilded frame
    d.add(el("rect", x="32", y="92", width="216", height="166", rx="6", fill=GOLD_DARK, stroke=INK,
             stroke_width="2.4"))
    d.add(el("rect", x="35", y="95", width="210", height="160", rx="4", fill="none", stroke=GOLD,
             stroke_width="2.5"))
    d.add(el("rect", x="39", y="99", width="202", height="152", fill="#1c120b"))
    d.add(sparkle(38, 94, 7, 0.9))
    d.body += recess(d, 266, 96, 386, 162, 12)
    d.body += recess(d, 40, 268, 200, 52, 12)
    d.body += coin(d, 66, 294, 15, 1.6)
    d.body += recess(d, 266, 268, 386, 52, 12)
    for x, y in ((26, 26), (w - 26, 26), (26, h - 26), (w - 26, h - 26)):
        d.body += stud(d, x, y, 5)
    return d


def button_unactive():
    """The pop-up button drained of colour: Build while the gold is not enough."""
    d = Svg(176, 56)
    x, y, w, h, r = 4, 4, 168, 44, 12
    shape = round_rect(x, y, w, h, r)
    d.add(el("path", d=shape, fill="#000", opacity="0.35", filter=d.blur(2.5, 2, 3)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#6a625a"), (1, "#3a3530")], 0, 0, 0.1, 1)))
    d.add(el("path", d=round_rect(x + 2, y + 2, w - 4, h - 4, r - 2), fill="none", stroke="#8a8278",
             stroke_width="3"))
    d.add(el("path", d=shape, fill="none", stroke=INK, stroke_width="2"))
    return d


fam = Family("upgrades")
for stage in STAGE_ORDER:
    for k, maker, pointer in SPOTS[stage]:
        p = maker()
        fam.svg("gfx/backgrounds/%s/Upgrade-%d.png" % (stage, k), p.w, p.h, maker)
for sid, stage in enumerate(STAGE_ORDER, 1):
    for k, maker, pointer in SPOTS[stage]:
        fam.svg("gfx/gui/upgrades/Icon_Back-%d-Upgrade-%d.jpg" % (sid, k), ICON_W, ICON_H,
                (lambda s=stage, m=maker: icon(s, m)), quality=90)
fam.svg("gfx/effects/Spark1.png", 48, 48, lambda: spark(True))
fam.svg("gfx/effects/Spark.png", 48, 48, lambda: spark(False))
fam.svg("gfx/gui/upgrades/BuyPanel.png", 682, 444, buy_panel)
fam.svg("gfx/gui/upgrades/ButtonUnactive.png", 176, 56, button_unactive)

if __name__ == "__main__":
    raise SystemExit(fam.main())
