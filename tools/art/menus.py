#!/usr/bin/env python3
"""The menus' pictures: the pop-up panels of the players, name entry, question, options and
hall of fame; their small buttons with greyed twins; the row highlight of the players' list;
the volume bars, minus and plus, the on/off switches; the harp on the main menu; the credits'
backdrop. Same walnut, gold trim and dark recesses as the main menu and the game pop-ups."""
import math
import random

from artlib import (Family, Svg, el, group, path_poly, round_rect, sparkle, fmt, shade, mix, INK, GOLD, GOLD_DARK,
                    GOLD_LIGHT, LARKSPUR, LARKSPUR_LIGHT, NIGHT, PARCHMENT)
from emblems import larkspur, metal
from ui import wood_panel, recess, stud, gem, lozenge, trim_along, recess_along

W, H = 1366, 768


# ------------------------------------------------------------ panels
def panel(w, h, seed, title_w=None, plates=()):
    """A walnut board with a lozenge title plate at the top and dark plates where the game writes."""
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 22, seed)
    tw = title_w or min(w - 120, 380)
    x0 = (w - tw) / 2
    title = lambda i: lozenge(x0, 16, x0 + tw, 64, 26, 3, i)
    d.body += trim_along(d, title, 3.5)
    d.body += recess_along(d, title(8))
    d.body += gem(d, x0 + 12, 40, 4) + gem(d, x0 + tw - 12, 40, 4)
    for px, py, pw, ph, r in plates:
        d.body += recess(d, px, py, pw, ph, r)
        d.add(el("path", d=round_rect(px + 4, py + 4, pw - 8, ph - 8, max(2, r - 3)), fill="none", stroke=GOLD,
                 stroke_width="1", opacity="0.3"))
    for x, y in ((24, 24), (w - 24, 24), (24, h - 24), (w - 24, h - 24)):
        d.body += stud(d, x, y, 5)
    d.add(sparkle(38, 15, 6, 0.9))
    return d


def question_panel():
    return panel(520, 270, 41, plates=[(30, 78, 460, 100, 14)])


def name_panel():
    # the name sits centred at x 234, y 84; the reason for a refused name under it
    return panel(468, 300, 43, plates=[(44, 76, 380, 52, 12)])


def profiles_panel():
    # six rows of 300 x 40 from (86, 76)
    return panel(472, 430, 47, plates=[(70, 68, 332, 256, 14)])


def scores_panel():
    # six rows from y 118, one every 32; names from x 60, scores ending at x 340
    return panel(400, 420, 53, plates=[(40, 104, 320, 214, 14)])


def options_panel():
    # the page tabs stand on the plate's top edge (y 72..120); the page's rows are on it
    return panel(680, 470, 59, plates=[(24, 118, 632, 250, 14)])


# ------------------------------------------------------------ buttons
def plank(w, h, seed, grey=False):
    """A short walnut plank with gold trim (the pop-up button, smaller); the greyed twin is the same
    plank drained of colour and darkened."""
    d = Svg(w, h)
    x, y, bw, bh, r = 4, 4, w - 8, h - 12, 11
    shape = round_rect(x, y, bw, bh, r)
    wood = [(0, "#94643a"), (0.28, "#74482a"), (1, "#3f2616")]
    if grey:
        wood = [(0, "#6a625c"), (0.28, "#524a44"), (1, "#2e2a27")]
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2.5, 2, 3)))
    d.add(el("path", d=shape, fill=d.lin(wood, 0, 0, 0.1, 1), filter=d.noise("0.008 0.26", 3, seed, 0.3)))
    clip = d.clip(el("path", d=shape))
    d.add(group([el("path", d=shape, fill="none", stroke="#000", stroke_width="8", opacity="0.35",
                    transform="translate(3 3)"),
                 el("ellipse", cx=fmt(w * 0.4), cy="9", rx=fmt(w * 0.4), ry="7", fill="#ffffff",
                    opacity="0.06" if grey else "0.12")], clip_path=clip))
    trim = trim_along(d, lambda i: round_rect(x + i, y + i, bw - 2 * i, bh - 2 * i, r - i), 4)
    if grey:
        trim = [group(trim, opacity="0.55", filter=_grey(d))]
    d.body += trim
    return d


