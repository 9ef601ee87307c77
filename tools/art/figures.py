#!/usr/bin/env python3
"""The jointed figures: the seven dialog characters (gfx/Characters/<Name>/) and the four band
members of the level summary (gfx/Band/<Name>/). Each figure is a folder of three block files
(gfxs.avo: the picture list; vectors.avo: the tree of parts; Anims.avo: the animations) and an
images/ folder with one cut-out picture per part.

A figure is described here in its own coordinates: the root at (0, 0), the bottom centre, y
growing downwards. Each part has a joint (where it turns) and a picture drawn around it in the
same coordinates; the script turns joints into the distance-and-angle chain of the file. Parts
that turn get a picture-less joint part above them, so a turn swings them about their own joint.

Dialog characters are shown on either side of the screen, so each of their pictures also comes
as a mirror image (images/<part>-mirror.png, named by "Mirror<i>" in gfxs.avo): the shapes are
mirrored but the shading is not, so the light still falls from the top left on the right side.

Dialog parts the game looks for: EYES (closed lids, shown while blinking), LIPSA, LIPSE, LIPSU
(mouth shapes, each drawn over a patch that hides the resting mouth). Animation 0 is the idle
sway (breathing, a lean, a small head turn). Band parts are named as the summary moves them.
"""
import math
import sys

from artlib import (Family, Svg, el, group, fmt, shade, mix, ink_of, path_poly, star_pts, sparkle, INK, GOLD,
                    GOLD_LIGHT, GOLD_DARK, LARKSPUR, LARKSPUR_LIGHT, PARCHMENT)
from emblems import larkspur

OUTLINE = 2.4


# ---------------------------------------------------------------- pictures with fixed light
class PartSvg(Svg):
    """A part's picture: a box of the figure's coordinates. Mirrored, the drawing is flipped
    inside the box but every gradient is flipped back, so the light keeps its side."""

    def __init__(self, box, mirrored):
        x0, y0, w, h = box
        super().__init__(w, h)
        self.box = box
        self.mirrored = mirrored

    def _flip(self, units):
        if not self.mirrored:
            return ""
        if units == "objectBoundingBox":
            return ' gradientTransform="matrix(-1 0 0 1 1 0)"'
        return ' gradientTransform="matrix(-1 0 0 1 %s 0)"' % fmt(2 * self.box[0] + self.box[2])

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        ref = super().lin(stops, x1, y1, x2, y2, units)
        self.defs[-1] = self.defs[-1].replace(' gradientUnits=', self._flip(units) + ' gradientUnits=', 1)
        return ref

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        ref = super().rad(stops, cx, cy, r, fx, fy, units)
        self.defs[-1] = self.defs[-1].replace(' gradientUnits=', self._flip(units) + ' gradientUnits=', 1)
        return ref

    def text(self):
        x0, y0, w, h = self.box
        body = "".join(self.body)
        if self.mirrored:
            body = '<g transform="matrix(-1 0 0 1 %s 0)">%s</g>' % (fmt(2 * x0 + w), body)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
                '<defs>%s</defs>%s</svg>\n' % (w, h, fmt(x0), fmt(y0), fmt(w), fmt(h), "".join(self.defs), body))


def lit_fill(d, col, amount=0.3):
    """A colour lit from the top left of its shape."""
    return d.lin([(0, shade(col, amount)), (0.45, col), (1, shade(col, -amount * 1.3))], 0, 0, 0.75, 1)


def blob(d, path, col, sw=OUTLINE, amount=0.3, ink=None):
    d.add(el("path", d=path, fill=lit_fill(d, col, amount), stroke=ink or ink_of(col), stroke_width=fmt(sw),
             stroke_linejoin="round"))


def flat(d, path, col, op=1.0):
    d.add(el("path", d=path, fill=col, opacity=fmt(op)))


def ellipse(d, cx, cy, rx, ry, col, sw=OUTLINE, amount=0.3):
    d.add(el("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), fill=lit_fill(d, col, amount),
             stroke=ink_of(col), stroke_width=fmt(sw)))


def limb(d, pts, width, col, sw=OUTLINE):
    """A sleeve or leg: a thick rounded stroke with an ink edge, lit across its length."""
    path = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
    d.add(el("path", d=path, fill="none", stroke=ink_of(col), stroke_width=fmt(width + 2 * sw),
             stroke_linecap="round", stroke_linejoin="round"))
    d.add(el("path", d=path, fill="none", stroke=lit_fill(d, col), stroke_width=fmt(width), stroke_linecap="round",
             stroke_linejoin="round"))


def smooth(pts, close=True):
    """A closed (or open) Catmull-Rom curve through the points, as a path."""
    n = len(pts)
    out = "M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    count = n if close else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if close or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if close or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += " C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return out + (" Z" if close else "")


# ---------------------------------------------------------------- the cast
class Look:
    def __init__(self, **kw):
        self.skin = "#f3d2b0"
        self.hair = "#6a3a1e"
        self.eye = "#3a2416"
        self.cloth = LARKSPUR
        self.cloth2 = "#e9dfc4"
        self.trim = GOLD
        self.sleeve = None
        self.hair_style = "short"
        self.hat = None
        self.beard = None
        self.width = 1.0
        self.orc = False
        self.glasses = False
        self.blush = "#f0a090"
        self.__dict__.update(kw)
        self.sleeve = self.sleeve or self.cloth


AURORA = Look(hair="#a4502a", hair_style="long", cloth=LARKSPUR, cloth2="#e9dfc4", trim=LARKSPUR_LIGHT,
              hat="sprig", eye="#5a3a1e")
AMETHYST = Look(skin="#ecc9a8", hair="#2a2a3a", hair_style="bob", cloth="#6a4aa0", cloth2="#d8ccf0", trim=GOLD,
                hat="wizard", glasses=True, eye="#2a2040")
BARD = Look(skin="#f0c8a0", hair="#d8a040", hair_style="curls", cloth="#2a6a4a", cloth2="#f2e4c0", trim=GOLD,
            hat="cap", beard="moustache")
DWARF = Look(skin="#e8b890", hair="#c0602a", hair_style="sides", cloth="#8a4a2a", cloth2="#6a6a72",
             trim="#b08a50", beard="big", width=1.22)
HOBBIT = Look(skin="#f2c9a0", hair="#8a5a2a", hair_style="curls", cloth="#c04a3a", cloth2="#f2e4c0",
              sleeve="#f2e4c0", trim="#8a5a2a", hat="courier", width=1.1)
KING = Look(skin="#f0cfb5", hair="#e8e8e8", hair_style="sides", cloth="#8a3a6a", cloth2="#f6f2ea", trim=GOLD,
            hat="crown", beard="long", eye="#4a3a5a")
KINGORC = Look(skin="#7a9a4a", hair="#3a2a1a", hair_style="topknot", cloth="#6a4a3a", cloth2="#a060e0",
               trim="#d8c8a8", hat="orccrown", width=1.3, orc=True, eye="#2a1a0a", blush="#5a7a2a")


# ---------------------------------------------------------------- heads
def face_shape(lk, cx, cy, r):
    if lk.orc:
        # a broad jaw under a low brow
        pts = [(cx, cy - r * 0.98), (cx + r * 0.8, cy - r * 0.78), (cx + r * 1.0, cy - r * 0.05),
               (cx + r * 0.98, cy + r * 0.55), (cx + r * 0.55, cy + r * 0.95), (cx, cy + r * 1.0),
               (cx - r * 0.55, cy + r * 0.95), (cx - r * 0.98, cy + r * 0.55), (cx - r * 1.0, cy - r * 0.05),
               (cx - r * 0.8, cy - r * 0.78)]
    else:
        pts = [(cx, cy - r), (cx + r * 0.74, cy - r * 0.72), (cx + r * 0.88, cy - r * 0.02),
               (cx + r * 0.72, cy + r * 0.62), (cx + r * 0.32, cy + r * 0.95), (cx, cy + r * 1.0),
               (cx - r * 0.32, cy + r * 0.95), (cx - r * 0.72, cy + r * 0.62), (cx - r * 0.88, cy - r * 0.02),
               (cx - r * 0.74, cy - r * 0.72)]
    return smooth(pts)


def eye_points(lk, cx, cy, r):
    return [(cx - r * 0.36, cy + r * 0.08), (cx + r * 0.36, cy + r * 0.08)]


def mouth_point(lk, cx, cy, r):
    return (cx, cy + r * (0.56 if lk.beard in ("big", "long") else 0.5))


def hair_back(d, lk, cx, cy, r):
    """Hair that falls behind the shoulders (drawn behind the body)."""
    if lk.hair_style == "long":
        pts = [(cx - r * 0.9, cy - r * 0.5), (cx - r * 1.12, cy + r * 0.5), (cx - r * 1.2, cy + r * 1.5),
               (cx - r * 0.9, cy + r * 2.05), (cx - r * 0.3, cy + r * 1.6), (cx + r * 0.3, cy + r * 1.6),
               (cx + r * 0.9, cy + r * 2.05), (cx + r * 1.2, cy + r * 1.5), (cx + r * 1.12, cy + r * 0.5),
               (cx + r * 0.9, cy - r * 0.5), (cx, cy - r * 1.12)]
        blob(d, smooth(pts), lk.hair)
        for s in (-1, 1):
            d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx + s * r * 0.9), fmt(cy + r * 0.4),
                                                        fmt(cx + s * r * 1.15), fmt(cy + r * 1.2),
                                                        fmt(cx + s * r * 0.85), fmt(cy + r * 1.85)),
                     fill="none", stroke=shade(lk.hair, -0.4), stroke_width="2"))
    elif lk.hair_style == "bob":
        pts = [(cx - r * 0.95, cy - r * 0.4), (cx - r * 1.05, cy + r * 0.45), (cx - r * 0.9, cy + r * 0.85),
               (cx + r * 0.9, cy + r * 0.85), (cx + r * 1.05, cy + r * 0.45), (cx + r * 0.95, cy - r * 0.4),
               (cx, cy - r * 1.1)]
        blob(d, smooth(pts), lk.hair)


