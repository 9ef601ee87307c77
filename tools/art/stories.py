#!/usr/bin/env python3
"""The story pictures: the intro's seven scenes and the outro's six (docs/story.md lists what each
shows), the old-film overlays and the skip button.

Every scene is a backdrop (gfx/story/<intro|outro>/Scene<n>.jpg, 1366 x 768) with one or two layers
(Scene<n>-<layer>.png, the same size, transparent) that the story file moves along their own tracks:
notes drifting up, larks wheeling, fog rolling in, a feather falling, Aurora walking away, letters
flying. Layers are drawn whole-screen so every picture shares one handle.

Film overlays (gfx/story/): StoryDarkCorners.png (vignette, drawn x4 at the centre), MovieEffectMask.png
(a soft light patch drawn x2, additively), bar.png (16 x 120, stretched under the narration),
MovieLine1.png / MovieLine2.png (scratches down the middle of 16 x 768 strips). The skip button (local/en/gfx/story/
storyskipbutton.png, 140 x 44) carries its word: it is a localized picture."""
import math
import random

from artlib import (Family, Svg, el, group, fmt, shade, mix, ink_of, path_poly, sparkle, round_rect, star_pts,
                    INK, GOLD, GOLD_LIGHT, GOLD_DARK, LARKSPUR, LARKSPUR_LIGHT, PARCHMENT, NIGHT, WOOD, WOOD_DARK)
from emblems import larkspur
from scenery import (W, H, hill, ground_y, peak_range, cloud, glow, round_tree, pine, birch, bush, house, lamp,
                     bunting, vignette, twinkles, smooth, smooth_line)
from ui import trim_along


# ------------------------------------------------------------------ shared pieces
def sky(d, stops):
    return el("rect", width=str(W), height=str(H), fill=d.lin(stops, 0, 0, 0, 1))


def lark(x, y, s, col="#5a4a3a", flap=0.0):
    """A small bird seen from below: two swept wings and a body."""
    up = 8 * s * (1 - flap)
    p = "M%s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%s" % (
        fmt(x - 14 * s), fmt(y - up * 0.3), fmt(6 * s), fmt(-up), fmt(14 * s), fmt(up * 0.3), fmt(0), fmt(0),
        fmt(0), fmt(0), fmt(6 * s), fmt(-up), fmt(14 * s), fmt(-up * 0.3), fmt(-8 * s), fmt(up * 0.6),
        fmt(-14 * s), fmt(up * 0.3))
    return el("path", d=p, fill=col, stroke=ink_of(col), stroke_width=fmt(0.8 * s), stroke_linejoin="round")


def flock(rng, n, cx, cy, rx, ry, s0, s1, col):
    out = []
    for _ in range(n):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 1))
        out.append(lark(cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r, rng.uniform(s0, s1), col,
                        rng.uniform(0, 1)))
    return out


def note(x, y, s, col=GOLD_LIGHT, double=False):
    out = [el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(7 * s), ry=fmt(5 * s), fill=col, stroke=INK,
              stroke_width=fmt(1.2 * s), transform="rotate(-20 %s %s)" % (fmt(x), fmt(y))),
           el("path", d="M%s,%s V%s" % (fmt(x + 6 * s), fmt(y - 1 * s), fmt(y - 30 * s)), stroke=INK,
              stroke_width=fmt(2 * s))]
    if double:
        out += [el("ellipse", cx=fmt(x + 18 * s), cy=fmt(y - 4 * s), rx=fmt(7 * s), ry=fmt(5 * s), fill=col,
                   stroke=INK, stroke_width=fmt(1.2 * s), transform="rotate(-20 %s %s)" % (fmt(x + 18 * s),
                                                                                          fmt(y - 4 * s))),
                el("path", d="M%s,%s V%s L%s,%s V%s" % (fmt(x + 24 * s), fmt(y - 5 * s), fmt(y - 34 * s),
                                                       fmt(x + 6 * s), fmt(y - 30 * s), fmt(y - 26 * s)),
                   stroke=INK, stroke_width=fmt(2 * s), fill="none")]
    else:
        out.append(el("path", d="M%s,%s q%s,%s %s,%s" % (fmt(x + 6 * s), fmt(y - 30 * s), fmt(10 * s),
                                                         fmt(6 * s), fmt(8 * s), fmt(16 * s)),
                      stroke=INK, stroke_width=fmt(2 * s), fill="none"))
    return out