def _grey(d):
    fid = d.uid("g")
    d.defs.append('<filter id="%s"><feColorMatrix type="saturate" values="0.1"/></filter>' % fid)
    return "url(#%s)" % fid


def round_button(sign):
    """Minus and plus: a gold disc with a parchment sign, mid-toned for the hover light."""
    d = Svg(48, 48)
    d.add(el("circle", cx="24", cy="25", r="19", fill="#000", opacity="0.45", filter=d.blur(2, 1, 2)))
    d.add(el("circle", cx="24", cy="24", r="19", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="2.2"))
    d.add(el("circle", cx="24", cy="24", r="14", fill=d.rad([(0, "#6b4327"), (1, "#2b1a10")], 0.45, 0.4, 0.7),
             stroke=INK, stroke_width="1.4"))
    bar = "M16,24 H32"
    if sign == "+":
        bar += " M24,16 V32"
    d.add(el("path", d=bar, stroke=INK, stroke_width="6", stroke_linecap="round"))
    d.add(el("path", d=bar, stroke=PARCHMENT, stroke_width="3.4", stroke_linecap="round"))
    d.add(sparkle(15, 12, 4, 0.9))
    return d


def switch(on):
    """The on/off switch: a dark slot with a gem that sits lit on the right when on, dull on the left when off."""
    d = Svg(100, 48)
    shape = round_rect(6, 8, 88, 32, 16)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2, 1, 2)))
    d.body += recess_along(d, shape)
    d.body += trim_along(d, lambda i: round_rect(6 + i, 8 + i, 88 - 2 * i, 32 - 2 * i, 16 - i), 3)
    cx = 74 if on else 26
    if on:
        d.add(el("circle", cx=fmt(cx), cy="24", r="20", fill=d.rad([(0, LARKSPUR_LIGHT, 0.7), (1, LARKSPUR, 0)]),
                 opacity="0.8"))
        d.add(el("path", d="M20,24 L26,30 L35,17", fill="none", stroke="#8fd07a", stroke_width="3.4",
                 stroke_linecap="round", stroke_linejoin="round", opacity="0.85"))
        fill = d.rad([(0, "#e8edff"), (0.35, LARKSPUR_LIGHT), (0.75, LARKSPUR), (1, "#1f2a7a")], 0.38, 0.35, 0.7)
    else:
        d.add(el("path", d="M68,18 L80,30 M80,18 L68,30", stroke="#c9745a", stroke_width="3.4",
                 stroke_linecap="round", opacity="0.85"))
        fill = d.rad([(0, "#8a8170"), (0.6, "#4e463c"), (1, "#221c16")], 0.38, 0.35, 0.7)
    d.add(el("circle", cx=fmt(cx), cy="24", r="15", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="1.8"))
    d.add(el("circle", cx=fmt(cx), cy="24", r="11", fill=fill, stroke=INK, stroke_width="1.3"))
    d.add(el("circle", cx=fmt(cx - 4), cy="20", r="3", fill="#ffffff", opacity="0.75" if on else "0.3"))
    return d


