#!/usr/bin/env python3
"""The jointed figures of the orc lands' background: an orc drinking by the camp fire, an orc
beating a great drum, and a small dragon flapping over the crags. Each is a figure folder
(gfxs.avo, vectors.avo, Anims.avo, images/) under gfx/backgrounds/Orcs/, built with the rig of
figures.py but drawn in the simpler style of the other background people (bgobjects.py): small,
with a fine warm outline, lit from the top left.

The game moves them by part name: the drinker's "Body" sways and breathes about his hip and his
"Hand" (arm and tankard) turns about the shoulder to drink (a positive HandAngle raises it); the drummer's "Body" sways about his
waist and his "Left" and "Right" forearms turn about the elbows, so that a turn of about 12
degrees brings each stick down on the drum head; the dragon plays animation 0, a wing beat.
"""
import sys

from artlib import Family, el, fmt, shade, ink_of, INK
from figures import Part, Figure, avo_texts, blob, ellipse, limb, smooth, text_writer, picture

SW = 1.4  # the background people's outline
ORC = "#7f9c4c"
ORC_DARK = "#647d3a"
LEATHER = "#6e4a34"
CLOTH = "#5a4a6a"
WOOD = "#8a5a34"
HIDE = "#eadcb8"


def orc_head(d, cx, cy, r, look, turn=0.0, tipsy=False):
    """A broad-jawed orc head with pointed ears, tusks and a topknot; `look` -1 left, 1 right;
    `turn` shifts the face that way (a three-quarter view hides the ear on that side)."""
    for s in (-1, 1):
        if turn and s * turn > 0:
            continue
        ear = [(cx + s * r * 0.8, cy - r * 0.1), (cx + s * r * 1.55, cy - r * 0.55), (cx + s * r * 0.9, cy + r * 0.3)]
        blob(d, smooth(ear), ORC, sw=SW)
    face = [(cx, cy - r), (cx + r * 0.82, cy - r * 0.72), (cx + r, cy), (cx + r * 0.95, cy + r * 0.6),
            (cx + r * 0.5, cy + r * 0.98), (cx, cy + r * 1.04), (cx - r * 0.5, cy + r * 0.98),
            (cx - r * 0.95, cy + r * 0.6), (cx - r, cy), (cx - r * 0.82, cy - r * 0.72)]
    blob(d, smooth(face), ORC, sw=SW)
    # topknot, tied with a cord
    blob(d, smooth([(cx - r * 0.25, cy - r * 0.9), (cx - r * 0.2, cy - r * 1.45), (cx + r * 0.3, cy - r * 1.6),
                    (cx + r * 0.28, cy - r * 1.2), (cx + r * 0.25, cy - r * 0.9)]), "#3a2a1a", sw=SW)
    d.add(el("path", d="M%s,%s H%s" % (fmt(cx - r * 0.2), fmt(cy - r * 1.05), fmt(cx + r * 0.26)), stroke="#c8a050",
             stroke_width="1.6"))
    fx = cx + turn * r * 0.3  # the middle of the face
    ex = fx + look * r * 0.18
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(fx - r * 0.66), fmt(cy - r * 0.22), fmt(fx), fmt(cy - r * 0.42),
                                                fmt(fx + r * 0.66), fmt(cy - r * 0.22)),
             fill="none", stroke=shade(ORC, -0.6), stroke_width="2.2", stroke_linecap="round"))
    for s in (-1, 1):
        near = 1.0 - 0.25 * abs(turn) if s * turn < 0 else 1.0  # the far eye looks narrower
        d.add(el("ellipse", cx=fmt(fx + s * r * 0.34 * near), cy=fmt(cy - r * 0.04), rx=fmt(r * 0.2 * near),
                 ry=fmt(r * 0.15), fill="#f4ecd0"))
        d.add(el("circle", cx=fmt(ex + s * r * 0.34 * near + look * r * 0.05), cy=fmt(cy - r * 0.02),
                 r=fmt(r * 0.09), fill=INK))
    nose_col = "#c8705a" if tipsy else shade(ORC, -0.15)
    d.add(el("ellipse", cx=fmt(fx + look * r * 0.1), cy=fmt(cy + r * 0.3), rx=fmt(r * 0.22), ry=fmt(r * 0.16),
             fill=nose_col, stroke=ink_of(ORC), stroke_width="1"))
    if tipsy:
        for s in (-1, 1):
            d.add(el("ellipse", cx=fmt(fx + s * r * 0.56), cy=fmt(cy + r * 0.38), rx=fmt(r * 0.2), ry=fmt(r * 0.1),
                     fill="#d87a5a", opacity="0.55"))
    # a wide grin with two tusks
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(fx - r * 0.48), fmt(cy + r * 0.58), fmt(fx), fmt(cy + r * 0.78),
                                                fmt(fx + r * 0.48), fmt(cy + r * 0.58)),
             fill="none", stroke=shade(ORC, -0.7), stroke_width="1.6", stroke_linecap="round"))
    for s in (-1, 1):
        x = fx + s * r * 0.36
        d.add(el("path", d="M%s,%s L%s,%s L%s,%s Z" % (fmt(x - r * 0.09), fmt(cy + r * 0.66), fmt(x), fmt(cy + r * 0.34),
                                                       fmt(x + r * 0.09), fmt(cy + r * 0.66)),
                 fill="#f8f0dc", stroke=INK, stroke_width="0.9", stroke_linejoin="round"))