def hair_front(d, lk, cx, cy, r):
    h = lk.hair
    style = lk.hair_style
    if style in ("long", "bob"):
        # a parted fringe over the brow
        pts = [(cx - r * 0.95, cy + r * 0.1), (cx - r * 0.95, cy - r * 0.6), (cx - r * 0.4, cy - r * 1.06),
               (cx + r * 0.4, cy - r * 1.06), (cx + r * 0.95, cy - r * 0.6), (cx + r * 0.95, cy + r * 0.1),
               (cx + r * 0.72, cy - r * 0.35), (cx + r * 0.25, cy - r * 0.52), (cx - r * 0.05, cy - r * 0.7),
               (cx - r * 0.3, cy - r * 0.42), (cx - r * 0.72, cy - r * 0.32)]
        blob(d, smooth(pts), h)
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.5), fmt(cy - r * 0.9), fmt(cx - r * 0.1),
                                                    fmt(cy - r * 1.0), fmt(cx + r * 0.2), fmt(cy - r * 0.85)),
                 fill="none", stroke=shade(h, 0.45), stroke_width="3", stroke_linecap="round", opacity="0.7"))
    elif style == "curls":
        for i in range(7):
            a = math.radians(200 + i * 23)
            x, y = cx + r * 0.82 * math.cos(a), cy - r * 0.2 + r * 0.8 * math.sin(a)
            ellipse(d, x, y, r * 0.3, r * 0.26, h, sw=2)
    elif style == "sides":
        for s in (-1, 1):
            pts = [(cx + s * r * 0.62, cy - r * 0.62), (cx + s * r * 0.98, cy - r * 0.3), (cx + s * r * 1.02, cy + r * 0.3),
                   (cx + s * r * 0.8, cy + r * 0.35), (cx + s * r * 0.78, cy - r * 0.25)]
            blob(d, smooth(pts), h)
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.5), fmt(cy - r * 0.8), fmt(cx), fmt(cy - r * 0.98),
                                                    fmt(cx + r * 0.5), fmt(cy - r * 0.8)),
                 fill="none", stroke=shade(lk.skin, 0.5), stroke_width="4", stroke_linecap="round", opacity="0.6"))
    elif style == "topknot":
        blob(d, smooth([(cx - r * 0.25, cy - r * 0.92), (cx - r * 0.2, cy - r * 1.3), (cx, cy - r * 1.45),
                        (cx + r * 0.2, cy - r * 1.3), (cx + r * 0.25, cy - r * 0.92)]), h)


def beard(d, lk, cx, cy, r):
    b = lk.beard
    col = lk.hair
    if b == "big":
        pts = [(cx - r * 0.86, cy + r * 0.05), (cx - r * 0.95, cy + r * 0.8), (cx - r * 0.6, cy + r * 1.5),
               (cx - r * 0.2, cy + r * 1.95), (cx + r * 0.2, cy + r * 1.95), (cx + r * 0.6, cy + r * 1.5),
               (cx + r * 0.95, cy + r * 0.8), (cx + r * 0.86, cy + r * 0.05), (cx + r * 0.5, cy + r * 0.42),
               (cx, cy + r * 0.35), (cx - r * 0.5, cy + r * 0.42)]
        blob(d, smooth(pts), col)
        # braids with gold rings
        for s in (-1, 1):
            x = cx + s * r * 0.3
            d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x), fmt(cy + r * 1.1), fmt(x + s * 4),
                                                        fmt(cy + r * 1.5), fmt(x), fmt(cy + r * 1.85)),
                     fill="none", stroke=shade(col, -0.4), stroke_width="2.2"))
            ellipse(d, x, cy + r * 1.62, 7, 4.5, GOLD, sw=1.4)
    elif b == "long":
        pts = [(cx - r * 0.8, cy + r * 0.2), (cx - r * 0.75, cy + r * 1.0), (cx - r * 0.3, cy + r * 1.9),
               (cx, cy + r * 2.2), (cx + r * 0.3, cy + r * 1.9), (cx + r * 0.75, cy + r * 1.0),
               (cx + r * 0.8, cy + r * 0.2), (cx + r * 0.4, cy + r * 0.45), (cx, cy + r * 0.38),
               (cx - r * 0.4, cy + r * 0.45)]
        blob(d, smooth(pts), col, amount=0.15)
        for i in (-2, -1, 0, 1, 2):
            d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx + i * r * 0.18), fmt(cy + r * 0.9),
                                                        fmt(cx + i * r * 0.22), fmt(cy + r * 1.4),
                                                        fmt(cx + i * r * 0.12), fmt(cy + r * 1.9)),
                     fill="none", stroke=shade(col, -0.3), stroke_width="1.6", opacity="0.8"))
    if b in ("big", "long", "moustache"):
        mcol = col
        my = cy + r * 0.4
        for s in (-1, 1):
            pts = [(cx, my - r * 0.04), (cx + s * r * 0.3, my - r * 0.08), (cx + s * r * 0.55, my + r * 0.06),
                   (cx + s * r * 0.42, my + r * 0.12), (cx + s * r * 0.2, my + r * 0.06)]
            blob(d, smooth(pts), mcol, sw=1.8)


def eyes_open(d, lk, cx, cy, r, look=0.0):
    for (ex, ey) in eye_points(lk, cx, cy, r):
        d.add(el("ellipse", cx=fmt(ex), cy=fmt(ey), rx=fmt(r * 0.13), ry=fmt(r * 0.16), fill="#fffaf0",
                 stroke=INK, stroke_width="1.6"))
        d.add(el("ellipse", cx=fmt(ex + look + r * 0.02), cy=fmt(ey + r * 0.02), rx=fmt(r * 0.085),
                 ry=fmt(r * 0.11), fill=lk.eye))
        d.add(el("circle", cx=fmt(ex + look + r * 0.02), cy=fmt(ey + r * 0.03), r=fmt(r * 0.045), fill=INK))
        d.add(el("circle", cx=fmt(ex + look - r * 0.02), cy=fmt(ey - r * 0.03), r=fmt(r * 0.03), fill="#ffffff"))


def eyes_closed(d, lk, cx, cy, r, lids=True):
    """Closed eyes: lids of skin colour over the open eyes and a lash curve."""
    for (ex, ey) in eye_points(lk, cx, cy, r):
        if lids:
            d.add(el("ellipse", cx=fmt(ex), cy=fmt(ey), rx=fmt(r * 0.16), ry=fmt(r * 0.19),
                     fill=shade(lk.skin, -0.06)))
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(ex - r * 0.13), fmt(ey + r * 0.01), fmt(ex),
                                                    fmt(ey + r * 0.1), fmt(ex + r * 0.13), fmt(ey + r * 0.01)),
                 fill="none", stroke=INK, stroke_width="2.2", stroke_linecap="round"))


def brows(d, lk, cx, cy, r):
    col = shade(lk.hair, -0.3) if lk.hair not in ("#e8e8e8",) else "#b8b8b8"
    for s in (-1, 1):
        ex = cx + s * r * 0.36
        y = cy - r * (0.18 if not lk.orc else 0.1)
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(ex - s * r * 0.15), fmt(y + r * 0.03), fmt(ex),
                                                    fmt(y - r * 0.06), fmt(ex + s * r * 0.16), fmt(y + r * 0.02)),
                 fill="none", stroke=col, stroke_width=fmt(r * (0.07 if lk.orc else 0.05)), stroke_linecap="round"))


def mouth_rest(d, lk, cx, cy, r):
    mx, my = mouth_point(lk, cx, cy, r)
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(mx - r * 0.16), fmt(my - r * 0.02), fmt(mx), fmt(my + r * 0.1),
                                                fmt(mx + r * 0.16), fmt(my - r * 0.02)),
             fill="none", stroke=shade(lk.skin, -0.7) if not lk.orc else INK, stroke_width="2.4",
             stroke_linecap="round"))