def tab(on):
    """A page tab of the options: a walnut plank rounded on top, standing on the page's plate; the open
    page's tab is lit gold along its top with a larkspur gem, the others dark and drained."""
    d = Svg(150, 48)
    x, y, w, h, r = 3, 3, 144, 48, 14
    shape = "M%d,%d V%d Q%d,%d %d,%d H%d Q%d,%d %d,%d V%d Z" % (
        x, y + h, y + r, x, y, x + r, y, x + w - r, x + w, y, x + w, y + r, y + h)
    wood = [(0, "#a06c3f"), (0.35, "#7a4c2c"), (1, "#4a2c19")] if on else \
        [(0, "#5e4a3a"), (0.35, "#47372b"), (1, "#2a2019")]
    d.add(el("path", d=shape, fill="#000", opacity="0.4", filter=d.blur(2, 1, 2)))
    d.add(el("path", d=shape, fill=d.lin(wood, 0, 0, 0.1, 1), filter=d.noise("0.008 0.26", 3, 67, 0.3)))
    trim = trim_along(d, lambda i: "M%s,%d V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s V%d" % (
        fmt(x + i), y + h, fmt(y + r), fmt(x + i), fmt(y + i), fmt(x + r), fmt(y + i), fmt(x + w - r),
        fmt(x + w - i), fmt(y + i), fmt(x + w - i), fmt(y + r), y + h), 3)
    if not on:
        trim = [group(trim, opacity="0.45")]
    d.body += trim
    if on:
        d.add(el("path", d="M%d,%d H%d" % (x + r, y + 4, x + w - r), stroke=GOLD_LIGHT, stroke_width="2",
                 opacity="0.8"))
        d.body += gem(d, 75, 9, 3.5)
        d.add(sparkle(24, 10, 4, 0.9))
    return d


def bar_back():
    """The trough of a volume bar; the bar itself is drawn over it from x 6, y 6."""
    d = Svg(216, 32)
    d.body += recess(d, 0, 0, 216, 32, 12)
    for i in range(1, 10):
        x = 6 + 20.4 * i
        d.add(el("path", d="M%s,25 V29" % fmt(x), stroke=GOLD, stroke_width="1.2", opacity="0.45"))
    return d


def bar_fill():
    """The volume: larkspur-blue glass brightening to the right; the game cuts it to the volume."""
    d = Svg(204, 20)
    shape = round_rect(0, 0, 204, 20, 9)
    d.add(el("path", d=shape, fill=d.lin([(0, "#2c358e"), (0.6, LARKSPUR), (1, LARKSPUR_LIGHT)], 0, 0, 1, 0)))
    d.add(el("path", d=round_rect(3, 2, 198, 7, 4), fill="#ffffff", opacity="0.28"))
    d.add(el("path", d=shape, fill="none", stroke="#151a52", stroke_width="1.5"))
    return d


def name_selection():
    """The highlight of the current player's row: a soft gold glow with a thin frame, 300 x 40 at (36, 14)."""
    d = Svg(372, 68)
    d.add(el("path", d=round_rect(18, 6, 336, 56, 24), fill=d.rad([(0, GOLD_LIGHT, 0.55), (0.7, GOLD, 0.25),
                                                                  (1, GOLD, 0)]), filter=d.blur(4)))
    d.add(el("path", d=round_rect(36, 14, 300, 40, 14), fill=d.lin([(0, "#5b4020", 0.9), (1, "#2b1a10", 0.9)]),
             stroke=GOLD, stroke_width="2"))
    d.add(el("path", d=round_rect(39, 17, 294, 34, 11), fill="none", stroke=GOLD_LIGHT, stroke_width="1",
             opacity="0.5"))
    for x in (24, 348):
        d.add(el("path", d=path_poly([(x, 28), (x + 6, 34), (x, 40), (x - 6, 34)]), fill=GOLD_LIGHT, stroke=INK,
                 stroke_width="1.2"))
    d.add(sparkle(48, 16, 5, 0.9))
    return d