def fist(d, x, y, r):
    ellipse(d, x, y, r, r * 0.9, ORC, sw=SW)


def facing_left(parts):
    """The figure turned to face the other way: joints and boxes mirrored, each picture drawn
    from its own box mirrored (with the light kept on the top left)."""
    for p in parts:
        p.joint = (-p.joint[0], p.joint[1])
        if p.box:
            x0, y0, w, h = p.box
            p.source_box, p.box = p.box, (-(x0 + w), y0, w, h)
    return parts


# ---------------------------------------------------------------- the drinker
# Root: the ground under his stump. He is drawn facing right and turned to face left, towards
# the fire he sits beside.
HIP = (0, -30)
SHOULDER = (4, -74)
HEAD = (6, -97)


def drinker_seat(d):
    blob(d, "M-20,-24 L-18,-2 Q0,3 18,-2 L20,-24 Z", WOOD, sw=SW)
    for x in (-10, 0, 10):
        d.add(el("path", d="M%s,-20 L%s,-4" % (fmt(x), fmt(x + 1)), stroke=shade(WOOD, -0.4), stroke_width="1"))
    ellipse(d, 0, -24, 20, 6, "#c89a64", sw=SW, amount=0.15)
    d.add(el("ellipse", cx="0", cy="-24", rx="10", ry="3", fill="none", stroke=shade(WOOD, -0.3), stroke_width="0.9"))


def drinker_legs(d):
    for dx, col in ((5, shade(CLOTH, -0.3)), (0, CLOTH)):
        limb(d, [(HIP[0] + dx - 4, HIP[1] - 2), (34 + dx, -34)], 14, col, sw=SW)
        limb(d, [(34 + dx, -34), (38 + dx, -8)], 12, col, sw=SW)
        ellipse(d, 42 + dx, -5, 10, 5, "#3a2a1e", sw=SW)


def drinker_body(d):
    # the far arm rests on his knee, behind the belly
    limb(d, [(-2, -72), (6, -52), (26, -44)], 9, ORC_DARK, sw=SW)
    fist(d, 27, -44, 5)
    # a sleeveless leather tunic over a round belly, belted
    torso = [(-14, -30), (-18, -54), (-12, -76), (4, -83), (15, -74), (22, -52), (16, -30)]
    blob(d, smooth(torso), LEATHER, sw=SW)
    d.add(el("path", d="M-6,-80 Q2,-70 12,-76", fill="none", stroke=shade(LEATHER, 0.3), stroke_width="1.2"))
    d.add(el("path", d="M-14,-36 Q4,-30 19,-36", fill="none", stroke="#3a2618", stroke_width="4"))
    d.add(el("rect", x="3", y="-39", width="6", height="6", fill="#c8a050", stroke=INK, stroke_width="0.9"))
    d.add(el("rect", x="-1", y="-83", width="10", height="7", fill=shade(ORC, -0.12), stroke=ink_of(ORC),
             stroke_width="1"))
    orc_head(d, HEAD[0], HEAD[1], 15, 1, turn=0.8, tipsy=True)