def lips(d, lk, cx, cy, r, shape):
    """A spoken mouth shape over a patch that hides the resting mouth."""
    mx, my = mouth_point(lk, cx, cy, r)
    patch = lk.hair if lk.beard in ("big", "long") else lk.skin
    d.add(el("ellipse", cx=fmt(mx), cy=fmt(my + r * 0.02), rx=fmt(r * 0.24), ry=fmt(r * 0.15), fill=patch))
    dark, tongue = "#4a1a1a", "#d0686a"
    if shape == "A":
        pts = [(mx - r * 0.15, my - r * 0.02), (mx, my - r * 0.05), (mx + r * 0.15, my - r * 0.02),
               (mx + r * 0.08, my + r * 0.16), (mx - r * 0.08, my + r * 0.16)]
    elif shape == "E":
        pts = [(mx - r * 0.2, my - r * 0.02), (mx, my - r * 0.03), (mx + r * 0.2, my - r * 0.02),
               (mx + r * 0.1, my + r * 0.07), (mx - r * 0.1, my + r * 0.07)]
    else:
        pts = [(mx - r * 0.07, my), (mx, my - r * 0.06), (mx + r * 0.07, my), (mx, my + r * 0.09)]
    path = smooth(pts)
    d.add(el("path", d=path, fill=dark, stroke=shade(lk.skin, -0.7), stroke_width="2", stroke_linejoin="round"))
    if shape == "A":
        d.add(el("ellipse", cx=fmt(mx), cy=fmt(my + r * 0.11), rx=fmt(r * 0.07), ry=fmt(r * 0.035), fill=tongue))
    if shape == "E":
        d.add(el("path", d="M%s,%s H%s" % (fmt(mx - r * 0.13), fmt(my + r * 0.005), fmt(mx + r * 0.13)),
                 stroke="#fff8f0", stroke_width=fmt(r * 0.045)))
    if lk.orc and shape != "U":
        for s in (-1, 1):
            tx = mx + s * r * 0.12
            d.add(el("path", d="M%s,%s l%s,%s l%s,%s Z" % (fmt(tx - 3), fmt(my + r * 0.05), fmt(3), fmt(-r * 0.2),
                                                           fmt(3), fmt(r * 0.2)),
                     fill="#fff8e0", stroke=INK, stroke_width="1.2"))


def face(d, lk, cx, cy, r, eyes=True, closed_eyes=False, mouth=True):
    """The face: ears, the head shape, cheeks, brows, nose, eyes and the resting mouth."""
    ear = r * (0.2 if not lk.orc else 0.3)
    for s in (-1, 1):
        ex = cx + s * r * (0.86 if not lk.orc else 0.98)
        if lk.orc:
            blob(d, path_poly([(ex, cy - r * 0.1), (ex + s * r * 0.55, cy - r * 0.42), (ex + s * ear * 0.4, cy + r * 0.28)]),
                 lk.skin)
        elif lk.hair_style not in ("long", "bob"):
            ellipse(d, ex, cy + r * 0.05, ear * 0.8, ear, lk.skin, sw=2)
    blob(d, face_shape(lk, cx, cy, r), lk.skin, amount=0.25)
    for (ex, ey) in eye_points(lk, cx, cy, r):
        d.add(el("circle", cx=fmt(ex + (ex - cx) * 0.15), cy=fmt(ey + r * 0.3), r=fmt(r * 0.13), fill=lk.blush,
                 opacity="0.45"))
    # the nose
    if lk.orc:
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.14), fmt(cy + r * 0.3), fmt(cx), fmt(cy + r * 0.42),
                                                    fmt(cx + r * 0.14), fmt(cy + r * 0.3)),
                 fill=shade(lk.skin, -0.2), stroke=ink_of(lk.skin), stroke_width="2"))
    else:
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.03), fmt(cy + r * 0.14), fmt(cx + r * 0.08),
                                                    fmt(cy + r * 0.3), fmt(cx - r * 0.05), fmt(cy + r * 0.33)),
                 fill="none", stroke=shade(lk.skin, -0.45), stroke_width="2", stroke_linecap="round"))
    if eyes:
        if closed_eyes:
            eyes_closed(d, lk, cx, cy, r, lids=False)
        else:
            eyes_open(d, lk, cx, cy, r)
    if lk.glasses:
        for (ex, ey) in eye_points(lk, cx, cy, r):
            d.add(el("circle", cx=fmt(ex), cy=fmt(ey), r=fmt(r * 0.22), fill="#ffffff", fill_opacity="0.12",
                     stroke=GOLD_DARK, stroke_width="2.4"))
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.14), fmt(cy + r * 0.06), fmt(cx), fmt(cy - r * 0.02),
                                                    fmt(cx + r * 0.14), fmt(cy + r * 0.06)),
                 fill="none", stroke=GOLD_DARK, stroke_width="2"))
    brows(d, lk, cx, cy, r)
    if mouth:
        mouth_rest(d, lk, cx, cy, r)
    if lk.orc:
        mx, my = mouth_point(lk, cx, cy, r)
        for s in (-1, 1):
            tx = cx + s * r * 0.3
            d.add(el("path", d="M%s,%s l%s,%s l%s,%s Z" % (fmt(tx - 4), fmt(my + r * 0.02), fmt(4), fmt(-r * 0.26),
                                                           fmt(4), fmt(r * 0.26)),
                     fill="#fff8e0", stroke=INK, stroke_width="1.4"))


def hat(d, lk, cx, cy, r):
    kind = lk.hat
    if kind == "sprig":
        d.add(group(larkspur(d, 0, 0, r * 0.5, 1.0, LARKSPUR_LIGHT),
                    transform="translate(%s %s) rotate(24)" % (fmt(cx + r * 0.68), fmt(cy - r * 0.5))))
    elif kind == "wizard":
        brim = smooth([(cx - r * 1.3, cy - r * 0.62), (cx, cy - r * 0.9), (cx + r * 1.3, cy - r * 0.62),
                       (cx, cy - r * 0.42)])
        blob(d, brim, "#4a3a8a")
        cone = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(cx - r * 0.7), fmt(cy - r * 0.72), fmt(cx - r * 0.4), fmt(cy - r * 1.6), fmt(cx + r * 0.2),
            fmt(cy - r * 2.2), fmt(cx + r * 0.5), fmt(cy - r * 2.1), fmt(cx + r * 0.62), fmt(cy - r * 1.7),
            fmt(cx + r * 0.7), fmt(cy - r * 0.72), fmt(cx), fmt(cy - r * 0.84))
        blob(d, cone, "#4a3a8a")
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.7), fmt(cy - r * 0.78), fmt(cx),
                                                    fmt(cy - r * 0.95), fmt(cx + r * 0.7), fmt(cy - r * 0.78)),
                 fill="none", stroke=GOLD, stroke_width="5"))
        for (sx, sy, sr) in ((-0.2, -1.3, 0.13), (0.3, -1.7, 0.1), (0.25, -1.1, 0.08)):
            d.add(el("path", d=path_poly(star_pts(cx + r * sx, cy + r * sy, r * sr, r * sr * 0.45, 5)),
                     fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width="1"))
    elif kind == "cap":
        cap = smooth([(cx - r * 1.0, cy - r * 0.45), (cx - r * 0.8, cy - r * 1.05), (cx + r * 0.1, cy - r * 1.25),
                      (cx + r * 1.05, cy - r * 0.85), (cx + r * 1.0, cy - r * 0.45), (cx, cy - r * 0.62)])
        feather = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(cx + r * 0.5), fmt(cy - r * 0.95), fmt(cx + r * 1.6), fmt(cy - r * 1.9), fmt(cx + r * 2.0),
            fmt(cy - r * 1.5), fmt(cx + r * 1.4), fmt(cy - r * 1.4), fmt(cx + r * 0.6), fmt(cy - r * 0.8))
        blob(d, feather, "#f6f0e0", sw=2)
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx + r * 0.55), fmt(cy - r * 0.88), fmt(cx + r * 1.3),
                                                    fmt(cy - r * 1.5), fmt(cx + r * 1.95), fmt(cy - r * 1.52)),
                 fill="none", stroke="#c8b890", stroke_width="1.6"))
        blob(d, cap, "#a03a3a")
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 0.98), fmt(cy - r * 0.5), fmt(cx),
                                                    fmt(cy - r * 0.7), fmt(cx + r * 0.98), fmt(cy - r * 0.5)),
                 fill="none", stroke=GOLD, stroke_width="4"))
    elif kind == "courier":
        cap = smooth([(cx - r * 0.95, cy - r * 0.4), (cx - r * 0.75, cy - r * 1.0), (cx, cy - r * 1.18),
                      (cx + r * 0.75, cy - r * 1.0), (cx + r * 0.95, cy - r * 0.4), (cx, cy - r * 0.6)])
        blob(d, cap, "#3a6a3a")
        brim = smooth([(cx - r * 0.2, cy - r * 0.5), (cx + r * 0.7, cy - r * 0.62), (cx + r * 1.35, cy - r * 0.4),
                       (cx + r * 0.7, cy - r * 0.36)])
        blob(d, brim, "#2e5a2e", sw=2)
        d.add(el("circle", cx=fmt(cx), cy=fmt(cy - r * 1.15), r=fmt(r * 0.1), fill=GOLD, stroke=INK,
                 stroke_width="1.4"))
    elif kind in ("crown", "orccrown"):
        w = r * (0.75 if kind == "crown" else 0.55)
        base = cy - r * (0.82 if kind == "crown" else 1.0)
        pts = [(cx - w, base), (cx - w * 1.1, base - r * 0.55), (cx - w * 0.55, base - r * 0.28),
               (cx, base - r * 0.7), (cx + w * 0.55, base - r * 0.28), (cx + w * 1.1, base - r * 0.55),
               (cx + w, base)]
        d.add(el("path", d=path_poly(pts), fill=d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 0.6, 1),
                 stroke=ink_of(GOLD), stroke_width=fmt(OUTLINE), stroke_linejoin="round"))
        for (gx, gc) in ((-w * 0.55, "#c03040"), (0, LARKSPUR), (w * 0.55, "#30a060")):
            d.add(el("circle", cx=fmt(cx + gx), cy=fmt(base - r * 0.12), r=fmt(r * 0.07), fill=gc, stroke=INK,
                     stroke_width="1.2"))
        d.add(sparkle(cx - w * 0.8, base - r * 0.4, r * 0.12, 0.9))
    if lk.orc:
        # purple earmuffs on a band over the crown
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - r * 1.0), fmt(cy - r * 0.1), fmt(cx), fmt(cy - r * 1.5),
                                                    fmt(cx + r * 1.0), fmt(cy - r * 0.1)),
                 fill="none", stroke="#5a2a8a", stroke_width="7"))
        for s in (-1, 1):
            ellipse(d, cx + s * r * 1.02, cy, r * 0.28, r * 0.32, "#a060e0")
            d.add(el("circle", cx=fmt(cx + s * r * 1.02 - r * 0.08), cy=fmt(cy - r * 0.1), r=fmt(r * 0.08),
                     fill="#ffffff", opacity="0.35"))


