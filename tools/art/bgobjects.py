#!/usr/bin/env python3
"""The living things of the backgrounds: drifting clouds and fog, birds, butterflies, leaves on
the brook, a fairy, a ship, lamp glows, a banner, and the people at work (Amethyst with her
spyglass, Durrick at his anvil, Orlin with his lute, an old lady, a chicken, a horseman and a
palace guard). stages.py and the menu and map backgrounds place them in Background.txt.

The figures' part pictures are cut so that each moving part turns round its handle: the handle
named beside each maker is where the part is pinned to the body. Figures face left unless said
otherwise, are lit from the top left, and carry the warm ink outline of the art direction."""
import math
import random
import sys

from artlib import Family, Svg, el, group, fmt, shade, mix, INK, GOLD, GOLD_LIGHT, GOLD_DARK
from artlib import LARKSPUR, LARKSPUR_LIGHT
from scenery import cloud

BG = "gfx/backgrounds/"


def ink(col):
    return mix(col, INK, 0.75)


def shape(tag, col, sw=1.4, **kw):
    """A filled shape lit from the top left with its own ink outline."""
    return el(tag, fill=col, stroke=ink(col), stroke_width=fmt(sw), stroke_linejoin="round", **kw)


def lit(d, col):
    return d.lin([(0, shade(col, 0.35)), (0.55, col), (1, shade(col, -0.25))], 0, 0, 0.7, 1)


# ------------------------------------------------------------------ sky
def cloud_pic(w, h, s, seed, lit_col, dark_col, op=0.95):
    def make():
        d = Svg(w, h)
        d.add(cloud(d, w / 2, h * 0.62, s, random.Random(seed), lit_col, dark_col, op))
        return d
    return make


def fog_pic(w, h, col, seed):
    def make():
        d = Svg(w, h)
        rng = random.Random(seed)
        puffs = []
        for k in range(9):
            x = w * (0.15 + 0.7 * k / 8) + rng.uniform(-10, 10)
            y = h * 0.55 + rng.uniform(-h * 0.12, h * 0.12)
            puffs.append(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(w * rng.uniform(0.1, 0.16)),
                            ry=fmt(h * rng.uniform(0.2, 0.3))))
        d.add(group(puffs, fill=col, opacity="0.85", filter=d.blur(h * 0.12)))
        return d
    return make


def bird_pic(w, h, col, wings_up):
    """A bird seen from below, wings as two arcs; two pictures make a wing beat."""
    def make():
        d = Svg(w, h)
        cx, cy = w / 2, h * 0.55
        lift = -h * 0.35 if wings_up else h * 0.2
        wing = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(2), fmt(cy + lift * 0.6), fmt(w * 0.25), fmt(cy + lift), fmt(cx - 2), fmt(cy),
            fmt(cx), fmt(cy - 3), fmt(cx + 2), fmt(cy),
            fmt(w * 0.75), fmt(cy + lift), fmt(w - 2), fmt(cy + lift * 0.6),
            fmt(w * 0.7), fmt(cy + lift * 0.4 + 3), fmt(cx), fmt(cy + 4))
        d.add(shape("path", col, 1.0, d=wing))
        d.add(shape("ellipse", col, 1.0, cx=fmt(cx), cy=fmt(cy + 1), rx="2.6", ry="4"))
        return d
    return make