def drinker_hand(d):
    hand = (28, -62)
    limb(d, [SHOULDER, (10, -52), hand], 10, ORC, sw=SW)
    # the tankard, its handle in his fist, foam on top
    blob(d, "M27,-76 L39,-76 L38,-59 L28,-59 Z", "#9a6a3a", sw=SW, amount=0.2)
    for y in (-72, -63):
        d.add(el("path", d="M27.5,%d H38.5" % y, stroke="#5a5a62", stroke_width="2"))
    blob(d, smooth([(25, -76), (28, -81), (33, -80), (37, -83), (41, -77), (38, -75), (27, -75)]), "#fbf4e0", sw=1.1,
         amount=0.1)
    fist(d, hand[0], hand[1], 5.5)


def drinker():
    return [Part("Root", None, 0, (0, 0)),
            Part("Seat", "Root", 1, (0, 0), (-22, -32, 44, 36), drinker_seat),
            Part("Legs", "Root", 2, HIP, (-12, -46, 66, 48), drinker_legs),
            Part("Body", "Root", 3, HIP, (-26, -122, 60, 96), drinker_body, pivot=True),
            Part("Hand", "Body", 5, SHOULDER, (-6, -88, 52, 48), drinker_hand, pivot=True)]


# ---------------------------------------------------------------- the drummer
# Root: his waist, behind the drum head. He faces us, looking left towards the fire.
ELBOW = 42


def drummer_legs(d):
    for s in (-1, 1):
        ellipse(d, s * 30, 52, 9, 5, "#3a2a1e", sw=SW)


def drummer_body(d):
    for s in (-1, 1):
        limb(d, [(s * 22, -34), (s * ELBOW, -6)], 11, ORC_DARK if s > 0 else ORC, sw=SW)
    torso = [(-20, 6), (-24, -20), (-27, -36), (-12, -42), (0, -41), (12, -42), (27, -36), (24, -20), (20, 6)]
    blob(d, smooth(torso), ORC, sw=SW)
    # a strap across the chest and a loincloth belt
    d.add(el("path", d="M-22,-36 L18,2", stroke="#3a2618", stroke_width="6", stroke_linecap="round"))
    d.add(el("path", d="M-22,-36 L18,2", stroke=LEATHER, stroke_width="3.6", stroke_linecap="round"))
    d.add(el("path", d="M-12,-24 Q-6,-20 -2,-24 M4,-24 Q10,-20 14,-24", fill="none", stroke=shade(ORC, -0.35),
             stroke_width="1"))
    orc_head(d, 0, -55, 16, -1, turn=-0.35)
    # war paint under the eyes
    for s in (-1, 1):
        d.add(el("path", d="M%s,-50 l%s,4" % (fmt(s * 9 - 2), fmt(s * 4)), stroke="#b03a2a", stroke_width="1.6"))


def drummer_drum(d):
    w, top, bottom = 32, 6, 52
    body = "M%s,%s L%s,%s Q0,%s %s,%s L%s,%s Z" % (fmt(-w), fmt(top), fmt(-w * 0.9), fmt(bottom), fmt(bottom + 8),
                                                   fmt(w * 0.9), fmt(bottom), fmt(w), fmt(top))
    blob(d, body, "#8a3a3a", sw=SW)
    # lacing between the two hoops
    zig = " ".join("L%s,%s" % (fmt(-w * 0.9 + i * w * 1.8 / 8), fmt(top + 8 if i % 2 == 0 else bottom - 4))
                   for i in range(9))
    d.add(el("path", d="M%s,%s %s" % (fmt(-w * 0.9), fmt(top + 8), zig),
             fill="none", stroke="#e8c878", stroke_width="1.4", opacity="0.9"))
    for y in (top + 3, bottom - 2):
        d.add(el("path", d="M%s,%s Q0,%s %s,%s" % (fmt(-w), fmt(y), fmt(y + 9), fmt(w), fmt(y)), fill="none",
                 stroke="#4a2a1a", stroke_width="3.4"))
    ellipse(d, 0, top, w, 9, HIDE, sw=SW, amount=0.12)
    d.add(el("ellipse", cx="-6", cy=fmt(top - 1), rx="10", ry="3", fill="#ffffff", opacity="0.35"))