# ---------------------------------------------------------------- bodies and hands
def hand(d, lk, x, y, r):
    ellipse(d, x, y, r, r * 0.92, lk.skin, sw=2)
    d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x - r * 0.5), fmt(y - r * 0.1), fmt(x), fmt(y + r * 0.3),
                                                fmt(x + r * 0.5), fmt(y - r * 0.1)),
             fill="none", stroke=shade(lk.skin, -0.4), stroke_width="1.4"))


def torso(d, lk, top, bottom, half, neck_r):
    """A bell-shaped torso from the shoulders (top) to the bottom edge, with collar and trim."""
    w = half * lk.width
    cx = 0
    # the neck first: the head covers its top
    d.add(el("rect", x=fmt(cx - neck_r), y=fmt(top - neck_r * 1.8), width=fmt(2 * neck_r), height=fmt(neck_r * 2.4),
             fill=lit_fill(d, shade(lk.skin, -0.12)), stroke=ink_of(lk.skin), stroke_width=fmt(OUTLINE)))
    pts = [(cx - w * 0.62, top), (cx - w * 0.95, top + (bottom - top) * 0.12), (cx - w * 1.02, top + (bottom - top) * 0.5),
           (cx - w * 1.1, bottom), (cx + w * 1.1, bottom), (cx + w * 1.02, top + (bottom - top) * 0.5),
           (cx + w * 0.95, top + (bottom - top) * 0.12), (cx + w * 0.62, top), (cx, top - 6)]
    blob(d, smooth(pts), lk.cloth)
    return w


def collar(d, lk, top, w, kind):
    if kind == "v":
        d.add(el("path", d="M%s,%s L%s,%s L%s,%s Z" % (fmt(-w * 0.32), fmt(top - 2), fmt(0), fmt(top + w * 0.55),
                                                       fmt(w * 0.32), fmt(top - 2)),
                 fill=lit_fill(d, lk.cloth2), stroke=ink_of(lk.cloth2), stroke_width="2"))
        d.add(el("path", d="M%s,%s L%s,%s L%s,%s" % (fmt(-w * 0.36), fmt(top - 2), fmt(0), fmt(top + w * 0.6),
                                                     fmt(w * 0.36), fmt(top - 2)),
                 fill="none", stroke=lk.trim, stroke_width="4", stroke_linejoin="round"))
    elif kind == "ermine":
        pts = [(-w * 0.95, top + w * 0.2), (-w * 0.6, top - 8), (0, top + 6), (w * 0.6, top - 8), (w * 0.95, top + w * 0.2),
               (w * 0.4, top + w * 0.36), (0, top + w * 0.3), (-w * 0.4, top + w * 0.36)]
        blob(d, smooth(pts), lk.cloth2, amount=0.12)
        for i in range(-3, 4):
            x = i * w * 0.24
            y = top + w * 0.16 + abs(i) * 2
            d.add(el("path", d="M%s,%s l-2.5,6 l2.5,-2 l2.5,2 Z" % (fmt(x), fmt(y)), fill="#2a2226"))
    elif kind == "round":
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(-w * 0.42), fmt(top), fmt(0), fmt(top + w * 0.36),
                                                    fmt(w * 0.42), fmt(top)),
                 fill=lit_fill(d, lk.cloth2), stroke=lk.trim, stroke_width="4"))


def buttons(d, lk, x, y0, y1, n, col=GOLD):
    for i in range(n):
        y = y0 + (y1 - y0) * i / max(1, n - 1)
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r="4.5", fill=col, stroke=ink_of(col), stroke_width="1.4"))


# ---------------------------------------------------------------- props
def harp_frame(d, x, y, s, feather=True):
    """Aurora's small harp standing on (x, y): the gilded frame, strings and the lark's feather."""
    frame = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(x - 20 * s), fmt(y - 80 * s), fmt(x + 30 * s),
                                                   fmt(y - 84 * s), fmt(x + 28 * s), fmt(y - 30 * s),
                                                   fmt(x + 20 * s), fmt(y), fmt(x - 20 * s), fmt(y))
    for i in range(7):
        sx = x - 15 * s + i * 6.2 * s
        top = y - 78 * s + i * 3.2 * s
        d.add(el("path", d="M%s,%s V%s" % (fmt(sx), fmt(top), fmt(y - 3 * s)), stroke="#fff6d0",
                 stroke_width=fmt(1.1 * s), opacity="0.95"))
    d.add(el("path", d=frame, fill="none", stroke=INK, stroke_width=fmt(9 * s), stroke_linejoin="round"))
    d.add(el("path", d=frame, fill="none", stroke=d.lin([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)], 0, 0, 1, 1),
             stroke_width=fmt(5.5 * s), stroke_linejoin="round"))
    d.add(el("circle", cx=fmt(x - 20 * s), cy=fmt(y - 80 * s), r=fmt(5 * s), fill=GOLD_LIGHT, stroke=INK,
             stroke_width="1.4"))
    if feather:
        fx, fy = x - 24 * s, y - 74 * s
        p = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt(fx), fmt(fy), fmt(fx - 18 * s), fmt(fy + 14 * s),
                                                   fmt(fx - 10 * s), fmt(fy + 40 * s), fmt(fx + 2 * s),
                                                   fmt(fy + 16 * s), fmt(fx), fmt(fy))
        d.add(el("path", d=p, fill=d.lin([(0, "#fff8e8"), (1, "#c8b49a")], 0, 0, 1, 1), stroke="#6a5440",
                 stroke_width="1.4"))
    d.add(sparkle(x - 14 * s, y - 74 * s, 5 * s, 0.8))


def flute(d, x0, y0, x1, y1, w=9):
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke=INK, stroke_width=fmt(w + 4),
             stroke_linecap="round"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)),
             stroke=d.lin([(0, "#f4f4f8"), (0.5, "#b8bcc8"), (1, "#6a6e80")], 0, 0, 0, 1), stroke_width=fmt(w),
             stroke_linecap="round"))
    for i in range(1, 6):
        t = 0.3 + i * 0.1
        d.add(el("circle", cx=fmt(x0 + (x1 - x0) * t), cy=fmt(y0 + (y1 - y0) * t - 1), r="1.8", fill="#2a2a3a"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x0 + (x1 - x0) * 0.85), fmt(y0 + (y1 - y0) * 0.85),
                                          fmt(x1), fmt(y1)), stroke=GOLD, stroke_width=fmt(w), stroke_linecap="round"))


def lute(d, cx, cy, s, angle):
    """A lute: round body with a rose and strings, its neck pointing at `angle` degrees."""
    g = []
    g.append(el("path", d="M0,%s L%s,%s" % (fmt(-10 * s), fmt(-112 * s), fmt(-10 * s)), stroke=INK,
                stroke_width=fmt(16 * s), stroke_linecap="round"))
    g.append(el("path", d="M0,%s L%s,%s" % (fmt(-10 * s), fmt(-112 * s), fmt(-10 * s)), stroke="#6a4327",
                stroke_width=fmt(11 * s), stroke_linecap="round"))
    g.append(el("path", d="M%s,%s l%s,%s l%s,%s l%s,%s Z" % (fmt(-110 * s), fmt(-18 * s), fmt(-26 * s), fmt(-10 * s),
                                                           fmt(0), fmt(20 * s), fmt(26 * s), fmt(10 * s)),
                fill="#4a2c18", stroke=INK, stroke_width="2"))
    g.append(el("ellipse", cx="0", cy="0", rx=fmt(48 * s), ry=fmt(40 * s), fill=d.lin(
        [(0, "#e8b060"), (0.5, "#c07a34"), (1, "#7a4318")], 0, 0, 0.8, 1), stroke=INK, stroke_width=fmt(OUTLINE)))
    g.append(el("circle", cx=fmt(-8 * s), cy=fmt(-4 * s), r=fmt(12 * s), fill="#3a2010", stroke=GOLD_DARK,
                stroke_width="2"))
    for i in range(4):
        y = -14 * s + i * 2.6 * s
        g.append(el("path", d="M%s,%s L%s,%s" % (fmt(30 * s), fmt(y), fmt(-110 * s), fmt(y)), stroke="#f8f0d8",
                    stroke_width="0.9"))
    g.append(el("rect", x=fmt(26 * s), y=fmt(-18 * s), width=fmt(6 * s), height=fmt(14 * s), fill="#4a2c18"))
    d.add(group(g, transform="translate(%s %s) rotate(%s)" % (fmt(cx), fmt(cy), fmt(angle))))