def person(d, x, y, s, body, head="#f3d2b0", hair="#6a3a1e", hat=None, beard=None, crown=False, back=False,
           wide=1.0, arms=None):
    """A storybook figure standing on (x, y): a bell-shaped body, round head, hair, and optional hat,
    beard or crown. `arms` is a list of (dx, dy) hand positions relative to the shoulders."""
    out = []
    bw = 26 * s * wide
    out.append(el("ellipse", cx=fmt(x), cy=fmt(y), rx=fmt(bw * 1.1), ry=fmt(5 * s), fill="#000", opacity="0.25"))
    bodyp = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        fmt(x - bw * 0.55), fmt(y - 70 * s), fmt(x - bw * 0.9), fmt(y - 30 * s), fmt(x - bw), fmt(y),
        fmt(x + bw), fmt(y), fmt(x + bw * 0.9), fmt(y - 30 * s), fmt(x + bw * 0.55), fmt(y - 70 * s))
    out.append(el("path", d=bodyp, fill=d.lin([(0, shade(body, 0.25)), (1, shade(body, -0.35))], 0, 0, 1, 0.4),
                  stroke=ink_of(body), stroke_width=fmt(1.8 * s)))
    for (hx, hy) in (arms or []):
        for side in (-1, 1):
            if (side < 0) != (hx < 0):
                continue
            sx, sy = x + side * bw * 0.5, y - 62 * s
            out.append(el("path", d="M%s,%s L%s,%s" % (fmt(sx), fmt(sy), fmt(sx + hx * s), fmt(sy + hy * s)),
                          stroke=ink_of(body), stroke_width=fmt(9 * s), stroke_linecap="round"))
            out.append(el("path", d="M%s,%s L%s,%s" % (fmt(sx), fmt(sy), fmt(sx + hx * s), fmt(sy + hy * s)),
                          stroke=body, stroke_width=fmt(6.5 * s), stroke_linecap="round"))
            out.append(el("circle", cx=fmt(sx + hx * s), cy=fmt(sy + hy * s), r=fmt(4 * s), fill=head, stroke=INK,
                          stroke_width=fmt(1 * s)))
    hy = y - 86 * s
    out.append(el("circle", cx=fmt(x), cy=fmt(hy), r=fmt(16 * s), fill=hair if back else head,
                  stroke=ink_of(head), stroke_width=fmt(1.8 * s)))
    if not back:
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(x - 16.5 * s), fmt(hy - 2 * s), fmt(x - 14 * s), fmt(hy - 20 * s), fmt(x), fmt(hy - 18 * s),
            fmt(x + 14 * s), fmt(hy - 20 * s), fmt(x + 16.5 * s), fmt(hy - 2 * s)), fill=hair, stroke=ink_of(hair),
            stroke_width=fmt(1.2 * s)))
        for ex in (-6, 6):
            out.append(el("circle", cx=fmt(x + ex * s), cy=fmt(hy + 2 * s), r=fmt(1.8 * s), fill=INK))
        out.append(el("path", d="M%s,%s q%s,%s %s,0" % (fmt(x - 4 * s), fmt(hy + 8 * s), fmt(4 * s), fmt(3 * s),
                                                         fmt(8 * s)), stroke=INK, stroke_width=fmt(1.3 * s),
                      fill="none"))
    if beard:
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(x - 14 * s), fmt(hy + 4 * s), fmt(x - 10 * s), fmt(hy + 30 * s), fmt(x), fmt(hy + 34 * s),
            fmt(x + 10 * s), fmt(hy + 30 * s), fmt(x + 14 * s), fmt(hy + 4 * s)), fill=beard, stroke=ink_of(beard),
            stroke_width=fmt(1.2 * s)))
    if hat:
        out.append(el("path", d="M%s,%s L%s,%s L%s,%s Z" % (fmt(x - 20 * s), fmt(hy - 10 * s), fmt(x + 4 * s),
                                                           fmt(hy - 44 * s), fmt(x + 20 * s), fmt(hy - 10 * s)),
                      fill=hat, stroke=ink_of(hat), stroke_width=fmt(1.4 * s)))
    if crown:
        pts = [(x - 12 * s, hy - 12 * s), (x - 12 * s, hy - 26 * s), (x - 6 * s, hy - 18 * s), (x, hy - 30 * s),
               (x + 6 * s, hy - 18 * s), (x + 12 * s, hy - 26 * s), (x + 12 * s, hy - 12 * s)]
        out.append(el("path", d=path_poly(pts), fill=GOLD, stroke=GOLD_DARK, stroke_width=fmt(1.2 * s)))
    return out


def orc(d, x, y, s, earmuffs=True, drum=False):
    skin = "#7a9a4a"
    out = person(d, x, y, s, "#6a4a3a", head=skin, hair="#3a2a1a", wide=1.3)
    hy = y - 86 * s
    for tx in (-5, 5):
        out.append(el("path", d="M%s,%s l%s,%s l%s,%s Z" % (fmt(x + tx * s - 2 * s), fmt(hy + 10 * s), fmt(2 * s),
                                                           fmt(-6 * s), fmt(2 * s), fmt(6 * s)), fill="#fff8e0",
                      stroke=INK, stroke_width=fmt(0.8 * s)))
    if earmuffs:
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x - 17 * s), fmt(hy), fmt(x), fmt(hy - 30 * s),
                                                        fmt(x + 17 * s), fmt(hy)), stroke="#5a2a8a",
                      stroke_width=fmt(4 * s), fill="none"))
        for ex in (-17, 17):
            out.append(el("circle", cx=fmt(x + ex * s), cy=fmt(hy), r=fmt(8 * s), fill="#a060e0", stroke=INK,
                          stroke_width=fmt(1.2 * s)))
    if drum:
        out.append(el("rect", x=fmt(x - 24 * s), y=fmt(y - 40 * s), width=fmt(48 * s), height=fmt(38 * s),
                      rx=fmt(6 * s), fill="#b0603a", stroke=INK, stroke_width=fmt(1.6 * s)))
        out.append(el("ellipse", cx=fmt(x), cy=fmt(y - 40 * s), rx=fmt(24 * s), ry=fmt(7 * s), fill="#f0dcb0",
                      stroke=INK, stroke_width=fmt(1.4 * s)))
    return out


def harp(d, x, y, s, glow_op=0.0):
    out = []
    if glow_op:
        out.append(glow(d, x, y - 40 * s, 60 * s, "#ffd860", glow_op))
    frame = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(x - 20 * s), fmt(y - 80 * s), fmt(x + 30 * s),
                                                   fmt(y - 84 * s), fmt(x + 28 * s), fmt(y - 30 * s),
                                                   fmt(x + 20 * s), fmt(y), fmt(x - 20 * s), fmt(y))
    out.append(el("path", d=frame, fill="none", stroke=INK, stroke_width=fmt(8 * s), stroke_linejoin="round"))
    out.append(el("path", d=frame, fill="none", stroke=GOLD, stroke_width=fmt(5 * s), stroke_linejoin="round"))
    for i in range(6):
        sx = x - 14 * s + i * 7 * s
        out.append(el("path", d="M%s,%s V%s" % (fmt(sx), fmt(y - 76 * s + i * 4 * s), fmt(y - 3 * s)),
                      stroke="#fff6d0", stroke_width=fmt(1 * s)))
    return out