# ------------------------------------------------------------ the main menu's harp
def harp():
    """Aurora's small harp standing in the meadow, the lark's feather tied to its neck: gold frame,
    walnut soundbox, parchment strings. The menu's notes rise from its strings (x 40..103, y 42..175)."""
    d = Svg(150, 230)
    d.add(el("ellipse", cx="80", cy="220", rx="60", ry="9", fill="#000", opacity="0.35", filter=d.blur(3)))
    # the soundbox: the slanted back from the foot up to the neck's end
    box = "M110,214 C126,170 134,110 136,40 L122,36 C118,104 106,164 90,210 Z"
    d.add(el("path", d=box, fill=d.lin([(0, "#9c6b3e"), (0.5, "#6b4327"), (1, "#3f2616")], 0, 0, 1, 0),
             stroke=INK, stroke_width="2.4", stroke_linejoin="round"))
    for k in range(4):
        t = 0.2 + 0.2 * k
        d.add(el("circle", cx=fmt(115 + 14 * (1 - t)), cy=fmt(210 - 160 * t), r="2.4", fill="#1c120b"))
    # strings, from the neck to the soundbox
    for i in range(8):
        x = 38 + i * 10.5
        top = 44 - 10 * math.sin(math.pi * (i + 0.5) / 8.5)
        bottom = 206 - (i * 0.95) ** 1.6 * 4.2
        d.add(el("path", d="M%s,%s L%s,%s" % (fmt(x), fmt(top), fmt(x + 4), fmt(bottom)), stroke=PARCHMENT,
                 stroke_width="1.4", opacity="0.92"))
    # the neck, curving over the strings, and the pillar at the front
    neck = "M22,48 C40,20 70,52 96,34 C110,24 124,16 140,30 L136,44 C122,34 112,40 100,48 C72,66 44,38 30,58 Z"
    d.add(el("path", d=neck, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK, 0, 0, 0, 1), stroke=INK,
             stroke_width="2.4", stroke_linejoin="round"))
    pillar = "M22,50 C16,100 20,160 34,214 L46,214 C34,160 30,104 34,54 Z"
    d.add(el("path", d=pillar, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK, stroke_width="2.4",
             stroke_linejoin="round"))
    d.add(el("path", d="M30,212 H118 L112,222 H34 Z", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK, 0, 0, 0, 1),
             stroke=INK, stroke_width="2"))
    d.add(el("path", d="M26,70 C24,110 26,150 36,200", fill="none", stroke=GOLD_LIGHT, stroke_width="1.5",
             opacity="0.8"))
    # the pillar's crown: a larkspur-blue gem
    d.body += gem(d, 27, 46, 5)
    # the lark's feather, tied with a blue ribbon below the neck's end
    feather = "M132,40 C150,56 152,86 140,112 C134,96 128,70 132,40 Z"
    d.add(el("path", d=feather, fill=d.lin([(0, "#fff4e0"), (1, "#c9b8a0")], 0, 0, 1, 1), stroke=INK,
             stroke_width="1.6", stroke_linejoin="round"))
    d.add(el("path", d="M133,44 C140,64 141,88 139,108", fill="none", stroke="#8a7a66", stroke_width="1.1"))
    d.add(el("path", d="M124,40 L140,36 L142,44 L126,48 Z", fill=LARKSPUR, stroke=INK, stroke_width="1.4"))
    d.add(sparkle(58, 32, 6, 0.95))
    d.add(sparkle(30, 120, 4, 0.7))
    return d


