"""What every stage's level script shares: maps to tile descriptors, starting chips with no
line and enough moves, creators, and the coin report.

A level is drawn as maps of equal size, one character a cell:
  tiles      '.' hole, '1' bare floor, '2' one layer of grey, '3' two layers, '4' three layers
  obstacles  '-' none, 'a' one chain, 'b' two chains, 'c' a post chest, 'd' an iron strongbox
             (a chest that must be opened twice)
  frost      '-' none, 'f' a crust of frost over the tile (one more line to break through)
  route      '-' none, 's' where the walker starts, 'r' its way, 'e' where it stops for good
A level with a route has a walker: a board character that steps along the route whenever
the next square has no obstacle and no frost, knocking off the chip of each square it
enters. The square it stops on stays its own, so it must be bare floor.
Starting chips are drawn with a fixed seed so that no line of three stands on the board and
at least MIN_MOVES swaps make a line (the same rules the engine's move test uses).
Creators go on the top cell of every column segment.
"""
import os
import random
import sys

KINDS = [1, 2, 3, 4, 5, 6]
# Small or narrow yards have few lines: there the sixth kind comes half as often as the others
# (listed once more after the six, without it). The first six listed stay the six slot kinds.
# No level uses a seventh kind: measured, even a rare one (one fall in thirteen) left boards
# without moves so often that games needed four to sixteen reshuffles.
EASY = KINDS + [1, 2, 3, 4, 5]
MIN_MOVES = 3
OBST = {'-': [], 'a': [1], 'b': [2], 'c': [3], 'd': [4]}
NONMATCH = {3, 4}  # chests keep their chip out of lines
FROST = 5  # the upper-layer tile kind
TRACE = {'-': 0, 'r': 1, 's': 2, 'e': 3}  # the tile's route mark in the level file
WALKER = 1  # the board character kind that walks routes (data/match3engine/characters.txt)
TIME_LIMITS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "time-limits.txt")


class Level:
    """One level's maps. The time limit comes from the measured limits (time-limits.txt) when
    the level has one there, else from `time`."""

    def __init__(self, tiles, obst=None, frost=None, kinds=KINDS, time=None, seed=None, note="", route=None):
        self.tiles = tiles.split("|") if isinstance(tiles, str) else tiles
        self.obst = obst.split("|") if isinstance(obst, str) else obst
        self.frost = frost.split("|") if isinstance(frost, str) else frost
        self.route = route.split("|") if isinstance(route, str) else route
        self.kinds = kinds
        self.time = time
        self.seed = seed  # the starting chips' seed; by default the stage's base plus the level number
        self.note = note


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


def make_chips(m, obst, seed, kinds=KINDS):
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
                allowed = [k for k in kinds if not lines_through(k, r, c, at)]
                chips[r][c] = rnd.choice(allowed)
        if len(possible_moves(chips, obst, rows, cols)) >= MIN_MOVES:
            return chips
    sys.exit("no starting board with moves for seed %d" % seed)


def check_maps(n, level):
    tmap = level.tiles
    rows, cols = len(tmap), len(tmap[0])
    for name, m in (("tile", tmap), ("obstacle", level.obst), ("frost", level.frost), ("route", level.route)):
        if m is None:
            continue
        assert len(m) == rows and all(len(row) == cols for row in m), "level %d: ragged %s map" % (n, name)
    for r in range(rows):
        for c in range(cols):
            assert tmap[r][c] in ".1234", "level %d: unknown tile '%s'" % (n, tmap[r][c])
            if level.obst:
                assert level.obst[r][c] in OBST, "level %d: unknown obstacle '%s'" % (n, level.obst[r][c])
                assert level.obst[r][c] == '-' or here(tmap, r, c), "level %d: obstacle on a hole" % n
            if level.frost:
                assert level.frost[r][c] in "-f", "level %d: unknown frost mark" % n
                assert level.frost[r][c] == '-' or here(tmap, r, c), "level %d: frost on a hole" % n
            if level.route:
                mark = level.route[r][c]
                assert mark in TRACE, "level %d: unknown route mark" % n
                assert mark == '-' or here(tmap, r, c), "level %d: route over a hole" % n
                assert mark != 'e' or tmap[r][c] == '1', "level %d: the walker stops on grey it keeps" % n

            # Grey is only cleared by a line over it: every cell needs room for three.
            def span(dr, dc):
                k = 1
                while here(tmap, r + dr * k, c + dc * k):
                    k += 1
                return k - 1
            if here(tmap, r, c):
                assert span(0, -1) + span(0, 1) >= 2 or span(-1, 0) + span(1, 0) >= 2, \
                    "level %d: cell (%d, %d) can never be in a line" % (n, r, c)