def drummer_forearm(side):
    """A forearm from the elbow to the fist, and the stick, whose tip hovers over the head."""
    def draw(d):
        elbow, hand_, tip = (side * ELBOW, -6), (side * 26, -9), (side * 9, -1)
        limb(d, [elbow, hand_], 10, ORC if side < 0 else ORC_DARK, sw=SW)
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(hand_[0]), fmt(hand_[1]), fmt(tip[0]), fmt(tip[1])), stroke=INK,
                 stroke_width="4.4", stroke_linecap="round"))
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(hand_[0]), fmt(hand_[1]), fmt(tip[0]), fmt(tip[1])),
                 stroke="#c8a070", stroke_width="2.4", stroke_linecap="round"))
        d.add(el("circle", cx=fmt(tip[0]), cy=fmt(tip[1]), r="3.4", fill="#e8dcc0", stroke=INK, stroke_width="1"))
        fist(d, hand_[0], hand_[1], 6)
    return draw


def drummer():
    return [Part("Root", None, 0, (0, 0)),
            Part("Legs", "Root", 1, (0, 0), (-42, 44, 84, 16), drummer_legs),
            Part("Body", "Root", 2, (0, 0), (-56, -82, 112, 92), drummer_body, pivot=True),
            Part("Drum", "Root", 4, (0, 6), (-36, -6, 72, 68), drummer_drum),
            Part("Left", "Body", 5, (-ELBOW, -6), (-52, -18, 50, 24), drummer_forearm(-1), pivot=True),
            Part("Right", "Body", 5, (ELBOW, -6), (2, -18, 50, 24), drummer_forearm(1), pivot=True)]


# ---------------------------------------------------------------- the dragon
# Root: under its belly. It faces left; its wings beat about the shoulders.
SCALE_RED = "#c4502e"
BELLY = "#f0c478"
MEMBRANE = "#e58a52"
NEAR_SHOULDER = (-4, -40)
FAR_SHOULDER = (4, -43)


def dragon_wing(shoulder, col, bone):
    """A bat's wing: the arm up and back to the wrist, three fingers fanning back, and the
    membrane between them scalloped in towards the wrist."""
    sx, sy = shoulder

    def draw(d):
        wrist = (sx + 10, sy - 34)
        tips = [(sx + 28, sy - 58), (sx + 50, sy - 42), (sx + 54, sy - 18)]
        root = (sx + 22, sy + 2)
        path = "M%s,%s L%s,%s L%s,%s" % (fmt(sx), fmt(sy), fmt(wrist[0]), fmt(wrist[1]), fmt(tips[0][0]),
                                         fmt(tips[0][1]))
        for a, b in zip(tips, tips[1:] + [root]):
            mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            path += " Q%s,%s %s,%s" % (fmt(mx + (wrist[0] - mx) * 0.3), fmt(my + (wrist[1] - my) * 0.3), fmt(b[0]),
                                       fmt(b[1]))
        path += " Z"
        blob(d, path, col, sw=SW, amount=0.2)
        for t in tips:
            d.add(el("path", d="M%s,%s L%s,%s" % (fmt(wrist[0]), fmt(wrist[1]), fmt(t[0]), fmt(t[1])), stroke=bone,
                     stroke_width="1.6", stroke_linecap="round"))
        limb(d, [shoulder, wrist], 4, bone, sw=1)
        d.add(el("path", d="M%s,%s l-2,-6 l5,3 Z" % (fmt(wrist[0]), fmt(wrist[1])), fill="#f8ecd0", stroke=INK,
                 stroke_width="0.8"))
    return draw


def dragon_tail(d):
    tail = smooth([(14, -36), (34, -32), (50, -20), (58, -6), (54, 0), (46, -12), (32, -22), (14, -24)])
    blob(d, tail, SCALE_RED, sw=SW)
    d.add(el("path", d="M54,-2 L64,-4 L58,7 Z", fill="#8a2e1e", stroke=INK, stroke_width="1", stroke_linejoin="round"))


