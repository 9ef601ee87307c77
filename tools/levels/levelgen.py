"""What every stage's level script shares: the maps of a level, handed to the game's own board
generator (`larkspire --make-level`, the same generator quick play uses while playing), which
lays the starting chips and writes the level file.

A level is drawn as maps of equal size, one character a cell:
  tiles      '.' hole, '1' bare floor, '2' one layer of grey, '3' two layers, '4' three layers
  obstacles  '-' none, 'a' one chain, 'b' two chains, 'c' a post chest, 'd' an iron strongbox
             (a chest that must be opened twice)
  frost      '-' none, 'f' a crust of frost over the tile (one more line to break through)
  route      '-' none, 's' where the walker starts, 'r' its way, 'e' where it stops for good
A level with a route has a walker: a board character that steps along the route whenever
the next square has no obstacle and no frost, knocking off the chip of each square it
enters. The square it stops on stays its own, so it must be bare floor.
The generator draws the starting chips from the level's seed so that no line of three stands
on the board and at least three swaps make a line (the engine's move test), puts creators on
the top cell of every column segment, and checks the level in the engine before it is written.
Given the same maps and seed it lays the same chips as the shipped files have.

The game is found at $LARKSPIRE, else build/rel/larkspire, else build/test/larkspire.
"""
import os
import subprocess
import sys

KINDS = [1, 2, 3, 4, 5, 6]
# Small or narrow yards have few lines: there the sixth kind comes half as often as the others
# (listed once more after the six, without it). The first six listed stay the six slot kinds.
# No level uses a seventh kind: measured, even a rare one (one fall in thirteen) left boards
# without moves so often that games needed four to sixteen reshuffles.
EASY = KINDS + [1, 2, 3, 4, 5]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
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


def game_binary():
    for path in (os.environ.get("LARKSPIRE"), os.path.join(ROOT, "build", "rel", "larkspire"),
                 os.path.join(ROOT, "build", "test", "larkspire")):
        if path and os.access(path, os.X_OK):
            return path
    sys.exit("the game is not built: set LARKSPIRE to the larkspire program")


def recipe(level, seed, time):
    lines = ["seed %d" % seed, "time %d" % time, "kinds " + " ".join(map(str, level.kinds)),
             "tiles " + "|".join(level.tiles)]
    for key, m in (("obst", level.obst), ("frost", level.frost), ("route", level.route)):
        if m:
            lines.append(key + " " + "|".join(m))
    return "\n".join(lines) + "\n"


def make_level(n, level, seed, time):
    """The level file's text and the moves at its start, from the game's generator."""
    run = subprocess.run([game_binary(), "--make-level", "-"], input=recipe(level, seed, time),
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("level %d: %s" % (n, run.stderr.strip()))
    words = run.stderr.split()
    moves = int(words[words.index("moves") + 1]) if "moves" in words else 0
    return run.stdout, moves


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
        time = limits.get((stage, n), level.time if level.time is not None else default_time)
        seed = level.seed if level.seed is not None else seed_base + n
        text, moves = make_level(n, level, seed, time)
        with open(os.path.join(folder, "Level-%d.txt" % n), "w", newline="\n") as f:
            f.write(text)
        coins = coins_of(level)
        total += coins
        rows, cols = len(level.tiles), len(level.tiles[0])
        frost = sum(row.count('f') for row in level.frost) if level.frost else 0
        print("Level-%d: %dx%d, %d coins, %d moves at start, %d kinds%s" %
              (n, rows, cols, coins, moves, len(set(level.kinds)), ", %d frost" % frost if frost else ""))
    print("stage %d pays %d coins" % (stage, total))
    return total