def feather(x, y, s, rot=0):
    p = "M0,-40 Q14,-20 8,10 Q4,30 0,44 Q-4,30 -8,10 Q-14,-20 0,-40 Z"
    return group([el("path", d=p, fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width="1.6"),
                  el("path", d="M0,-36 V52", stroke=GOLD_DARK, stroke_width="1.4"),
                  el("path", d="M0,-20 l-7,6 M0,-8 l-8,7 M0,4 l-7,6 M0,-20 l7,6 M0,-8 l8,7 M0,4 l7,6",
                     stroke=GOLD, stroke_width="1"),
                  sparkle(-6, -30, 6, 0.9)],
                 transform="translate(%s %s) rotate(%s) scale(%s)" % (fmt(x), fmt(y), fmt(rot), fmt(s)))


def spire(d, x, base, h, wall="#f4f0ea", roof=LARKSPUR, lit=0.0):
    w = h * 0.09
    out = [el("path", d=path_poly([(x - w, base), (x - w * 0.7, base - h * 0.8), (x + w * 0.7, base - h * 0.8),
                                   (x + w, base)]),
              fill=d.lin([(0, "#ffffff"), (0.5, wall), (1, shade(wall, -0.35))], 0, 0, 1, 0), stroke=INK,
              stroke_width="2")]
    out.append(el("path", d=path_poly([(x - w * 0.9, base - h * 0.8), (x, base - h), (x + w * 0.9, base - h * 0.8)]),
                  fill=roof, stroke=INK, stroke_width="2"))
    for k in range(3):
        yy = base - h * (0.25 + 0.18 * k)
        out.append(el("rect", x=fmt(x - w * 0.22), y=fmt(yy - 14), width=fmt(w * 0.44), height="20", rx="6",
                      fill="#ffd27a" if lit else "#4a4a5a", stroke=INK, stroke_width="1.4"))
    if lit:
        out.append(glow(d, x, base - h, h * 0.25, "#fff0b0", lit))
    return out


def city(d, rng, x0, x1, base, wall="#efe8f2", roofs=(LARKSPUR, "#8a5ab0"), scale=1.0):
    out = []
    x = x0
    while x < x1:
        w = rng.uniform(30, 50) * scale
        h = rng.uniform(60, 130) * scale
        out.append(el("rect", x=fmt(x), y=fmt(base - h), width=fmt(w), height=fmt(h), fill=wall, stroke=INK,
                      stroke_width="1.4"))
        out.append(el("path", d=path_poly([(x - 3, base - h), (x + w / 2, base - h - w * 0.9), (x + w + 3, base - h)]),
                      fill=rng.choice(roofs), stroke=INK, stroke_width="1.4"))
        x += w + rng.uniform(-4, 8)
    return out


def fog_band(d, rng, x0, x1, y0, y1, col="#b8b8c0", op=0.85, n=26):
    out = []
    for _ in range(n):
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out.append(el("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rng.uniform(80, 200)), ry=fmt(rng.uniform(30, 70)),
                      fill=col, opacity=fmt(op * rng.uniform(0.5, 1.0))))
    return group(out, filter=d.blur(18))


def layer():
    return Svg(W, H)


# ------------------------------------------------------------------ the intro
def intro1():
    rng = random.Random(1)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#7fb2e0"), (0.5, "#cfe6f0"), (1, "#f2e6c2")]))
    d.add(glow(d, 1100, 110, 120, "#fff4c8", 0.7))
    for cx, cy, s in ((300, 120, 1.0), (800, 90, 0.8)):
        d.add(cloud(d, cx, cy, s, rng))
    body, far = hill(d, rng, 430, 20, 70, "#9cc46a", "#6f9a48", rim="#e9f5b0")
    d.body += body
    for i, x in enumerate(range(260, 1160, 110)):
        d.body += house(d, x, ground_y(far, x) + 40 + (i % 2) * 12, 80, 60, "#efe0c0",
                        ["#8a4a2e", "#5a7a3a", "#3a5a8a"][i % 3], chimney=i % 2 == 0)
    body, low = hill(d, rng, 560, 12, 140, "#86b456", "#4e7f38", rim="#dff0a0", phase=2)
    d.body += body
    # the baker at her open oven, left
    d.add(el("path", d="M180,640 Q180,540 270,540 Q360,540 360,640 Z", fill="#b8866a", stroke=INK, stroke_width="2.4"))
    d.add(el("path", d="M236,640 Q236,590 270,590 Q304,590 304,640 Z", fill="#ffb050", stroke=INK, stroke_width="2"))
    d.add(glow(d, 270, 615, 60, "#ff9030", 0.5))
    d.body += person(d, 420, 660, 1.4, "#f2e4c0", hair="#c07a3a", hat="#ffffff", arms=[(-30, 10), (20, 20)])
    # the mason on his ladder, right
    d.add(el("rect", x="930", y="470", width="220", height="170", fill="#c8b8a0", stroke=INK, stroke_width="2"))
    for r in range(5):
        for c in range(6):
            d.add(el("rect", x=fmt(930 + c * 37 + (r % 2) * 18), y=fmt(470 + r * 34), width="36", height="33",
                     fill="none", stroke="#8a7a68", stroke_width="1.2"))
    d.add(el("path", d="M880,660 L960,470 M910,660 L990,470", stroke="#6a4327", stroke_width="6"))
    for k in range(7):
        t = k / 7.0
        d.add(el("path", d="M%s,%s H%s" % (fmt(880 + 80 * t), fmt(660 - 190 * t), fmt(910 + 80 * t)),
                 stroke="#6a4327", stroke_width="4"))
    d.body += person(d, 945, 560, 1.3, "#5a6a8a", hair="#3a2a1a", beard="#6a4a2a", arms=[(40, -20)])
    for x, y in ((40, 700), (1300, 690)):
        d.body += round_tree(d, x, y + 60, 2.6, "#5f9a45")
    d.add(vignette(d, 0.3))
    return d