def dragon_body(d):
    far = shade(SCALE_RED, -0.3)
    # the far legs, tucked back in flight
    limb(d, [(-4, -22), (-6, -13), (1, -9)], 4.5, far, sw=1.1)
    limb(d, [(14, -22), (20, -13), (28, -13)], 5, far, sw=1.1)
    # spines along the neck and back, behind the outline
    for x, y, a in ((-24, -58, -40), (-16, -50, -20), (-4, -50, 0), (8, -48, 10)):
        d.add(el("path", d="M-3,2 L0,-6 L3,2 Z", fill="#8a2e1e", stroke=INK, stroke_width="0.8",
                 transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(a))))
    body = smooth([(-22, -44), (-6, -50), (12, -46), (24, -34), (18, -22), (0, -17), (-16, -21), (-26, -32)])
    blob(d, body, SCALE_RED, sw=SW)
    blob(d, smooth([(-24, -30), (-8, -21), (8, -20), (16, -24), (0, -27), (-16, -32)]), BELLY, sw=1, amount=0.15)
    neck = smooth([(-14, -48), (-24, -58), (-32, -70), (-42, -78), (-48, -70), (-40, -62), (-32, -50), (-26, -36)])
    blob(d, neck, SCALE_RED, sw=SW)
    head = smooth([(-38, -84), (-50, -87), (-62, -81), (-65, -75), (-55, -70), (-43, -70), (-36, -76)])
    blob(d, head, SCALE_RED, sw=SW)
    for hx, hy in ((-42, -84), (-38, -82)):
        d.add(el("path", d="M%s,%s l9,-8 l-3,10 Z" % (fmt(hx), fmt(hy)), fill="#f0e0c0", stroke=INK,
                 stroke_width="0.9", stroke_linejoin="round"))
    d.add(el("circle", cx="-51", cy="-80", r="2.3", fill="#ffe070", stroke=INK, stroke_width="0.8"))
    d.add(el("circle", cx="-51.8", cy="-80", r="1", fill=INK))
    d.add(el("circle", cx="-62", cy="-77.5", r="0.9", fill=INK))
    # the near legs, tucked back
    limb(d, [(-10, -22), (-14, -12), (-6, -7)], 5, SCALE_RED, sw=1.1)
    limb(d, [(8, -22), (14, -11), (24, -10)], 5.5, SCALE_RED, sw=1.1)


def dragon():
    return [Part("Root", None, 0, (0, 0)),
            Part("FarWing", "Root", 1, FAR_SHOULDER, (-4, -108, 72, 74),
                 dragon_wing(FAR_SHOULDER, shade(MEMBRANE, -0.35), "#6a2418"), pivot=True),
            Part("Tail", "Root", 2, (16, -30), (10, -40, 58, 52), dragon_tail, pivot=True),
            Part("Body", "Root", 3, (0, -30), (-68, -98, 96, 100), dragon_body),
            Part("NearWing", "Root", 4, NEAR_SHOULDER, (-10, -104, 72, 72),
                 dragon_wing(NEAR_SHOULDER, MEMBRANE, "#8a2e1e"), pivot=True)]


# Poses: rest, then the two ends of the idle animation (the dragon's wings up and down; the
# orcs keep still, the game moves them).
STILL = [{}]
WINGBEAT = [{}, {"NearWing": (-30, 0), "FarWing": (-26, 0), "Tail": (-6, 0)},
            {"NearWing": (62, 0), "FarWing": (54, 0), "Tail": (8, 0)}]

FIGURES = [Figure("gfx/backgrounds/Orcs/DrunkOrc", facing_left(drinker()), STILL, False),
           Figure("gfx/backgrounds/Orcs/DrumOrc", drummer(), STILL, False),
           Figure("gfx/backgrounds/Orcs/Dragon", dragon(), WINGBEAT, False)]

fam = Family("bgfigures")
for fig in FIGURES:
    gfxs, vectors, anims, pics, count = avo_texts(fig)
    fam.proc(fig.folder + "/gfxs.avo", 0, 0, text_writer(gfxs))
    fam.proc(fig.folder + "/vectors.avo", 0, 0, text_writer(vectors))
    fam.proc(fig.folder + "/Anims.avo", 0, 0, text_writer(anims))
    for p in pics:
        source = getattr(p, "source_box", None)
        fam.svg("%s/images/%s.png" % (fig.folder, p.name), p.box[2], p.box[3],
                picture(source or p.box, p.draw, source is not None))

if __name__ == "__main__":
    sys.exit(fam.main())
