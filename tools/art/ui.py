#!/usr/bin/env python3
"""Game-screen panels, power-up slots, tool cursors, the loading bar, the iris
transition, the main menu's plank button and plates, stars, coins and the window icon."""
import math

from artlib import (Family, Svg, el, group, path_poly, round_rect, star_pts, circle_pts, shade, mix, sparkle,
                    ink_of, fmt, INK, GOLD, GOLD_DARK, GOLD_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, PARCHMENT, LARKSPUR,
                    LARKSPUR_LIGHT, NIGHT)
from emblems import EMBLEMS, hammer, potion, book, larkspur, gold_star, coin, metal

SLOT_W, SLOT_H = 150, 104
MEDAL = (70, 50, 44)        # medallion centre and radius inside a slot; the rays start here


# ------------------------------------------------------------ materials
def wood_panel(d, x, y, w, h, r, seed=1):
    """Carved walnut with a gold trim: the material of every game-screen panel."""
    shape = round_rect(x, y, w, h, r)
    out = [el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(3, 2, 4)),
           el("path", d=shape, fill=d.lin([(0, WOOD_LIGHT), (0.25, WOOD), (1, WOOD_DARK)], 0, 0, 0.3, 1),
              filter=d.noise("0.012 0.18", 3, seed, 0.28))]
    clip = d.clip(el("path", d=shape))
    out.append(group([el("path", d=shape, fill="none", stroke="#000", stroke_width="10", opacity="0.35",
                         transform="translate(3 3)"),
                      el("path", d=shape, fill="none", stroke="#ffd9a0", stroke_width="6", opacity="0.18",
                         transform="translate(-2 -2)")], clip_path=clip))
    out += gold_trim(d, x, y, w, h, r)
    return out


def gold_trim(d, x, y, w, h, r, width=5.0):
    shape = round_rect(x + width / 2, y + width / 2, w - width, h - width, max(1, r - width / 2))
    return [el("path", d=shape, fill="none", stroke=INK, stroke_width=fmt(width + 2.6)),
            el("path", d=shape, fill="none", stroke=GOLD_DARK, stroke_width=fmt(width)),
            el("path", d=shape, fill="none", stroke=GOLD, stroke_width=fmt(width * 0.55),
               transform="translate(-0.5 -0.5)"),
            el("path", d=shape, fill="none", stroke=GOLD_LIGHT, stroke_width="1", transform="translate(-1.4 -1.4)")]


def recess(d, x, y, w, h, r):
    """A dark inset plate for numbers and text the game draws on top."""
    shape = round_rect(x, y, w, h, r)
    clip = d.clip(el("path", d=shape))
    return [el("path", d=shape, fill=d.lin([(0, "#1c120b"), (1, "#3a2517")], 0, 0, 0, 1)),
            group([el("path", d=shape, fill="none", stroke="#000", stroke_width="6", opacity="0.6",
                      transform="translate(1.5 2)")], clip_path=clip),
            el("path", d=shape, fill="none", stroke=INK, stroke_width="2"),
            el("path", d=shape, fill="none", stroke="#e8b870", stroke_width="1", opacity="0.45",
               transform="translate(0.8 1.2)")]


def stud(d, cx, cy, r=4.0):
    return [el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=d.rad([(0, "#fff4c4"), (0.45, GOLD), (1, GOLD_DARK)],
                                                                       0.35, 0.3, 0.7), stroke=INK,
               stroke_width="1.2")]


def socket(d, cx, cy, r):
    return [el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 3), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
               stroke=INK, stroke_width="1.6"),
            el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=d.rad([(0, "#3a2517"), (1, "#120a05")], 0.5, 0.6, 0.6),
               stroke=INK, stroke_width="1.2")]


# ------------------------------------------------------------ game-screen panels
def top_panel():
    d = Svg(1024, 76)
    d.body += wood_panel(d, 4, -20, 1016, 88, 18, 2)
    d.body += recess(d, 22, 14, 180, 38, 10)             # level
    d.body += recess(d, 318, 14, 112, 38, 10)            # gold counter
    d.body += socket(d, 452, 33, 17)                     # the flying coins land here
    d.body += coin(d, 452, 33, 12, 1.5)
    for i in range(3):                                   # the level stars fade in over these
        d.body += socket(d, 525 + 60 * i, 33, 23)
        d.add(el("path", d=path_poly(star_pts(525 + 60 * i, 35, 18, 8.5, 5)), fill="#000", opacity="0.35"))
    d.body += recess(d, 700, 14, 200, 38, 10)            # score
    for x in (262, 678, 912):
        d.body += stud(d, x, 33, 5)
    return d


def bottom_panel():
    d = Svg(1024, 52)
    d.body += wood_panel(d, 4, 6, 1016, 70, 16, 4)
    d.body += recess(d, 402, 16, 220, 28, 9)
    for x in (40, 380, 644, 984):
        d.body += stud(d, x, 30, 5)
    return d