def intro1_notes():
    rng = random.Random(11)
    d = layer()
    for _ in range(16):
        x = rng.choice([rng.uniform(260, 560), rng.uniform(860, 1160)])
        d.body += note(x, rng.uniform(260, 560), rng.uniform(0.9, 1.5), rng.choice([GOLD_LIGHT, "#ffffff",
                                                                                      LARKSPUR_LIGHT]),
                       rng.random() < 0.4)
    return d


def intro2():
    rng = random.Random(2)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#3a4a8a"), (0.4, "#e89a9a"), (0.7, "#f8d088"), (1, "#f8e8c0")]))
    d.add(glow(d, 683, 520, 260, "#fff0b0", 0.55))
    body, far = hill(d, rng, 560, 14, 90, "#9aa0c8", "#6a6a9a", rim="#f0d8e8")
    d.body += body
    d.body += city(d, rng, 300, 1060, 600)
    d.body += spire(d, 683, 600, 460, lit=0.5)
    for x0 in (330, 760):
        d.body += bunting(x0, 520, x0 + 280, 520, 14, ["#d64a4a", GOLD, LARKSPUR, "#4aa860"])
    body, low = hill(d, rng, 660, 10, 140, "#7aa060", "#3e6a30", rim="#e0f0b0", phase=1)
    d.body += body
    d.add(vignette(d, 0.35))
    return d


def intro2_larks():
    rng = random.Random(12)
    d = layer()
    d.body += flock(rng, 70, 683, 150, 300, 110, 0.8, 1.6, "#4a3a4a")
    return d


def intro3():
    rng = random.Random(3)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#2a2a5a"), (0.5, "#a06a8a"), (1, "#e0a070")]))
    body, far = hill(d, rng, 470, 40, 80, "#6a6a8a", "#4a4a6a", phase=0.5)
    d.body += body
    body, low = hill(d, rng, 600, 14, 140, "#6a8a4a", "#3a5a2a", rim="#c0d890", phase=2)
    d.body += body
    # the trumpeter on the left, blowing, and nothing comes out
    d.body += person(d, 330, 690, 2.0, "#c04a4a", hair="#3a2a1a", hat="#2a3a6a", arms=[(46, -8)])
    d.add(el("path", d="M420,508 L520,490 L540,470 L540,530 L520,512 Z", fill=GOLD, stroke=GOLD_DARK,
             stroke_width="2"))
    d.add(el("path", d=round_rect(570, 380, 150, 90, 40), fill="#ffffff", stroke=INK, stroke_width="3"))
    d.add(el("path", d="M590,460 L560,495 L620,468 Z", fill="#ffffff", stroke=INK, stroke_width="3"))
    d.add(el("rect", x="590", y="458", width="40", height="14", fill="#ffffff"))
    d.add(vignette(d, 0.45))
    return d


def intro3_fog():
    rng = random.Random(13)
    d = layer()
    d.add(fog_band(d, rng, 780, 1500, 300, 700, "#c0c0c8", 0.95, 40))
    return d


def intro4():
    rng = random.Random(4)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#8a8a90"), (1, "#c0c0c0")]))
    body, far = hill(d, rng, 420, 18, 90, "#9a9a98", "#7a7a78", phase=1.2, grain=0.3)
    d.body += body
    for i, x in enumerate(range(200, 1200, 150)):
        d.body += house(d, x, ground_y(far, x) + 50, 90, 60, "#b0aca4", "#6a6a6a", lit=False)
    body, low = hill(d, rng, 560, 10, 140, "#8a8a80", "#5a5a54", phase=2, grain=0.35)
    d.body += body
    # the brook and its sagging footbridge
    d.add(el("path", d="M300,768 Q420,650 560,600 L700,600 Q600,660 560,768 Z", fill="#6a7a84", stroke=INK,
             stroke_width="2"))
    d.add(el("path", d="M380,640 Q500,700 660,620", stroke="#4a3a2a", stroke_width="12", fill="none"))
    d.add(el("path", d="M380,640 Q500,700 660,620", stroke="#7a6a58", stroke_width="8", fill="none"))
    for x in (470, 540):
        d.add(el("path", d="M%d,%d l10,30" % (x, 676 if x == 470 else 672), stroke="#7a6a58", stroke_width="5"))
    # the dark lantern and the silent bell
    d.body += lamp(d, 880, 690, 150, lit=False, post="#3a3a40")
    d.add(el("path", d="M1060,560 V470 H1200 V560", stroke="#4a3a2a", stroke_width="10", fill="none"))
    d.add(el("path", d="M1100,480 Q1100,530 1090,545 H1170 Q1160,530 1160,480 Q1130,460 1100,480 Z", fill="#8a8478",
             stroke=INK, stroke_width="2"))
    # grey dust on every stone
    for _ in range(120):
        x, y = rng.uniform(0, W), rng.uniform(560, 768)
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rng.uniform(1, 3)), fill="#a8a8a8", opacity="0.7"))
    d.add(vignette(d, 0.4))
    return d


def intro4_hush():
    rng = random.Random(14)
    d = layer()
    d.add(fog_band(d, rng, -200, 1600, 380, 640, "#d0d0d4", 0.6, 30))
    return d


