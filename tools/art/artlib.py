"""Shared pieces of the picture pipeline: the palette, SVG helpers, a PNG
writer/reader and the rasteriser driver. Every family script imports this, so
the look (ink outline, top-left light, drop shadow) stays the same everywhere.
"""
import colorsys
import math
import os
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor

# ---------------------------------------------------------------- palette
INK = "#2b1a10"          # warm near-black used for every outline
WOOD_DARK = "#3f2616"
WOOD = "#6b4327"
WOOD_LIGHT = "#9c6b3e"
GOLD_DARK = "#8a5a1c"
GOLD = "#d7a443"
GOLD_LIGHT = "#f8e19a"
PARCHMENT = "#f2e4c0"
LARKSPUR = "#5b6fd6"
LARKSPUR_LIGHT = "#b3bff7"
NIGHT = "#1d2145"

# Light comes from the top left: unit vector pointing towards the light.
LIGHT = (-0.62, -0.78)


def rgb(hexcol):
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    c = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (c(r), c(g), c(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def shade(col, t):
    """t > 0 lightens towards white, t < 0 darkens towards the colour's own deep tone."""
    if t >= 0:
        return mix(col, "#ffffff", t)
    r, g, b = [v / 255.0 for v in rgb(col)]
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    deep = colorsys.hls_to_rgb(h, max(0.0, l * 0.28), min(1.0, s * 1.1))
    return mix(col, hexc(*[v * 255 for v in deep]), -t)


def ink_of(col, amount=0.82):
    """The outline colour of a coloured object: its own hue, very dark, warmed with INK."""
    return mix(shade(col, -amount), INK, 0.45)


# ---------------------------------------------------------------- SVG helpers
def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def path_poly(points, close=True):
    d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return d + (" Z" if close else "")


class Svg:
    """A small SVG document builder: defs get unique ids, the body is a list of strings."""

    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw = vw if vw is not None else w
        self.vh = vh if vh is not None else h
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, stem):
        self._n += 1
        return "%s%d" % (stem, self._n)

    def add(self, s):
        self.body.append(s)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.uid("l")
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">%s</linearGradient>'
            % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, _stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self.uid("r")
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" gradientUnits="%s">%s</radialGradient>'
            % (gid, fmt(cx), fmt(cy), fmt(r), fmt(fx), fmt(fy), units, _stops(stops)))
        return "url(#%s)" % gid

    def blur(self, std, dx=0, dy=0):
        fid = self.uid("f")
        off = '<feOffset dx="%s" dy="%s"/>' % (fmt(dx), fmt(dy)) if (dx or dy) else ""
        self.defs.append(
            '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%s"/>%s</filter>' % (fid, fmt(std), off))
        return "url(#%s)" % fid

    def noise(self, freq, octaves=3, seed=1, opacity=0.25, dark=True):
        """A grain filter that keeps the shape's alpha: wood grain, stone, parchment."""
        fid = self.uid("n")
        v = "0" if dark else "1"
        self.defs.append(
            '<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
            '<feTurbulence type="fractalNoise" baseFrequency="%s" numOctaves="%d" seed="%d" result="t"/>'
            '<feColorMatrix in="t" type="matrix" values="0 0 0 0 %s 0 0 0 0 %s 0 0 0 0 %s 0 0 0 %s 0" result="m"/>'
            '<feComposite in="m" in2="SourceGraphic" operator="in" result="g"/>'
            '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="g"/></feMerge></filter>'
            % (fid, freq, octaves, seed, v, v, v, fmt(opacity * 2)))
        return "url(#%s)" % fid

    def clip(self, inner):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def mask(self, inner):
        mid = self.uid("m")
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="-10000" y="-10000" '
                         'width="20000" height="20000">%s</mask>' % (mid, inner))
        return "url(#%s)" % mid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">'
                '<defs>%s</defs>%s</svg>\n'
                % (self.w, self.h, fmt(self.vw), fmt(self.vh), "".join(self.defs), "".join(self.body)))


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(off), col, fmt(op)))
    return "".join(out)


def el(tag, **attrs):
    a = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v) if isinstance(v, float) else v)
                 for k, v in attrs.items() if v is not None)
    return "<%s %s/>" % (tag, a)


def group(inner, **attrs):
    a = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), v) for k, v in attrs.items() if v is not None)
    return "<g %s>%s</g>" % (a, "".join(inner) if isinstance(inner, (list, tuple)) else inner)