def left_panel():
    d = Svg(176, 612)
    d.body += wood_panel(d, 2, 2, 172, 606, 16, 6)
    for i in range(6):
        cx, cy = -7 + MEDAL[0], 10 + 93 * i + MEDAL[1]
        d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="47", fill="#000", opacity="0.45", filter=d.blur(2)))
    for y in (14, 598):
        d.body += stud(d, 16, y, 4) + stud(d, 160, y, 4)
    return d


def time_panel():
    d = Svg(72, 372)
    d.body += wood_panel(d, 2, 2, 68, 368, 16, 8)
    d.body += recess(d, 20, 26, 32, 320, 12)             # the time bar sits at (24, 34) in here
    d.add(el("path", d=round_rect(22, 28, 28, 316, 11), fill="none", stroke="#ffffff", stroke_width="1.2",
             opacity="0.25"))
    d.body += stud(d, 36, 14, 5) + stud(d, 36, 358, 5)
    return d


def time_line():
    d = Svg(24, 304)
    shape = round_rect(1, 1, 22, 302, 9)
    d.add(el("path", d=shape, fill=d.lin([(0, "#e6f7ff"), (0.15, "#7fd6ff"), (0.55, LARKSPUR), (1, "#2a2890")],
                                         0, 0, 0, 1)))
    clip = d.clip(el("path", d=shape))
    bubbles = [el("circle", cx=fmt(6 + (i * 7) % 12), cy=fmt(20 + i * 23), r=fmt(1.2 + (i % 3) * 0.6),
                  fill="#ffffff", opacity="0.55") for i in range(12)]
    d.add(group([el("rect", x="3", y="0", width="5", height="304", fill="#ffffff", opacity="0.35"),
                 el("rect", x="17", y="0", width="4", height="304", fill="#000", opacity="0.25")] + bubbles,
                clip_path=clip))
    d.add(el("path", d=shape, fill="none", stroke="#141040", stroke_width="1.6"))
    return d


def menu_button():
    d = Svg(84, 52)
    shape = round_rect(4, 4, 76, 42, 14)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2, 1.5, 2.5)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#8b5a34"), (1, "#3a2213")], 0, 0, 0, 1),
             filter=d.noise("0.02 0.2", 2, 9, 0.25)))
    d.body += gold_trim(d, 4, 4, 76, 42, 14, 4)
    for y in (16, 25, 34):
        d.add(el("path", d=round_rect(26, y - 2.6, 32, 5.2, 2.6), fill=PARCHMENT, stroke=INK, stroke_width="1.3"))
    d.add(el("path", d="M12,12 Q42,6 72,12", fill="none", stroke="#ffffff", stroke_width="2", opacity="0.25",
             stroke_linecap="round"))
    return d


# ------------------------------------------------------------ power-up slots
def slot(i, state):
    """state: 'Normal', 'Over' (bright, glowing rim) or 'Disabled' (drained of colour)."""
    name, col, emblem = EMBLEMS[i]
    d = Svg(SLOT_W, SLOT_H)
    cx, cy, r = MEDAL
    parts = []
    if state == "Over":
        parts.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 2), fill="none", stroke="#ffe69a",
                        stroke_width="6", filter=d.blur(2.5)))
    parts.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
                    stroke=INK, stroke_width="2.2"))
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        parts += stud(d, cx + (r - 4.5) * math.cos(a), cy + (r - 4.5) * math.sin(a), 2.3)
    parts.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r - 9),
                    fill=d.rad([(0, shade(col, 0.55)), (0.6, col), (1, shade(col, -0.55))], 0.4, 0.35, 0.7),
                    stroke=INK, stroke_width="1.8"))
    parts.append(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r - 12), fill="none", stroke="#ffffff",
                    stroke_width="1.2", opacity="0.35"))
    parts.append(group(emblem(d), transform="translate(%s %s) scale(1.05)" % (fmt(cx - 31.5), fmt(cy - 31.5))))
    clip = d.clip(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r - 9)))
    parts.append(group(el("ellipse", cx=fmt(cx - 12), cy=fmt(cy - 20), rx="26", ry="13", fill="#ffffff",
                          opacity="0.22", transform="rotate(-25 %s %s)" % (fmt(cx - 12), fmt(cy - 20))),
                       clip_path=clip))
    body = group(parts)
    if state == "Disabled":
        fid = d.uid("g")
        d.defs.append('<filter id="%s"><feColorMatrix type="matrix" values="'
                      '0.16 0.3 0.06 0 0.02  0.15 0.29 0.06 0 0.02  0.14 0.26 0.06 0 0.03  0 0 0 1 0"/></filter>'
                      % fid)
        body = group(parts, filter="url(#%s)" % fid)
    elif state == "Over":
        fid = d.uid("b")
        d.defs.append('<filter id="%s"><feComponentTransfer><feFuncR type="linear" slope="1.18" intercept="0.04"/>'
                      '<feFuncG type="linear" slope="1.18" intercept="0.04"/><feFuncB type="linear" slope="1.12"'
                      ' intercept="0.03"/></feComponentTransfer></filter>' % fid)
        body = group(parts, filter="url(#%s)" % fid)
    d.add(body)
    return d


