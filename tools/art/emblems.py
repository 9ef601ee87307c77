"""The power-up emblems (hammer, potion, amulet, shield, crystal, book), the larkspur
sprig and the gold star. Each returns SVG elements drawn in its own box so the slots,
the tool cursors and the window icon share one drawing."""
import math

from artlib import (el, group, path_poly, round_rect, star_pts, shade, ink_of, sparkle, fmt, lit,
                    INK, GOLD, GOLD_DARK, GOLD_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, LARKSPUR, LARKSPUR_LIGHT)

STEEL_LIGHT, STEEL, STEEL_DARK = "#e9edf2", "#a3acb9", "#4c5462"


def metal(d, light, mid, dark, x1=0.1, y1=0, x2=0.9, y2=1):
    return d.lin([(0, light), (0.45, mid), (1, dark)], x1, y1, x2, y2)


def hammer(d, ow=2.0):
    """In a 96 x 96 box: the grip's end at (70, 80), the head up and to the left."""
    ang = math.degrees(math.atan2(31 - 80, 28 - 70))       # handle direction, grip -> head
    out = [group([
        el("path", d=round_rect(-8, -4.6, 82, 9.2, 4.2), fill=d.lin([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)],
                                                                   0, 0, 0, 1), stroke=INK, stroke_width=fmt(ow)),
        el("path", d="M2,-4.6 V4.6 M12,-4.6 V4.6", stroke=INK, stroke_width="1.2", opacity="0.6"),
        el("path", d=round_rect(-10, -5.6, 14, 11.2, 2.5), fill=metal(d, "#ffe7a6", GOLD, GOLD_DARK, 0, 0, 0, 1),
           stroke=INK, stroke_width=fmt(ow)),
    ], transform="translate(70 80) rotate(%s)" % fmt(ang))]
    # head: a steel block across the handle's end
    hx, hy = 28, 31
    out.append(group([
        el("path", d=round_rect(-13, -24, 26, 48, 4), fill=metal(d, STEEL_LIGHT, STEEL, STEEL_DARK, 0, 0, 1, 0.3),
           stroke=INK, stroke_width=fmt(ow)),
        el("path", d=round_rect(-15, -26, 30, 9, 2.5), fill=metal(d, STEEL_LIGHT, STEEL, STEEL_DARK, 0, 0, 0, 1),
           stroke=INK, stroke_width=fmt(ow)),
        el("path", d=round_rect(-15, 17, 30, 9, 2.5), fill=metal(d, STEEL_LIGHT, STEEL, STEEL_DARK, 0, 0, 0, 1),
           stroke=INK, stroke_width=fmt(ow)),
        el("path", d=round_rect(-13, -6, 26, 12, 2), fill=metal(d, "#ffe7a6", GOLD, GOLD_DARK, 0, 0, 0, 1),
           stroke=INK, stroke_width=fmt(ow * 0.8)),
        el("path", d="M-9,-15 V13", stroke="#ffffff", stroke_width="2", opacity="0.7", stroke_linecap="round"),
    ], transform="translate(%d %d) rotate(%s) scale(0.85)" % (hx, hy, fmt(ang))))
    out.append(sparkle(20, 19, 5, 0.95))
    return out


