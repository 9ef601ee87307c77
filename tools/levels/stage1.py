#!/usr/bin/env python3
"""Writes the stage-1 level files (Game/data/levels/stage-1/Level-N.txt) from the maps below.

Tile map: '.' hole, '1' bare floor, '2' one layer of grey, '3' two layers.
Obstacle map (optional): '-' none, 'a' one chain, 'b' two chains, 'c' a post chest.
Starting chips are drawn with a fixed seed so that no line of three stands on the board and
at least MIN_MOVES swaps make a line (the same rules the engine's move test uses).
Creators go on the top cell of every column segment.

Run: python3 tools/levels/stage1.py   (from the repository root)
"""
import os
import random
import sys

KINDS = [1, 2, 3, 4, 5, 6]
MIN_MOVES = 3
OBST = {'-': [], 'a': [1], 'b': [2], 'c': [3]}
NONMATCH = {3}  # the chest keeps its chip out of lines

# (tile map, obstacle map or None, time in seconds)
LEVELS = [
    # 1: swapping; one layer of grey on every stone
    (["222222",
      "222222",
      "222222",
      "222222",
      "222222",
      "222222"], None, 240),
    # 2: a little wider; the corners are already clean
    (["1222221",
      "2222222",
      "2222222",
      "2222222",
      "2222222",
      "1222221"], None, 240),
    # 3: two-layer tiles in the middle
    (["1222221",
      "2222222",
      "2223322",
      "2233222",
      "2222222",
      "1222221"], None, 300),
    # 4: a diamond of thick grey
    (["1122211",
      "1222221",
      "2223222",
      "2233322",
      "2223222",
      "1222221",
      "1122211"], None, 300),
    # 5: holes, and creators under them
    (["1222221",
      "2222222",
      "22...22",
      "22...22",
      "2222222",
      "2223222",
      "1233321"], None, 300),
    # 6: a round board
    ("..1111..|.122221.|12222221|22233222|22233222|12222221|.122221.|..1111..".split("|"), None, 330),
    # 7: two towers joined at the foot
    ("122..221|222..222|232..232|22222222|22233222|22222222|.111111.".split("|"), None, 330),
    # 8: chained gems
    (["11222211",
      "12222221",
      "22222222",
      "22222222",
      "22222222",
      "12222221",
      "11222211"],
     ["--------",
      "--------",
      "--a--a--",
      "--------",
      "--b--b--",
      "--------",
      "--------"], 360),
    # 9: chains around thick grey
    (["11122111",
      "12222221",
      "22233222",
      "12333321",
      "12333321",
      "22233222",
      "12222221",
      "11122111"],
     ["--------",
      "--------",
      "--a--a--",
      "--------",
      "--------",
      "--b--b--",
      "--------",
      "--------"], 360),
    # 10: two bites out of the middle
    ("12222221|22222222|222..222|22233222|22232222|222..222|22222222|12222221".split("|"),
     "--------|--------|-a----a-|--------|--------|-a----a-|--------|--------".split("|"), 390),
    # 11: post chests
    (["11222211",
      "12222221",
      "22222222",
      "22233222",
      "22233222",
      "22222222",
      "12222221",
      "11222211"],
     ["--------",
      "--------",
      "--c--c--",
      "--------",
      "--------",
      "--c--c--",
      "--------",
      "--------"], 390),
    # 12: chests and chains on a wide board
    ("112222211|122222221|223222322|22.222.22|22.232.22|222222222|122222221|112222211".split("|"),
     "---------|---------|-c-----c-|---------|----a----|---------|--b---b--|---------".split("|"), 420),
    # 13: a cross-shaped board
    ("..11111..|..22222..|122232221|122333221|123333321|122333221|122232221|..22222..|..11111..".split("|"),
     "---------|---------|---------|-a-----a-|---------|-c-----c-|---------|---------|---------".split("|"), 420),
    # 14: the big board
    ("1111111111|1222222221|1232..2321|1222..2221|1222222221|1222222221|1232222321|1233223321|1222222221|1111111111".split("|"),
     "----------|----------|----------|-c------c-|---a--a---|---b--b---|----------|----------|-c------c-|----------".split("|"), 480),
]


def here(m, r, c):
    return 0 <= r < len(m) and 0 <= c < len(m[0]) and m[r][c] != '.'


def lines_through(k, r, c, at):
    def run(dr, dc):
        n = 0
        for s in (1, 2):
            if at(r + dr * s, c + dc * s) != k:
                break
            n += 1
        return n
    return run(-1, 0) + run(1, 0) >= 2 or run(0, -1) + run(0, 1) >= 2