def intro5():
    rng = random.Random(5)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#6a6a78"), (1, "#b8b8bc")]))
    body, far = hill(d, rng, 520, 14, 90, "#7a8478", "#5a6458", grain=0.3)
    d.body += body
    for i in range(40):
        x = -20 + i * 26 + rng.uniform(-6, 6)
        d.body += pine(d, x, ground_y(far, x) + 70, rng.uniform(0.9, 1.4), "#5a6a5a")
    # the palace window, right: the King writing, letters piling up
    d.add(el("rect", x="880", y="180", width="420", height="520", fill="#d8d0c8", stroke=INK, stroke_width="3"))
    d.add(el("path", d="M930,660 V330 Q1090,200 1250,330 V660 Z", fill="#3a3040", stroke=INK, stroke_width="3"))
    d.add(glow(d, 1090, 520, 140, "#ffc870", 0.4))
    d.body += person(d, 1090, 640, 1.7, "#8a3a6a", hair="#d8d8d8", beard="#e8e8e8", crown=True,
                     arms=[(-30, 30), (30, 30)])
    d.add(el("rect", x="970", y="600", width="240", height="40", fill="#6b4327", stroke=INK, stroke_width="2"))
    for k in range(5):
        d.add(el("rect", x=fmt(990 + k * 30), y=fmt(586 - (k % 2) * 4), width="34", height="22", fill=PARCHMENT,
                 stroke=INK, stroke_width="1.2", transform="rotate(%d %d 600)" % (k * 7 - 14, 1000 + k * 30)))
    d.add(vignette(d, 0.45))
    return d


def intro5_larks():
    rng = random.Random(15)
    d = layer()
    d.body += flock(rng, 40, 420, 260, 320, 140, 0.9, 1.8, "#3a3a44")
    return d


def intro6():
    rng = random.Random(6)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#0e1230"), (1, "#2a3060")]))
    d.body += twinkles(rng, 120, (0, 0, W, 420))
    d.add(el("circle", cx="1080", cy="140", r="46", fill="#fff6d8", stroke="#c8b880", stroke_width="2"))
    # the cottage wall, the window and its sill
    d.add(el("path", d="M-10,-10 H%d V%d H-10 Z M383,130 V600 H983 V130 Z" % (W + 10, H + 10), fill="#6a4a30",
             fill_rule="evenodd"))
    d.add(el("rect", x="383", y="130", width="600", height="470", fill="none", stroke=INK, stroke_width="4"))
    d.add(el("path", d="M683,130 V600 M383,365 H983", stroke="#4a3020", stroke_width="14"))
    d.add(el("path", d="M683,130 V600 M383,365 H983", stroke="#7a5a3a", stroke_width="9"))
    d.add(el("rect", x="340", y="600", width="686", height="40", rx="6", fill="#8a6a48", stroke=INK,
             stroke_width="3"))
    d.body += harp(d, 610, 600, 1.6, glow_op=0.6)
    d.add(glow(d, 520, 420, 40, "#ffd860", 0.5))
    d.add(vignette(d, 0.4))
    return d


def intro6_feather():
    d = layer()
    d.add(glow(d, 760, 560, 50, "#ffe890", 0.5))
    d.add(feather(760, 560, 1.3, 70))
    return d


def intro7():
    rng = random.Random(7)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#8a8c90"), (1, "#c8c6c0")]))
    for k in range(60):
        x = rng.uniform(-20, W + 20)
        s = rng.uniform(1.2, 2.6)
        d.body += pine(d, x, 520 + rng.uniform(-30, 40), s, mix("#4a5a4a", "#b0b0b0", rng.uniform(0.3, 0.7)))
    d.add(el("path", d="M520,768 Q640,600 670,480 L700,480 Q740,600 860,768 Z", fill="#a89a80", stroke="#5a5040",
             stroke_width="2"))
    for x, s in ((80, 4.0), (1280, 4.2), (200, 3.0), (1160, 3.2)):
        d.body += pine(d, x, H + 40, s, "#3a4a3a")
    d.add(vignette(d, 0.45))
    return d


def intro7_aurora():
    d = layer()
    x, y = 683, 700
    d.add(glow(d, x, y - 120, 150, "#ffd880", 0.45))
    d.body += person(d, x, y, 2.4, LARKSPUR, hair="#a4502a", back=True)
    d.body += harp(d, x + 6, y - 110, 1.0)
    d.add(el("path", d=round_rect(x - 34, y - 90, 30, 40, 8), fill="#a0703e", stroke=INK, stroke_width="2"))
    d.add(feather(x + 40, y - 190, 0.5, 30))
    return d


# ------------------------------------------------------------------ the outro
def outro1():
    rng = random.Random(21)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#5a8ad8"), (0.45, "#f8c8a0"), (0.7, "#ffe8a0"), (1, "#fff4d0")]))
    d.add(glow(d, 683, 420, 320, "#fff6c0", 0.7))
    body, far = hill(d, rng, 560, 14, 90, "#a8c088", "#6a9a58", rim="#ffffff")
    d.body += body
    d.body += city(d, rng, 300, 1060, 600, roofs=(LARKSPUR, "#c05a5a", GOLD))
    d.body += spire(d, 683, 600, 470, lit=0.9)
    for r in (80, 130, 190):
        d.add(el("circle", cx="683", cy="150", r=fmt(r), fill="none", stroke="#ffffff", stroke_width="4",
                 opacity=fmt(0.6 - r / 500.0)))
    body, low = hill(d, rng, 660, 10, 140, "#8ac060", "#4a8a38", rim="#f0ffc0", phase=1)
    d.body += body
    d.add(vignette(d, 0.25))
    return d


def outro1_fog():
    rng = random.Random(31)
    d = layer()
    d.add(fog_band(d, rng, 1000, 1500, 200, 620, "#c8c8d0", 0.7, 18))
    d.add(fog_band(d, rng, -150, 260, 240, 600, "#c8c8d0", 0.6, 12))
    return d


def outro1_larks():
    rng = random.Random(41)
    d = layer()
    for i in range(36):
        a = i / 36.0 * 2 * math.pi
        d.add(lark(683 + math.cos(a) * 230 + rng.uniform(-14, 14), 160 + math.sin(a) * 70 + rng.uniform(-10, 10),
                   rng.uniform(1.0, 1.5), "#5a4a3a", rng.random()))
    return d