def potion(d, liquid="#3fd46a", ow=2.0):
    """In a 56 x 64 box: a round flask with a cork."""
    flask = "M22,6 H34 V20 Q50,26 50,42 Q50,60 28,60 Q6,60 6,42 Q6,26 22,20 Z"
    clip = d.clip(el("path", d=flask))
    out = [el("path", d=flask, fill=d.rad([(0, "#ffffff", 0.9), (1, "#cfe8f0", 0.55)], 0.35, 0.35, 0.7))]
    out.append(group([
        el("rect", x="0", y="33", width="56", height="30",
           fill=d.lin([(0, shade(liquid, 0.35)), (1, shade(liquid, -0.45))], 0, 0, 0, 1)),
        el("ellipse", cx="28", cy="33.5", rx="22", ry="3", fill=shade(liquid, 0.55)),
        el("circle", cx="20", cy="45", r="2.2", fill="#ffffff", opacity="0.6"),
        el("circle", cx="33", cy="51", r="1.5", fill="#ffffff", opacity="0.6"),
        el("circle", cx="28", cy="40", r="1.2", fill="#ffffff", opacity="0.6"),
    ], clip_path=clip))
    out.append(el("path", d="M12,38 Q12,28 22,24", fill="none", stroke="#ffffff", stroke_width="2.6",
                  opacity="0.85", stroke_linecap="round"))
    out.append(el("path", d=flask, fill="none", stroke=INK, stroke_width=fmt(ow), stroke_linejoin="round"))
    out.append(el("path", d=round_rect(19, 1.5, 18, 8, 2.5), fill=d.lin([(0, "#d9a36a"), (1, "#7a4a24")], 0, 0, 0, 1),
                  stroke=INK, stroke_width=fmt(ow * 0.85)))
    out.append(el("path", d="M20,19 H36", stroke=GOLD, stroke_width="3"))
    out.append(el("path", d="M20,19 H36", stroke=INK, stroke_width="0.8", transform="translate(0 1.8)"))
    out.append(sparkle(17, 31, 4.5, 1))
    return out


def amulet(d, ow=2.0):
    """In a 60 x 60 box: a gold pendant with a ruby on a loop."""
    out = [el("path", d="M18,4 Q30,16 42,4", fill="none", stroke=INK, stroke_width="4.2", stroke_linecap="round"),
           el("path", d="M18,4 Q30,16 42,4", fill="none", stroke=GOLD, stroke_width="2.2", stroke_linecap="round")]
    out.append(el("circle", cx="30", cy="14", r="4", fill="none", stroke=INK, stroke_width="4.5"))
    out.append(el("circle", cx="30", cy="14", r="4", fill="none", stroke=GOLD_LIGHT, stroke_width="2"))
    petals = star_pts(30, 36, 22, 15, 8, -90)
    out.append(el("path", d=path_poly(petals), fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
                  stroke_width=fmt(ow), stroke_linejoin="round"))
    out.append(el("circle", cx="30", cy="36", r="13", fill=metal(d, "#fff0b8", GOLD, GOLD_DARK, 0.8, 1, 0.2, 0),
                  stroke=INK, stroke_width=fmt(ow * 0.7)))
    out.append(el("circle", cx="30", cy="36", r="9", fill=d.rad([(0, "#ffb0b8"), (0.4, "#e4283a"), (1, "#6e0a18")],
                                                                 0.38, 0.35, 0.7), stroke=INK, stroke_width="1.2"))
    out.append(sparkle(26.5, 32, 4, 1))
    return out


def shield(d, ow=2.0):
    """In a 60 x 60 box: a heater shield with a larkspur star."""
    s = "M30,4 Q40,9 54,8 Q56,36 30,57 Q4,36 6,8 Q20,9 30,4 Z"
    inner = "M30,10 Q39,14 49,13 Q50,34 30,50 Q10,34 11,13 Q21,14 30,10 Z"
    out = [el("path", d=s, fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK, stroke_width=fmt(ow),
              stroke_linejoin="round"),
           el("path", d=inner, fill=d.lin([(0, "#7f9cf2"), (0.5, "#3451c4"), (1, "#1a2370")], 0.2, 0, 0.8, 1),
              stroke=INK, stroke_width="1.2"),
           el("path", d="M30,10 V50 M11,26 H49", stroke="#c9d5ff", stroke_width="1.4", opacity="0.35"),
           el("path", d=path_poly(star_pts(30, 29, 10, 4.3, 5)), fill=GOLD_LIGHT, stroke=INK, stroke_width="1.1"),
           el("path", d="M14,14 Q13,30 22,40", fill="none", stroke="#ffffff", stroke_width="2", opacity="0.5",
              stroke_linecap="round")]
    out.append(sparkle(16, 11, 4, 1))
    return out


