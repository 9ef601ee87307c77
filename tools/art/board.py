#!/usr/bin/env python3
"""The board: tiles, the 24-piece border strip, obstacles and their debris."""
import math

from artlib import (Family, Svg, el, group, path_poly, round_rect, shade, mix, ink_of, sparkle, fmt,
                    INK, GOLD, GOLD_DARK, GOLD_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT)

CELL = 60
FRAME = 72          # border pieces are 72 x 72, centred on a cell
SHARD = 52          # the crushed-tile shards cut the top-left 52 x 52 of the shard picture

FLOOR = "#4b3424"
LAYER1 = "#8088c4"  # larkspur enamel: one layer to clear
LAYER2 = "#5a3f86"  # deep violet plate with a gold frame: two layers
LAYER3 = "#2c3468"  # night-blue plate in a double gold frame with corner brackets: three layers


# ------------------------------------------------------------ tiles
def slab(d, col, inset, radius, alpha=1.0, grain=0.18, seed=3):
    """A bevelled slab lit from the top left: body, grain, light and dark rims."""
    x = y = inset
    w = h = CELL - 2 * inset
    r = round_rect(x, y, w, h, radius)
    out = [el("path", d=r, fill=d.lin([(0, shade(col, 0.12)), (1, shade(col, -0.25))], 0, 0, 0.6, 1),
              opacity=fmt(alpha), filter=d.noise(0.09, 3, seed, grain))]
    clip = d.clip(el("path", d=r))
    out.append(group([el("path", d=r, fill="none", stroke=shade(col, -0.55), stroke_width="4",
                         transform="translate(1.5 1.5)", opacity="0.7"),
                      el("path", d=r, fill="none", stroke=shade(col, 0.5), stroke_width="3",
                         transform="translate(-1.2 -1.2)", opacity="0.75")], clip_path=clip))
    out.append(el("path", d=r, fill="none", stroke=ink_of(col, 0.7), stroke_width="1.2", opacity="0.8"))
    return out


def floor_tile(alt=False, size=CELL, off=0):
    d = Svg(size, size, size, size)
    body = slab(d, shade(FLOOR, 0.08) if alt else FLOOR, 0.5, 4, 0.92, 0.22, 5 if alt else 3)
    d.add(group(body, transform="translate(%s %s)" % (-off, -off)))
    return d


def filigree(col, op):
    """The larkspur sprig pressed into the enamel plates, faint under the chips."""
    petals = []
    for i in range(5):
        a = -90 + 72 * i
        cx = 30 + 6.5 * math.cos(math.radians(a))
        cy = 30 + 6.5 * math.sin(math.radians(a))
        petals.append(el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="4.2", ry="2.6",
                         transform="rotate(%s %s %s)" % (fmt(a), fmt(cx), fmt(cy))))
    return group(petals + [el("circle", cx="30", cy="30", r="2.4")], fill="none", stroke=col,
                 stroke_width="1.1", opacity=fmt(op))