def butterfly_frame(w, h, hx, hy, wing, spot, k):
    """Frame k of 4: the wings close from open (0) to edge-on (3)."""
    def make():
        d = Svg(w, h)
        f = [1.0, 0.7, 0.4, 0.12][k]
        body_x, body_y = hx, hy - 8
        for side in (-1, 1):
            up = "M%s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(body_x), fmt(body_y - 4), fmt(body_x + side * 15 * f), fmt(body_y - 20),
                fmt(body_x + side * 17 * f), fmt(body_y - 4), fmt(body_x), fmt(body_y + 2))
            lo = "M%s,%s C%s,%s %s,%s %s,%s Z" % (
                fmt(body_x), fmt(body_y + 1), fmt(body_x + side * 13 * f), fmt(body_y + 4),
                fmt(body_x + side * 9 * f), fmt(body_y + 14), fmt(body_x), fmt(body_y + 6))
            d.add(shape("path", wing, 1.1, d=up))
            d.add(shape("path", shade(wing, -0.15), 1.1, d=lo))
            if f > 0.3:
                d.add(el("circle", cx=fmt(body_x + side * 9 * f), cy=fmt(body_y - 8), r=fmt(2.2 * f), fill=spot))
        d.add(shape("ellipse", "#3a2a20", 0.8, cx=fmt(body_x), cy=fmt(body_y + 2), rx="1.6", ry="7"))
        d.add(el("path", d="M%s,%s l-3,-6 M%s,%s l3,-6" % (fmt(body_x), fmt(body_y - 5), fmt(body_x),
                                                          fmt(body_y - 5)),
                 stroke="#3a2a20", stroke_width="0.9", fill="none"))
        return d
    return make


def leaf_pic(col, flip):
    def make():
        d = Svg(18, 12)
        t = "scale(-1 1) translate(-18 0)" if flip else ""
        d.add(group([shape("path", col, 1.0, d="M2,6 Q8,0 16,4 Q10,12 2,6 Z"),
                     el("path", d="M3,6 Q9,5 15,4", stroke=ink(col), stroke_width="0.7", fill="none")],
                    transform=t))
        return d
    return make


def fairy_pic():
    d = Svg(32, 32)
    d.add(el("circle", cx="16", cy="16", r="12", fill="#fff6c0", opacity="0.55", filter=d.blur(4)))
    for side in (-1, 1):
        d.add(el("ellipse", cx=fmt(16 + side * 6), cy="12", rx="6", ry="4", fill="#e8f4ff", opacity="0.8",
                 stroke="#8ab0d8", stroke_width="0.8", transform="rotate(%d 16 14)" % (side * 25)))
    d.add(shape("circle", "#ffe8a0", 1.0, cx="16", cy="17", r="3.6"))
    d.add(el("circle", cx="15", cy="16", r="1.4", fill="#ffffff"))
    return d


def glow_pic(w, col):
    def make():
        d = Svg(w, w)
        d.add(el("circle", cx=fmt(w / 2), cy=fmt(w / 2), r=fmt(w * 0.32), fill=col, filter=d.blur(w * 0.12)))
        d.add(el("circle", cx=fmt(w / 2), cy=fmt(w / 2), r=fmt(w * 0.1), fill="#ffffff", filter=d.blur(w * 0.04)))
        return d
    return make


def ship_pic():
    d = Svg(70, 70)
    hull = "M6,46 L64,46 Q58,60 44,62 L22,62 Q10,60 6,46 Z"
    d.add(shape("path", "#8a5a34", 1.6, d=hull))
    d.add(el("path", d="M10,52 H60", stroke="#5a3a20", stroke_width="1.2"))
    d.add(shape("rect", "#6b4327", 1.2, x="33", y="8", width="4", height="40"))
    d.add(shape("path", "#f4ecd8", 1.4, d="M37,10 Q58,24 37,42 Z"))
    d.add(shape("path", "#f4ecd8", 1.4, d="M33,14 Q18,28 33,40 Z"))
    d.add(shape("path", "#d04a4a", 1.0, d="M37,8 L50,11 L37,14 Z"))
    return d


def banner_pic():
    """A hanging crimson banner with the larkspur crest, pinned at its top middle."""
    d = Svg(40, 90)
    d.add(shape("rect", GOLD, 1.2, x="2", y="2", width="36", height="6", rx="2"))
    d.add(shape("path", "#b8283a", 1.4, d="M6,8 H34 V80 L20,70 L6,80 Z"))
    d.add(el("path", d="M9,8 V74", stroke="#e85a6a", stroke_width="2", opacity="0.6"))
    d.add(shape("circle", LARKSPUR, 1.0, cx="20", cy="34", r="8"))
    d.add(el("path", d="M20,28 L22,34 L20,40 L18,34 Z", fill=GOLD_LIGHT))
    return d


