#!/usr/bin/env python3
"""The level's pop-ups, in the walnut and gold of the main menu and the pop-up panel: the level
summary's panel (a title plate, three star sockets where the summary stars land, and the four
value rows), its coin, the lose window, the mode choice's panel and its two big choices, and
the in-game menu's panel and button. No words: the game writes every label.

Summary panel 600 x 500, drawn at (212, 134) when shown: the stars land at (448, 262),
(515, 253), (581, 262), so the sockets are at (236, 128), (303, 119), (369, 128) in the panel;
value rows 44 high from y 178 (score, time, gold) and the total on a brighter plate at y 312;
the Ok button (the pop-up button, 176 x 56) at (212, 410). Lose window 400 x 360: the message
recess round (60, 120, 280 x 30), button plates round (60, 220) and (60, 300), 280 x 32 each
(the text buttons the game builds there). Mode panel 640 x 460 with the two choices (270 x 220)
at (40, 96) and (330, 96). In-game menu panel 380 x 450 with four 300 x 64 planks from y 100,
82 apart."""
import math

from artlib import (Family, Svg, el, group, path_poly, round_rect, star_pts, sparkle, fmt, shade, mix,
                    INK, GOLD, GOLD_DARK, GOLD_LIGHT, PARCHMENT, LARKSPUR, LARKSPUR_LIGHT, NIGHT)
from emblems import metal, coin, gold_star, larkspur
from ui import lozenge, trim_along, recess_along, recess, walnut, gem, stud, wood_panel, menu_plank


def title_plate(d, x0, x1, y0, y1):
    plate = lambda i: lozenge(x0, y0, x1, y1, 30, 3, i)
    d.body += trim_along(d, plate, 3.5)
    d.body += recess_along(d, plate(8))
    d.body += gem(d, x0 + 12, (y0 + y1) / 2, 4.5) + gem(d, x1 - 12, (y0 + y1) / 2, 4.5)


def corner_studs(d, w, h, inset=22):
    for x, y in ((inset, inset), (w - inset, inset), (inset, h - inset), (w - inset, h - inset)):
        d.body += stud(d, x, y, 5)


def hourglass(d, cx, cy, s=1.0):
    glass = ("M%s,%s H%s L%s,%s L%s,%s H%s L%s,%s Z" % (
        fmt(cx - 9 * s), fmt(cy - 13 * s), fmt(cx + 9 * s), fmt(cx + 1.5 * s), fmt(cy), fmt(cx + 9 * s),
        fmt(cy + 13 * s), fmt(cx - 9 * s), fmt(cx - 1.5 * s), fmt(cy)))
    sand = path_poly([(cx - 6 * s, cy + 11 * s), (cx, cy + 4 * s), (cx + 6 * s, cy + 11 * s)])
    top = path_poly([(cx - 5 * s, cy - 8 * s), (cx + 5 * s, cy - 8 * s), (cx, cy - 2 * s)])
    return [el("path", d=glass, fill="#e8f4ff", stroke=INK, stroke_width=fmt(1.4 * s), opacity="0.95"),
            el("path", d=sand, fill=GOLD), el("path", d=top, fill=GOLD),
            el("rect", x=fmt(cx - 12 * s), y=fmt(cy - 16 * s), width=fmt(24 * s), height=fmt(4 * s), rx=fmt(1.5 * s),
               fill="#7a4a28", stroke=INK, stroke_width=fmt(1.2 * s)),
            el("rect", x=fmt(cx - 12 * s), y=fmt(cy + 12 * s), width=fmt(24 * s), height=fmt(4 * s), rx=fmt(1.5 * s),
               fill="#7a4a28", stroke=INK, stroke_width=fmt(1.2 * s))]