def layer_tile(level, size=CELL, off=0):
    d = Svg(size, size, size, size)
    col = {1: LAYER1, 2: LAYER2, 3: LAYER3}[level]
    parts = slab(d, col, 1, 6, 1.0, 0.12, 7 + level)
    parts.append(filigree(shade(col, 0.55), 0.45))
    if level == 3:
        # Each layer adds a frame: two gold rings and brackets over the corners read at a glance
        # as the thickest plate, even under a chip.
        for inset, w in ((5, 2.8), (11, 1.8)):
            rr = round_rect(inset, inset, CELL - 2 * inset, CELL - 2 * inset, 3)
            parts.append(el("path", d=rr, fill="none", stroke=GOLD_DARK, stroke_width=fmt(w + 0.8)))
            parts.append(el("path", d=rr, fill="none", stroke=GOLD, stroke_width=fmt(w * 0.5),
                            transform="translate(-0.5 -0.5)"))
        bracket = "M2.5,2.5 H18 L15,6 H6 V15 L2.5,18 Z"
        for flip in ("", "matrix(-1 0 0 1 60 0)", "matrix(1 0 0 -1 0 60)", "matrix(-1 0 0 -1 60 60)"):
            parts.append(el("path", d=bracket, fill=d.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0, 0, 1, 1),
                            stroke=INK, stroke_width="0.9", transform=flip or None))
    elif level == 2:
        parts.append(el("path", d=round_rect(6.5, 6.5, 47, 47, 3.5), fill="none", stroke=GOLD_DARK,
                        stroke_width="2.6"))
        parts.append(el("path", d=round_rect(6.5, 6.5, 47, 47, 3.5), fill="none", stroke=GOLD,
                        stroke_width="1.3", transform="translate(-0.5 -0.5)"))
        for cx, cy in ((8, 8), (52, 8), (8, 52), (52, 52)):
            parts.append(el("circle", cx=str(cx), cy=str(cy), r="3.3",
                            fill=d.rad([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0.35, 0.3, 0.7),
                            stroke=INK, stroke_width="0.9"))
    else:
        for cx, cy in ((7.5, 7.5), (52.5, 7.5), (7.5, 52.5), (52.5, 52.5)):
            parts.append(el("circle", cx=fmt(cx), cy=fmt(cy), r="1.8", fill=shade(col, 0.6), opacity="0.8"))
    d.add(group(parts, transform="translate(%s %s)" % (-off, -off)))
    return d


def frost_tile():
    """Upper layer: a crust of frost around the cell, clear enough to see the chip through."""
    d = Svg(CELL, CELL)
    r = round_rect(1, 1, 58, 58, 7)
    d.add(el("path", d=r, fill=d.rad([(0, "#e8f8ff", 0.18), (0.7, "#c8ecff", 0.3), (1, "#ffffff", 0.75)],
                                      0.5, 0.5, 0.72)))
    clip = d.clip(el("path", d=r))
    crust = []
    # Frost fronds creeping in from the corners.
    for (cx, cy, rot) in ((0, 0, 45), (60, 0, 135), (60, 60, 225), (0, 60, 315)):
        for k, ln in ((-28, 15), (0, 20), (28, 15)):
            a = math.radians(rot + k)
            x2, y2 = cx + ln * math.cos(a), cy + ln * math.sin(a)
            crust.append(el("line", x1=str(cx), y1=str(cy), x2=fmt(x2), y2=fmt(y2), stroke="#ffffff",
                            stroke_width="2.2", stroke_linecap="round", opacity="0.85"))
            for t in (0.45, 0.72):
                bx, by = cx + ln * t * math.cos(a), cy + ln * t * math.sin(a)
                for s in (-1, 1):
                    b = a + s * math.radians(40)
                    crust.append(el("line", x1=fmt(bx), y1=fmt(by), x2=fmt(bx + 5 * math.cos(b)),
                                    y2=fmt(by + 5 * math.sin(b)), stroke="#ffffff", stroke_width="1.2",
                                    stroke_linecap="round", opacity="0.75"))
    d.add(group(crust, clip_path=clip))
    d.add(el("path", d="M9,24 L17,28 L14,36 M44,10 L41,19 L49,23", fill="none", stroke="#ffffff",
             stroke_width="0.9", opacity="0.6"))
    d.add(el("path", d=r, fill="none", stroke="#ffffff", stroke_width="3", opacity="0.85"))
    d.add(el("path", d=r, fill="none", stroke="#3f8fbf", stroke_width="1.2", opacity="0.9"))
    d.add(sparkle(12, 11, 5, 1))
    d.add(sparkle(48, 50, 3.5, 0.8))
    return d


# ------------------------------------------------------------ border strip
# Centre lines of the rim in one 72 x 72 frame (cell from 6 to 66). A piece that meets a
# diagonal neighbour runs on along that neighbour's edge to the frame's rim.
C0, C1, M, E = 6, 66, 36, 72
PIECES = {
    0: ("M6,6 H36", None), 4: ("M36,6 H66", None), 1: ("M66,6 V36", None), 5: ("M66,36 V66", None),
    2: ("M6,66 H36", None), 6: ("M36,66 H66", None), 3: ("M6,6 V36", None), 7: ("M6,36 V66", None),
    8: ("M36,6 H6 V0", (6, 6)), 11: ("M6,36 V6 H0", (6, 6)),
    12: ("M36,6 H66 V0", (66, 6)), 17: ("M66,36 V6 H72", (66, 6)),
    21: ("M66,36 V66 H72", (66, 66)), 22: ("M36,66 H66 V72", (66, 66)),
    18: ("M36,66 H6 V72", (6, 66)), 15: ("M6,36 V66 H0", (6, 66)),
    16: ("M36,6 H15 Q6,6 6,15 V36", (9.5, 9.5)), 19: (None, None),
    9: ("M36,6 H57 Q66,6 66,15 V36", (62.5, 9.5)), 20: (None, None),
    13: ("M66,36 V57 Q66,66 57,66 H36", (62.5, 62.5)), 14: (None, None),
    10: ("M36,66 H15 Q6,66 6,57 V36", (9.5, 62.5)), 23: (None, None),
}


def border_strip():
    d = Svg(FRAME * 24, FRAME)
    stud = d.rad([(0, "#fff4c4"), (0.45, GOLD), (1, GOLD_DARK)], 0.35, 0.3, 0.7)
    for i in range(24):
        path, st = PIECES[i]
        if path is None:
            continue
        layers = [
            el("path", d=path, fill="none", stroke="#000", stroke_width="10", opacity="0.28",
               transform="translate(1.8 2.2)"),
            el("path", d=path, fill="none", stroke=INK, stroke_width="10"),
            el("path", d=path, fill="none", stroke=GOLD_DARK, stroke_width="7.4"),
            el("path", d=path, fill="none", stroke=GOLD, stroke_width="4.6", transform="translate(-0.6 -0.6)"),
            el("path", d=path, fill="none", stroke=GOLD_LIGHT, stroke_width="1.5",
               transform="translate(-1.9 -1.9)"),
            el("path", d=path, fill="none", stroke="#5a3a12", stroke_width="1.1", opacity="0.7",
               transform="translate(2.3 2.3)"),
        ]
        if st:
            layers.append(el("circle", cx=fmt(st[0]), cy=fmt(st[1]), r="5.4", fill=stud, stroke=INK,
                             stroke_width="1.4"))
            layers.append(el("circle", cx=fmt(st[0] - 1.6), cy=fmt(st[1] - 1.6), r="1.3", fill="#ffffff",
                             opacity="0.85"))
        clip = d.clip(el("rect", x="0", y="0", width=str(FRAME), height=str(FRAME)))
        d.add(group(group(layers, clip_path=clip, stroke_linecap="butt", stroke_linejoin="miter"),
                    transform="translate(%d 0)" % (i * FRAME)))
    return d


# ------------------------------------------------------------ chains
STEEL = "#8e98a6"


def link(d, cx, cy, ang, face, length=14.5, width=10.0, broken=False):
    """One chain link along direction ang: face-on it shows its hole, edge-on it is a bar."""
    t = "rotate(%s %s %s)" % (fmt(ang), fmt(cx), fmt(cy))
    body = d.lin([(0, "#e4e9f0"), (0.5, STEEL), (1, "#4a5261")], 0, 0, 0.3, 1)
    if face:
        ring = round_rect(cx - length / 2, cy - width / 2, length, width, width / 2)
        hole = round_rect(cx - length / 2 + 3, cy - width / 2 + 2.6, length - 6, width - 5.2, 1.5)
        if broken:
            return [el("path", d="M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - length / 2 + 2), fmt(cy + 1),
                                                                fmt(width / 2), fmt(width / 2),
                                                                fmt(cx + 1), fmt(cy - width / 2 + 1)),
                       fill="none", stroke=INK, stroke_width="5", stroke_linecap="round", transform=t),
                    el("path", d="M%s,%s A%s,%s 0 0 1 %s,%s" % (fmt(cx - length / 2 + 2), fmt(cy + 1),
                                                                fmt(width / 2), fmt(width / 2),
                                                                fmt(cx + 1), fmt(cy - width / 2 + 1)),
                       fill="none", stroke="#c9d0da", stroke_width="2.6", stroke_linecap="round",
                       transform=t)]
        return [el("path", d=ring + " " + hole, fill=body, fill_rule="evenodd", stroke=INK,
                   stroke_width="1.4", transform=t),
                el("path", d="M%s,%s H%s" % (fmt(cx - length / 2 + 2.5), fmt(cy - width / 2 + 1.3),
                                             fmt(cx + length / 2 - 3)), stroke="#ffffff", stroke_width="1",
                   opacity="0.8", stroke_linecap="round", transform=t)]
    bar = round_rect(cx - length / 2, cy - 2.2, length, 4.4, 2.2)
    return [el("path", d=bar, fill=body, stroke=INK, stroke_width="1.4", transform=t),
            el("path", d="M%s,%s H%s" % (fmt(cx - length / 2 + 2), fmt(cy - 1), fmt(cx + length / 2 - 2)),
               stroke="#ffffff", stroke_width="0.9", opacity="0.8", stroke_linecap="round", transform=t)]


