"""Landscape pieces shared by the background scripts (stages, menu, map): hills, peaks,
trees, houses, water, bunting, lamps, and the layered scene that one drawing is cut into.

A background is drawn once as one scene; marks in the drawing order cut it into layers
(sky, far, near) that the game draws as separate IMAGE objects, so that moving objects
can later be put between them. Everything is in the 1366 x 768 wide space."""
import math

from artlib import Svg, el, group, fmt, shade, mix, ink_of, path_poly, sparkle, INK, GOLD, GOLD_LIGHT, GOLD_DARK

W, H = 1366, 768
# Where the board sits in the wide space, and the largest board's rectangle (10 x 10 cells of 60).
BOARD_CX, BOARD_CY = 171 + 512, 404
BOARD_MAX = (BOARD_CX - 300, BOARD_CY - 300, BOARD_CX + 300, BOARD_CY + 300)


class Scene(Svg):
    """An Svg whose body is cut into named layers by marks; each layer is written as its own
    document that keeps every definition, cropped to the rows it covers."""

    def __init__(self):
        Svg.__init__(self, W, H)
        self.marks = {}

    def mark(self, name):
        self.marks[name] = len(self.body)

    def layer(self, start, end, y0=0, y1=H):
        a = self.marks[start] if start else 0
        b = self.marks[end] if end else len(self.body)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 %d %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (W, y1 - y0, y0, W, y1 - y0, "".join(self.defs),
                                              "".join(self.body[a:b])))


class Piece(Svg):
    """A small picture drawn in wide-space coordinates and cropped to its own box, so that the
    drawing code of a piece does not care where the piece ends up."""

    def __init__(self, x, y, w, h):
        Svg.__init__(self, w, h)
        self.x, self.y = x, y

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %d %d">'
                '<defs>%s</defs>%s</svg>\n' % (self.w, self.h, fmt(self.x), fmt(self.y), self.w, self.h,
                                              "".join(self.defs), "".join(self.body)))


# ------------------------------------------------------------------ ground shapes
def ridge(rng, y0, amp, step, rough, x0=-20, x1=W + 20, phase=0.0):
    pts, x = [], x0
    while x <= x1 + step:
        pts.append((x, y0 + amp * math.sin(x / (step * 3.1) + phase) + rng.uniform(-rough, rough)))
        x += step
    return pts


def smooth(pts, bottom=H + 10):
    d = "M%s,%s L%s,%s " % (fmt(pts[0][0]), fmt(bottom), fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        d += "Q%s,%s %s,%s " % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    return d + "L%s,%s L%s,%s Z" % (fmt(pts[-1][0]), fmt(pts[-1][1]), fmt(pts[-1][0]), fmt(bottom))


def smooth_line(pts):
    d = "M%s,%s " % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(1, len(pts)):
        (x0, y0), (x1, y1) = pts[i - 1], pts[i]
        d += "Q%s,%s %s,%s " % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt((y0 + y1) / 2))
    return d


def hill(d, rng, y0, amp, step, top, bottom, ink=None, rim=None, rough=6, phase=0.0, grain=0.18):
    """A band of rolling ground: a lit rim along its top, a painterly grain, darker downwards."""
    pts = ridge(rng, y0, amp, step, rough, phase=phase)
    out = [el("path", d=smooth(pts), fill=d.lin([(0, top), (1, bottom)], 0, 0, 0, 1),
              filter=d.noise("0.012 0.05", 3, rng.randint(1, 99), grain),
              stroke=ink or ink_of(top, 0.7), stroke_width="2")]
    if rim:
        out.append(el("path", d=smooth_line([(x, y + 3) for x, y in pts]), fill="none", stroke=rim,
                      stroke_width="2.4", opacity="0.45", stroke_linecap="round"))
    return out, pts


