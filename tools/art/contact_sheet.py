#!/usr/bin/env python3
"""Writes one PNG that shows every generated picture at its real size on a neutral
grey, each with its file name, plus a small board put together from the board pieces
the way the game lays them out. Usage: contact_sheet.py <Game folder> <font> <out.png> <picture>..."""
import os
import random
import subprocess
import sys

SHEET_W = 1800
BIG = 1000          # pictures this wide (full-screen layers) are shown at half size to keep the sheet small
BG = "#7a7a7a"
LABEL_H = 16
MAX_H = 16000      # ImageMagick refuses taller pictures (16 KP), and widening past this costs area
MAX_AREA = 120000000  # ImageMagick's policy here refuses pictures of more than 128 megapixels


def sizes(paths):
    out = subprocess.run(["/usr/bin/identify", "-format", "%w %h\n"] + [p + "[0]" for p in paths],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    return [tuple(int(v) for v in line.split()) for line in out if line.strip()]


# The border piece rules of the board: piece n is drawn when its test on the eight neighbours holds.
PIECE_TESTS = {
    0: lambda U, D, L, R, UL, UR, DL, DR: not UL and not U and L,
    1: lambda U, D, L, R, UL, UR, DL, DR: not UR and not R and U,
    2: lambda U, D, L, R, UL, UR, DL, DR: not DL and not D and L,
    3: lambda U, D, L, R, UL, UR, DL, DR: not UL and not L and U,
    4: lambda U, D, L, R, UL, UR, DL, DR: not U and not UR and R,
    5: lambda U, D, L, R, UL, UR, DL, DR: not R and not DR and D,
    6: lambda U, D, L, R, UL, UR, DL, DR: not DR and not D and R,
    7: lambda U, D, L, R, UL, UR, DL, DR: not L and not DL and D,
    8: lambda U, D, L, R, UL, UR, DL, DR: UL and not U,
    9: lambda U, D, L, R, UL, UR, DL, DR: not U and not R and not UR,
    10: lambda U, D, L, R, UL, UR, DL, DR: not D and not L and not DL,
    11: lambda U, D, L, R, UL, UR, DL, DR: not L and UL,
    12: lambda U, D, L, R, UL, UR, DL, DR: not U and UR,
    13: lambda U, D, L, R, UL, UR, DL, DR: not R and not DR and not D,
    14: lambda U, D, L, R, UL, UR, DL, DR: not D and not DR and not R,
    15: lambda U, D, L, R, UL, UR, DL, DR: not L and DL,
    16: lambda U, D, L, R, UL, UR, DL, DR: not UL and not U and not L,
    17: lambda U, D, L, R, UL, UR, DL, DR: not R and UR,
    18: lambda U, D, L, R, UL, UR, DL, DR: not D and DL,
    19: lambda U, D, L, R, UL, UR, DL, DR: not UL and not L and not U,
    20: lambda U, D, L, R, UL, UR, DL, DR: not U and not R and not UR,
    21: lambda U, D, L, R, UL, UR, DL, DR: not R and DR,
    22: lambda U, D, L, R, UL, UR, DL, DR: not D and DR,
    23: lambda U, D, L, R, UL, UR, DL, DR: not L and not D and not DL,
}
BOARD = ["..XXXX..", ".XXXXXX.", "XXXXXXXX", "XXX..XXX", "XXXXXXXX", ".XXXXXX.", "..XX.XX."]


def board_layers(game, x0, y0, cell=60):
    """Composite arguments for a sample board: tiles, border, chips, obstacles."""
    rng = random.Random(5)
    rows, cols = len(BOARD), len(BOARD[0])
    here = lambda r, c: 0 <= r < rows and 0 <= c < cols and BOARD[r][c] == "X"
    args = []

    def put(img, x, y, crop=None):
        if crop:
            args.extend(["(", img, "-crop", crop, "+repage", ")"])
        else:
            args.append(img)
        args.extend(["-geometry", "+%d+%d" % (x, y), "-composite"])
    cells = [(r, c, x0 + c * cell + cell // 2, y0 + r * cell + cell // 2)
             for r in range(rows) for c in range(cols) if here(r, c)]
    g = lambda p: os.path.join(game, p)
    for r, c, cx, cy in cells:
        kind = rng.choice([1, 1, 2, 2, 3])
        name = {1: "Tile2a" if (r + c) % 2 else "Tile1", 2: "Tile2", 3: "Tile3"}[kind]
        put(g("gfx/match3/tiles/%s.png" % name), cx - 30, cy - 30)
        if rng.random() < 0.1:
            put(g("gfx/match3/tiles/Frost.png"), cx - 30, cy - 30)
    for r, c, cx, cy in cells:
        nb = (here(r - 1, c), here(r + 1, c), here(r, c - 1), here(r, c + 1),
              here(r - 1, c - 1), here(r - 1, c + 1), here(r + 1, c - 1), here(r + 1, c + 1))
        for n in range(24):
            if PIECE_TESTS[n](*nb):
                put(g("gfx/match3/BoardBorder.png"), cx - 36 + 1, cy - 36, "72x72+%d+0" % (72 * n))
    for r, c, cx, cy in cells:
        k = rng.choice([1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6]) if rng.random() > 0.06 else rng.choice([101, 102, 103])
        put(g("gfx/match3/chips/Chip%d.png" % k), cx - 30, cy - 30)
        q = rng.random()
        for limit, obst in ((0.05, "Chain1"), (0.09, "Chain2"), (0.12, "Chest")):
            if q < limit:
                put(g("gfx/match3/obstacles/%s.png" % obst), cx - 30, cy - 30)
                break
    return args, cols * cell + 12, rows * cell + 12


def layout(rels, paths, dims, bh, sheet_w, big=BIG):
    """Places the pictures in rows, folder by folder; returns them, the headings and the height."""
    x, y, row_h = 16, bh + 80, 0
    placed, headings, folder = [], [], None
    for rel, path, (w, h) in zip(rels, paths, dims):
        name = os.path.basename(rel)
        half = w >= big
        if half:
            w, h, name = w // 2, h // 2, name + " (1/2)"
        if os.path.dirname(rel) != folder:          # each folder starts a row under its own heading
            folder = os.path.dirname(rel)
            y += row_h + (10 if placed else 0)
            headings.append((folder + "/", y + 14))
            x, y, row_h = 16, y + 22, 0
        cell_w = max(w, len(name) * 7) + 18
        if x + cell_w > sheet_w and x > 16:
            x, y, row_h = 16, y + row_h, 0
        placed.append((name, path, x, y + LABEL_H, half))
        row_h = max(row_h, h + LABEL_H + 14)
        x += cell_w
    return placed, headings, y + row_h + 16


def main(argv):
    game, font, out = argv[:3]
    rels = sorted(argv[3:], key=lambda p: (os.path.dirname(p), os.path.basename(p).lower()))
    paths = [os.path.join(game, p) for p in rels]
    dims = sizes(paths)
    board_args, bw, bh = board_layers(game, 24, 40)
    # ImageMagick refuses pictures taller than 16000 pixels: the sheet widens instead; and
    # when it grows past the area it may have, wide pictures are shown at half size sooner.
    for big in (BIG, 500, 250):
        for sheet_w in range(SHEET_W, 16000, 800):
            placed, headings, total_h = layout(rels, paths, dims, bh, sheet_w, big)
            if total_h < MAX_H:
                break
        if sheet_w * total_h < MAX_AREA:
            break
    cmd = ["/usr/bin/convert", "-size", "%dx%d" % (sheet_w, total_h), "xc:" + BG, "-font", font, "-pointsize", "11"]
    cmd += ["-fill", "#26313a", "-draw", "rectangle 16,32 %d,%d" % (bw + 32, bh + 48)]
    cmd += board_args
    cmd += ["-fill", "#101010", "-annotate", "+16+22", "Sample board (tiles, border, chips, obstacles at 60 px cells)"]
    for text, hy in headings:
        cmd += ["-pointsize", "14", "-fill", "#f0f0f0", "-annotate", "+16+%d" % hy, text, "-pointsize", "11"]
    for name, path, px, py, half in placed:
        cmd += ["-fill", "#101010", "-annotate", "+%d+%d" % (px, py - 4), name]
        if half:
            cmd += ["(", path + "[0]", "-resize", "50%", ")"]
        else:
            cmd.append(path + "[0]")
        cmd += ["-geometry", "+%d+%d" % (px, py), "-composite"]
    cmd += ["-depth", "8", "-strip", out]
    subprocess.run(cmd, check=True)
    print("Contact sheet: %s" % out)
    return 0


if __name__ == "__main__":
    raise SystemExit(main(sys.argv[1:]))