def possible_moves(chips, obst, rows, cols):
    def kind(r, c):
        if not (0 <= r < rows and 0 <= c < cols) or chips[r][c] == 0:
            return 0
        if any(o in NONMATCH for o in obst[r][c]):
            return 0
        return chips[r][c]

    def swappable(r, c):
        return 0 <= r < rows and 0 <= c < cols and chips[r][c] != 0 and not obst[r][c]

    moves = []
    for r in range(rows):
        for c in range(cols):
            for (r2, c2) in ((r, c + 1), (r + 1, c)):
                if not (swappable(r, c) and swappable(r2, c2)):
                    continue
                a, b = chips[r][c], chips[r2][c2]

                def at(rr, cc):
                    if (rr, cc) == (r, c):
                        return b
                    if (rr, cc) == (r2, c2):
                        return a
                    return kind(rr, cc)
                if lines_through(b, r, c, at) or lines_through(a, r2, c2, at):
                    moves.append((r, c, r2, c2))
    return moves


def make_chips(m, obst, seed):
    rows, cols = len(m), len(m[0])
    rnd = random.Random(seed)
    for attempt in range(1000):
        chips = [[0] * cols for _ in range(rows)]

        def at(r, c):
            return chips[r][c] if 0 <= r < rows and 0 <= c < cols else 0
        for r in range(rows):
            for c in range(cols):
                if not here(m, r, c):
                    continue
                allowed = [k for k in KINDS if not lines_through(k, r, c, at)]
                chips[r][c] = rnd.choice(allowed)
        if len(possible_moves(chips, obst, rows, cols)) >= MIN_MOVES:
            return chips
    sys.exit("no starting board with moves for seed %d" % seed)


def write_level(n, tmap, omap, time, folder):
    rows, cols = len(tmap), len(tmap[0])
    assert all(len(row) == cols for row in tmap), "level %d: ragged tile map" % n
    obst = [[OBST[omap[r][c]] if omap else [] for c in range(cols)] for r in range(rows)]
    for r in range(rows):
        for c in range(cols):
            assert not obst[r][c] or here(tmap, r, c), "level %d: obstacle on a hole" % n
            # Grey is only cleared by a line over it: every cell needs room for three.
            def span(dr, dc):
                k = 1
                while here(tmap, r + dr * k, c + dc * k):
                    k += 1
                return k - 1
            if here(tmap, r, c):
                assert span(0, -1) + span(0, 1) >= 2 or span(-1, 0) + span(1, 0) >= 2, \
                    "level %d: cell (%d, %d) can never be in a line" % (n, r, c)
    chips = make_chips(tmap, obst, 1000 + n)
    creators = [(r, c) for c in range(cols) for r in range(rows) if here(tmap, r, c) and not here(tmap, r - 1, c)]
    creators.sort()
    out = ["level {", "\tdata {", '\t\tavailableChips = "%s"' % " ".join(map(str, KINDS)),
           "\t\tsize = %d, %d" % (rows, cols), "\t\tposition = 0, 0", "\t\ttime = %d" % time, "\t\tscore = 0",
           "\t}", "\ttile {"]
    coins = 0
    for r in range(rows):
        cells = []
        for c in range(cols):
            if not here(tmap, r, c):
                cells.append('"0"')
                continue
            kind = int(tmap[r][c])
            coins += kind - 1
            o = "|".join(map(str, obst[r][c])) or "0"
            cells.append('"%d %d %s 0 0"' % (kind, chips[r][c], o))
        out.append("\t\trow%d = %s" % (r, ", ".join(cells)))
    out += ["\t}", "\tcreators {", "\t\ti = %d" % len(creators)]
    out += ["\t\tc%d = %d, %d" % (k, r, c) for k, (r, c) in enumerate(creators, 1)]
    out += ["\t}", "}"]
    with open(os.path.join(folder, "Level-%d.txt" % n), "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    moves = len(possible_moves(chips, obst, rows, cols))
    return coins, moves


def main():
    folder = os.path.join("Game", "data", "levels", "stage-1")
    os.makedirs(folder, exist_ok=True)
    total = 0
    for n, (tmap, omap, time) in enumerate(LEVELS, 1):
        coins, moves = write_level(n, tmap, omap, time, folder)
        total += coins
        print("Level-%d: %dx%d, %d coins, %d moves at start" % (n, len(tmap), len(tmap[0]), coins, moves))
    print("stage 1 pays %d coins" % total)


if __name__ == "__main__":
    main()