def crystal(d, ow=2.0):
    """In a 60 x 60 box: a cluster of three crystals."""
    out = []
    for (cx, base, h, w, col, rot) in ((19, 54, 30, 12, "#b06ae6", -18), (41, 54, 28, 12, "#52c8e8", 18),
                                       (30, 56, 44, 15, "#8f7bf0", 0)):
        top = base - h
        body = [(cx - w / 2, base), (cx - w / 2, top + w * 0.7), (cx, top), (cx + w / 2, top + w * 0.7),
                (cx + w / 2, base)]
        t = "rotate(%s %s %s)" % (rot, fmt(cx), fmt(base))
        left = [(cx - w / 2, base), (cx - w / 2, top + w * 0.7), (cx, top), (cx, base)]
        out.append(group([
            el("path", d=path_poly(body), fill=shade(col, -0.35)),
            el("path", d=path_poly(left), fill=shade(col, 0.35)),
            el("path", d=path_poly([(cx - w / 2, top + w * 0.7), (cx, top), (cx + w / 2, top + w * 0.7),
                                    (cx, top + w * 1.0)]), fill=shade(col, 0.6)),
            el("path", d=path_poly(body), fill="none", stroke=INK, stroke_width=fmt(ow), stroke_linejoin="round"),
        ], transform=t))
    out.append(el("ellipse", cx="30", cy="56", rx="24", ry="4", fill=shade("#7a6a5a", -0.2), stroke=INK,
                  stroke_width="1.2"))
    out.append(sparkle(26, 18, 5, 1))
    return out


def book(d, ow=2.0):
    """In a 64 x 64 box: a closed spell book with a gold clasp."""
    out = [el("path", d="M10,14 L46,6 L56,12 L56,52 L20,60 L10,54 Z", fill=shade("#f2e4c0", -0.1), stroke=INK,
              stroke_width=fmt(ow), stroke_linejoin="round"),
           el("path", d="M10,14 L46,6 L46,48 L10,56 Z",
              fill=d.lin([(0, "#a45ad8"), (0.6, "#6a2aa8"), (1, "#3a1060")], 0, 0, 1, 1), stroke=INK,
              stroke_width=fmt(ow), stroke_linejoin="round"),
           el("path", d="M14,18 L42,11.5 L42,45 L14,51.5 Z", fill="none", stroke=GOLD, stroke_width="1.5"),
           el("path", d=path_poly(star_pts(28, 31, 9, 3.8, 4, -90)), fill=GOLD_LIGHT, stroke=INK,
              stroke_width="1"),
           el("path", d="M46,24 L56,22 L56,32 L46,34 Z", fill=metal(d, GOLD_LIGHT, GOLD, GOLD_DARK), stroke=INK,
              stroke_width="1.2"),
           el("path", d="M12,16 L12,50", stroke="#d9a8ff", stroke_width="1.5", opacity="0.6")]
    out.append(sparkle(20, 16, 4, 1))
    return out