# ------------------------------------------------------------ level summary
def summary_panel():
    w, h = 600, 500
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 14)
    title_plate(d, 110, 490, 16, 72)
    # star sockets: dark wells in gold rings where the stars land
    for (cx, cy, r) in ((236, 128, 34), (303, 119, 38), (369, 128, 34)):
        d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 4), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK),
                 stroke=INK, stroke_width="2"))
        d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=d.rad([(0, "#3a2517"), (1, "#120a05")], 0.5, 0.6,
                                                                         0.6), stroke=INK, stroke_width="1.4"))
        d.add(el("path", d=path_poly(star_pts(cx, cy + 2, r * 0.7, r * 0.32, 5)), fill="#000", opacity="0.4"))
    # the value rows: score, time, gold on one recess, the total on a brighter plate below
    d.body += recess(d, 60, 176, 480, 136, 14)
    for y in (220, 264):
        d.add(el("path", d="M84,%d H516" % y, stroke=GOLD, stroke_width="1", opacity="0.25"))
    icons = [group(gold_star(d, 0, 0, 12, 1.4), transform="translate(90 198)"),
             group(hourglass(d, 90, 242, 0.85)),
             group(coin(d, 90, 286, 11, 1.4))]
    d.body += icons
    total = round_rect(60, 316, 480, 44, 12)
    d.add(el("path", d=total, fill=d.lin([(0, "#5a3a1e"), (1, "#2e1c0e")], 0, 0, 0, 1), stroke=INK,
             stroke_width="2"))
    d.body += trim_along(d, lambda i: round_rect(60 + i, 316 + i, 480 - 2 * i, 44 - 2 * i, 12 - i), 2.5)
    d.add(group(coin(d, 0, 0, 12, 1.4), transform="translate(90 338)"))
    d.add(group(coin(d, 0, 0, 12, 1.4), transform="translate(98 332) scale(0.8)"))
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


def summary_coin():
    d = Svg(32, 32)
    d.add(el("circle", cx="16.5", cy="17", r="13", fill="#000", opacity="0.35", filter=d.blur(1)))
    d.body += coin(d, 16, 16, 13, 1.6)
    return d


# ------------------------------------------------------------ lose window
def lose_window():
    w, h = 400, 360
    d = Svg(w, h)
    d.body += wood_panel(d, 4, 4, w - 8, h - 8, 24, 17)
    # a medallion on the top edge: the grey Hush curling round a silent bell
    cx, cy = 200, 58
    d.add(el("circle", cx=fmt(cx + 1), cy=fmt(cy + 3), r="38", fill="#000", opacity="0.45", filter=d.blur(2.5)))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="38", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="2.4"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r="31", fill=d.rad([(0, "#9aa0ac"), (1, "#4a4e5a")], 0.4, 0.35, 0.7),
             stroke=INK, stroke_width="1.8"))
    bell = ("M%s,%s q0,-18 14,-18 q14,0 14,18 v6 q0,4 5,6 h-38 q5,-2 5,-6 Z" % (fmt(cx - 14), fmt(cy + 4)))
    d.add(el("path", d=bell, fill=metal(d, "#f0e0b0", "#b89050", "#6a4a20"), stroke=INK, stroke_width="1.6"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy + 14), r="3.6", fill="#6a4a20", stroke=INK, stroke_width="1.2"))
    for k, (dx, dy, r) in enumerate(((-18, 8, 9), (-6, 16, 10), (10, 14, 9), (20, 6, 8), (-22, -6, 6))):
        d.add(el("circle", cx=fmt(cx + dx), cy=fmt(cy + dy), r=fmt(r), fill="#d8dce4", opacity="0.55",
                 filter=d.blur(1.6)))
    d.add(sparkle(cx - 20, cy - 22, 5, 0.9))
    d.body += recess(d, 44, 112, 312, 46, 12)
    for y in (214, 294):
        plate = round_rect(56, y, 288, 44, 12)
        d.add(el("path", d=plate, fill="#000", opacity="0.4", filter=d.blur(2, 1.5, 2.5)))
        d.add(el("path", d=plate, fill=d.lin([(0, "#94643a"), (0.28, "#74482a"), (1, "#3f2616")], 0, 0, 0.1, 1),
                 filter=d.noise("0.008 0.26", 3, y, 0.3)))
        d.body += trim_along(d, lambda i, y=y: round_rect(56 + i, y + i, 288 - 2 * i, 44 - 2 * i, 12 - i), 3.5)
        d.body += stud(d, 72, y + 22, 3.6) + stud(d, 328, y + 22, 3.6)
    corner_studs(d, w, h, 20)
    return d


# ------------------------------------------------------------ mode choice
def mode_panel():
    w, h = 640, 460
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 19)
    title_plate(d, 100, 540, 16, 72)
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