def outro2():
    rng = random.Random(22)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#141838"), (1, "#3a2a5a")]))
    d.body += twinkles(rng, 90, (0, 0, W, 300))
    d.body += city(d, rng, 0, W, 420, wall="#c8b8d8", roofs=("#5a4a8a", "#8a3a5a"))
    d.add(el("rect", x="0", y="420", width=str(W), height="348", fill=d.lin([(0, "#6a5a6a"), (1, "#3a2a3a")], 0, 0, 0, 1)))
    for x0 in range(0, W, 260):
        d.body += bunting(x0, 300, x0 + 260, 300, 30, ["#d64a4a", GOLD, LARKSPUR, "#4aa860"])
        d.add(glow(d, x0 + 130, 330, 20, "#ffc060", 0.8))
    # the stage: Durrick and Rumbold drumming, the band beside them
    d.add(el("rect", x="420", y="520", width="530", height="40", fill="#8a5a32", stroke=INK, stroke_width="2.4"))
    d.body += person(d, 560, 520, 1.3, "#8a4a2a", hair="#c0602a", beard="#c0602a", wide=1.3, arms=[(20, 10)])
    d.body += orc(d, 760, 520, 1.7, earmuffs=True, drum=True)
    d.body += person(d, 880, 520, 1.2, LARKSPUR, hair="#a4502a")
    # orcs in purple earmuffs on the back benches
    for i, x in enumerate(range(60, 1366, 120)):
        if 380 < x < 990:
            continue
        d.body += orc(d, x, 700 + (i % 2) * 20, 1.1)
    d.add(el("rect", x="0", y="706", width=str(W), height="16", fill="#6a4327", stroke=INK, stroke_width="2"))
    d.add(vignette(d, 0.35))
    return d


def outro2_notes():
    rng = random.Random(32)
    d = layer()
    for _ in range(12):
        d.body += note(rng.uniform(420, 980), rng.uniform(300, 460), rng.uniform(0.9, 1.4), GOLD_LIGHT,
                       rng.random() < 0.5)
    return d


def outro3():
    rng = random.Random(23)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#7fb2e0"), (1, "#f2e6c2")]))
    body, far = hill(d, rng, 440, 16, 90, "#9cc46a", "#6f9a48", rim="#e9f5b0")
    d.body += body
    # the clock tower of Hearthmoor behind
    d.add(el("rect", x="1000", y="170", width="90", height="300", fill="#e8d8b8", stroke=INK, stroke_width="2.4"))
    d.add(el("path", d="M990,172 L1045,100 L1100,172 Z", fill="#3a5a8a", stroke=INK, stroke_width="2.4"))
    d.add(el("circle", cx="1045", cy="230", r="30", fill="#fff8e8", stroke=INK, stroke_width="2.4"))
    d.add(el("path", d="M1045,230 V208 M1045,230 H1062", stroke=INK, stroke_width="3"))
    d.add(el("path", d="M-20,640 Q400,560 700,580 Q1000,600 1390,520 L1390,700 Q1000,760 700,740 Q400,720 -20,768 Z",
             fill="#d8c08a", stroke="#8a7448", stroke_width="2"))
    for x in (120, 1240):
        d.body += round_tree(d, x, 600, 2.2, "#5f9a45")
    d.add(vignette(d, 0.3))
    return d


def outro3_fennel():
    d = layer()
    x, y = 560, 700
    # Biscuit the pony, at a gallop
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 60), rx="70", ry="34", fill="#c08a52", stroke=INK, stroke_width="2.4"))
    for lx, a in ((-50, -30), (-30, 20), (30, -20), (52, 30)):
        d.add(el("path", d="M%s,%s l%s,50" % (fmt(x + lx), fmt(y - 40), fmt(a * 0.6)), stroke="#8a5a32",
                 stroke_width="10", stroke_linecap="round"))
    d.add(el("path", d="M%s,%s q40,-40 70,-30 l8,20 q-30,0 -50,30 Z" % (fmt(x + 50), fmt(y - 80)), fill="#c08a52",
             stroke=INK, stroke_width="2.4"))
    d.add(el("path", d="M%s,%s q-40,-10 -50,20" % (fmt(x - 68), fmt(y - 70)), stroke="#6a4327", stroke_width="8",
             fill="none", stroke_linecap="round"))
    d.add(el("circle", cx=fmt(x + 106), cy=fmt(y - 100), r="3", fill=INK))
    # Fennel on its back, satchel flying
    d.body += person(d, x - 6, y - 80, 1.2, "#c04a3a", hair="#8a5a2a", hat="#3a6a3a", wide=1.4, arms=[(34, 10)])
    d.add(el("path", d=round_rect(x - 70, y - 170, 50, 40, 10), fill="#8a5a32", stroke=INK, stroke_width="2"))
    return d


def outro3_letters():
    rng = random.Random(33)
    d = layer()
    for k in range(18):
        x, y = 470 - k * 26 + rng.uniform(-20, 20), 500 - rng.uniform(-60, 120)
        d.add(el("rect", x=fmt(x), y=fmt(y), width="34", height="22", fill=PARCHMENT, stroke=INK, stroke_width="1.2",
                 transform="rotate(%d %s %s)" % (rng.randint(-40, 40), fmt(x + 17), fmt(y + 11))))
        d.add(el("path", d="M%s,%s l17,11 l17,-11" % (fmt(x), fmt(y)), stroke=INK, stroke_width="1", fill="none",
                 transform="rotate(%d %s %s)" % (rng.randint(-40, 40), fmt(x + 17), fmt(y + 11))))
    return d