# ---------------------------------------------------------------- shapes
def circle_pts(cx, cy, r, n, start=-90.0, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(start + 360.0 * i / n)),
             cy + ry * math.sin(math.radians(start + 360.0 * i / n))) for i in range(n)]


def star_pts(cx, cy, ro, ri, n, start=-90.0):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(start + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def round_rect(x, y, w, h, r):
    return ('M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z'
            % tuple(fmt(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                     x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def lit(nx, ny):
    """How much a surface facing (nx, ny) catches the top-left light, -1..1."""
    l = math.hypot(nx, ny) or 1.0
    return (nx * LIGHT[0] + ny * LIGHT[1]) / l


def sparkle(cx, cy, r, op=1.0, col="#ffffff"):
    """The four-point glint every shiny object carries at its top-left highlight."""
    p = star_pts(cx, cy, r, r * 0.18, 4, -90)
    return el("path", d=path_poly(p), fill=col, opacity=fmt(op))


# ---------------------------------------------------------------- PNG
def png_bytes(w, h, rgba_rows):
    """rgba_rows: list of bytes rows, 4*w long each. No time or text chunks: builds stay identical."""
    raw = b"".join(b"\x00" + bytes(r) for r in rgba_rows)
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, w, h, pixel):
    """pixel(x, y) -> (r, g, b, a) floats 0..1 (sampled at the pixel centre)."""
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            row += bytes((_b(r), _b(g), _b(b), _b(a)))
        rows.append(row)
    write_bytes(path, png_bytes(w, h, rows))


def _b(v):
    return max(0, min(255, int(v * 255.0 + 0.5)))


def read_png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def write_bytes(path, data):
    """Writes only when the content differs, so unchanged files keep their time stamps."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    with open(path, "wb") as f:
        f.write(data)
    return True


# ---------------------------------------------------------------- the build driver
class Family:
    """One generator script's set of pictures. Each entry is (relative output path, w, h,
    maker). A maker returns an Svg (rasterised with rsvg-convert) or writes a PNG itself
    when given a path (procedural pictures)."""

    def __init__(self, name):
        self.name = name
        self.entries = []

    def svg(self, out, w, h, maker, quality=None):
        self.entries.append(("svg", out, w, h, maker, quality))

    def proc(self, out, w, h, maker):
        self.entries.append(("proc", out, w, h, maker, None))

    def main(self, argv=None):
        argv = sys.argv[1:] if argv is None else argv
        if argv and argv[0] == "--list":
            for e in self.entries:
                print(e[1])
            return 0
        if len(argv) == 3 and argv[0] == "--svg":
            # One picture's drawing as an SVG file (the installed desktop icon scales it).
            for kind, out, w, h, maker, quality in self.entries:
                if kind == "svg" and out == argv[1]:
                    doc = maker()
                    text = doc.text() if isinstance(doc, Svg) else doc
                    write_bytes(argv[2], text.encode("utf-8"))
                    return 0
            print("%s: no drawing named %s" % (self.name, argv[1]), file=sys.stderr)
            return 2
        if len(argv) != 2:
            print("usage: %s --list | --svg <picture> <file> | <Game folder> <work folder>" % self.name,
                  file=sys.stderr)
            return 2
        game, work = argv
        jobs = []
        for kind, out, w, h, maker, quality in self.entries:
            dst = os.path.join(game, out)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            if kind == "proc":
                maker(dst)
                continue
            doc = maker()
            text = doc.text() if isinstance(doc, Svg) else doc
            svg_path = os.path.join(work, out + ".svg")
            changed = write_bytes(svg_path, text.encode("utf-8"))
            if changed or not os.path.exists(dst):
                jobs.append((svg_path, dst, w, h, quality, work))
        with ThreadPoolExecutor(max_workers=2) as pool:
            for _ in pool.map(_rasterise, jobs):
                pass
        # Touch every output so the build tool sees the family as up to date.
        for e in self.entries:
            os.utime(os.path.join(game, e[1]), None)
        return 0


def _rasterise(job):
    svg_path, dst, w, h, quality, work = job
    if dst.lower().endswith(".jpg"):
        tmp = svg_path + ".png"
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", tmp, svg_path], check=True)
        subprocess.run(["/usr/bin/convert", tmp, "-strip", "-quality", str(quality or 90),
                        "-sampling-factor", "4:2:0", "-interlace", "none", dst], check=True)
    else:
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", dst, svg_path], check=True)
    return dst