def res_back():
    d = Svg(40, 40)
    d.add(el("circle", cx="20", cy="21", r="17", fill="#000", opacity="0.45", filter=d.blur(1.2, 1, 1.5)))
    d.add(el("circle", cx="20", cy="20", r="17", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="1.6"))
    d.add(el("circle", cx="20", cy="20", r="13.5", fill=d.rad([(0, "#fff8e6"), (1, "#d8c6a0")], 0.4, 0.35, 0.7),
             stroke=INK, stroke_width="1.2"))
    return d


def lock():
    d = Svg(36, 42)
    d.add(el("path", d="M10,20 V13 A8,8 0 0 1 26,13 V20", fill="none", stroke=INK, stroke_width="7"))
    d.add(el("path", d="M10,20 V13 A8,8 0 0 1 26,13 V20", fill="none", stroke="#b9c0cb", stroke_width="4"))
    d.add(el("path", d="M9.5,19 V13", stroke="#ffffff", stroke_width="1.2", opacity="0.7"))
    d.add(el("path", d=round_rect(4, 18, 28, 21, 4), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="1.8"))
    d.add(el("path", d="M18,24 a3,3 0 1 1 -0.01,0 M16.6,28.5 H19.4 L20.2,34 H15.8 Z", fill=INK))
    d.add(sparkle(9, 22, 3.5, 1))
    return d


# ------------------------------------------------------------ cursors and small pieces
def mode_hammer():
    d = Svg(96, 96)
    d.body += hammer(d)
    return d


def mode_potion():
    d = Svg(56, 64)
    d.body += potion(d)
    return d


def mode_book():
    d = Svg(64, 64)
    d.body += book(d)
    return d


def hint_arrow():
    d = Svg(44, 34)
    p = [(3, 11), (22, 11), (22, 3), (41, 17), (22, 31), (22, 23), (3, 23)]
    d.add(el("path", d=path_poly(p), fill="#000", opacity="0.4", filter=d.blur(1.2, 1, 1.5)))
    d.add(el("path", d=path_poly(p), fill=d.lin([(0, "#fffbe0"), (0.5, GOLD_LIGHT), (1, GOLD)], 0, 0, 0, 1),
             stroke=INK, stroke_width="2", stroke_linejoin="round"))
    d.add(el("path", d="M6,14 H24 V8", fill="none", stroke="#ffffff", stroke_width="1.4", opacity="0.8"))
    return d


def small_star():
    d = Svg(50, 50)
    d.body += gold_star(d, 25, 26, 22, 2.2)
    return d


def big_star():
    d = Svg(96, 96)
    d.add(el("circle", cx="48", cy="50", r="40", fill="#ffd860", opacity="0.35", filter=d.blur(6)))
    d.body += gold_star(d, 48, 50, 43, 3.2)
    return d


def cash():
    d = Svg(32, 32)
    d.add(el("circle", cx="16.5", cy="17", r="13", fill="#000", opacity="0.35", filter=d.blur(1)))
    d.body += coin(d, 16, 16, 13, 1.6)
    return d


def shield_power():
    d = Svg(40, 40)
    d.add(el("circle", cx="20", cy="20", r="17", fill="#8fd0ff", opacity="0.6", filter=d.blur(3)))
    d.add(el("circle", cx="20", cy="20", r="12.5", fill=d.rad([(0, "#ffffff"), (0.35, "#b8e8ff"), (0.75, "#3f6fe0"),
                                                              (1, "#1a2370")], 0.4, 0.38, 0.65),
             stroke="#0f1650", stroke_width="1.6"))
    d.add(el("path", d="M20,12 Q24,14 27,13.5 Q27.5,22 20,28 Q12.5,22 13,13.5 Q16,14 20,12 Z", fill=GOLD_LIGHT,
             stroke=INK, stroke_width="1.1", opacity="0.95"))
    d.add(sparkle(14.5, 13.5, 3.5, 1))
    return d