def face_pic():
    """A face at a window, looking out: head and shoulders, lamp-lit."""
    d = Svg(26, 30)
    d.add(shape("path", "#6a8ab0", 1.2, d="M2,30 Q3,20 13,19 Q23,20 24,30 Z"))
    d.add(shape("circle", "#f2c8a0", 1.2, cx="13", cy="12", r="7"))
    d.add(shape("path", "#7a4a2a", 1.0, d="M6,11 Q7,3 13,4 Q20,3 20,11 Q17,6 13,7 Q9,6 6,11 Z"))
    d.add(el("circle", cx="11", cy="12", r="0.9", fill=INK))
    d.add(el("circle", cx="15", cy="12", r="0.9", fill=INK))
    return d


def walker_pic():
    """A townswoman with a basket, facing right (walkers turn to the way they go)."""
    d = Svg(24, 46)
    d.add(shape("path", "#a04a3a", 1.2, d="M6,18 Q12,14 18,18 L21,42 H3 Z"))
    d.add(shape("path", "#f2e4c0", 1.0, d="M7,26 H17 L19,40 H5 Z"))
    d.add(shape("circle", "#f2c8a0", 1.2, cx="12", cy="10", r="6"))
    d.add(shape("path", "#f2e4c0", 1.0, d="M6,9 Q12,1 18,9 Q12,6 6,9 Z"))
    d.add(shape("path", "#b8925a", 1.0, d="M17,26 h7 l-1,6 h-5 Z"))
    d.add(el("path", d="M8,42 v3 M16,42 v3", stroke=INK, stroke_width="2"))
    return d


# ------------------------------------------------------------------ the people
def amethyst_body():
    """Amethyst the stargazer in her violet cloak, standing; her spyglass hand is separate."""
    d = Svg(46, 100)
    d.add(shape("path", "#5a3a8a", 1.8, d="M8,30 Q23,20 38,30 L44,96 H2 Z"))
    d.add(el("path", d="M23,30 V96", stroke="#3a2460", stroke_width="1.2"))
    for (x, y) in ((12, 60), (32, 52), (26, 80), (14, 86)):
        d.add(el("path", d="M%d,%d l1,2.5 l2.5,1 l-2.5,1 l-1,2.5 l-1,-2.5 l-2.5,-1 l2.5,-1 Z" % (x, y),
                 fill=GOLD_LIGHT))
    d.add(shape("circle", "#f2d0b0", 1.4, cx="16", cy="16", r="10"))
    d.add(shape("path", "#2a1a3a", 1.2, d="M6,16 Q6,3 18,4 Q28,6 27,16 Q26,9 18,9 Q10,10 6,20 Z"))
    d.add(el("circle", cx="12", cy="17", r="1.1", fill=INK))
    return d


def amethyst_hands():
    """The brass spyglass in her two hands; turns round its eyepiece at (3, 8)."""
    d = Svg(44, 18)
    d.add(shape("path", GOLD, 1.2, d="M2,5 L30,2 L30,13 L2,11 Z"))
    d.add(shape("rect", GOLD_DARK, 1.2, x="29", y="0", width="12", height="15", rx="2"))
    d.add(el("path", d="M4,6 L28,4", stroke=GOLD_LIGHT, stroke_width="1.4"))
    d.add(shape("circle", "#f2d0b0", 1.0, cx="12", cy="12", r="4"))
    d.add(shape("circle", "#f2d0b0", 1.0, cx="24", cy="11", r="4"))
    return d