def drum(d, cx, top, w, h):
    body = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        fmt(cx - w), fmt(top), fmt(cx - w * 0.92), fmt(top + h), fmt(cx), fmt(top + h + w * 0.22), fmt(cx + w * 0.92),
        fmt(top + h), fmt(cx + w), fmt(top), fmt(cx), fmt(top + w * 0.25), fmt(cx - w), fmt(top))
    blob(d, body, "#b0603a")
    for i in range(7):
        x0 = cx - w + i * w * 2 / 6
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x0), fmt(top + 8), fmt(x0 + (w / 3 if i < 6 else 0)),
                                             fmt(top + h - 6)), stroke=GOLD_LIGHT, stroke_width="2.4", opacity="0.8"))
    for y in (top + 6, top + h - 4):
        d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx - w), fmt(y), fmt(cx), fmt(y + w * 0.25), fmt(cx + w), fmt(y)),
                 fill="none", stroke="#6a3a1a", stroke_width="6"))
    d.add(el("ellipse", cx=fmt(cx), cy=fmt(top), rx=fmt(w), ry=fmt(w * 0.24),
             fill=d.lin([(0, "#fff4d8"), (1, "#d8c098")], 0, 0, 0.5, 1), stroke=INK, stroke_width=fmt(OUTLINE)))


def stick(d, x0, y0, x1, y1):
    """A drumstick: a turned wooden shaft, thick at the grip and slimmer towards a round
    felt head, lit from the top left."""
    l = math.hypot(x1 - x0, y1 - y0) or 1.0
    ux, uy = (x1 - x0) / l, (y1 - y0) / l
    nx, ny = -uy, ux
    grip, neck = 6.5, 4.2
    shaft = "M%s,%s L%s,%s L%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        fmt(x0 + nx * grip), fmt(y0 + ny * grip), fmt(x1 + nx * neck), fmt(y1 + ny * neck),
        fmt(x1 - nx * neck), fmt(y1 - ny * neck), fmt(x0 - nx * grip), fmt(y0 - ny * grip),
        fmt(grip), fmt(grip), fmt(x0 + nx * grip), fmt(y0 + ny * grip))
    d.add(el("path", d=shaft, fill=d.lin([(0, "#f0c890"), (0.5, "#c8904e"), (1, "#7a4a22")], 0, 0, 1, 1),
             stroke=INK, stroke_width="2.2", stroke_linejoin="round"))
    d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x0 + nx * grip * 0.4), fmt(y0 + ny * grip * 0.4),
                                          fmt(x1 + nx * neck * 0.4), fmt(y1 + ny * neck * 0.4)),
             stroke="#fbe6c0", stroke_width="1.6", stroke_linecap="round", opacity="0.7"))
    # a leather wrap at the grip
    for k in (0.1, 0.2):
        gx, gy = x0 + ux * l * k, y0 + uy * l * k
        w = grip - (grip - neck) * k
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(gx + nx * w), fmt(gy + ny * w), fmt(gx - nx * w), fmt(gy - ny * w)),
                 stroke="#5a3418", stroke_width="3"))
    d.add(el("circle", cx=fmt(x1), cy=fmt(y1), r="9.5", fill=d.rad([(0, "#fff8e8"), (0.6, "#e8d4a8"), (1, "#a8885a")],
                                                                     0.38, 0.35, 0.7),
             stroke=INK, stroke_width="2.2"))
    d.add(sparkle(x1 - 3.5, y1 - 3.5, 3, 0.9))


def teacup(d, x, y, s=1.0):
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y + 14 * s), rx=fmt(24 * s), ry=fmt(6 * s), fill="#f6f2ea", stroke=INK,
             stroke_width="1.8"))
    cup = "M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (fmt(x - 16 * s), fmt(y - 10 * s), fmt(x - 16 * s),
                                                       fmt(y + 12 * s), fmt(x), fmt(y + 12 * s), fmt(x), fmt(y + 12 * s),
                                                       fmt(x + 16 * s), fmt(y + 12 * s), fmt(x + 16 * s), fmt(y - 10 * s))
    blob(d, cup, "#f6f2ea", sw=1.8, amount=0.15)
    d.add(el("path", d="M%s,%s q%s,%s 0,%s" % (fmt(x + 15 * s), fmt(y - 5 * s), fmt(11 * s), fmt(2 * s), fmt(12 * s)),
             fill="none", stroke=INK, stroke_width="4"))
    d.add(el("path", d="M%s,%s q%s,%s 0,%s" % (fmt(x + 15 * s), fmt(y - 5 * s), fmt(11 * s), fmt(2 * s), fmt(12 * s)),
             fill="none", stroke="#f6f2ea", stroke_width="2"))
    d.add(el("ellipse", cx=fmt(x), cy=fmt(y - 10 * s), rx=fmt(16 * s), ry=fmt(4 * s), fill="#8a5a2a", stroke=INK,
             stroke_width="1.4"))
    d.add(el("path", d="M%s,%s H%s" % (fmt(x - 12 * s), fmt(y + 2 * s), fmt(x + 12 * s)), stroke=LARKSPUR,
             stroke_width="2.4"))