# ------------------------------------------------------------ loading screen and transition
def loading_bar_bg():
    d = Svg(440, 96)
    plaque = "M16,96 V40 Q16,10 60,10 H380 Q424,10 424,40 V96 Z"
    d.add(el("path", d=plaque, fill="#000", opacity="0.5", filter=d.blur(4, 0, -1)))
    d.add(el("path", d=plaque, fill=d.lin([(0, WOOD_LIGHT), (0.3, WOOD), (1, WOOD_DARK)], 0, 0, 0, 1),
             filter=d.noise("0.01 0.16", 3, 12, 0.26)))
    for (w, c, t) in ((7.6, INK, ""), (5, GOLD_DARK, ""), (2.8, GOLD, "translate(-0.5 -0.5)"),
                      (1, GOLD_LIGHT, "translate(-1.4 -1.4)")):
        d.add(el("path", d="M18.5,98 V40 Q18.5,12.5 60,12.5 H380 Q421.5,12.5 421.5,40 V98", fill="none", stroke=c,
                 stroke_width=fmt(w), transform=t or None))
    d.body += recess(d, 45, 23, 350, 32, 12)
    d.body += stud(d, 32, 39, 5) + stud(d, 408, 39, 5)
    for x in (120, 220, 320):
        d.add(el("path", d=path_poly(star_pts(x, 72, 7, 3, 4)), fill=GOLD, stroke=INK, stroke_width="1"))
    return d


def bar():
    d = Svg(342, 24)
    shape = round_rect(0, 1, 342, 22, 10)
    d.add(el("path", d=shape, fill=d.lin([(0, "#fff3c0"), (0.35, GOLD_LIGHT), (0.7, GOLD), (1, GOLD_DARK)],
                                         0, 0, 0, 1)))
    clip = d.clip(el("path", d=shape))
    d.add(group([el("rect", x="0", y="3", width="342", height="4", fill="#ffffff", opacity="0.6")] +
                [el("path", d="M%d,0 L%d,0 L%d,24 L%d,24 Z" % (x, x + 8, x - 4, x - 12), fill="#ffffff",
                    opacity="0.16") for x in range(8, 350, 22)], clip_path=clip))
    d.add(el("path", d=shape, fill="none", stroke="#6a4010", stroke_width="1.4"))
    return d


IRIS = 320
IRIS_HOLE = 150      # at scale 6 the hole's radius is 900 units: wider than the 1366 x 768 screen's corners


def trans_dark():
    d = Svg(IRIS, IRIS)
    c = IRIS / 2
    hole = "M0,0 H%d V%d H0 Z M%s,%s a%s,%s 0 1 0 0.01,0 Z" % (IRIS, IRIS, fmt(c), fmt(c - IRIS_HOLE),
                                                               IRIS_HOLE, IRIS_HOLE)
    d.add(el("path", d=hole, fill="#000", fill_rule="evenodd"))
    return d


def trans_spin():
    """Gold filigree that rides on the iris edge and turns with it."""
    d = Svg(IRIS, IRIS)
    c = IRIS / 2
    ring = []
    for k in range(12):
        a = 30 * k
        leaf = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(c), fmt(c - IRIS_HOLE - 6), fmt(c + 9), fmt(c - IRIS_HOLE + 6), fmt(c), fmt(c - IRIS_HOLE + 20),
            fmt(c - 9), fmt(c - IRIS_HOLE + 6), fmt(c), fmt(c - IRIS_HOLE - 6))
        ring.append(group([el("path", d=leaf, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
                              stroke_width="1.4"),
                           el("circle", cx=fmt(c + 0), cy=fmt(c - IRIS_HOLE - 1), r="3.2", fill=LARKSPUR_LIGHT,
                              stroke=INK, stroke_width="1")],
                          transform="rotate(%d %s %s)" % (a, fmt(c), fmt(c))))
        ring.append(group(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(c), fmt(c - IRIS_HOLE - 2),
                                                                fmt(c + 22), fmt(c - IRIS_HOLE - 10),
                                                                fmt(c + 38), fmt(c - IRIS_HOLE + 2)),
                             fill="none", stroke=GOLD, stroke_width="2", opacity="0.9"),
                          transform="rotate(%d %s %s)" % (a, fmt(c), fmt(c))))
    d.add(el("circle", cx=fmt(c), cy=fmt(c), r=fmt(IRIS_HOLE), fill="none", stroke=INK, stroke_width="5"))
    d.add(el("circle", cx=fmt(c), cy=fmt(c), r=fmt(IRIS_HOLE), fill="none", stroke=GOLD, stroke_width="2.5"))
    d.body += ring
    return d


def play_shine():
    d = Svg(256, 256)
    rays = []
    for k in range(16):
        a = math.radians(22.5 * k)
        w = math.radians(5 if k % 2 else 8)
        r = 124 if k % 2 else 118
        rays.append(path_poly([(128, 128), (128 + r * math.cos(a - w), 128 + r * math.sin(a - w)),
                               (128 + r * math.cos(a + w), 128 + r * math.sin(a + w))]))
    fade = d.rad([(0, "#ffffff", 1), (0.5, "#fff6d0", 0.65), (1, "#fff0b0", 0)], 0.5, 0.5, 0.5)
    d.add(group(el("path", d=" ".join(rays), fill=fade), filter=d.blur(2.2)))
    d.add(el("circle", cx="128", cy="128", r="40", fill=d.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]),
             filter=d.blur(4)))
    return d