def chain_line(d, x1, y1, x2, y2, n=6):
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    parts = [el("line", x1=fmt(x1 + 2), y1=fmt(y1 + 3), x2=fmt(x2 + 2), y2=fmt(y2 + 3), stroke="#000",
                stroke_width="7", opacity="0.3", stroke_linecap="round", filter=d.blur(1.2))]
    for k in range(n):
        t = (k + 0.5) / n
        parts += link(d, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, ang, k % 2 == 0)
    return parts


def anchor(d, cx, cy):
    return [el("circle", cx=fmt(cx), cy=fmt(cy), r="5", fill=d.rad([(0, "#d9dee6"), (1, "#4a5261")],
                                                                     0.35, 0.3, 0.7),
               stroke=INK, stroke_width="1.4"),
            el("circle", cx=fmt(cx), cy=fmt(cy), r="1.6", fill=INK)]


def chain_single():
    d = Svg(CELL, CELL)
    d.body += chain_line(d, 7, 53, 53, 7)
    d.body += anchor(d, 7, 53) + anchor(d, 53, 7)
    return d


def chain_double():
    d = Svg(CELL, CELL)
    d.body += chain_line(d, 7, 7, 53, 53)
    d.body += chain_line(d, 7, 53, 53, 7)
    d.add(el("circle", cx="30", cy="30", r="6.5", fill="none", stroke=INK, stroke_width="5"))
    d.add(el("circle", cx="30", cy="30", r="6.5", fill="none", stroke="#c3cad4", stroke_width="2.6"))
    for x, y in ((7, 7), (53, 7), (7, 53), (53, 53)):
        d.body += anchor(d, x, y)
    return d


