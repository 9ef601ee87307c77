#!/usr/bin/env python3
"""Glows, particles and lightning. Soft light is computed pixel by pixel (SVG blurs
band and clip at small sizes); the note and star shapes are SVG. Particles and glows
are white, because the game tints them."""
import math

from artlib import Family, Svg, el, group, path_poly, star_pts, write_png, fmt

PART = "gfx/effects/particles/"


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def radial(size, alpha_of_r, col=(1, 1, 1)):
    """A centred picture whose alpha depends on the distance to the centre (in 0..1 of half the size)."""
    h = size / 2.0

    def px(x, y):
        r = math.hypot(x - h, y - h) / h
        return col[0], col[1], col[2], alpha_of_r(r) if r < 1 else 0.0
    return lambda path: write_png(path, size, size, px)


def glow(r, core=0.0, width=0.45):
    return smooth(1 - r) ** 1.6 * (1 - core) + core * math.exp(-(r / width) ** 2 * 4) * smooth(1 - r)


def rays(n, sharp, size, core=0.25, twist=0.0):
    """A twinkle: n thin rays and a small core."""
    h = size / 2.0

    def px(x, y):
        dx, dy = x - h, y - h
        r = math.hypot(dx, dy) / h
        if r >= 1:
            return 1, 1, 1, 0
        a = math.atan2(dy, dx) + twist
        ray = abs(math.cos(a * n / 2)) ** sharp
        v = ray * (1 - r) ** 1.5 + core * math.exp(-(r / 0.18) ** 2)
        return 1, 1, 1, min(1.0, v)
    return lambda path: write_png(path, size, size, px)


def hash2(ix, iy, seed):
    n = (ix * 374761393 + iy * 668265263 + seed * 144269) & 0xffffffff
    n = ((n ^ (n >> 13)) * 1274126177) & 0xffffffff
    return ((n ^ (n >> 16)) & 0xffff) / 65535.0


def vnoise(x, y, seed):
    ix, iy = int(math.floor(x)), int(math.floor(y))
    fx, fy = smooth(x - ix), smooth(y - iy)
    a, b = hash2(ix, iy, seed), hash2(ix + 1, iy, seed)
    c, d = hash2(ix, iy + 1, seed), hash2(ix + 1, iy + 1, seed)
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def fbm(x, y, seed, oct=4):
    v, amp, tot = 0.0, 1.0, 0.0
    for o in range(oct):
        v += amp * vnoise(x * (2 ** o), y * (2 ** o), seed + o)
        tot += amp
        amp *= 0.5
    return v / tot


def smoke(size=64):
    h = size / 2.0

    def px(x, y):
        r = math.hypot(x - h, y - h) / h
        if r >= 1:
            return 1, 1, 1, 0
        n = fbm(x / 11.0, y / 11.0, 7)
        a = smooth(1 - r) ** 1.2 * (0.35 + 0.75 * n)
        g = 0.82 + 0.18 * n
        return g, g, g, min(1.0, a * 0.9)
    return lambda path: write_png(path, size, size, px)


def flame(w, hgt, tongue):
    """A flame: round and bright below, thinning to a (wavering) tip above."""
    base = 0.66

    def px(x, y):
        u = (x - w / 2.0) / (w / 2.0)
        v = y / float(hgt)                      # 0 at the tip .. 1 at the bottom
        if v < base:
            wv = (v / base) ** (1.4 if tongue else 0.7)
        else:
            wv = math.sqrt(max(0.0, 1 - ((v - base) / (1 - base)) ** 2))
        if tongue:
            u -= 0.14 * math.sin(v * 7.0) * (1 - v)
        if wv <= 0.02 or abs(u) >= wv:
            return 1, 1, 1, 0
        q = abs(u) / wv
        a = smooth(1 - q) ** 0.8 * smooth(v * 3.0) * smooth((1 - v) * 8.0)
        k = 0.78 + 0.22 * math.exp(-(q / 0.4) ** 2)
        return 1, k, k * 0.9, min(1.0, a * 1.15)
    return lambda path: write_png(path, w, hgt, px)


def streak(w=16, hgt=64):
    def px(x, y):
        u = abs(x - w / 2.0) / (w / 2.0)
        v = abs(y - hgt / 2.0) / (hgt / 2.0)
        a = math.exp(-(u / 0.28) ** 2) * smooth(1 - v) ** 0.8
        return 1, 1, 1, a
    return lambda path: write_png(path, w, hgt, px)


def ring(size=32):
    return radial(size, lambda r: math.exp(-((r - 0.68) / 0.14) ** 2) * smooth((1 - r) * 6))


def bubble(size=32):
    h = size / 2.0

    def px(x, y):
        r = math.hypot(x - h, y - h) / h
        if r >= 1:
            return 1, 1, 1, 0
        rim = math.exp(-((r - 0.86) / 0.08) ** 2)
        spot = math.exp(-(math.hypot(x - h * 0.65, y - h * 0.6) / (h * 0.16)) ** 2)
        return 1, 1, 1, min(1.0, 0.12 + 0.8 * rim + spot)
    return lambda path: write_png(path, size, size, px)


# ------------------------------------------------------------ lightning
LINE_H = 64


def bolt_profile(d, soft=False):
    d = d / (LINE_H / 2.0)
    if d >= 1:
        return 0.0
    if soft:
        return smooth(1 - d) ** 2 * 0.8
    return min(1.0, math.exp(-(d / 0.11) ** 2) + 0.55 * smooth(1 - d) ** 2.2)