def activation_light():
    d = Svg(160, 160)
    rays = []
    for k in range(10):
        a = math.radians(36 * k + (7 if k % 2 else 0))
        w = math.radians(4 if k % 2 else 6.5)
        r = 78 if k % 2 else 70
        rays.append(path_poly([(80, 80), (80 + r * math.cos(a - w), 80 + r * math.sin(a - w)),
                               (80 + r * math.cos(a + w), 80 + r * math.sin(a + w))]))
    fade = d.rad([(0, "#ffffff", 1), (0.45, "#fff4c8", 0.7), (1, "#ffe49a", 0)], 0.5, 0.5, 0.5)
    d.add(group(el("path", d=" ".join(rays), fill=fade), filter=d.blur(1.6)))
    return d


def icon():
    d = Svg(128, 128)
    d.add(el("circle", cx="64", cy="66", r="58", fill="#000", opacity="0.45", filter=d.blur(3)))
    d.add(el("circle", cx="64", cy="64", r="58", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="3"))
    d.add(el("circle", cx="64", cy="64", r="49", fill=d.rad([(0, "#3b4cb0"), (0.7, NIGHT), (1, "#0d0f26")],
                                                             0.45, 0.35, 0.7), stroke=INK, stroke_width="2.4"))
    for k in range(8):
        a = math.radians(45 * k + 22.5)
        d.body += [el("circle", cx=fmt(64 + 53.5 * math.cos(a)), cy=fmt(64 + 53.5 * math.sin(a)), r="2.6",
                      fill=GOLD_LIGHT, stroke=INK, stroke_width="1")]
    for (x, y, r) in ((36, 40, 1.6), (92, 34, 1.3), (88, 74, 1.1), (40, 82, 1.2)):
        d.add(sparkle(x, y, r * 3, 0.9))
    d.add(group(larkspur(d, 0, 0, 84, 2.2, "#7a8cf0"), transform="translate(64 106)"))
    d.add(el("ellipse", cx="46", cy="34", rx="20", ry="10", fill="#ffffff", opacity="0.15",
             transform="rotate(-35 46 34)"))
    return d


# ------------------------------------------------------------ main menu
def lozenge(x0, y0, x1, y1, tip, arch, inset=0.0):
    """A plaque with pointed, rounded ends and gently arched long edges; `inset` shrinks it evenly
    so the trim, the frame and the recess all follow one outline."""
    x0, x1, y0, y1 = x0 + inset, x1 - inset, y0 + inset, y1 - inset
    tip = max(4.0, tip - inset * 0.4)
    my, cx = (y0 + y1) / 2, (x0 + x1) / 2
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(
        fmt(v) for v in (x0, my,
                         x0 + tip * 0.25, y0, x0 + tip, y0,
                         cx, y0 - arch, x1 - tip, y0,
                         x1 - tip * 0.25, y0, x1, my,
                         x1 - tip * 0.25, y1, x1 - tip, y1,
                         cx, y1 + arch, x0 + tip, y1,
                         x0 + tip * 0.25, y1, x0, my)))


def trim_along(d, shape_at, width):
    """The gold trim of gold_trim() on any outline: shape_at(inset) returns the path."""
    s = shape_at(width / 2)
    return [el("path", d=s, fill="none", stroke=INK, stroke_width=fmt(width + 2.6), stroke_linejoin="round"),
            el("path", d=s, fill="none", stroke=GOLD_DARK, stroke_width=fmt(width), stroke_linejoin="round"),
            el("path", d=s, fill="none", stroke=GOLD, stroke_width=fmt(width * 0.55), stroke_linejoin="round",
               transform="translate(-0.5 -0.5)"),
            el("path", d=s, fill="none", stroke=GOLD_LIGHT, stroke_width="1", stroke_linejoin="round",
               transform="translate(-1.4 -1.4)")]


def recess_along(d, shape):
    clip = d.clip(el("path", d=shape))
    return [el("path", d=shape, fill=d.lin([(0, "#1c120b"), (1, "#3a2517")], 0, 0, 0, 1)),
            group([el("path", d=shape, fill="none", stroke="#000", stroke_width="7", opacity="0.6",
                      transform="translate(1.5 2.5)")], clip_path=clip),
            el("path", d=shape, fill="none", stroke=INK, stroke_width="2"),
            el("path", d=shape, fill="none", stroke="#e8b870", stroke_width="1", opacity="0.45",
               transform="translate(0.8 1.2)")]