def letter(d, x, y, rot=-12):
    g = [el("rect", x="-30", y="-20", width="60", height="40", rx="2", fill=PARCHMENT, stroke=INK, stroke_width="2"),
         el("path", d="M-30,-20 L0,4 L30,-20", fill="none", stroke="#a08a60", stroke_width="1.8"),
         el("circle", cx="0", cy="4", r="7", fill="#b02a2a", stroke=INK, stroke_width="1.4")]
    d.add(group(g, transform="translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(rot))))


def quill(d, x, y):
    g = [el("path", d="M0,0 Q-6,-40 -24,-74 Q-4,-52 0,0 Z", fill="#f6f0e0", stroke="#6a5440", stroke_width="1.6"),
         el("path", d="M0,0 L-20,-66", stroke="#c8b890", stroke_width="1.2"),
         el("path", d="M0,0 l2,8", stroke=INK, stroke_width="2.4")]
    d.add(group(g, transform="translate(%s %s) rotate(10)" % (fmt(x), fmt(y))))


# ---------------------------------------------------------------- rigs
class Part:
    def __init__(self, name, parent, layer, joint, box=None, draw=None, pivot=False, hidden=False):
        self.name, self.parent, self.layer = name, parent, layer
        self.joint = joint  # where the part turns, in figure coordinates
        if box:  # whole pixels, so handles are exact
            x0, y0 = math.floor(box[0]), math.floor(box[1])
            box = (x0, y0, math.ceil(box[0] + box[2]) - x0, math.ceil(box[1] + box[3]) - y0)
        self.box = box      # (x0, y0, w, h) of its picture, or None
        self.draw = draw    # draw(d) in figure coordinates
        self.pivot = pivot  # a turning part: gets a joint part above it
        self.hidden = hidden


class Figure:
    def __init__(self, folder, parts, poses, mirror):
        self.folder, self.parts, self.poses, self.mirror = folder, parts, poses, mirror


def expand(parts):
    """Gives every turning part a picture-less joint part, so a turn happens about its joint."""
    out = []
    for p in parts:
        if p.pivot and p.parent is not None:
            out.append(Part(p.name + "Joint", p.parent, p.layer, p.joint))
            p.parent = p.name + "Joint"
        out.append(p)
    return out


def avo_texts(fig):
    """The three block files of a figure."""
    parts = expand(list(fig.parts))
    byname = {p.name: p for p in parts}
    children = {p.name: [] for p in parts}
    root = None
    for p in parts:
        if p.parent is None:
            root = p
        else:
            children[p.parent].append(p)
    pics = [p for p in parts if p.box]
    index = {p.name: i for i, p in enumerate(pics)}
    # rest geometry: each part's direction (DrawAngle) and its file values
    rest = {}

    def place(p, parent_angle):
        if p.parent is None:
            dist, angle, draw_angle = 0.0, 0.0, 0.0
        else:
            q = byname[p.parent]
            dx, dy = p.joint[0] - q.joint[0], p.joint[1] - q.joint[1]
            dist = math.hypot(dx, dy)
            if dist < 1e-6:
                dist, draw_angle = 0.0, parent_angle
            else:
                draw_angle = math.degrees(math.atan2(dy, dx))
            angle = draw_angle - parent_angle
        rest[p.name] = (dist, angle, draw_angle)
        for c in children[p.name]:
            place(c, draw_angle)

    place(root, 0.0)

    def state(p, k, pose_name):
        dist, angle, draw_angle = rest[p.name]
        d_angle, d_scale = 0.0, 0.0
        pose = fig.poses[k] if k < len(fig.poses) else {}
        if p.name in pose:
            d_angle, d_scale = pose[p.name]
        rot = -draw_angle if p.parent is not None else 0.0
        n = index.get(p.name, -1)
        hx = int(round(p.joint[0] - p.box[0])) if p.box else 0
        hy = int(round(p.joint[1] - p.box[1])) if p.box else 0
        return ('STATE {\n name = "%s"\n DistAngle = %s, %s\n Transform = %s, %s, %s\n RGB = 1, 255, 255, 255\n'
                ' n = %d\n Handle = %d, %d\n}\n' % (pose_name, fmt(dist), fmt(angle + d_angle), fmt(rot),
                                                   fmt(1 + d_scale), fmt(1 + d_scale), n, hx, hy))

    names = ["rest", "in", "out"][:len(fig.poses)] if len(fig.poses) <= 3 else ["s%d" % i for i in range(len(fig.poses))]

    def vector(p, depth):
        states = "".join(state(p, k, names[k]) for k in range(len(fig.poses)))
        subs = "".join(vector(c, depth + 1) for c in children[p.name])
        text = 'VECTOR {\nName = "%s"\nLayer = %d\nStates {\n%s}\n' % (p.name, p.layer, states)
        if subs:
            text += "SubVectors {\n%s}\n" % subs
        return text + "}\n"

    vectors = vector(root, 0)
    gfxs = "GFX {\ngfxs = %d\n" % len(pics)
    for i, p in enumerate(pics):
        gfxs += 'Img%d = "%s.png"\n' % (i, p.name)
        if fig.mirror:
            gfxs += 'Mirror%d = "%s-mirror.png"\n' % (i, p.name)
    gfxs += "}\n"
    # Animation 0, the idle: rest, breathe in and lean, back through rest, the other way.
    steps = len(fig.poses)
    if steps >= 3:
        anims = ('Anims {\nANIM {\nname = "Idle"\nStatesInd = 5, 0, 1, 0, 2, 0\n'
                 'StatesPer = 0, 0.25, 0.5, 0.75, 1\n}\n}\n')
    else:
        anims = "Anims {\n}\n"
    return gfxs, vectors, anims, pics, len(parts)


# ---------------------------------------------------------------- dialog busts
HEAD_R = 60
HEAD_C = (0, -372)
NECK = (0, -306)


def bust(lk, prop=None, arms="clasp"):
    """A dialog character from the waist up (the root at the bottom centre of the picture)."""
    cx, cy = HEAD_C
    r = HEAD_R * (1.12 if lk.orc else 1.0)
    top, bottom = -300, 0
    half = 112
    w = half * lk.width
    sh = w * 0.8  # shoulders
    parts = []

    def body(d):
        torso(d, lk, top, bottom, half, 20 * (1.4 if lk.orc else 1))
        if lk is KING:
            collar(d, lk, top, w, "ermine")
            buttons(d, lk, 0, top + w * 0.55, -40, 4)
        elif lk is BARD or lk is HOBBIT:
            collar(d, lk, top, w, "v")
            buttons(d, lk, 0, top + w * 0.75, -40, 4)
            if lk is HOBBIT:  # the satchel strap
                d.add(el("path", d="M%s,%s L%s,%s" % (fmt(-w * 0.7), fmt(top + 6), fmt(w * 0.8), fmt(-30)),
                         stroke=ink_of("#7a4a22"), stroke_width="20", stroke_linecap="round"))
                d.add(el("path", d="M%s,%s L%s,%s" % (fmt(-w * 0.7), fmt(top + 6), fmt(w * 0.8), fmt(-30)),
                         stroke="#9a6232", stroke_width="15", stroke_linecap="round"))
        elif lk is DWARF:
            # leather apron over a grey shirt, and a bronze brooch
            apron = smooth([(-w * 0.55, top + 40), (w * 0.55, top + 40), (w * 0.72, bottom), (-w * 0.72, bottom)])
            blob(d, apron, "#6a3a1e")
            ellipse(d, 0, top + 70, 12, 10, "#b08a50")
        elif lk.orc:
            # a fur mantle and a bone necklace
            mantle = smooth([(-w * 1.0, top + 30), (-w * 0.6, top - 8), (0, top + 10), (w * 0.6, top - 8),
                             (w * 1.0, top + 30), (w * 0.5, top + 60), (0, top + 50), (-w * 0.5, top + 60)])
            blob(d, mantle, "#8a7a6a", amount=0.2)
            for i in range(-3, 4):
                x = i * w * 0.14
                y = top + 58 + abs(i) * -4
                d.add(el("path", d="M%s,%s l-5,16 l10,0 Z" % (fmt(x), fmt(y)), fill="#f0e8d0", stroke=INK,
                         stroke_width="1.4"))
        else:
            collar(d, lk, top, w, "round")
            if lk is AURORA:  # the cloak's clasp
                d.add(el("circle", cx="0", cy=fmt(top + 20), r="9", fill=GOLD, stroke=INK, stroke_width="1.6"))
                d.add(sparkle(-3, top + 16, 4, 0.9))
            if lk is AMETHYST:  # stars on the robe
                for (sx, sy) in ((-60, -200), (50, -150), (-40, -80), (70, -60)):
                    d.add(el("path", d=path_poly(star_pts(sx, sy, 8, 3.5, 5)), fill=GOLD_LIGHT, opacity="0.85"))

    box_body = (-w * 1.2 - 6, top - 60, w * 2.4 + 12, -top + 66)
    parts.append(Part("Root", None, 0, (0, 0)))
    parts.append(Part("Body", "Root", 2, (0, 0), box_body, body, pivot=False))
    # arms: the shoulder swings the whole arm, the elbow the forearm and hand
    for side, nm in ((-1, "Left"), (1, "Right")):
        s_j = (side * sh, top + 26)
        e_j = (side * (sh + 14), top + 140)
        if arms == "clasp":
            h_j = (side * 46, top + 196)
        elif arms == "hold" and side > 0:
            h_j = (side * 70, top + 150)
        else:
            h_j = (side * 54, top + 200)
        sleeve = lk.sleeve if lk is not HOBBIT else lk.cloth2

        def upper(d, s_j=s_j, e_j=e_j, sleeve=sleeve):
            limb(d, [s_j, e_j], 46 * (lk.width ** 0.5), sleeve)

        def lower(d, e_j=e_j, h_j=h_j, sleeve=sleeve, side=side):
            limb(d, [e_j, (h_j[0] - side * 6, h_j[1] - 4)], 38 * (lk.width ** 0.5), sleeve)
            d.add(el("ellipse", cx=fmt(h_j[0] - side * 12), cy=fmt(h_j[1] - 6), rx="16", ry="10",
                     fill=lk.trim, stroke=ink_of(lk.trim), stroke_width="1.8",
                     transform="rotate(%s %s %s)" % (fmt(-side * 50), fmt(h_j[0] - side * 12), fmt(h_j[1] - 6))))
            hand(d, lk, h_j[0], h_j[1], 17)

        ub = (min(s_j[0], e_j[0]) - 34, s_j[1] - 34, abs(s_j[0] - e_j[0]) + 68, e_j[1] - s_j[1] + 68)
        lb = (min(e_j[0], h_j[0]) - 34, min(e_j[1], h_j[1]) - 34, abs(e_j[0] - h_j[0]) + 68, abs(h_j[1] - e_j[1]) + 68)
        parts.append(Part(nm + "Arm", "Body", 3, s_j, ub, upper, pivot=True))
        parts.append(Part(nm + "Hand", nm + "Arm", 8, e_j, lb, lower, pivot=True))
        if prop and prop[0] == side:
            pbox, pdraw = prop[1], prop[2]
            parts.append(Part("Prop", nm + "Hand", 7 if prop[3] == "behind" else 9, h_j, pbox, pdraw))

    # the head: hair behind the body, the face, eyes and mouths, the hat
    hb = (cx - r * 1.3, cy - r * 1.3, r * 2.6, r * 3.5)
    if lk.hair_style in ("long", "bob"):
        parts.append(Part("HairBack", "Head", 1, (cx, cy), hb, lambda d: hair_back(d, lk, cx, cy, r)))

    def head(d):
        face(d, lk, cx, cy, r)
        hair_front(d, lk, cx, cy, r)
        if lk.beard:
            beard(d, lk, cx, cy, r)

    head_box = (cx - r * 1.45, cy - r * 1.5, r * 2.9, r * 3.8)
    parts.append(Part("Head", "Body", 5, NECK, head_box, head, pivot=True))
    face_box = (cx - r, cy - r * 0.5, r * 2, r * 1.5)
    parts.append(Part("EYES", "Head", 6, (cx, cy), face_box, lambda d: eyes_closed(d, lk, cx, cy, r)))
    for sh_ in "AEU":
        parts.append(Part("LIPS" + sh_, "Head", 6, (cx, cy), face_box,
                          (lambda d, s=sh_: lips(d, lk, cx, cy, r, s))))
    if lk.hat or lk.orc:
        hat_box = (cx - r * 1.5, cy - r * 2.4, r * 3.7, r * 2.8)
        parts.append(Part("Hat", "Head", 7, (cx, cy), hat_box, lambda d: hat(d, lk, cx, cy, r)))
    poses = [
        {},
        {"Body": (0.8, 0.008), "Head": (-2.5, 0.0), "LeftArm": (-1.5, 0), "RightArm": (1.2, 0),
         "LeftHand": (1.5, 0), "RightHand": (-1.0, 0)},
        {"Body": (-0.8, 0.004), "Head": (2.0, 0.0), "LeftArm": (1.0, 0), "RightArm": (-1.5, 0),
         "LeftHand": (-1.0, 0), "RightHand": (1.5, 0)},
    ]
    return parts, poses


def prop_for(name):
    """(side, picture box, drawing, in front or behind the hand) of each character's prop."""
    lk = CAST[name]
    w = 112 * lk.width
    if name == "Aurora":
        return (1, (-10, -260, 150, 140), lambda d: harp_frame(d, 86, -128, 1.45), "behind")
    if name == "Amethyst":
        return (-1, (-150, -190, 200, 60), lambda d: flute(d, -130, -150, 30, -118), "front")
    if name == "Bard":
        return (1, (20, -200, 90, 110), lambda d: quill(d, 64, -104), "front")
    if name == "Dwarf":
        return (1, (30, -250, 110, 150), lambda d: stick(d, 70, -104, 98, -220), "front")
    if name == "Hobbit":
        return (-1, (-110, -150, 100, 90), lambda d: letter(d, -60, -110), "front")
    if name in ("King", "KingOrc"):
        return (1, (10, -160, 110, 70), lambda d: teacup(d, 56, -128, 1.2 if name == "KingOrc" else 1.0), "front")
    return None


CAST = {"Amethyst": AMETHYST, "Aurora": AURORA, "Bard": BARD, "Dwarf": DWARF, "Hobbit": HOBBIT, "King": KING,
        "KingOrc": KINGORC}


def dialog_figure(name):
    parts, poses = bust(CAST[name], prop_for(name))
    return Figure("gfx/Characters/%s" % name, parts, poses, True)


# ---------------------------------------------------------------- the band
def band_head(lk, cx, cy, r, closed=False):
    def draw(d):
        hair_back(d, lk, cx, cy, r)
        face(d, lk, cx, cy, r, closed_eyes=closed)
        hair_front(d, lk, cx, cy, r)
        if lk.beard:
            beard(d, lk, cx, cy, r)
        if lk.hat:
            hat(d, lk, cx, cy, r)
    return draw


def legs(d, lk, waist, width, skirt):
    if skirt:
        pts = [(-width * 0.7, waist), (width * 0.7, waist), (width * 1.1, -14), (width * 0.9, 0),
               (-width * 0.9, 0), (-width * 1.1, -14)]
        blob(d, smooth(pts), skirt)
        for s in (-1, 1):
            ellipse(d, s * width * 0.4, -4, 18, 8, "#6a4327", sw=2)
    else:
        for s in (-1, 1):
            limb(d, [(s * width * 0.4, waist + 10), (s * width * 0.45, -14)], width * 0.62, lk.cloth2)
            ellipse(d, s * width * 0.5, -8, width * 0.42, 10, "#4a2c18", sw=2)


def band_body(lk, top, waist, half):
    def draw(d):
        w = half * lk.width
        d.add(el("rect", x=fmt(-10), y=fmt(top - 16), width="20", height="24", fill=shade(lk.skin, -0.12),
                 stroke=ink_of(lk.skin), stroke_width=fmt(OUTLINE)))
        pts = [(-w * 0.7, top), (-w * 0.98, top + 14), (-w * 0.9, waist), (w * 0.9, waist), (w * 0.98, top + 14),
               (w * 0.7, top), (0, top - 4)]
        blob(d, smooth(pts), lk.cloth)
        if lk is DWARF:
            blob(d, smooth([(-w * 0.5, top + 26), (w * 0.5, top + 26), (w * 0.62, waist + 4), (-w * 0.62, waist + 4)]),
                 "#6a3a1e")
        elif lk is BARD:
            collar(d, lk, top, w, "v")
            buttons(d, lk, 0, top + w * 0.7, waist - 10, 3)
        else:
            collar(d, lk, top, w, "round")
        d.add(el("path", d="M%s,%s H%s" % (fmt(-w * 0.9), fmt(waist - 4), fmt(w * 0.9)), stroke=shade(lk.trim, -0.3),
                 stroke_width="7"))
    return draw


def open_curve(pts):
    """Catmull-Rom segments through the points, continuing a path already at pts[0]."""
    out = ""
    n = len(pts)
    for i in range(n - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += " C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return out


def sleeve_piece(a, b, wa, wb):
    """The outline of one piece of sleeve from joint a to joint b, wa wide at a and wb at b,
    a little fuller in its middle where the cloth hangs, round at both ends."""
    l = math.hypot(b[0] - a[0], b[1] - a[1]) or 1.0
    ux, uy = (b[0] - a[0]) / l, (b[1] - a[1]) / l
    nx, ny = -uy, ux
    wm = (wa + wb) / 2 * 1.06

    def at(t, side, w):
        return (a[0] + ux * l * t + side * nx * w / 2, a[1] + uy * l * t + side * ny * w / 2)

    def cap(c, w, forward):
        r, sgn = w / 2, 1 if forward else -1
        return [(c[0] + r * (sgn * nx * math.cos(t) + sgn * ux * math.sin(t)),
                 c[1] + r * (sgn * ny * math.cos(t) + sgn * uy * math.sin(t))) for t in (0.7, 1.5708, 2.44)]
    return ([at(0, 1, wa), at(0.5, 1, wm), at(1, 1, wb)] + cap(b, wb, True) +
            [at(1, -1, wb), at(0.5, -1, wm), at(0, -1, wa)] + cap(a, wa, False)), (ux, uy), (nx, ny)


def sleeve(d, lk, pts, width, col, taper=(1.12, 0.72), cuff=True):
    """A band member's arm: a sleeve piece from joint to joint, full at the shoulder and
    narrowing to the wrist, each laid over the one before so the elbow shows as a fold; a
    sheen along the lit side and a cuff in the trim colour."""
    lengths = [0.0]
    for a, b in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lengths[-1] or 1.0
    widths = [width * (taper[0] + (taper[1] - taper[0]) * (t / total)) for t in lengths]
    for i in range(len(pts) - 1):
        outline, (ux, uy), (nx, ny) = sleeve_piece(pts[i], pts[i + 1], widths[i], widths[i + 1])
        d.add(el("path", d=smooth(outline), fill=lit_fill(d, col), stroke=ink_of(col), stroke_width=fmt(OUTLINE),
                 stroke_linejoin="round"))
        # the sheen on the side that faces the top left
        side = 1 if nx + ny < 0 else -1
        a, b = pts[i], pts[i + 1]
        w = (widths[i] + widths[i + 1]) / 2
        p0 = (a[0] + (b[0] - a[0]) * 0.15 + side * nx * w * 0.27, a[1] + (b[1] - a[1]) * 0.15 + side * ny * w * 0.27)
        p1 = (a[0] + (b[0] - a[0]) * 0.7 + side * nx * w * 0.27, a[1] + (b[1] - a[1]) * 0.7 + side * ny * w * 0.27)
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(p0[0]), fmt(p0[1]), fmt(p1[0]), fmt(p1[1])), fill="none",
                 stroke=shade(col, 0.55), stroke_width=fmt(max(1.5, width * 0.1)), stroke_linecap="round",
                 opacity="0.45"))
        # a fold where the cloth bunches below the shoulder
        if i == 0:
            c = (a[0] + (b[0] - a[0]) * 0.42, a[1] + (b[1] - a[1]) * 0.42)
            d.add(el("path", d="M%s,%s Q%s,%s %s,%s" % (
                fmt(c[0] - side * nx * w * 0.3), fmt(c[1] - side * ny * w * 0.3),
                fmt(c[0] - side * nx * w * 0.12 + ux * 3), fmt(c[1] - side * ny * w * 0.12 + uy * 3),
                fmt(c[0] + side * nx * w * 0.05), fmt(c[1] + side * ny * w * 0.05)),
                fill="none", stroke=shade(col, -0.45), stroke_width="1.6", stroke_linecap="round", opacity="0.8"))
    if cuff:
        a, b = pts[-2], pts[-1]
        l = math.hypot(b[0] - a[0], b[1] - a[1]) or 1.0
        ux, uy = (b[0] - a[0]) / l, (b[1] - a[1]) / l
        cx, cy = b[0] - ux * widths[-1] * 0.25, b[1] - uy * widths[-1] * 0.25
        hw = widths[-1] * 0.5
        line = "M%s,%s L%s,%s" % (fmt(cx - uy * hw), fmt(cy + ux * hw), fmt(cx + uy * hw), fmt(cy - ux * hw))
        d.add(el("path", d=line, stroke=ink_of(lk.trim), stroke_width=fmt(widths[-1] * 0.3 + 2 * OUTLINE),
                 stroke_linecap="round"))
        d.add(el("path", d=line, stroke=shade(lk.trim, 0.1), stroke_width=fmt(widths[-1] * 0.3),
                 stroke_linecap="round"))