def larkspur(d, cx, cy, h, ow=1.6, col=LARKSPUR):
    """The larkspur flower spike: florets climbing a green stem, smaller towards the tip."""
    out = [el("path", d="M%s,%s Q%s,%s %s,%s" % (fmt(cx), fmt(cy), fmt(cx + h * 0.05), fmt(cy - h * 0.5),
                                                   fmt(cx - h * 0.02), fmt(cy - h)),
              fill="none", stroke="#2f6b2a", stroke_width=fmt(h * 0.045), stroke_linecap="round")]
    for side, ly in ((-1, 0.12), (1, 0.2)):
        lx = cx + side * h * 0.16
        out.append(el("path", d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            fmt(cx), fmt(cy - h * ly + 2), fmt(cx + side * h * 0.08), fmt(cy - h * (ly + 0.12)), fmt(lx),
            fmt(cy - h * (ly + 0.16)), fmt(cx + side * h * 0.14), fmt(cy - h * ly), fmt(cx), fmt(cy - h * ly + 2)),
            fill="#4f9a3a", stroke=INK, stroke_width=fmt(ow * 0.7)))
    n = 7
    for i in range(n):
        t = i / (n - 1)
        fy = cy - h * (0.3 + 0.62 * t)
        fx = cx + (6 if i % 2 else -6) * (1 - t) * h / 60
        r = h * (0.13 - 0.07 * t)
        c = shade(col, 0.25 * t - 0.05)
        petals = [el("ellipse", cx=fmt(fx + r * 0.55 * math.cos(math.radians(a))),
                     cy=fmt(fy + r * 0.55 * math.sin(math.radians(a))), rx=fmt(r * 0.62), ry=fmt(r * 0.42),
                     transform="rotate(%s %s %s)" % (a, fmt(fx + r * 0.55 * math.cos(math.radians(a))),
                                                     fmt(fy + r * 0.55 * math.sin(math.radians(a)))),
                     fill=c, stroke=ink_of(col), stroke_width=fmt(ow * 0.7))
                  for a in (-90, -18, 54, 126, 198)]
        out += petals
        out.append(el("circle", cx=fmt(fx), cy=fmt(fy), r=fmt(r * 0.26), fill="#fff4c8"))
    out.append(el("circle", cx=fmt(cx - h * 0.02), cy=fmt(cy - h * 0.99), r=fmt(h * 0.03), fill=shade(col, 0.4),
                  stroke=ink_of(col), stroke_width=fmt(ow * 0.6)))
    return out


def gold_star(d, cx, cy, r, ow):
    """A faceted gold star: each arm split along its ridge, lit from the top left."""
    p = star_pts(cx, cy, r, r * 0.47, 5)
    out = [el("path", d=path_poly(p), fill="#000", opacity="0.35", filter=d.blur(r * 0.05, r * 0.04, r * 0.07))]
    for i in range(len(p)):
        a, b = p[i], p[(i + 1) % len(p)]
        nx, ny = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        k = lit(nx, ny)
        c = shade(GOLD, 0.55 * k) if k > 0 else shade(GOLD, 0.55 * k)
        out.append(el("path", d=path_poly([a, b, (cx, cy)]), fill=c, stroke=c, stroke_width="0.4"))
    out.append(el("path", d=path_poly(p), fill="none", stroke=INK, stroke_width=fmt(ow), stroke_linejoin="round"))
    out.append(sparkle(cx - r * 0.32, cy - r * 0.3, r * 0.26, 1))
    return out


def coin(d, cx, cy, r, ow):
    out = [el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill=metal(d, "#fff2b0", GOLD, GOLD_DARK)),
           el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r * 0.74), fill=metal(d, GOLD_DARK, GOLD, "#fff0a8"),
              stroke=shade(GOLD_DARK, -0.2), stroke_width=fmt(ow * 0.5)),
           el("path", d=path_poly(star_pts(cx, cy, r * 0.45, r * 0.2, 4, -90)), fill=GOLD_LIGHT,
              stroke=GOLD_DARK, stroke_width=fmt(ow * 0.4)),
           el("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), fill="none", stroke=INK, stroke_width=fmt(ow))]
    out.append(sparkle(cx - r * 0.45, cy - r * 0.45, r * 0.35, 1))
    return out


EMBLEMS = [  # slot order: hammer, potion, amulet, shield, crystal, book
    ("hammer", "#d9582c", lambda d: group(hammer(d, 3.2), transform="translate(3 1) scale(0.66)")),
    ("potion", "#3bb45a", lambda d: group(potion(d, ow=2.4), transform="translate(13 6) scale(0.88)")),
    ("amulet", "#e0a32a", lambda d: group(amulet(d, 2.4), transform="translate(10 8) scale(0.85)")),
    ("shield", "#3f6fe0", lambda d: group(shield(d, 2.4), transform="translate(10 9) scale(0.85)")),
    ("crystal", "#5fc8d8", lambda d: group(crystal(d, 2.4), transform="translate(10 7) scale(0.85)")),
    ("book", "#9a45d8", lambda d: group(book(d, 2.4), transform="translate(9 8) scale(0.8)")),
]