def walnut(d, shape, seed, grain="0.01 0.2"):
    return el("path", d=shape, fill=d.lin([(0, WOOD_LIGHT), (0.3, WOOD), (1, WOOD_DARK)], 0, 0, 0.15, 1),
              filter=d.noise(grain, 3, seed, 0.28))


def gem(d, cx, cy, r):
    """A larkspur-blue cabochon in a gold bezel."""
    return [el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 2.6), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
               stroke=INK, stroke_width="1.4"),
            el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=d.rad([(0, LARKSPUR_LIGHT), (0.55, LARKSPUR),
                                                                       (1, "#1f2a7a")], 0.38, 0.35, 0.7),
               stroke=INK, stroke_width="1.1"),
            el("circle", cx=fmt(cx - r * 0.35), cy=fmt(cy - r * 0.38), r=fmt(r * 0.28), fill="#ffffff",
               opacity="0.8")]


def menu_plank():
    """The main menu's light button: one walnut plank with gold trim and banded ends. The game
    writes the label over the middle and brightens the whole picture on hover, so it stays mid-toned."""
    d = Svg(300, 64)
    x, y, w, h, r = 5, 4, 288, 52, 13
    shape = round_rect(x, y, w, h, r)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2.5, 2, 3)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#94643a"), (0.28, "#74482a"), (1, "#3f2616")], 0, 0, 0.1, 1),
             filter=d.noise("0.006 0.26", 3, 21, 0.3)))
    clip = d.clip(el("path", d=shape))
    grain = [el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(gy), fmt((x0 + x1) / 2), fmt(gy + bend), fmt(x1),
                                                    fmt(gy)),
                fill="none", stroke="#2a170b", stroke_width="1", opacity="0.35")
             for x0, x1, gy, bend in ((30, 190, 17, 3), (90, 270, 25, -2), (20, 150, 40, 2), (160, 280, 45, 3),
                                      (60, 240, 33, -1))]
    knot = [el("ellipse", cx="236", cy="40", rx="7", ry="3", fill="none", stroke="#2a170b", stroke_width="1",
               opacity="0.45"),
            el("ellipse", cx="236", cy="40", rx="3", ry="1.3", fill="#2a170b", opacity="0.45")]
    d.add(group(grain + knot + [
        el("path", d=shape, fill="none", stroke="#000", stroke_width="9", opacity="0.35", transform="translate(3 3)"),
        el("path", d=shape, fill="none", stroke="#ffd9a0", stroke_width="6", opacity="0.16",
           transform="translate(-2 -2)"),
        el("ellipse", cx="110", cy="10", rx="120", ry="9", fill="#ffffff", opacity="0.12")], clip_path=clip))
    # gold bands round the plank's ends, each fixed with a stud
    for bx in (32, 260):
        d.add(group(el("rect", x=fmt(bx), y="4", width="9", height="52", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK,
                                                                                   0, 0, 0, 1)),
                    clip_path=clip))
        d.add(el("path", d="M%s,6 V54 M%s,6 V54" % (fmt(bx), fmt(bx + 9)), stroke=INK, stroke_width="1.6"))
        d.add(el("path", d="M%s,8 V52" % fmt(bx + 2), stroke=GOLD_LIGHT, stroke_width="1", opacity="0.8"))
    d.body += trim_along(d, lambda i: round_rect(x + i, y + i, w - 2 * i, h - 2 * i, r - i), 4.5)
    for sx in (19, 281):
        d.body += stud(d, sx, 30, 4.2)
    d.add(sparkle(13, 11, 5, 0.9))
    return d