def check_route(n, level):
    """One start, one end, and the engine's walk (the first unvisited route neighbour, looked
    for up, left, down, right) goes from the start through every route square to the end."""
    if not level.route:
        return
    cells = {(r, c): m for r, row in enumerate(level.route) for c, m in enumerate(row) if m != '-'}
    starts = [p for p, m in cells.items() if m == 's']
    ends = [p for p, m in cells.items() if m == 'e']
    assert len(starts) == 1 and len(ends) == 1, "level %d: a route needs one start and one end" % n
    seen, cur = {starts[0]}, starts[0]
    while cur != ends[0]:
        nxt = [(cur[0] + dr, cur[1] + dc) for dr, dc in ((-1, 0), (0, -1), (1, 0), (0, 1))
               if (cur[0] + dr, cur[1] + dc) in cells and (cur[0] + dr, cur[1] + dc) not in seen]
        assert nxt, "level %d: the route stops at %s before its end" % (n, cur)
        cur = nxt[0]
        seen.add(cur)
    assert len(seen) == len(cells), "level %d: the walk misses route squares" % n


def level_text(level, chips, time):
    tmap = level.tiles
    rows, cols = len(tmap), len(tmap[0])
    obst = obstacles_of(level)
    creators = [(r, c) for c in range(cols) for r in range(rows) if here(tmap, r, c) and not here(tmap, r - 1, c)]
    creators.sort()
    out = ["level {", "\tdata {", '\t\tavailableChips = "%s"' % " ".join(map(str, level.kinds)),
           "\t\tsize = %d, %d" % (rows, cols), "\t\tposition = 0, 0", "\t\ttime = %d" % time, "\t\tscore = 0",
           "\t}", "\ttile {"]
    for r in range(rows):
        cells = []
        for c in range(cols):
            if not here(tmap, r, c):
                cells.append('"0"')
                continue
            layers = tmap[r][c]
            if level.frost and level.frost[r][c] == 'f':
                layers += "|%d" % FROST
            o = "|".join(map(str, obst[r][c])) or "0"
            trace = TRACE[level.route[r][c]] if level.route else 0
            cells.append('"%s %d %s %d 0"' % (layers, chips[r][c], o, trace))
        out.append("\t\trow%d = %s" % (r, ", ".join(cells)))
    out += ["\t}", "\tcreators {", "\t\ti = %d" % len(creators)]
    out += ["\t\tc%d = %d, %d" % (k, r, c) for k, (r, c) in enumerate(creators, 1)]
    out += ["\t}"]
    if level.route:
        start = [(r, c) for r in range(rows) for c in range(cols) if level.route[r][c] == 's'][0]
        out += ["\tcharacters {", "\t\ti = 1", "\t\tchar1 {", "\t\t\tid = 1", "\t\t\tcharData = %d" % WALKER,
                "\t\t\tposition = %d, %d" % start, "\t\t\tdir = 3", "\t\t\tisPlayer = 1", "\t\t}", "\t}"]
    out += ["}"]
    return "\n".join(out) + "\n"


def obstacles_of(level):
    rows, cols = len(level.tiles), len(level.tiles[0])
    return [[OBST[level.obst[r][c]] if level.obst else [] for c in range(cols)] for r in range(rows)]


def coins_of(level):
    """A level pays one coin per layer under the chips; frost pays nothing."""
    return sum(int(ch) - 1 for row in level.tiles for ch in row if ch != '.')


def read_time_limits():
    """stage level seconds, one level a line, as the curve script last set them."""
    limits = {}
    if os.path.exists(TIME_LIMITS):
        with open(TIME_LIMITS) as f:
            for line in f:
                words = line.split("#")[0].split()
                if len(words) == 3:
                    limits[(int(words[0]), int(words[1]))] = int(words[2])
    return limits


def write_stage(stage, levels, seed_base=None, default_time=300):
    """Writes Game/data/levels/stage-N/Level-M.txt and prints the coin report."""
    folder = os.path.join("Game", "data", "levels", "stage-%d" % stage)
    os.makedirs(folder, exist_ok=True)
    limits = read_time_limits()
    seed_base = 1000 * stage if seed_base is None else seed_base
    total = 0
    for n, level in enumerate(levels, 1):
        check_maps(n, level)
        check_route(n, level)
        obst = obstacles_of(level)
        chips = make_chips(level.tiles, obst, level.seed if level.seed is not None else seed_base + n, level.kinds)
        time = limits.get((stage, n), level.time if level.time is not None else default_time)
        with open(os.path.join(folder, "Level-%d.txt" % n), "w", newline="\n") as f:
            f.write(level_text(level, chips, time))
        coins = coins_of(level)
        total += coins
        rows, cols = len(level.tiles), len(level.tiles[0])
        moves = len(possible_moves(chips, obst, rows, cols))
        frost = sum(row.count('f') for row in level.frost) if level.frost else 0
        print("Level-%d: %dx%d, %d coins, %d moves at start, %d kinds%s" %
              (n, rows, cols, coins, moves, len(set(level.kinds)), ", %d frost" % frost if frost else ""))
    print("stage %d pays %d coins" % (stage, total))
    return total