def outro4():
    rng = random.Random(24)
    d = Svg(W, H)
    d.add(el("rect", width=str(W), height=str(H), fill="#2a1a10"))
    panes = [(40, "#0e1230", "#2a3a70"), (483, "#8a7a6a", "#c8b8a0"), (926, "#2a1a20", "#5a3a30")]
    for x0, c0, c1 in panes:
        d.add(el("rect", x=fmt(x0), y="60", width="400", height="600", rx="18",
                 fill=d.lin([(0, c0), (1, c1)], 0, 0, 0, 1), stroke=GOLD, stroke_width="6"))
    # Amethyst at her telescope under the stars
    d.body += twinkles(rng, 60, (50, 70, 380, 300))
    d.body += person(d, 180, 620, 1.8, "#6a4aa0", hair="#2a2a3a", hat="#4a3a8a")
    d.add(el("path", d="M230,470 L380,300", stroke=GOLD_DARK, stroke_width="20", stroke_linecap="round"))
    d.add(el("path", d="M230,470 L380,300", stroke=GOLD, stroke_width="14", stroke_linecap="round"))
    # Durrick at his bell
    d.add(el("path", d="M600,360 Q600,260 683,250 Q766,260 766,360 L790,390 H576 Z", fill=GOLD, stroke=GOLD_DARK,
             stroke_width="3"))
    d.add(el("path", d="M640,300 Q650,270 683,266", stroke=GOLD_LIGHT, stroke_width="4", fill="none"))
    d.body += person(d, 640, 620, 1.6, "#8a4a2a", hair="#c0602a", beard="#c0602a", wide=1.3, arms=[(50, -60)])
    for r in (30, 50):
        d.add(el("path", d="M%d,320 a%d,%d 0 0 1 0,%d" % (800, r, r, 2 * r - 20), stroke="#ffffff",
                 stroke_width="3", fill="none", opacity="0.6"))
    # Orlin writing by candlelight
    d.add(el("rect", x="960", y="500", width="330", height="30", fill="#6b4327", stroke=INK, stroke_width="2"))
    d.add(el("rect", x="1040", y="470", width="120", height="34", fill=PARCHMENT, stroke=INK, stroke_width="1.4"))
    for k in range(3):
        d.add(el("path", d="M1050,%d h%d" % (480 + k * 8, 90 - k * 20), stroke="#5a4a3a", stroke_width="1.5"))
    d.add(el("path", d="M1100,496 h24 M1098,492 l28,8", stroke="#c03030", stroke_width="2"))
    d.add(el("rect", x="1230", y="440", width="14", height="60", fill="#fff8e8", stroke=INK, stroke_width="1.4"))
    d.add(glow(d, 1237, 430, 40, "#ffc060", 0.7))
    d.add(el("path", d="M1237,440 q-6,-10 0,-18 q6,8 0,18", fill="#ffd060"))
    d.body += person(d, 1060, 640, 1.6, "#2a6a4a", hair="#d8a040", hat="#a03a3a", arms=[(60, -40)])
    d.add(vignette(d, 0.3))
    return d


def outro5():
    rng = random.Random(25)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#4a7ac8"), (0.5, "#f8c8a0"), (1, "#fff0c8")]))
    d.add(glow(d, 300, 420, 200, "#fff6c0", 0.7))
    body, far = hill(d, rng, 480, 20, 80, "#a8c888", "#7aa060", rim="#ffffff")
    d.body += body
    d.body += city(d, rng, 820, 1180, 500, roofs=(LARKSPUR, "#c05a5a"), scale=0.6)
    d.body += spire(d, 1000, 500, 260, lit=0.6)
    for i in range(30):
        x = rng.uniform(0, W)
        d.body += round_tree(d, x, ground_y(far, x) + 40, rng.uniform(0.5, 0.8), "#6a9a4a")
    d.add(el("path", d="M-20,768 L-20,640 Q300,560 600,600 Q700,620 760,768 Z", fill=d.lin(
        [(0, "#8ac060"), (1, "#4a7a38")], 0, 0, 0, 1), stroke="#3a5a28", stroke_width="2"))
    d.body += person(d, 380, 640, 2.0, LARKSPUR, hair="#a4502a", arms=[(30, 20)])
    d.body += harp(d, 440, 640, 1.1, glow_op=0.4)
    for k in range(12):
        d.add(group(larkspur(d, 0, 0, rng.uniform(30, 50), 1.2, rng.choice([LARKSPUR, "#8a9cf2"])),
                    transform="translate(%s %s)" % (fmt(rng.uniform(0, 700)), fmt(rng.uniform(700, 780)))))
    d.add(vignette(d, 0.25))
    return d


def outro5_larks():
    rng = random.Random(35)
    d = layer()
    d.body += flock(rng, 50, 780, 200, 420, 120, 0.9, 1.6, "#5a4a3a")
    return d


def outro6():
    rng = random.Random(26)
    d = Svg(W, H)
    d.add(sky(d, [(0, "#1a1a40"), (1, "#5a3a6a")]))
    d.body += twinkles(rng, 80, (0, 0, W, 260))
    d.add(el("path", d="M180,240 Q683,120 1186,240 V560 H180 Z", fill="#8a2a3a", stroke=INK, stroke_width="3"))
    d.add(el("path", d="M180,240 Q683,120 1186,240", stroke=GOLD, stroke_width="8", fill="none"))
    d.add(el("rect", x="140", y="560", width="1086", height="60", fill="#8a5a32", stroke=INK, stroke_width="3"))
    d.add(glow(d, 683, 420, 320, "#ffd880", 0.35))
    cast = [(300, "#2a6a4a", "#d8a040", {"hat": "#a03a3a"}), (420, "#6a4aa0", "#2a2a3a", {}),
            (540, LARKSPUR, "#a4502a", {}), (683, "#8a3a6a", "#d8d8d8", {"crown": True, "beard": "#e8e8e8"}),
            (830, "#6a4a3a", "#3a2a1a", "orc"), (960, "#8a4a2a", "#c0602a", {"beard": "#c0602a", "wide": 1.3}),
            (1080, "#c04a3a", "#8a5a2a", {"hat": "#3a6a3a", "wide": 1.4})]
    for x, body, hair, extra in cast:
        if extra == "orc":
            d.body += orc(d, x, 560, 1.5, earmuffs=True)
            d.add(el("path", d="M%d,%d l-12,-16 l8,6 l4,-10 l4,10 l8,-6 l-12,16 Z" % (x + 6, 426), fill=GOLD,
                     stroke=INK, stroke_width="1.2"))
        else:
            d.body += person(d, x, 560, 1.5, body, hair=hair, **extra)
    d.add(el("rect", x="0", y="620", width=str(W), height="148", fill="#2a1a20"))
    d.add(vignette(d, 0.3))
    return d