def arm_draw(lk, pts, width, hand_r=None, sleeve_col=None, extra=None, taper=(1.12, 0.72), cuff=True):
    def draw(d):
        sleeve(d, lk, pts, width, sleeve_col or lk.sleeve, taper, cuff)
        if hand_r:
            hand(d, lk, pts[-1][0], pts[-1][1], hand_r)
        if extra:
            extra(d)
    return draw


def box_of(pts, pad):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs) - pad, min(ys) - pad, max(xs) - min(xs) + 2 * pad, max(ys) - min(ys) + 2 * pad)


def band_aurora():
    lk = AURORA
    top, waist, head_c, r = -232, -120, (0, -282), 40
    parts = [Part("Root", None, 0, (0, 0)),
             Part("Down", "Root", 1, (0, 0), (-80, waist - 10, 160, -waist + 16),
                  lambda d: legs(d, lk, waist, 56, lk.cloth)),
             Part("Body", "Root", 3, (0, waist), (-80, top - 26, 160, waist - top + 40), band_body(lk, top, waist, 60)),
             Part("Head", "Body", 6, (0, top - 6), (-70, head_c[1] - 60, 140, 150), band_head(lk, 0, head_c[1], r),
                  pivot=True)]
    # the harp on her left (the screen's right), standing on a hip-high stand of the cloak
    parts.append(Part("Harp", "Body", 5, (62, -150), (20, -280, 120, 150), lambda d: harp_frame(d, 72, -140, 1.5)))
    # far arm (the screen's right) holds the harp's pillar; near arm plucks the strings
    r_sh, r_el, r_hand = (40, top + 14), (64, top + 58), (52, -214)
    parts.append(Part("RightArmBase", "Body", 4, r_sh, box_of([r_sh, r_el], 26),
                      arm_draw(lk, [r_sh, r_el], 26, taper=(1.12, 0.95), cuff=False), pivot=True))
    parts.append(Part("RightArmHand", "RightArmBase", 7, r_el, box_of([r_el, r_hand], 26),
                      arm_draw(lk, [r_el, r_hand], 22, 11, taper=(1.12, 0.76)), pivot=True))
    l_sh, l_el, l_hand = (-40, top + 14), (-30, top + 92), (60, -146)
    parts.append(Part("LeftArmBase", "Body", 8, l_sh, box_of([l_sh, l_el, (l_hand[0] - 14, l_hand[1])], 26),
                      arm_draw(lk, [l_sh, l_el, (l_hand[0] - 14, l_hand[1])], 24), pivot=True))
    parts.append(Part("Fingers", "LeftArmBase", 9, (l_hand[0] - 14, l_hand[1]), box_of([l_hand], 20),
                      lambda d: hand(d, lk, l_hand[0], l_hand[1], 11), pivot=True))
    return parts