def dwarf_body():
    """Durrick at his anvil: a stout smith with a copper beard, facing right."""
    d = Svg(90, 96)
    d.add(shape("path", "#4a4a52", 1.6, d="M54,70 H88 L82,78 H62 L58,96 H84 L86,92 H56 Z"))
    d.add(shape("path", "#7a4a2a", 1.8, d="M8,40 Q10,24 30,22 Q46,24 48,40 L50,86 H6 Z"))
    d.add(shape("path", "#a86a3a", 1.4, d="M12,46 H44 L46,84 H10 Z"))
    d.add(shape("rect", "#3a2a1a", 1.2, x="10", y="84", width="14", height="10", rx="3"))
    d.add(shape("rect", "#3a2a1a", 1.2, x="30", y="84", width="14", height="10", rx="3"))
    d.add(shape("circle", "#f0c8a0", 1.4, cx="28", cy="16", r="12"))
    d.add(shape("path", "#c8602a", 1.4, d="M16,18 Q28,50 40,18 Q34,26 28,24 Q22,26 16,18 Z"))
    d.add(shape("path", "#5a5a62", 1.2, d="M15,12 Q28,-2 41,12 Z"))
    d.add(el("circle", cx="33", cy="14", r="1.3", fill=INK))
    return d


def dwarf_hand1():
    """The hammer arm, pinned at the shoulder (8, 4); the hammer head at the far end."""
    d = Svg(56, 26)
    d.add(shape("path", "#7a4a2a", 1.4, d="M2,2 L30,8 L28,16 L2,10 Z"))
    d.add(shape("circle", "#f0c8a0", 1.2, cx="32", cy="12", r="5"))
    d.add(shape("rect", "#6b4327", 1.2, x="34", y="10", width="14", height="4"))
    d.add(shape("rect", "#5a5a62", 1.4, x="44", y="2", width="10", height="20", rx="2"))
    return d


def dwarf_hand2():
    """The tongs arm, pinned at its right end (35, 7), holding a glowing bar on the anvil."""
    d = Svg(50, 18)
    d.add(shape("path", "#7a4a2a", 1.4, d="M38,2 L16,6 L16,14 L38,12 Z"))
    d.add(shape("circle", "#f0c8a0", 1.2, cx="14", cy="10", r="5"))
    d.add(el("path", d="M10,9 L2,11 M10,11 L2,14", stroke="#3a3a42", stroke_width="2"))
    return d


def bard_body():
    """Orlin Quill in his green doublet and feathered cap."""
    d = Svg(64, 100)
    d.add(shape("path", "#2f7a4a", 1.8, d="M10,34 Q22,24 40,30 L46,82 H6 Z"))
    d.add(el("path", d="M24,30 L26,82", stroke="#e8c060", stroke_width="2"))
    d.add(shape("rect", "#5a3a20", 1.2, x="10", y="82", width="10", height="16", rx="2"))
    d.add(shape("rect", "#5a3a20", 1.2, x="30", y="82", width="10", height="16", rx="2"))
    d.add(shape("circle", "#f2c8a0", 1.4, cx="22", cy="18", r="11"))
    d.add(shape("path", "#b8283a", 1.2, d="M9,14 Q22,0 36,12 L30,12 Q22,8 12,16 Z"))
    d.add(el("path", d="M30,8 Q44,0 50,6", stroke=GOLD, stroke_width="2.4", fill="none", stroke_linecap="round"))
    d.add(el("circle", cx="17", cy="19", r="1.2", fill=INK))
    d.add(el("path", d="M15,25 Q18,27 21,25", stroke=INK, stroke_width="1", fill="none"))
    return d


def bard_guitar():
    """The lute, pinned at its bowl's middle (27, 26); the neck points up to the right."""
    d = Svg(58, 40)
    d.add(shape("path", "#6b4327", 1.4, d="M34,20 L54,4 L57,8 L38,26 Z"))
    d.add(shape("ellipse", "#c8864a", 1.8, cx="24", cy="26", rx="19", ry="12"))
    d.add(el("circle", cx="24", cy="25", r="4", fill="#3a2010"))
    d.add(el("path", d="M18,30 L52,6", stroke="#f2e4c0", stroke_width="0.6"))
    return d


def bard_hand():
    """The strumming arm from the shoulder (2, 2) down to the strings."""
    d = Svg(30, 40)
    d.add(shape("path", "#2f7a4a", 1.4, d="M2,2 L10,0 L22,30 L15,33 Z"))
    d.add(shape("circle", "#f2c8a0", 1.2, cx="20", cy="34", r="5"))
    return d