def chain_link_piece(i):
    d = Svg(20, 20)
    if i == 3:
        d.body += link(d, 10, 10, -45, True, 14, 9, broken=True)
    else:
        d.body += link(d, 10, 10, -45, i % 2 == 0, 14, 9)
    return d


# ------------------------------------------------------------ chest
def plank(d, x, y, w, h, col=WOOD):
    return [el("rect", x=fmt(x), y=fmt(y), width=fmt(w), height=fmt(h), rx="1.5",
               fill=d.lin([(0, shade(col, 0.25)), (1, shade(col, -0.3))], 0, 0, 0, 1),
               filter=d.noise("0.04 0.5", 2, 11, 0.22), stroke=INK, stroke_width="1.2")]


def band(d, x, y, w, h):
    return [el("rect", x=fmt(x), y=fmt(y), width=fmt(w), height=fmt(h), rx="1",
               fill=d.lin([(0, "#c9ced6"), (1, "#4f5663")], 0, 0, 1, 0), stroke=INK, stroke_width="1")]


def chest():
    d = Svg(CELL, CELL)
    d.add(el("rect", x="6", y="14", width="50", height="44", rx="4", fill="#000", opacity="0.4",
             filter=d.blur(1.6)))
    # lid: a rounded barrel top
    d.add(el("path", d="M5,24 Q5,6 30,6 Q55,6 55,24 Z",
             fill=d.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 0, 1), filter=d.noise("0.05 0.4", 2, 4, 0.2),
             stroke=INK, stroke_width="1.6"))
    d.add(el("path", d="M10,14 Q30,7 50,14", fill="none", stroke=shade(WOOD_LIGHT, 0.3), stroke_width="1.2",
             opacity="0.7"))
    d.body += plank(d, 5, 24, 50, 15) + plank(d, 5, 38, 50, 16, shade(WOOD, -0.08))
    for x in (10, 44):
        d.body += band(d, x, 7.5, 6, 46.5)
    d.add(el("path", d="M5,24 H55", stroke=INK, stroke_width="2.2"))
    # gold lock plate with a keyhole
    d.add(el("path", d="M23,20 H37 V33 Q30,39 23,33 Z",
             fill=d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1), stroke=INK,
             stroke_width="1.4"))
    d.add(el("path", d="M30,24.5 a2.4,2.4 0 1 1 0.01,0 M29,27.5 H31 L31.8,32 H28.2 Z", fill=INK))
    d.add(el("path", d="M5,24 Q5,6 30,6 Q55,6 55,24 V54 H5 Z", fill="none", stroke=INK, stroke_width="2"))
    d.add(sparkle(16, 11, 4, 0.9))
    d.add(sparkle(26, 22, 3, 0.9))
    return d