def band_amethys():
    lk = AMETHYST
    top, waist, head_c, r = -236, -122, (0, -288), 40
    mouth = (0 + 2, head_c[1] + r * 0.5)
    parts = [Part("Root", None, 0, (0, 0)),
             Part("Down", "Root", 1, (0, 0), (-80, waist - 10, 160, -waist + 16),
                  lambda d: legs(d, lk, waist, 58, lk.cloth)),
             Part("Body", "Root", 3, (0, waist), (-80, top - 26, 160, waist - top + 40), band_body(lk, top, waist, 60)),
             Part("Head", "Body", 6, (0, top - 6), (-90, head_c[1] - 100, 180, 190),
                  band_head(lk, 0, head_c[1], r, closed=True), pivot=True),
             Part("Eyes", "Head", 7, (0, head_c[1]), (-40, head_c[1] - 20, 80, 40),
                  lambda d: eyes_open(d, lk, 0, head_c[1], r, look=2)),
             Part("Flute", "Body", 9, mouth, (-20, mouth[1] - 20, 150, 70),
                  lambda d: flute(d, mouth[0] - 6, mouth[1] + 2, mouth[0] + 120, mouth[1] + 40, w=8), pivot=True)]
    l_sh, l_el, l_hand = (-40, top + 14), (-36, top + 80), (34, mouth[1] + 16)
    parts.append(Part("LeftArmBase", "Body", 10, l_sh, box_of([l_sh, l_el, l_hand], 26),
                      arm_draw(lk, [l_sh, l_el, l_hand], 24, 10), pivot=True))
    r_sh, r_el, r_hand = (40, top + 14), (66, top + 70), (90, mouth[1] + 30)
    parts.append(Part("RightArmBase", "Body", 8, r_sh, box_of([r_sh, r_el, r_hand], 26),
                      arm_draw(lk, [r_sh, r_el, r_hand], 24, 10), pivot=True))
    return parts


def band_dwarf():
    lk = DWARF
    top, waist, head_c, r = -196, -96, (0, -246), 40
    parts = [Part("Root", None, 0, (0, 0)),
             Part("Down", "Root", 1, (0, 0), (-80, waist - 10, 160, -waist + 16),
                  lambda d: legs(d, lk, waist, 60, None)),
             Part("Body", "Root", 3, (0, waist), (-90, top - 26, 180, waist - top + 40), band_body(lk, top, waist, 62)),
             Part("Head", "Body", 6, (0, top - 6), (-70, head_c[1] - 60, 140, 160), band_head(lk, 0, head_c[1], r),
                  pivot=True),
             Part("Drum", "Root", 7, (0, -40), (-100, -140, 200, 160), lambda d: drum(d, 0, -104, 86, 84))]
    for side, arm, hnd, layer in ((-1, "LeftArm", "LeftArmHand", 8), (1, "RightArmMore", "RightArmHand", 8)):
        sh, el_, wr = (side * 64, top + 16), (side * 84, top + 70), (side * 56, -120)
        parts.append(Part(arm, "Body", layer, sh, box_of([sh, el_, wr], 28), arm_draw(lk, [sh, el_, wr], 30), pivot=True))
        tip = (side * 20, -152)  # raised over the drum, mid-stroke

        def stick_hand(d, wr=wr, tip=tip):
            stick(d, wr[0], wr[1] + 4, tip[0], tip[1])
            hand(d, lk, wr[0], wr[1], 14)
        parts.append(Part(hnd, arm, layer + 1, wr, box_of([wr, tip], 24), stick_hand, pivot=True))
    return parts


def band_bard():
    lk = BARD
    top, waist, head_c, r = -238, -124, (0, -288), 40
    parts = [Part("Root", None, 0, (0, 0)),
             Part("Down", "Root", 1, (0, 0), (-80, waist - 10, 160, -waist + 16),
                  lambda d: legs(d, lk, waist, 54, None)),
             Part("BodyMore", "Root", 2, (0, waist), (-90, top - 20, 180, waist - top + 70),
                  lambda d: blob(d, smooth([(-70, top + 4), (0, top - 8), (70, top + 4), (84, waist + 40),
                                            (0, waist + 52), (-84, waist + 40)]), "#a03a3a")),
             Part("Body", "Root", 3, (0, waist), (-80, top - 26, 160, waist - top + 40), band_body(lk, top, waist, 58)),
             Part("Head", "Body", 6, (0, top - 6), (-80, head_c[1] - 110, 200, 200), band_head(lk, 0, head_c[1], r),
                  pivot=True),
             Part("Guitar", "Body", 7, (14, -160), (-130, -250, 220, 170), lambda d: lute(d, 14, -160, 1.0, 26))]
    # fretting arm up the lute's neck (the screen's left), strumming arm at its belly
    l_sh, l_el, l_hand = (-38, top + 14), (-66, top + 70), (-78, -204)
    parts.append(Part("LeftArmBase", "Body", 8, l_sh, box_of([l_sh, l_el, l_hand], 26),
                      arm_draw(lk, [l_sh, l_el, l_hand], 24, 11), pivot=True))
    r_sh, r_el, r_hand = (38, top + 14), (62, top + 72), (22, -156)
    parts.append(Part("RightArmBase", "Body", 8, r_sh, box_of([r_sh, r_el, r_hand], 26),
                      arm_draw(lk, [r_sh, r_el, r_hand], 24, 11), pivot=True))
    return parts


BAND_POSES = [{}, {"Body": (0, 0.006), "Head": (-1.5, 0)}, {"Body": (0, 0.003), "Head": (1.5, 0)}]


def band_figure(name):
    maker = {"Aurora": band_aurora, "Amethys": band_amethys, "Dwarf": band_dwarf, "Bard": band_bard}[name]
    return Figure("gfx/Band/%s" % name, maker(), BAND_POSES, False)


FIGURES = [dialog_figure(n) for n in ("Aurora", "Amethyst", "Bard", "Dwarf", "Hobbit", "King", "KingOrc")]
FIGURES += [band_figure(n) for n in ("Aurora", "Amethys", "Dwarf", "Bard")]


# ---------------------------------------------------------------- the family
def text_writer(text):
    def write(dst):
        from artlib import write_bytes
        write_bytes(dst, text.encode("utf-8"))
    return write


def picture(box, draw, mirrored):
    def make():
        d = PartSvg(box, mirrored)
        draw(d)
        return d
    return make


fam = Family("figures")
for fig in FIGURES:
    gfxs, vectors, anims, pics, count = avo_texts(fig)
    assert 10 <= count <= 25, "%s has %d parts" % (fig.folder, count)
    fam.proc(fig.folder + "/gfxs.avo", 0, 0, text_writer(gfxs))
    fam.proc(fig.folder + "/vectors.avo", 0, 0, text_writer(vectors))
    fam.proc(fig.folder + "/Anims.avo", 0, 0, text_writer(anims))
    for p in pics:
        box = p.box
        fam.svg("%s/images/%s.png" % (fig.folder, p.name), box[2], box[3], picture(p.box, p.draw, False))
        if fig.mirror:
            fam.svg("%s/images/%s-mirror.png" % (fig.folder, p.name), box[2], box[3], picture(p.box, p.draw, True))

if __name__ == "__main__":
    sys.exit(fam.main())