def ground_y(pts, x):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def peak_range(d, rng, peaks, base, rock, snow=None, haze=0.0, haze_col="#ffffff"):
    """Mountains: each peak (x, top, half-width) a lit left flank and a shaded right flank,
    with an optional snow cap that follows the same light."""
    out = []
    for (x, top, hw) in peaks:
        lx, rx = x - hw, x + hw
        jag = [(lx, base)]
        n = 5
        for i in range(1, n):
            t = i / n
            jag.append((lx + (x - lx) * t + rng.uniform(-8, 8), base + (top - base) * t + rng.uniform(-10, 10)))
        jag.append((x, top))
        for i in range(1, n):
            t = i / n
            jag.append((x + (rx - x) * t + rng.uniform(-8, 8), top + (base - top) * t + rng.uniform(-10, 10)))
        jag.append((rx, base))
        out.append(el("path", d=path_poly(jag), fill=mix(rock, haze_col, haze), stroke=mix(ink_of(rock), haze_col,
                                                                                               haze * 0.8),
                      stroke_width="2", stroke_linejoin="round"))
        # the shaded flank: from the summit down the right side
        mid = [(x, top), (x + hw * 0.18, base)] + [(px, py) for px, py in jag[n + 1:]]
        out.append(el("path", d=path_poly(mid), fill=mix(shade(rock, -0.45), haze_col, haze), opacity="0.75"))
        if snow:
            cap = [(x, top)]
            for i in range(1, 4):
                t = i / 4.0 * 0.38
                cap.append((x + (rx - x) * t, top + (base - top) * t + (rng.uniform(6, 16) if i % 2 else 0)))
            cap.append((x + hw * 0.05, top + (base - top) * 0.3 + 10))
            for i in range(3, 0, -1):
                t = i / 4.0 * 0.34
                cap.append((x + (lx - x) * t, top + (base - top) * t + (rng.uniform(6, 16) if i % 2 else 0)))
            out.append(el("path", d=path_poly(cap), fill=mix(snow, haze_col, haze * 0.5),
                          stroke=mix(ink_of(rock, 0.6), haze_col, haze), stroke_width="1.4", stroke_linejoin="round"))
            out.append(el("path", d=path_poly([(x, top), (x + hw * 0.05, top + (base - top) * 0.3 + 10),
                                               (x + (rx - x) * 0.38, top + (base - top) * 0.38)]),
                          fill=mix(shade(snow, -0.25), haze_col, haze * 0.5), opacity="0.6"))
    return out


def cloud(d, cx, cy, s, rng, lit="#ffffff", dark="#9aa6c8", op=0.9):
    puffs = []
    for k in range(7):
        px = cx + (k - 3) * 26 * s + rng.uniform(-8, 8) * s
        py = cy - math.sin(k / 6 * math.pi) * 18 * s + rng.uniform(-4, 4) * s
        r = (30 - abs(k - 3) * 5) * s
        puffs.append(el("circle", cx=fmt(px), cy=fmt(py), r=fmt(r)))
    flat = el("ellipse", cx=fmt(cx), cy=fmt(cy + 8 * s), rx=fmt(95 * s), ry=fmt(14 * s))
    shade_g = group(puffs + [flat], fill=dark, opacity="0.6", transform="translate(%s %s)" % (fmt(5 * s), fmt(7 * s)))
    lit_g = group(puffs + [flat], fill=d.lin([(0, lit), (1, mix(lit, dark, 0.45))], 0, 0, 0.3, 1))
    return group([shade_g, lit_g], filter=d.blur(2.0 * s), opacity=fmt(op))


def glow(d, x, y, r, col, op, blur=None):
    return el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r), fill=col, opacity=fmt(op), filter=d.blur(blur or r * 0.35))


# ------------------------------------------------------------------ plants
def round_tree(d, x, y, s, col, trunk="#5a3b26", lit=None):
    """A round storybook tree, lit at the top left; (x, y) is the foot of the trunk."""
    lit = lit or shade(col, 0.4)
    ink = ink_of(col, 0.9)
    crown = [(x + dx * s, y - dy * s, r * s) for dx, dy, r in
             ((0, 40, 18), (-12, 30, 14), (12, 29, 14), (-5, 50, 12), (7, 47, 12.5))]
    out = [el("path", d=path_poly([(x - 3 * s, y), (x - 1.8 * s, y - 24 * s), (x + 1.8 * s, y - 24 * s),
                                   (x + 3 * s, y)]), fill=trunk, stroke=ink, stroke_width=fmt(1.2 * s))]
    out.append(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 1.3 * s)) for cx, cy, r in crown], fill=ink))
    out.append(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r)) for cx, cy, r in crown],
                     fill=d.lin([(0, lit), (0.45, col), (1, shade(col, -0.55))], 0.1, 0, 0.8, 1)))
    out.append(el("circle", cx=fmt(x - 8 * s), cy=fmt(y - 50 * s), r=fmt(6 * s), fill="#ffffff", opacity="0.2"))
    return out