def title_plate():
    """The banner behind the game's title: a walnut plaque on a larkspur ribbon with a crest on top."""
    d = Svg(560, 140)
    ribbon_fill = d.lin([(0, "#8c9ef4"), (0.45, LARKSPUR), (1, "#2c358e")], 0, 0, 0, 1)
    fold_fill = d.lin([(0, "#2a3184"), (1, "#151a52")], 0, 0, 0, 1)
    ink = ink_of(LARKSPUR)
    for side in (-1, 1):
        m = (lambda px: px) if side < 0 else (lambda px: 560 - px)
        tail = [(m(8), 60), (m(96), 54), (m(96), 112), (m(8), 118), (m(32), 89)]
        fold = [(m(80), 100), (m(108), 112), (m(108), 124), (m(80), 112)]
        d.add(el("path", d=path_poly(tail), fill="#000", opacity="0.4", filter=d.blur(2.5, 2, 3)))
        d.add(el("path", d=path_poly(tail), fill=ribbon_fill, stroke=ink, stroke_width="2.4", stroke_linejoin="round"))
        d.add(el("path", d="M%s,64 L%s,60 M%s,108 L%s,112" % (fmt(m(18)), fmt(m(90)), fmt(m(18)), fmt(m(90))),
                 stroke=GOLD, stroke_width="2.2", opacity="0.9"))
        d.add(el("path", d=path_poly(fold), fill=fold_fill, stroke=ink, stroke_width="2", stroke_linejoin="round"))
    plaque = lambda i: lozenge(56, 30, 504, 120, 46, 8, i)
    d.add(el("path", d=plaque(0), fill="#000", opacity="0.5", filter=d.blur(3.5, 2, 4)))
    d.add(walnut(d, plaque(0), 31, "0.006 0.2"))
    clip = d.clip(el("path", d=plaque(0)))
    d.add(group([el("path", d=plaque(0), fill="none", stroke="#000", stroke_width="10", opacity="0.35",
                    transform="translate(3 3)"),
                 el("path", d=plaque(0), fill="none", stroke="#ffd9a0", stroke_width="6", opacity="0.18",
                    transform="translate(-2 -2)")], clip_path=clip))
    d.body += trim_along(d, plaque, 5)
    d.body += recess_along(d, plaque(15))
    d.add(el("path", d=plaque(19), fill="none", stroke=GOLD, stroke_width="1", opacity="0.35"))
    # the crest on the top edge: gold wings sweeping out of a medallion that holds a larkspur sprig
    cx, cy = 280, 26
    wing = "M0,0 C18,-16 52,-16 78,-2 C66,-6 58,-2 62,4 C44,-4 24,-2 10,10 Z"
    for sx in (-1, 1):
        t = "translate(%s %s) scale(%s 1)" % (fmt(cx), fmt(cy + 4), sx)
        d.add(el("path", d=wing, fill="#000", opacity="0.4", filter=d.blur(1.5), transform=t + " translate(1 3)"))
        d.add(el("path", d=wing, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK, 0, 0, 0, 1), stroke=INK,
                 stroke_width="1.8", stroke_linejoin="round", transform=t))
        d.add(el("path", d="M14,-2 C30,-12 50,-11 66,-4", fill="none", stroke=GOLD_LIGHT, stroke_width="1.2",
                 opacity="0.9", transform=t))
    d.add(el("circle", cx=fmt(cx + 1), cy=fmt(cy + 3), r="23", fill="#000", opacity="0.45", filter=d.blur(2)))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="22", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="2.4"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="16.5", fill=d.rad([(0, "#3b4cb0"), (0.7, NIGHT), (1, "#0d0f26")],
                                                                   0.45, 0.35, 0.7), stroke=INK, stroke_width="1.8"))
    for k in range(8):
        a = math.radians(45 * k + 22.5)
        d.body += stud(d, cx + 19.3 * math.cos(a), cy + 19.3 * math.sin(a), 1.5)
    d.add(group(larkspur(d, 0, 0, 28, 1.0, "#8a9cf2"), transform="translate(%s %s)" % (fmt(cx), fmt(cy + 14))))
    d.add(sparkle(cx - 11, cy - 12, 4.5, 0.95))
    # a small gold drop under the middle of the bottom edge
    drop = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(cx - 12), fmt(122), fmt(cx - 4), fmt(126), fmt(cx), fmt(136),
                                                   fmt(cx + 4), fmt(126), fmt(cx + 12), fmt(122))
    d.add(el("path", d=drop, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK, 0, 0, 0, 1), stroke=INK, stroke_width="1.6",
             stroke_linejoin="round"))
    # gems at the pointed ends, and the trim's glint at the top left
    d.body += gem(d, 70, 75, 5.5) + gem(d, 490, 75, 5.5)
    d.add(sparkle(96, 36, 6, 0.9))
    return d


def profile_plate():
    """The smaller plate for the greeting line: the same frame and dark recess as the title plate."""
    d = Svg(360, 56)
    plaque = lambda i: lozenge(4, 5, 352, 49, 26, 2, i)
    d.add(el("path", d=plaque(0), fill="#000", opacity="0.45", filter=d.blur(2, 1.5, 2.5)))
    d.add(walnut(d, plaque(0), 37, "0.008 0.22"))
    d.body += trim_along(d, plaque, 3.5)
    d.body += recess_along(d, plaque(9))
    d.body += gem(d, 17, 27, 3.2) + gem(d, 339, 27, 3.2)
    d.add(sparkle(30, 9, 4, 0.9))
    return d


# ------------------------------------------------------------ game pop-ups
POPUP_W, POPUP_H = 600, 440