def woman_upper():
    """The old lady's head and shoulders, bowing round her waist (17, 30)."""
    d = Svg(34, 34)
    d.add(shape("path", "#8a5aa0", 1.4, d="M4,32 Q6,16 17,16 Q28,16 30,32 Z"))
    d.add(shape("path", "#f2e4c0", 1.0, d="M10,18 L17,26 L24,18 Z"))
    d.add(shape("circle", "#f2c8a8", 1.2, cx="16", cy="9", r="7"))
    d.add(shape("path", "#e8e8f0", 1.0, d="M8,8 Q10,0 17,1 Q24,1 24,8 Q20,4 16,5 Q11,4 8,8 Z"))
    d.add(el("circle", cx="12", cy="10", r="0.9", fill=INK))
    return d


def woman_lower():
    """Her skirt and apron, standing; its waist is at (17, 11)."""
    d = Svg(34, 44)
    d.add(shape("path", "#6a4a8a", 1.4, d="M8,8 H26 L32,40 H2 Z"))
    d.add(shape("path", "#f2e4c0", 1.0, d="M11,10 H23 L25,34 H9 Z"))
    d.add(el("path", d="M10,40 v3 M24,40 v3", stroke=INK, stroke_width="2.4"))
    return d


def chicken_legs():
    d = Svg(42, 20)
    d.add(el("path", d="M18,0 L16,14 L10,18 M16,14 L20,18 M24,0 L26,14 L22,18 M26,14 L32,18",
             stroke="#e8a030", stroke_width="2.2", fill="none", stroke_linecap="round"))
    return d


def chicken_body():
    """The hen, her hip at (28, 49); her head dips forward (to the left) as she pecks."""
    d = Svg(56, 56)
    d.add(shape("path", "#f4ece0", 1.6, d="M10,16 Q4,30 14,44 Q28,54 46,44 Q56,36 50,24 L44,28 Q36,34 24,26 "
                                          "L20,12 Z"))
    d.add(shape("path", "#e8dcc8", 1.2, d="M22,34 Q34,30 42,38 Q32,44 22,34 Z"))
    d.add(shape("circle", "#f4ece0", 1.4, cx="14", cy="12", r="8"))
    d.add(shape("path", "#d83a2a", 1.0, d="M10,5 Q12,0 15,4 Q17,0 19,5 Z"))
    d.add(shape("path", "#e8a030", 1.0, d="M6,12 L1,14 L6,16 Z"))
    d.add(el("circle", cx="11", cy="11", r="1.2", fill=INK))
    return d


def horse_body():
    """A grey horse with its rider in violet, facing left; the neck's base at (7, 20)."""
    d = Svg(92, 72)
    d.add(shape("path", "#c8c8d0", 1.8, d="M4,14 Q6,30 14,34 Q40,40 72,34 Q84,30 84,40 L86,44 Q80,44 78,38 "
                                          "L76,46 V70 H70 V48 Q44,52 22,48 V70 H16 V46 Q4,36 0,24 Z"))
    d.add(shape("path", "#6a4a8a", 1.4, d="M30,18 Q40,12 50,18 L54,32 H28 Z"))
    d.add(shape("circle", "#f2c8a0", 1.2, cx="40", cy="10", r="6"))
    d.add(shape("path", GOLD, 1.0, d="M34,7 L35,1 L38,4 L40,0 L42,4 L45,1 L46,7 Z"))
    d.add(shape("path", "#b8283a", 1.2, d="M26,30 H58 L56,38 H28 Z"))
    return d


def horse_head():
    """The horse's head and neck, turning at the neck's base (16, 13)."""
    d = Svg(30, 30)
    d.add(shape("path", "#c8c8d0", 1.6, d="M20,16 Q22,6 16,2 Q8,0 4,8 L0,18 Q2,22 6,20 L12,14 Z"))
    d.add(shape("path", "#8a8a96", 1.0, d="M18,2 Q24,4 22,14 L20,10 Z"))
    d.add(el("circle", cx="9", cy="7", r="1.2", fill=INK))
    return d