def choice(kind):
    """One big choice: a raised plate with its emblem above the words the game writes; relaxed
    is a larkspur sprig on a calm blue ground, timed an hourglass on a warm one."""
    w, h = 270, 220
    d = Svg(w, h)
    shape = round_rect(4, 4, w - 8, h - 8, 18)
    d.add(el("path", d=shape, fill="#000", opacity="0.45", filter=d.blur(2.5, 2, 3)))
    d.add(el("path", d=shape, fill=d.lin([(0, "#8b5a34"), (0.3, "#6b4327"), (1, "#3a2213")], 0, 0, 0.1, 1),
             filter=d.noise("0.01 0.2", 3, 31 if kind == "relaxed" else 37, 0.28)))
    d.body += trim_along(d, lambda i: round_rect(4 + i, 4 + i, w - 8 - 2 * i, h - 8 - 2 * i, 18 - i), 4)
    d.body += recess(d, 16, 118, w - 32, 88, 12)
    cx, cy, r = w / 2, 62, 44
    ground = [(0, "#c8d4ff"), (0.6, LARKSPUR), (1, "#26307a")] if kind == "relaxed" else \
        [(0, "#ffe0b0"), (0.6, "#d07a30"), (1, "#6a2a10")]
    d.add(el("circle", cx=fmt(cx + 1), cy=fmt(cy + 3), r=fmt(r + 3), fill="#000", opacity="0.45", filter=d.blur(2)))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r + 3), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
             stroke_width="2.2"))
    d.add(el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r - 3), fill=d.rad(ground, 0.4, 0.35, 0.7), stroke=INK,
             stroke_width="1.6"))
    if kind == "relaxed":
        d.add(group(larkspur(d, 0, 0, 70, 1.8, "#e8ecff"), transform="translate(%s %s)" % (fmt(cx), fmt(cy + 32))))
    else:
        d.body += hourglass(d, cx, cy, 1.9)
    d.add(sparkle(cx - 26, cy - 28, 6, 0.9))
    d.add(sparkle(22, 16, 5, 0.85))
    return d


# ------------------------------------------------------------ in-game menu
def ingame_panel():
    w, h = 380, 450
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 23)
    title_plate(d, 40, 340, 16, 72)
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


# ------------------------------------------------------------ quick play
def quick_panel():
    """The quick-play choice: three recessed rows (the mode, the land, the play kind) under the
    title plate, the buttons below them."""
    w, h = 680, 500
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 29)
    title_plate(d, 120, 560, 16, 72)
    for y, rh in ((96, 108), (214, 80), (306, 80)):
        d.body += recess(d, 36, y, w - 72, rh, 14)
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    d.add(sparkle(w - 44, h - 30, 5, 0.8))
    return d


def quick_scores_panel():
    """The quick-play hall of fame: two tables side by side, each in its own recess."""
    w, h = 800, 500
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 31)
    title_plate(d, 160, 640, 16, 72)
    for x in (30, 410):
        d.body += recess(d, x, 96, 360, 320, 14)
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


def quick_summary_panel():
    """The end of a quick-play run: the values in one recess under the title."""
    w, h = 480, 400
    d = Svg(w, h)
    d.body += wood_panel(d, 6, 6, w - 12, h - 12, 26, 37)
    title_plate(d, 60, 420, 16, 72)
    d.body += recess(d, 36, 100, w - 72, 190, 14)
    corner_studs(d, w, h)
    d.add(sparkle(40, 16, 6, 0.9))
    return d


fam = Family("popups")
fam.svg("gfx/gui/quick/Panel.png", 680, 500, quick_panel)
fam.svg("gfx/gui/quick/ScoresPanel.png", 800, 500, quick_scores_panel)
fam.svg("gfx/gui/quick/SummaryPanel.png", 480, 400, quick_summary_panel)
fam.svg("gfx/gui/summary/Panel.png", 600, 500, summary_panel)
fam.svg("gfx/gui/summary/coin.png", 32, 32, summary_coin)
fam.svg("gfx/gui/lose/Window.png", 400, 360, lose_window)
fam.svg("gfx/gui/pickmode/Panel.png", 640, 460, mode_panel)
fam.svg("gfx/gui/pickmode/Relaxed.png", 270, 220, lambda: choice("relaxed"))
fam.svg("gfx/gui/pickmode/Timed.png", 270, 220, lambda: choice("timed"))
fam.svg("gfx/gui/ingamemenu/Panel.png", 380, 450, ingame_panel)
fam.svg("gfx/gui/ingamemenu/Button.png", 300, 64, menu_plank)

if __name__ == "__main__":
    raise SystemExit(fam.main())