def strongbox():
    """A chest bound in iron and locked twice: the first opening strips the iron and leaves the
    wooden chest."""
    d = Svg(CELL, CELL)
    d.add(el("rect", x="5", y="10", width="52", height="48", rx="3", fill="#000", opacity="0.45",
             filter=d.blur(1.6)))
    iron = "#59606c"
    # a flat, square lid: the box reads as heavier than the barrel-topped chest
    d.body += plank(d, 4, 8, 52, 16, shade(WOOD_DARK, 0.1)) + plank(d, 4, 24, 52, 30, WOOD_DARK)
    for y in (8, 22, 47):
        d.body += band(d, 4, y, 52, 5)
    for x in (4, 51):
        d.body += band(d, x, 8, 5, 46)
    for x in (4, 51):
        for y in (8, 22, 47):
            d.add(el("circle", cx=fmt(x + 2.5), cy=fmt(y + 2.5), r="1.6", fill=shade(iron, 0.5), stroke=INK,
                     stroke_width="0.6"))
    # a heavy iron padlock hanging over the gold plate
    d.add(el("path", d="M23,26 H37 V38 Q30,43 23,38 Z",
             fill=d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1), stroke=INK,
             stroke_width="1.3"))
    d.add(el("path", d="M25.5,36 V30 a4.5,4.5 0 0 1 9,0 V36", fill="none", stroke=INK, stroke_width="4.2"))
    d.add(el("path", d="M25.5,36 V30 a4.5,4.5 0 0 1 9,0 V36", fill="none", stroke="#aab1bd", stroke_width="2.4"))
    d.add(el("rect", x="22", y="34", width="16", height="13", rx="2.5",
             fill=d.lin([(0, "#c9ced6"), (1, "#3d434e")], 0, 0, 1, 1), stroke=INK, stroke_width="1.3"))
    d.add(el("path", d="M30,38 a1.9,1.9 0 1 1 0.01,0 M29.2,40.4 H30.8 L31.4,44 H28.6 Z", fill=INK))
    d.add(el("rect", x="4", y="8", width="52", height="46", rx="2", fill="none", stroke=INK, stroke_width="2"))
    d.add(sparkle(12, 12, 4, 0.9))
    d.add(sparkle(26, 36, 2.6, 0.8))
    return d


def chest_piece(i):
    """0: right half of the lid, 1: left half of the lid, 2: the front plank with the lock."""
    if i == 2:
        d = Svg(48, 20)
        d.body += plank(d, 2, 3, 44, 14)
        d.body += band(d, 7, 2, 5, 16) + band(d, 36, 2, 5, 16)
        d.add(el("path", d="M19,2 H29 V12 Q24,16 19,12 Z", fill=GOLD, stroke=INK, stroke_width="1.2"))
        return d
    d = Svg(32, 24)
    lid = "M2,21 Q2,3 30,3 V21 Z" if i == 1 else "M30,21 Q30,3 2,3 V21 Z"
    d.add(el("path", d=lid, fill=d.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 0, 1),
             filter=d.noise("0.05 0.4", 2, 6 + i, 0.2), stroke=INK, stroke_width="1.4"))
    bx = 7 if i == 1 else 20
    d.body += band(d, bx, 4.5 if i == 1 else 3.5, 5, 16.5)
    d.add(el("path", d="M%d,21 L%d,17 L%d,21" % ((12, 16, 19) if i == 1 else (14, 17, 21)), fill=WOOD_DARK,
             stroke=INK, stroke_width="1"))
    return d


# ------------------------------------------------------------ the board walker
# An orc child in purple earmuffs who stomps across some boards of the orc lands, knocking
# the gems off the squares it steps on. One picture per direction (up, left, down, right)
# and walk frame (0: left foot forward, 1: feet together, 2: right foot forward), seen from
# above and a little in front, standing on the middle of its 60 x 60 square.
ORC_SKIN = "#7fae4e"
ORC_TUNIC = "#8a5a32"
MUFF = "#8a4fc4"
WALK_DIRS = ("up", "left", "down", "right")