def soldier():
    """A palace guard with a pike, facing left; his feet at (4, 32)."""
    d = Svg(22, 40)
    d.add(el("path", d="M3,0 V38", stroke="#6b4327", stroke_width="1.8"))
    d.add(shape("path", "#d0d0d8", 0.8, d="M1,0 L3,-4 L5,0 Z"))
    d.add(shape("path", "#b8283a", 1.2, d="M6,12 H18 L19,28 H5 Z"))
    d.add(shape("circle", "#f2c8a0", 1.0, cx="12", cy="7", r="5"))
    d.add(shape("path", GOLD, 1.0, d="M6,6 Q12,-2 18,6 Z"))
    d.add(el("path", d="M8,28 V38 M16,28 V38", stroke="#3a2a4a", stroke_width="2.4"))
    return d


def flag():
    """A crimson pennant, centred at (20, 7)."""
    d = Svg(40, 14)
    d.add(shape("path", "#c8283a", 1.2, d="M1,1 Q20,4 39,7 Q20,10 1,13 Z"))
    d.add(el("path", d="M3,5 Q18,6 32,7", stroke=GOLD_LIGHT, stroke_width="1.2"))
    return d


fam = Family("bgobjects")
# Forest: a clear morning; larks, butterflies over the meadow, leaves on the brook.
fam.svg(BG + "Forest/Cloud1.png", 280, 110, cloud_pic(280, 110, 1.2, 11, "#ffffff", "#a9b8d8"))
fam.svg(BG + "Forest/Cloud2.png", 220, 90, cloud_pic(220, 90, 0.9, 12, "#ffffff", "#a9b8d8"))
fam.svg(BG + "Forest/Lark1.png", 24, 16, bird_pic(24, 16, "#5a4a3a", True))
fam.svg(BG + "Forest/Lark2.png", 24, 16, bird_pic(24, 16, "#5a4a3a", False))
for k, (wing, spot) in enumerate((("#f0c040", "#8a4a10"), (LARKSPUR_LIGHT, "#ffffff"), ("#f0a0c0", "#ffffff"))):
    fam.svg(BG + "Forest/Butterfly%d.png" % (k + 1), 34, 30, butterfly_frame(34, 30, 17, 23, wing, spot, 0))
fam.svg(BG + "Forest/Leaf1.png", 18, 12, leaf_pic("#8fbf50", False))
fam.svg(BG + "Forest/Leaf2.png", 18, 12, leaf_pic("#d8a040", True))
fam.svg(BG + "Forest/Fairy.png", 32, 32, fairy_pic)
fam.svg(BG + "forest/Forest-AmethystBody.png", 46, 100, amethyst_body)
fam.svg(BG + "forest/Forest-AmethystHands.png", 44, 18, amethyst_hands)
# Mountain: high cloud, drifting mist, an eagle; the dwarf's pictures live here as well.
fam.svg(BG + "Mountain/Cloud1.png", 280, 110, cloud_pic(280, 110, 1.2, 21, "#ffffff", "#98a8c8"))
fam.svg(BG + "Mountain/Fog1.png", 360, 110, fog_pic(360, 110, "#ffffff", 22))
fam.svg(BG + "Mountain/Fog2.png", 260, 90, fog_pic(260, 90, "#eef4ff", 23))
fam.svg(BG + "Mountain/Eagle1.png", 40, 22, bird_pic(40, 22, "#4a3a2a", True))
fam.svg(BG + "Mountain/Eagle2.png", 40, 22, bird_pic(40, 22, "#4a3a2a", False))
fam.svg(BG + "Mountain/Mountain-DwarfBody.png", 90, 96, dwarf_body)
fam.svg(BG + "Mountain/Mountain-DwarfHand1.png", 56, 26, dwarf_hand1)
fam.svg(BG + "Mountain/Mountain-DwarfHand2.png", 50, 18, dwarf_hand2)
# Town: market afternoon.
fam.svg(BG + "Town/Cloud1.png", 260, 100, cloud_pic(260, 100, 1.1, 31, "#ffffff", "#b0b8d0"))
fam.svg(BG + "Town/Pigeon1.png", 22, 14, bird_pic(22, 14, "#6a6a78", True))
fam.svg(BG + "Town/Pigeon2.png", 22, 14, bird_pic(22, 14, "#6a6a78", False))
for k in range(4):
    fam.svg(BG + "Town/Blue-BF-%d.png" % k, 34, 30, butterfly_frame(34, 30, 17, 23, "#5b8fe6", "#ffffff", k))
    fam.svg(BG + "Town/Purple-BF-%d.png" % k, 30, 30, butterfly_frame(30, 30, 15, 23, "#a060d0", "#f8e19a", k))
