#!/usr/bin/env python3
"""Shows a background folder the way the game screen shows it: its IMAGE objects drawn in
file order from its Background.txt (optionally without the UPGRADE objects, as before any
purchase), an 8 x 8 board of real tiles and chips centred on the board's point, and the
game screen's panels on top. Writes one 1366 x 768 PNG per folder, for review.

Usage: preview.py <Game folder> <out folder> <background folder name>... [--bare] [--no-board]
  --bare      leave the UPGRADE objects out (the stage as it looks before the shop)
  --no-board  the background alone (the shop and dialog screens' view)
"""
import os
import re
import subprocess
import sys

import contact_sheet

W, H = 1366, 768
WIDE = 171                       # the 1024-wide game area starts here in the wide space
BOARD_CENTRE = (512 + WIDE, 404)
# The game screen's panels: picture, top-left in game-area units (the MainGame layout's places).
PANELS = [("TopPanel.png", 0, 0), ("LeftPanel.png", 14, 92), ("TimePanel.png", 846, 190),
          ("BottomPanel.png", 0, 716), ("MenuButton.png", 926, 8)]
BOARD = ["XXXXXXXX", "XXXXXXXX", "XXX..XXX", "XXXXXXXX", "XXXXXXXX", "XX.XX.XX", "XXXXXXXX", "XXXXXXXX"]


def read_objects(path):
    """The objects of a Background.txt: (kind, {key: value}) in file order. Only what the preview
    needs of the block format: one entry per line, quoted or bare values."""
    objs, stack = [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.endswith("{"):
                stack.append(line[:-1].strip())
                if len(stack) == 2 and stack[0].lower() == "objects":
                    objs.append((stack[1].upper(), {}))
            elif line == "}":
                stack.pop()
            elif "=" in line and len(stack) == 2 and stack[0].lower() == "objects":
                k, v = line.split("=", 1)
                objs[-1][1][k.strip().lower()] = v.strip().strip('"')
    return objs


def layers(game, folder, bare):
    base = os.path.join(game, "gfx/backgrounds", folder)
    args = []
    for kind, keys in read_objects(os.path.join(base, "Background.txt")):
        if kind == "WAVE":              # the map's crests, centred on their point and drawn additively
            wave = os.path.join(game, "gfx/backgrounds/mapscreen/WorldMapWave%d.png" % (int(keys.get("imageindex", 0)) + 1))
            x, y = [float(v) for v in keys["dim"].split(",")[:2]]
            args += ["(", wave, "-channel", "A", "-evaluate", "multiply", "0.7", "+channel", ")",
                     "-geometry", "+%d+%d" % (x - 24, y - 9), "-compose", "plus", "-composite", "-compose", "over"]
            continue
        if kind != "IMAGE":
            continue
        if bare and keys.get("id", "").upper().startswith("UPGRADE-"):
            continue
        if not bare and keys.get("id", "").upper().startswith("DELETE-"):
            continue
        xy = [float(v) for v in re.split(r"\s*,\s*", keys.get("dim", "0, 0"))[:2]] if keys.get("dim") else [0, 0]
        args += [os.path.join(base, keys["url"]), "-geometry", "+%d+%d" % (xy[0], xy[1]), "-composite"]
    return args


def main(argv):
    flags = [a for a in argv if a.startswith("--")]
    game, out, *folders = [a for a in argv if not a.startswith("--")]
    os.makedirs(out, exist_ok=True)
    contact_sheet.BOARD = BOARD
    cell = 60
    bx = BOARD_CENTRE[0] - len(BOARD[0]) * cell // 2
    by = BOARD_CENTRE[1] - len(BOARD) * cell // 2
    board, _, _ = contact_sheet.board_layers(game, bx, by, cell)
    ui = []
    for name, x, y in PANELS:
        ui += [os.path.join(game, "gfx/gui/maingame", name), "-geometry", "+%d+%d" % (x + WIDE, y), "-composite"]
    for folder in folders:
        cmd = ["/usr/bin/convert", "-size", "%dx%d" % (W, H), "xc:#000000"] + layers(game, folder, "--bare" in flags)
        if "--no-board" not in flags:
            cmd += board + ui
        suffix = ("-bare" if "--bare" in flags else "") + ("-shop" if "--no-board" in flags else "")
        dst = os.path.join(out, "%s%s.png" % (folder, suffix))
        subprocess.run(cmd + ["-depth", "8", "-strip", dst], check=True)
        print(dst)
    return 0


if __name__ == "__main__":
    raise SystemExit(main(sys.argv[1:]))