def lit_fill(d, col, amount=0.3):
    return d.lin([(0, shade(col, amount)), (0.45, col), (1, shade(col, -amount * 1.3))], 0, 0, 0.75, 1)


def walker_oval(d, cx, cy, rx, ry, col, sw=1.8, amount=0.3):
    d.add(el("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), fill=lit_fill(d, col, amount),
             stroke=ink_of(col), stroke_width=fmt(sw)))


def walker(direction, frame):
    d = Svg(CELL, CELL)
    step = (-1, 0, 1)[frame]
    bob = 0 if frame == 1 else -1.2
    side = direction in ("left", "right")
    flip = direction == "left"
    d.add(el("ellipse", cx="31.5", cy="51.5", rx="15", ry="5", fill="#000000", opacity="0.38"))
    body = []
    # the feet: big and bare, one ahead of the other while walking
    if side:
        for k, s in ((0, -1), (1, 1)):
            fx = 30 + s * 3 + (step if k else -step) * 5
            body.append(("oval", fx + 3, 50, 6.5, 3.6, shade(ORC_SKIN, -0.2)))
    else:
        for s in (-1, 1):
            fy = 50 - (s * step) * 2.5
            body.append(("oval", 30 + s * 7, fy, 5, 4, shade(ORC_SKIN, -0.2)))
    for _, x, y, rx, ry, col in body:
        walker_oval(d, x, y, rx, ry, col)
    # what follows is drawn facing right and mirrored for the left
    start = len(d.body)
    sub = d
    # the tunic: a round little barrel with a belt
    walker_oval(sub, 30, 40 + bob, 11.5, 9.5, ORC_TUNIC)
    sub.add(el("path", d="M19.5,41.5 Q30,45.5 40.5,41.5", fill="none", stroke=shade(ORC_TUNIC, -0.5),
               stroke_width="2.2"))
    # the arms swing against the feet
    if side:
        ax = 30 + step * 5
        walker_oval(sub, ax, 40 + bob, 3.6, 5.5, ORC_SKIN)
    else:
        for s in (-1, 1):
            walker_oval(sub, 30 + s * 12.5, 39 + bob + s * step * 1.5, 3.4, 5, ORC_SKIN)
    # the head: large, with the famous ears tucked under the muffs
    hy = 22 + bob
    walker_oval(sub, 30, hy, 13.5, 12.5, ORC_SKIN, sw=2.2)
    if direction == "down":
        for s in (-1, 1):
            sub.add(el("circle", cx=fmt(30 + s * 5), cy=fmt(hy + 1), r="2.2", fill=INK))
            sub.add(el("circle", cx=fmt(30 + s * 5 - 0.7), cy=fmt(hy + 0.3), r="0.7", fill="#ffffff"))
            sub.add(el("path", d="M%s,%s l%s,-3.2 l%s,3.2 Z" % (fmt(30 + s * 3.6), fmt(hy + 8), fmt(s * 0.9),
                                                                  fmt(s * 0.9)),
                       fill="#fff4d8", stroke=INK, stroke_width="0.8"))
        sub.add(el("path", d="M25.5,%s Q30,%s 34.5,%s" % (fmt(hy + 7.2), fmt(hy + 9.5), fmt(hy + 7.2)), fill="none",
                   stroke=INK, stroke_width="1.4", stroke_linecap="round"))
    elif side:
        ex = 36.5
        sub.add(el("circle", cx=fmt(ex), cy=fmt(hy + 1), r="2.1", fill=INK))
        sub.add(el("circle", cx=fmt(ex - 0.7), cy=fmt(hy + 0.3), r="0.7", fill="#ffffff"))
        sub.add(el("path", d="M42.5,%s q3,1.5 0.5,4" % fmt(hy + 2), fill=shade(ORC_SKIN, -0.1), stroke=INK,
                   stroke_width="1.2"))
        sub.add(el("path", d="M38.5,%s l1,-3 l1.2,3 Z" % fmt(hy + 8), fill="#fff4d8", stroke=INK,
                   stroke_width="0.8"))
    # the earmuffs: a band over the crown and two fluffy muffs
    if side:
        sub.add(el("path", d="M24,%s Q28,%s 33,%s" % (fmt(hy - 1), fmt(hy - 15), fmt(hy - 12)), fill="none",
                   stroke=INK, stroke_width="4.6", stroke_linecap="round"))
        sub.add(el("path", d="M24,%s Q28,%s 33,%s" % (fmt(hy - 1), fmt(hy - 15), fmt(hy - 12)), fill="none",
                   stroke=shade(MUFF, -0.2), stroke_width="2.6", stroke_linecap="round"))
        walker_oval(sub, 25, hy + 1, 6.5, 7, MUFF, sw=2, amount=0.4)
        sub.add(sparkle(23, hy - 2, 2.2, 0.8))
    else:
        sub.add(el("path", d="M17.5,%s Q30,%s 42.5,%s" % (fmt(hy), fmt(hy - 26), fmt(hy)), fill="none", stroke=INK,
                   stroke_width="4.6", stroke_linecap="round"))
        sub.add(el("path", d="M17.5,%s Q30,%s 42.5,%s" % (fmt(hy), fmt(hy - 26), fmt(hy)), fill="none",
                   stroke=shade(MUFF, -0.2), stroke_width="2.6", stroke_linecap="round"))
        for s in (-1, 1):
            walker_oval(sub, 30 + s * 13.5, hy + 1, 5.5, 6.5, MUFF, sw=2, amount=0.4)
        sub.add(sparkle(15.5, hy - 2, 2.2, 0.8))
    if direction == "up":
        sub.add(el("path", d="M26,%s Q30,%s 34,%s" % (fmt(hy + 8), fmt(hy + 10), fmt(hy + 8)), fill="none",
                   stroke=shade(ORC_SKIN, -0.4), stroke_width="1.2"))
    inner = d.body[start:]
    del d.body[start:]
    if flip:
        d.add(group(inner, transform="translate(60 0) scale(-1 1)"))
    else:
        d.add(group(inner))
    return d