def pine(d, x, y, s, col, snow=None):
    """A fir in three tiers, lit on its left; (x, y) is the foot of the trunk."""
    ink = ink_of(col, 0.9)
    out = [el("rect", x=fmt(x - 2.5 * s), y=fmt(y - 10 * s), width=fmt(5 * s), height=fmt(10 * s), fill="#4a3020",
              stroke=ink, stroke_width=fmt(1.0 * s))]
    for i, (w, top, bot) in enumerate(((22, 44, 8), (17, 64, 30), (12, 82, 52))):
        tier = [(x - w * s, y - bot * s), (x, y - top * s - 18 * s), (x + w * s, y - bot * s)]
        tier = [(x - w * s, y - bot * s), (x - w * 0.3 * s, y - (bot + 4) * s), (x, y - (top + 18) * s),
                (x + w * 0.3 * s, y - (bot + 4) * s), (x + w * s, y - bot * s)]
        out.append(el("path", d=path_poly(tier), fill=d.lin([(0, shade(col, 0.25)), (0.5, col),
                                                             (1, shade(col, -0.5))], 0, 0, 1, 0),
                      stroke=ink, stroke_width=fmt(1.2 * s), stroke_linejoin="round"))
        if snow:
            out.append(el("path", d=path_poly([(x - w * 0.8 * s, y - (bot + 2) * s), (x, y - (top + 16) * s),
                                               (x - w * 0.1 * s, y - (bot + 8) * s)]), fill=snow, opacity="0.85"))
    return out


def birch(d, x, y, s, leaf):
    """A slender white birch with a light, airy crown."""
    ink = "#3a3428"
    out = [el("path", d=path_poly([(x - 3 * s, y), (x - 1.5 * s, y - 70 * s), (x + 1.5 * s, y - 70 * s),
                                   (x + 3 * s, y)]), fill=d.lin([(0, "#ffffff"), (1, "#c9c4b4")], 0, 0, 1, 0),
              stroke=ink, stroke_width=fmt(1.1 * s))]
    for k in range(5):
        yy = y - (10 + 12 * k) * s
        out.append(el("path", d="M%s,%s h%s" % (fmt(x - 2.5 * s), fmt(yy), fmt(2.5 * s)), stroke=ink,
                      stroke_width=fmt(1.4 * s)))
    blobs = [(x + dx * s, y - dy * s, r * s) for dx, dy, r in
             ((0, 78, 14), (-12, 66, 11), (12, 64, 11), (-6, 90, 10), (8, 86, 10), (0, 56, 9))]
    out.append(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 1.2 * s)) for cx, cy, r in blobs],
                     fill=ink_of(leaf, 0.85), opacity="0.9"))
    out.append(group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r)) for cx, cy, r in blobs],
                     fill=d.lin([(0, shade(leaf, 0.45)), (0.5, leaf), (1, shade(leaf, -0.45))], 0.1, 0, 0.8, 1)))
    return out


def bush(d, x, y, s, col):
    ink = ink_of(col, 0.9)
    b = [(x + dx * s, y - dy * s, r * s) for dx, dy, r in ((-10, 8, 10), (0, 13, 12), (11, 8, 9))]
    return [group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 1.2 * s)) for cx, cy, r in b], fill=ink),
            group([el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r)) for cx, cy, r in b],
                  fill=d.lin([(0, shade(col, 0.35)), (0.5, col), (1, shade(col, -0.5))], 0.1, 0, 0.8, 1))]


def grass(x, y, s, col, n=5):
    out = []
    for k in range(n):
        a = -0.6 + 1.2 * k / max(1, n - 1)
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x + k * 2 * s), fmt(y), fmt(x + k * 2 * s + a * 4 * s),
                                                         fmt(y - 8 * s), fmt(x + k * 2 * s + a * 9 * s),
                                                         fmt(y - 14 * s - (k % 2) * 4 * s)),
                      fill="none", stroke=col, stroke_width=fmt(1.6 * s), stroke_linecap="round"))
    return out