def popup_panel():
    """The window of the level's pop-ups (summary, lose, in-game menu): a walnut board with a dark
    plate for the title at the top and a larger one for the figures; the buttons sit on the wood below."""
    d = Svg(POPUP_W, POPUP_H)
    d.body += wood_panel(d, 6, 6, POPUP_W - 12, POPUP_H - 12, 24, 12)
    title = lambda i: lozenge(110, 20, 490, 76, 30, 3, i)
    d.body += trim_along(d, title, 3.5)
    d.body += recess_along(d, title(8))
    d.body += recess(d, 40, 178, 520, 160, 14)
    d.add(el("path", d=round_rect(44, 182, 512, 152, 11), fill="none", stroke=GOLD, stroke_width="1",
             opacity="0.3"))
    for x, y in ((26, 26), (574, 26), (26, 414), (574, 414)):
        d.body += stud(d, x, y, 5)
    d.body += gem(d, 120, 48, 4.5) + gem(d, 480, 48, 4.5)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


def popup_button():
    """A short walnut plank for the pop-ups' buttons, mid-toned as every light button; the label is the
    game's text."""
    d = Svg(176, 56)
    x, y, w, h, r = 4, 4, 168, 44, 12
    shape = round_rect(x, y, w, h, r)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2.5, 2, 3)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#94643a"), (0.28, "#74482a"), (1, "#3f2616")], 0, 0, 0.1, 1),
             filter=d.noise("0.008 0.26", 3, 23, 0.3)))
    clip = d.clip(el("path", d=shape))
    d.add(group([el("path", d=shape, fill="none", stroke="#000", stroke_width="8", opacity="0.35",
                    transform="translate(3 3)"),
                 el("path", d=shape, fill="none", stroke="#ffd9a0", stroke_width="5", opacity="0.16",
                    transform="translate(-2 -2)"),
                 el("ellipse", cx="70", cy="9", rx="70", ry="7", fill="#ffffff", opacity="0.12")], clip_path=clip))
    d.body += trim_along(d, lambda i: round_rect(x + i, y + i, w - 2 * i, h - 2 * i, r - i), 4)
    for sx in (16, 160):
        d.body += stud(d, sx, 26, 3.6)
    return d


fam = Family("ui")
fam.svg("gfx/icon.png", 128, 128, icon)
fam.svg("gfx/TransDark.png", IRIS, IRIS, trans_dark)
fam.svg("gfx/TransSpin.png", IRIS, IRIS, trans_spin)
fam.svg("gfx/PlayShine.png", 256, 256, play_shine)
fam.svg("gfx/gui/loading/LoadingBarBG.png", 440, 96, loading_bar_bg)
fam.svg("gfx/gui/loading/Bar.png", 342, 24, bar)
fam.svg("gfx/gui/mainmenu/MenuButton.png", 300, 64, menu_plank)
fam.svg("gfx/gui/mainmenu/TitlePlate.png", 560, 140, title_plate)
fam.svg("gfx/gui/mainmenu/ProfilePlate.png", 360, 56, profile_plate)
fam.svg("gfx/gui/maingame/TopPanel.png", 1024, 76, top_panel)
fam.svg("gfx/gui/maingame/LeftPanel.png", 176, 612, left_panel)
fam.svg("gfx/gui/maingame/TimePanel.png", 72, 372, time_panel)
fam.svg("gfx/gui/maingame/BottomPanel.png", 1024, 52, bottom_panel)
fam.svg("gfx/gui/maingame/TimeLine.png", 24, 304, time_line)
fam.svg("gfx/gui/maingame/MenuButton.png", 84, 52, menu_button)
for i in range(6):
    for state in ("Normal", "Over", "Disabled"):
        fam.svg("gfx/gui/maingame/PowerUp%d-%s.png" % (i, state), SLOT_W, SLOT_H, lambda i=i, s=state: slot(i, s))
fam.svg("gfx/gui/maingame/PowerUpRes.png", 40, 40, res_back)
fam.svg("gfx/gui/maingame/Lock.png", 36, 42, lock)
fam.svg("gfx/gui/maingame/Light.png", 160, 160, activation_light)
fam.svg("gfx/gui/maingame/Mode_Hammer.png", 96, 96, mode_hammer)
fam.svg("gfx/gui/maingame/Mode_Potion.png", 56, 64, mode_potion)
fam.svg("gfx/gui/maingame/Mode_Book.png", 64, 64, mode_book)
fam.svg("gfx/gui/maingame/HintArrow.png", 44, 34, hint_arrow)
fam.svg("gfx/gui/popup/Panel.png", POPUP_W, POPUP_H, popup_panel)
fam.svg("gfx/gui/popup/Button.png", 176, 56, popup_button)
fam.svg("gfx/effects/smallstar.png", 50, 50, small_star)
fam.svg("gfx/effects/Star.png", 96, 96, big_star)
fam.svg("gfx/effects/cash.png", 32, 32, cash)
fam.svg("gfx/effects/shieldpower.png", 40, 40, shield_power)

if __name__ == "__main__":
    raise SystemExit(fam.main())