fam = Family("board")
fam.svg("gfx/match3/tiles/Tile1.png", CELL, CELL, lambda: floor_tile(False))
fam.svg("gfx/match3/tiles/Tile2a.png", CELL, CELL, lambda: floor_tile(True))
fam.svg("gfx/match3/tiles/Tile2.png", CELL, CELL, lambda: layer_tile(1))
fam.svg("gfx/match3/tiles/Tile3.png", CELL, CELL, lambda: layer_tile(2))
fam.svg("gfx/match3/tiles/Tile4.png", CELL, CELL, lambda: layer_tile(3))
fam.svg("gfx/match3/tiles/Frost.png", CELL, CELL, frost_tile)
fam.svg("gfx/effects/board/Tile0.png", SHARD, SHARD, lambda: layer_tile(1, SHARD, (CELL - SHARD) // 2))
fam.svg("gfx/effects/board/Tile1.png", SHARD, SHARD, lambda: layer_tile(2, SHARD, (CELL - SHARD) // 2))
fam.svg("gfx/effects/board/Tile2.png", SHARD, SHARD, lambda: layer_tile(3, SHARD, (CELL - SHARD) // 2))
fam.svg("gfx/match3/BoardBorder.png", FRAME * 24, FRAME, border_strip)
fam.svg("gfx/match3/obstacles/Chain1.png", CELL, CELL, chain_single)
fam.svg("gfx/match3/obstacles/Chain2.png", CELL, CELL, chain_double)
fam.svg("gfx/match3/obstacles/Chest.png", CELL, CELL, chest)
fam.svg("gfx/match3/obstacles/Strongbox.png", CELL, CELL, strongbox)
for i in range(4):
    fam.svg("gfx/effects/board/chain-%d.png" % i, 20, 20, lambda i=i: chain_link_piece(i))
fam.svg("gfx/effects/board/board-0.png", 32, 24, lambda: chest_piece(0))
fam.svg("gfx/effects/board/board-1.png", 32, 24, lambda: chest_piece(1))
fam.svg("gfx/effects/board/board-2.png", 48, 20, lambda: chest_piece(2))
for direction in WALK_DIRS:
    for frame in range(3):
        fam.svg("gfx/match3/characters/Orcling/%s-%d.png" % (direction, frame), CELL, CELL,
                lambda direction=direction, frame=frame: walker(direction, frame))

if __name__ == "__main__":
    raise SystemExit(fam.main())