# ------------------------------------------------------------ credits backdrop
def credits_back():
    """Night over Larkspire after the Festival: deep sky and stars, lanterns on the far hills, larkspur at
    the sides, and a calm dark middle (x 171..1195) where the credits rise."""
    rng = random.Random(14)
    d = Svg(W, H)
    d.add(el("rect", width=str(W), height=str(H), fill=d.lin([(0, "#0d0f26"), (0.55, NIGHT), (1, "#3a2f5e")])))
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.7)
        r = rng.choice((0.8, 1.0, 1.2, 1.6))
        d.add(el("circle", cx=fmt(x), cy=fmt(y), r=fmt(r), fill="#fff8e0", opacity=fmt(rng.uniform(0.3, 0.9))))
    for x, y, r in ((140, 120, 6), (1220, 90, 7), (90, 380, 5), (1290, 330, 5)):
        d.add(sparkle(x, y, r * 1.6, 0.9, "#fff4c8"))
    # the moon, high on the right
    d.add(el("circle", cx="1230", cy="150", r="70", fill="#fff4c8", opacity="0.18", filter=d.blur(22)))
    bite = d.mask(el("rect", x="1180", y="100", width="100", height="100", fill="#fff") +
                  el("circle", cx="1246", cy="140", r="34", fill="#000"))
    d.add(el("circle", cx="1230", cy="150", r="38", fill="#f6efd4", mask=bite))
    # hills, far then near, with lantern lights
    for y0, amp, col, seed in ((560, 26, "#2b2550", 3), (620, 20, "#1c1a3a", 5), (690, 14, "#121027", 7)):
        r2 = random.Random(seed)
        pts = []
        x = -20
        while x <= W + 40:
            pts.append((x, y0 + amp * math.sin(x / 170.0 + seed) + r2.uniform(-4, 4)))
            x += 40
        d.add(el("path", d="M-20,%d " % (H + 10) + " ".join("L%s,%s" % (fmt(px), fmt(py)) for px, py in pts)
                 + " L%d,%d Z" % (W + 40, H + 10), fill=col))
        if seed != 7:
            for _ in range(14):
                lx = r2.uniform(0, W)
                ly = y0 + amp * math.sin(lx / 170.0 + seed) + r2.uniform(6, 30)
                d.add(el("circle", cx=fmt(lx), cy=fmt(ly), r="6", fill="#ffcf70", opacity="0.25",
                         filter=d.blur(3)))
                d.add(el("circle", cx=fmt(lx), cy=fmt(ly), r="1.8", fill="#ffe6a8"))
    # larkspur framing the sides, out of the 4:3 middle
    for x0, x1 in ((-10, 200), (1170, 1380)):
        for _ in range(9):
            x = rng.uniform(x0, x1)
            h = rng.uniform(120, 230)
            col = rng.choice((LARKSPUR, "#7a5bd6", "#c46bb8", "#5b8ad6"))
            d.add(group(larkspur(d, 0, 0, h, 1.2 + h / 120, col),
                        transform="translate(%s %s)" % (fmt(x), fmt(H + 6 - rng.uniform(0, 20)))))
    # the calm middle: a soft shade so light letters read
    d.add(el("rect", x="271", y="-40", width="824", height=str(H + 80), fill="#06050f", opacity="0.35",
             filter=d.blur(60)))
    vign = d.rad([(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.55)], 0.5, 0.45, 0.75)
    d.add(el("rect", width=str(W), height=str(H), fill=vign))
    return d


fam = Family("menus")
fam.svg("gfx/gui/menus/QuestionPanel.png", 520, 270, question_panel)
fam.svg("gfx/gui/menus/NamePanel.png", 468, 300, name_panel)
fam.svg("gfx/gui/menus/ProfilesPanel.png", 472, 430, profiles_panel)
fam.svg("gfx/gui/menus/ScoresPanel.png", 400, 420, scores_panel)
fam.svg("gfx/gui/menus/OptionsPanel.png", 680, 470, options_panel)
fam.svg("gfx/gui/menus/SmallButton.png", 136, 60, lambda: plank(136, 60, 61))
fam.svg("gfx/gui/menus/SmallButtonGrey.png", 136, 60, lambda: plank(136, 60, 61, grey=True))
fam.svg("gfx/gui/menus/Minus.png", 48, 48, lambda: round_button("-"))
fam.svg("gfx/gui/menus/Plus.png", 48, 48, lambda: round_button("+"))
fam.svg("gfx/gui/menus/SwitchOn.png", 100, 48, lambda: switch(True))
fam.svg("gfx/gui/menus/SwitchOff.png", 100, 48, lambda: switch(False))
fam.svg("gfx/gui/menus/BarBack.png", 216, 32, bar_back)
fam.svg("gfx/gui/menus/Tab.png", 150, 48, lambda: tab(False))
fam.svg("gfx/gui/menus/TabOn.png", 150, 48, lambda: tab(True))
fam.svg("gfx/gui/menus/Bar.png", 204, 20, bar_fill)
fam.svg("gfx/gui/Profiles/NameListSelection.png", 372, 68, name_selection)
fam.svg("gfx/gui/mainmenu/Harp.png", 150, 230, harp)
fam.svg("gfx/gui/credits/back.jpg", W, H, credits_back, quality=90)

if __name__ == "__main__":
    raise SystemExit(fam.main())