def line_cap(path):
    w, c = 32, LINE_H / 2.0

    def px(x, y):
        dx = max(0.0, (w - 1) - x)
        a = bolt_profile(math.hypot(dx, y - c))
        return 1, 1, 1, a
    write_png(path, w, LINE_H, px)


def line_mid(soft):
    return lambda path: write_png(path, 1, LINE_H, lambda x, y: (1, 1, 1, bolt_profile(abs(y - LINE_H / 2.0), soft)))


# ------------------------------------------------------------ SVG particle shapes (white)
def note(kind):
    d = Svg(32, 32)
    head = lambda cx, cy: el("ellipse", cx=fmt(cx), cy=fmt(cy), rx="5.2", ry="3.8",
                             transform="rotate(-22 %s %s)" % (fmt(cx), fmt(cy)))
    if kind == 1:      # a quaver
        parts = [head(11, 25), el("rect", x="14.6", y="5", width="2.2", height="20"),
                 el("path", d="M16.8,5 Q18,11 25,13 Q21,14 16.8,10 Z")]
    elif kind == 2:    # two joined quavers
        parts = [head(8, 26), head(22, 23), el("rect", x="11.6", y="7", width="2.2", height="19"),
                 el("rect", x="25.6", y="4", width="2.2", height="19"),
                 el("path", d="M11.6,7 L27.8,4 L27.8,8 L11.6,11 Z")]
    else:              # a crotchet
        parts = [head(13, 25), el("rect", x="16.6", y="4", width="2.2", height="21")]
    d.add(group(parts, fill="#ffffff", stroke="#d8d8d8", stroke_width="0.6"))
    return d


def small_star():
    d = Svg(24, 24)
    d.add(el("path", d=path_poly(star_pts(12, 12.6, 11, 4.8, 5)), fill="#ffffff", stroke="#e0e0e0",
             stroke_width="0.6", stroke_linejoin="round"))
    return d


# Particle list order is fixed: the recipes address the pictures by line number.
PARTICLES = [
    ("Twinkle.png", 32, 32, "proc", rays(4, 24, 32, 0.5)),
    ("Star4.png", 32, 32, "proc", rays(4, 8, 32, 0.7, math.pi / 4)),
    ("Glint.png", 16, 16, "proc", rays(4, 10, 16, 0.9)),
    ("Dot.png", 32, 32, "proc", radial(32, lambda r: smooth(1 - r) ** 1.3)),
    ("DotHard.png", 16, 16, "proc", radial(16, lambda r: smooth((1 - r) * 3))),
    ("Glow.png", 64, 64, "proc", radial(64, lambda r: glow(r))),
    ("Ring.png", 32, 32, "proc", ring()),
    ("Streak.png", 16, 64, "proc", streak()),
    ("Smoke.png", 64, 64, "proc", smoke()),
    ("Spark.png", 32, 32, "proc", flame(32, 32, False)),
    ("Flame.png", 32, 40, "proc", flame(32, 40, False)),
    ("Bubble.png", 32, 32, "proc", bubble()),
    ("GlowRound.png", 64, 64, "proc", radial(64, lambda r: glow(r, 0.5, 0.3))),
    ("StarSmall.png", 24, 24, "svg", small_star),
    ("FlameTongue.png", 24, 48, "proc", flame(24, 48, True)),
    ("Note1.png", 32, 32, "svg", lambda: note(1)),
    ("Note2.png", 32, 32, "svg", lambda: note(2)),
    ("Note3.png", 32, 32, "svg", lambda: note(3)),
]

fam = Family("effects")
for name, w, h, kind, maker in PARTICLES:
    (fam.svg if kind == "svg" else fam.proc)(PART + name, w, h, maker)
def focus_ring(path):
    """The keyboard focus glow, drawn in nine pieces round a control: 80 x 80, corners of 32,
    the control's corner 26 in from the edge, rounded by 6; a bright line on the edge, a
    soft glow outside and a short one inside. White: the game tints it gold."""
    size, centre, half, radius = 80, 40.0, 14.0, 6.0

    def px(x, y):
        qx = abs(x + 0.5 - centre) - (half - radius)
        qy = abs(y + 0.5 - centre) - (half - radius)
        sd = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
        line = math.exp(-((sd - 1.0) / 1.4) ** 2)
        outer = math.exp(-sd / 8.0) * 0.55 if sd > 0 else 0.0
        inner = math.exp(sd / 2.5) * 0.3 if -6 < sd <= 0 else 0.0
        # Nothing past the corner cells: the middle piece is never drawn.
        return 1, 1, 1, min(1.0, line + outer + inner) * smooth((26 - max(sd, 0)) / 6.0)
    write_png(path, size, size, px)


fam.proc("gfx/gui/FocusRing.png", 80, 80, focus_ring)
fam.proc("gfx/gui/maingame/ChipLight.png", 96, 96, radial(96, lambda r: glow(r, 0.35, 0.4)))
fam.proc("gfx/effects/lightning/line0.png", 32, LINE_H, line_cap)
fam.proc("gfx/effects/lightning/line1.png", 1, LINE_H, line_mid(False))
fam.proc("gfx/effects/lightning/line2.png", 1, LINE_H, line_mid(True))


def particle_list():
    """The committed list file, one path a line relative to the Game folder."""
    return "".join(PART + p[0] + "\n" for p in PARTICLES)


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["--particle-list"]:
        sys.stdout.write(particle_list())
        raise SystemExit(0)
    raise SystemExit(fam.main())