# ------------------------------------------------------------------ buildings and things
def house(d, x, y, w, h, wall, roof, roof_h=None, lit=True, door=True, chimney=False, ink=INK):
    """A cottage seen from the front: (x, y) is the middle of its foot."""
    roof_h = roof_h or w * 0.55
    out = [el("rect", x=fmt(x - w / 2), y=fmt(y - h), width=fmt(w), height=fmt(h),
              fill=d.lin([(0, shade(wall, 0.2)), (0.6, wall), (1, shade(wall, -0.35))], 0, 0, 1, 0.3),
              stroke=ink, stroke_width="2")]
    if chimney:
        out.append(el("rect", x=fmt(x + w * 0.18), y=fmt(y - h - roof_h * 0.85), width=fmt(w * 0.12),
                      height=fmt(roof_h * 0.6), fill=shade(wall, -0.3), stroke=ink, stroke_width="1.6"))
    out.append(el("path", d=path_poly([(x - w / 2 - 7, y - h + 2), (x, y - h - roof_h), (x + w / 2 + 7, y - h + 2)]),
                  fill=d.lin([(0, shade(roof, 0.3)), (0.45, roof), (1, shade(roof, -0.5))], 0, 0, 1, 0.2),
                  stroke=ink, stroke_width="2", stroke_linejoin="round"))
    for k in range(1, 3):
        t = k / 3.0
        yy = y - h - roof_h * (1 - t) + 2
        hw = (w / 2 + 7) * t
        out.append(el("path", d="M%s,%s H%s" % (fmt(x - hw), fmt(yy), fmt(x + hw)), stroke=shade(roof, -0.6),
                      stroke_width="1", opacity="0.5"))
    win = "#ffd27a" if lit else "#4a4a5a"
    for wx in (x - w * 0.27, x + w * 0.27):
        out.append(el("rect", x=fmt(wx - w * 0.08), y=fmt(y - h * 0.72), width=fmt(w * 0.16), height=fmt(h * 0.26),
                      rx="2", fill=win, stroke=ink, stroke_width="1.4"))
        if lit:
            out.append(glow(d, wx, y - h * 0.6, w * 0.14, "#ffc060", 0.35))
    if door:
        out.append(el("path", d="M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s Z" % (
            fmt(x - w * 0.09), fmt(y), fmt(y - h * 0.38), fmt(w * 0.09), fmt(w * 0.09), fmt(x + w * 0.09),
            fmt(y - h * 0.38), fmt(y)), fill="#5a3520", stroke=ink, stroke_width="1.4"))
    return out


def lamp(d, x, y, h, lit=True, post="#2e2a30"):
    """A lamp post with a lantern; (x, y) is the foot."""
    out = [el("rect", x=fmt(x - 2), y=fmt(y - h), width="4", height=fmt(h), fill=post, stroke=INK, stroke_width="1"),
           el("path", d="M%s,%s h12" % (fmt(x - 6), fmt(y)), stroke=INK, stroke_width="3")]
    if lit:
        out.append(glow(d, x, y - h - 4, 26, "#ffc060", 0.45))
    out.append(el("path", d=path_poly([(x - 7, y - h + 4), (x - 5, y - h - 10), (x + 5, y - h - 10), (x + 7, y - h + 4)]),
                  fill="#ffe08a" if lit else "#5a5866", stroke=INK, stroke_width="1.4"))
    out.append(el("path", d=path_poly([(x - 8, y - h - 10), (x, y - h - 17), (x + 8, y - h - 10)]), fill=post,
                  stroke=INK, stroke_width="1.2"))
    return out


def bunting(x0, y0, x1, y1, sag, cols, n=None):
    n = n or max(4, int(math.hypot(x1 - x0, y1 - y0) / 16))
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
    out = [el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(x0), fmt(y0), fmt(mx), fmt(my + sag), fmt(x1), fmt(y1)),
              fill="none", stroke=INK, stroke_width="1.2")]
    for i in range(n):
        t = (i + 0.5) / n
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (my + sag) + t * t * y1
        out.append(el("path", d=path_poly([(px - 5, py), (px + 5, py), (px, py + 11)]), fill=cols[i % len(cols)],
                      stroke=INK, stroke_width="0.9"))
    return out


def water_ribbon(d, left, right, top, bottom, light, dark):
    """A stream as the space between two bank lines, lit along its top."""
    edge = left + list(reversed(right))
    return [el("path", d=path_poly(edge), fill=d.lin([(0, light), (1, dark)], 0, 0, 0, 1), stroke=ink_of(dark, 0.6),
               stroke_width="1.8")]


def vignette(d, strength=0.5):
    v = d.rad([(0, "#000", 0), (0.7, "#000", 0), (1, "#000", strength)], 0.5, 0.5, 0.72)
    return el("rect", width=str(W), height=str(H), fill=v)


def twinkles(rng, n, box, skip=None, maxr=1.4, op=(0.3, 0.85)):
    out = []
    for _ in range(n):
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        if skip and skip(x, y):
            continue
        out.append(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(rng.choice([0.7, 0.9, 1.1, maxr])), fill="#ffffff",
                      opacity=fmt(rng.uniform(*op))))
    return out


def gold_sparkles(points, r=5):
    return [sparkle(x, y, r, 0.85, GOLD_LIGHT) for x, y in points]