fam.svg(BG + "Town/Town-BardBody.png", 64, 100, bard_body)
fam.svg(BG + "Town/Town-BardGuitar.png", 58, 40, bard_guitar)
fam.svg(BG + "Town/Town-BardHand.png", 30, 40, bard_hand)
fam.svg(BG + "Town/Town-WomanBody1.png", 34, 34, woman_upper)
fam.svg(BG + "Town/Town-WomanBody2.png", 34, 44, woman_lower)
fam.svg(BG + "Town/WindowFace.png", 26, 30, face_pic)
fam.svg(BG + "Town/Walker.png", 24, 46, walker_pic)
# Orcs: smoky dusk.
fam.svg(BG + "Orcs/Cloud1.png", 280, 110, cloud_pic(280, 110, 1.2, 41, "#d8a0b0", "#5a3a5a", 0.9))
fam.svg(BG + "Orcs/Smoke1.png", 360, 110, fog_pic(360, 110, "#8a7a8a", 42))
fam.svg(BG + "Orcs/Crow1.png", 28, 18, bird_pic(28, 18, "#2a1a2a", True))
fam.svg(BG + "Orcs/Crow2.png", 28, 18, bird_pic(28, 18, "#2a1a2a", False))
fam.svg(BG + "Orcs/Orcs-ChickenLegs.png", 42, 20, chicken_legs)
fam.svg(BG + "Orcs/Orcs-ChickenBody.png", 56, 56, chicken_body)
# Imperial: evening splendour.
fam.svg(BG + "Imperial/Cloud1.png", 280, 110, cloud_pic(280, 110, 1.2, 51, "#f0c0d0", "#7a5a9a", 0.9))
fam.svg(BG + "Imperial/flag.png", 40, 14, flag)
fam.svg(BG + "Imperial/Imperial-HorseHead.png", 30, 30, horse_head)
fam.svg(BG + "Imperial/Imperial-HorseBody.png", 92, 72, horse_body)
fam.svg(BG + "Imperial/Imperial-soldier.png", 22, 40, soldier)
fam.svg(BG + "Imperial/LampGlow.png", 96, 96, glow_pic(96, "#ffd890"))
fam.svg(BG + "Imperial/Banner.png", 40, 90, banner_pic)
# The main menu's evening and the map's sea.
fam.svg(BG + "mainmenu/Cloud1.png", 280, 110, cloud_pic(280, 110, 1.2, 61, "#ffd8e8", "#b07aa0", 0.9))
fam.svg(BG + "mainmenu/Cloud2.png", 220, 90, cloud_pic(220, 90, 0.9, 62, "#ffd8e8", "#b07aa0", 0.9))
fam.svg(BG + "mainmenu/Fairy.png", 32, 32, fairy_pic)
fam.svg(BG + "mainmenu/WindowGlow.png", 64, 64, glow_pic(64, "#ffc870"))
fam.svg(BG + "mapscreen/Ship.png", 70, 70, ship_pic)
fam.svg(BG + "mapscreen/Gull1.png", 24, 14, bird_pic(24, 14, "#f4f4f8", True))
fam.svg(BG + "mapscreen/Gull2.png", 24, 14, bird_pic(24, 14, "#f4f4f8", False))
fam.svg(BG + "mapscreen/CloudShadow.png", 300, 120, fog_pic(300, 120, "#ffffff", 71))

if __name__ == "__main__":
    raise SystemExit(fam.main())