def outro6_confetti():
    rng = random.Random(36)
    d = layer()
    for _ in range(160):
        x, y = rng.uniform(-100, W + 100), rng.uniform(-200, 500)
        d.add(el("rect", x=fmt(x), y=fmt(y), width="8", height="5", fill=rng.choice(["#d64a4a", GOLD, LARKSPUR_LIGHT,
                                                                                    "#4aa860", "#ffffff"]),
                 transform="rotate(%d %s %s)" % (rng.randint(0, 180), fmt(x), fmt(y))))
    return d


# ------------------------------------------------------------------ the film overlays and the skip button
def dark_corners():
    d = Svg(342, 192)
    v = d.rad([(0, "#000", 0), (0.55, "#000", 0), (1, "#000", 1)], 0.5, 0.5, 0.72)
    d.add(el("rect", width="342", height="192", fill=v))
    return d


def movie_mask():
    d = Svg(683, 384)
    v = d.rad([(0, "#fff6e0", 0.9), (0.5, "#e8d8b8", 0.35), (1, "#000", 0)], 0.5, 0.5, 0.5)
    d.add(el("rect", width="683", height="384", fill=v))
    return d


def bar():
    d = Svg(16, 120)
    d.add(el("rect", width="16", height="120", fill=d.lin([(0, "#000", 0), (0.25, "#000", 0.85), (1, "#000", 1)],
                                                          0, 0, 0, 1)))
    return d


def movie_line(n):
    """A scratch down the middle of a 16-unit strip (narrower pictures trip the software
    renderer's wide blits)."""
    rng = random.Random(50 + n)
    d = Svg(16, H)
    pts = [(8, 0)]
    for y in range(40, H + 40, 40):
        pts.append((pts[-1][0] + rng.uniform(-0.6, 0.6), y))
    line = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
    d.add(el("path", d=line, stroke="#f0e8d8" if n == 0 else "#1a1410", stroke_width="1.4" if n == 0 else "2.4",
             fill="none", opacity="0.9"))
    return d


# The skip button's word in each language (local/<code>/gfx/story/storyskipbutton.png).
SKIP_WORDS = {"en": "Skip", "de": "Weiter"}


def skip_button(word="Skip"):
    d = Svg(140, 44)
    shape = round_rect(3, 3, 134, 38, 12)
    d.add(el("path", d=shape, fill=d.lin([(0, "#94643a"), (1, "#3f2616")], 0, 0, 0, 1), stroke=INK,
             stroke_width="2"))
    d.body += trim_along(d, lambda i: round_rect(3 + i, 3 + i, 134 - 2 * i, 38 - 2 * i, 12 - i), 3)
    d.add('<text x="58" y="29" fill="%s" stroke="%s" stroke-width="0.8" paint-order="stroke" '
          'font-family="Comfortaa" font-weight="bold" font-size="19" text-anchor="middle">%s</text>'
          % (PARCHMENT, INK, word))
    d.add(el("path", d="M102,15 l10,7 l-10,7 Z M114,15 l10,7 l-10,7 Z", fill=PARCHMENT, stroke=INK,
             stroke_width="1"))
    return d


INTRO = [(intro1, ["Notes"], intro1_notes), (intro2, ["Larks"], intro2_larks), (intro3, ["Fog"], intro3_fog),
         (intro4, ["Hush"], intro4_hush), (intro5, ["Larks"], intro5_larks), (intro6, ["Feather"], intro6_feather),
         (intro7, ["Aurora"], intro7_aurora)]
OUTRO_LAYERS = {1: [("Fog", outro1_fog), ("Larks", outro1_larks)], 2: [("Notes", outro2_notes)],
                3: [("Letters", outro3_letters), ("Fennel", outro3_fennel)], 4: [],
                5: [("Larks", outro5_larks)], 6: [("Confetti", outro6_confetti)]}
OUTRO = [outro1, outro2, outro3, outro4, outro5, outro6]

fam = Family("stories")
for n, (bg, names, lay) in enumerate(INTRO, 1):
    fam.svg("gfx/story/intro/Scene%d.jpg" % n, W, H, bg, quality=88)
    fam.svg("gfx/story/intro/Scene%d-%s.png" % (n, names[0]), W, H, lay)
for n, bg in enumerate(OUTRO, 1):
    fam.svg("gfx/story/outro/Scene%d.jpg" % n, W, H, bg, quality=88)
    for name, lay in OUTRO_LAYERS[n]:
        fam.svg("gfx/story/outro/Scene%d-%s.png" % (n, name), W, H, lay)
fam.svg("gfx/story/StoryDarkCorners.png", 342, 192, dark_corners)
fam.svg("gfx/story/MovieEffectMask.png", 683, 384, movie_mask)
fam.svg("gfx/story/bar.png", 16, 120, bar)
fam.svg("gfx/story/MovieLine1.png", 16, H, lambda: movie_line(0))
fam.svg("gfx/story/MovieLine2.png", 16, H, lambda: movie_line(1))
for code, word in SKIP_WORDS.items():
    fam.svg("local/%s/gfx/story/storyskipbutton.png" % code, 140, 44, lambda w=word: skip_button(w))

if __name__ == "__main__":
    raise SystemExit(fam.main())
