#!/usr/bin/env python3
"""Pictures drawn over the screens: the game screen's captions (localized, lettered in the
display font) and the dust fairies that drift over every screen.

Captions are centre-handled and drawn at (512, 384) (time's up at (512, 120)). Get ready
slides in from x -488 and out to 1512, so it is at most 634 wide to start and end off a
wide screen; completed and go pulse or spin up to 1.25 times their size. Letters are Comfortaa
Bold (Game/gfx/font.ttf, from fonts-comfortaa): a warm ink outline, a gold inner rim, a fill
lit from the top left, a sheen on the upper half and a soft drop shadow down and right."""
import os
import subprocess
import sys

from artlib import Family, Svg, el, group, fmt, shade, mix, sparkle, INK, GOLD, GOLD_LIGHT, GOLD_DARK
from artlib import LARKSPUR, LARKSPUR_LIGHT

FONT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Game", "gfx", "font.ttf")
FAMILY = "Comfortaa"
# The size a line of the display font takes at 100 px, measured once per text (the SVG is
# then set at the size that fits the picture).
_widths = {}


def text_width(text, size):
    if text not in _widths:
        out = subprocess.run(["/usr/bin/convert", "-font", FONT, "-pointsize", "100", "label:" + text,
                              "-format", "%w", "info:"], check=True, capture_output=True, text=True).stdout
        _widths[text] = float(out.strip())
    return _widths[text] * size / 100.0


# name: (text, width, height, fill top, fill middle, fill bottom)
CAPTIONS = {
    "Go": ("Go!", 300, 170, "#fff6c0", "#f6c040", "#c86a10"),
    "GetReady": ("Get Ready!", 630, 160, "#e8eeff", "#8ea0f4", "#3a48b0"),
    "Completed": ("Level Complete!", 660, 150, "#fff6c0", "#f0c040", "#b86a10"),
    "NoMatch": ("No More Moves", 640, 140, "#f4e8ff", "#b890f0", "#6a3aa8"),
    "TimesUp": ("Time's Up!", 560, 150, "#ffe8d8", "#f07a5a", "#a82a20"),
    "LifesUp": ("Out of Lives", 600, 140, "#ffe8d8", "#f07a5a", "#a82a20"),
}


# The captions' words in the other languages (each set at the size that fits its picture).
CAPTION_WORDS = {
    "de": {"Go": "Los!", "GetReady": "Mach dich bereit!", "Completed": "Level geschafft!",
           "NoMatch": "Keine Züge mehr", "TimesUp": "Die Zeit ist um!", "LifesUp": "Keine Leben mehr"},
}


def caption(name, code="en"):
    text, w, h, top, mid, bot = CAPTIONS[name]
    text = CAPTION_WORDS.get(code, {}).get(name, text)
    d = Svg(w, h)
    margin = 26
    size = min((w - 2 * margin) * 100.0 / text_width(text, 100), (h - 2 * margin) * 1.05)
    base = h / 2 + size * 0.36
    attrs = 'x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="middle"' % (
        fmt(w / 2), fmt(base), FAMILY, fmt(size))
    t = lambda extra: "<text %s %s>%s</text>" % (attrs, extra, text.replace("'", "&#8217;"))
    ow = max(8.0, size * 0.15)
    fill = d.lin([(0, top), (0.45, mid), (1, bot)], 0, base - size * 0.78, 0, base + size * 0.05,
                 units="userSpaceOnUse")
    d.add(t('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" opacity="0.45" filter="%s" '
            'transform="translate(4 6)"' % (INK, INK, fmt(ow), d.blur(3))))
    d.add(t('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, INK, fmt(ow))))
    d.add(t('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (
        GOLD, d.lin([(0, GOLD_LIGHT), (1, GOLD_DARK)], 0, 0, 0.3, 1), fmt(ow * 0.42))))
    d.add(t('fill="%s"' % fill))
    sheen = d.clip(el("rect", x="0", y="0", width=str(w), height=fmt(base - size * 0.4)))
    d.add(group(t('fill="#ffffff" opacity="0.3"'), clip_path=sheen))
    left = w / 2 - text_width(text, size) / 2
    d.add(sparkle(left + size * 0.22, base - size * 0.68, size * 0.16, 0.95))
    return d


def dust(i):
    """A speck of fairy dust: a soft white glow with a bright core (drawn additively, tinted
    by nothing, so it reads as warm light on any background)."""
    size = (32, 40, 24)[i]
    d = Svg(size, size)
    c = size / 2
    d.add(el("circle", cx=fmt(c), cy=fmt(c), r=fmt(c), fill=d.rad(
        [(0, "#ffffff", 0.9), (0.18, "#fff4d0", 0.7), (0.5, "#ffe8b0", 0.22), (1, "#ffe0a0", 0)])))
    if i != 1:
        d.add(sparkle(c, c, c * (0.85 if i == 0 else 0.95), 0.9))
    d.add(el("circle", cx=fmt(c), cy=fmt(c), r=fmt(size * 0.07), fill="#ffffff"))
    return d


fam = Family("overlay")
for code in ["en"] + sorted(CAPTION_WORDS):
    for name, (text, w, h, _a, _b, _c) in CAPTIONS.items():
        fam.svg("local/%s/gfx/captions/%s.png" % (code, name), w, h, lambda n=name, c=code: caption(n, c))
for i in range(3):
    fam.svg("gfx/effects/fairie/Dust%d.png" % (i + 1), (32, 40, 24)[i], (32, 40, 24)[i], lambda i=i: dust(i))

def font_is_installed():
    """rsvg-convert finds fonts through fontconfig: without the display font installed it would
    letter the captions in some other face without a word, so say so and stop."""
    out = subprocess.run(["fc-match", "-f", "%{family}", FAMILY + ":bold"], capture_output=True, text=True).stdout
    return FAMILY.lower() in out.lower()


if __name__ == "__main__":
    if sys.argv[1:2] != ["--list"] and not font_is_installed():
        print("overlay.py: the Comfortaa font (package fonts-comfortaa) is not installed", file=sys.stderr)
        raise SystemExit(1)
    raise SystemExit(fam.main())
