#!/usr/bin/env python3
"""Turns the autoplayer's reports into the difficulty curve: docs/levels.md (a table),
docs/levels.png (moves, share of the time limit and stars at a human pace, per level, one colour
per stage) and, with --set-limits, the time limits the level scripts write (time-limits.txt).

The reports are what `larkspire --autoplay S --seeds 5 --fast` prints, one file a stage, kept in
tools/levels/reports/stage-S.txt so that a stage whose levels did not change is not played again
(tools/levels/measure.sh plays the stages it is given and runs this script):
  build/release/larkspire --autoplay 2 --seeds 5 --fast > tools/levels/reports/stage-2.txt

A person is assumed to take PACE seconds a move (looking, swapping and watching the board
settle). The time limit of a level is set from the median number of moves the autoplayer needs:
a careful player who needs that many moves uses SHARE_FIRST of the limit on a stage's first level
(well inside the 40 % that earns three stars) and SHARE_LAST on its last (three stars then need
a better game than the median). The share also rises a little from stage to stage.

Run: python3 tools/levels/curve.py [--set-limits]   (from the repository root)
"""
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPORTS = os.path.join(HERE, "reports")
LIMITS = os.path.join(HERE, "time-limits.txt")
PACE = 2.5           # seconds a move at a human pace
SHARE_FIRST = 0.28   # share of the limit a careful player uses on a stage's first level
SHARE_LAST = 0.40    # ... and on its last
SHARE_STAGE = 0.02   # added per stage after the first
THREE, TWO = 0.40, 0.65  # the game's star thresholds (share of the limit used)
COLOURS = {1: "#3f8f4f", 2: "#4f7fc4", 3: "#c8783a", 4: "#b03a3a", 5: "#7b4fb8"}
NAMES = {1: "forest", 2: "mountain", 3: "town", 4: "orc lands", 5: "imperial city"}
# What each stage brings, and why a level stands out from the curve where it does.
IDEAS = {
    1: "swapping, layers of grey, holes, chains and post chests",
    2: "frost: a crust over a tile that takes one line to break before the grey under it",
    3: "yards: boards split into parts fed by their own creators and joined only at the foot or by "
       "a two-cell gate; most use the easier mix (the sixth kind half as often)",
    4: "three-layer plates (tile kind 4)",
    5: "the iron strongbox (obstacle 4): a chest that must be opened twice",
}
OUTLIERS = {
    (1, 12): "chests, chains and holes on the widest board of the stage; the two-wide strips beside the "
             "holes are slow to clear, so it needs more moves than the big board that ends the stage.",
    (2, 18): "a dip before the last two: the glacier replaced a ravine that ran past the frame budget.",
    (4, 6): "an orc child walks a route across the board, knocking off the gems it steps on and waiting "
            "at the frost; the player clears its way.",
    (4, 14): "a dip after the war camp: shorter in play than its coins suggest; kept as a breather.",
    (4, 17): "a breather on a small board before the last five.",
    (5, 17): "the mirrored gallery: its two halves share few lines, so it needs more moves than the "
             "levels around it, as many as the finale.",
    (5, 23): "the finale by its look (everything the journey brought on one board) as much as by its "
             "length.",
}


def read_reports():
    """{(stage, level): [row, ...]} with one row per seed."""
    runs = {}
    if not os.path.isdir(REPORTS):
        return runs
    for name in sorted(os.listdir(REPORTS)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(REPORTS, name)) as f:
            for line in f:
                w = line.split()
                if len(w) < 14 or "-" not in w[0] or not w[1].isdigit():
                    continue
                stage, level = map(int, w[0].split("-"))
                coins, total = map(int, w[8].split("/"))
                runs.setdefault((stage, level), []).append({
                    "seed": int(w[1]), "won": w[2] == "won", "frames": int(w[3]), "moves": int(w[4]),
                    "revs": int(w[5]), "shuffles": int(w[6]), "coins": coins, "total": total,
                    "secs": int(w[11]), "limit": int(w[12])})
    return runs


def level_file(stage, level):
    return os.path.join("Game", "data", "levels", "stage-%d" % stage, "Level-%d.txt" % level)


def level_facts(stage, level):
    """Size, time limit and coins as the shipped file has them."""
    rows = cols = time = 0
    coins = 0
    kinds = 0
    with open(level_file(stage, level)) as f:
        for line in f:
            s = line.strip()
            if s.startswith("size ="):
                rows, cols = (int(v) for v in s.split("=")[1].split(","))
            elif s.startswith("time ="):
                time = int(s.split("=")[1])
            elif s.startswith("availableChips ="):
                kinds = len(set(s.split('"')[1].split()))
            elif s.startswith("row"):
                for cell in s.split("=", 1)[1].split(","):
                    base = cell.strip().strip('"').split(" ")[0].split("|")[0]
                    coins += max(int(base) - 1, 0)
    return {"rows": rows, "cols": cols, "time": time, "coins": coins, "kinds": kinds}


def stage_levels(stage):
    n = 0
    while os.path.exists(level_file(stage, n + 1)):
        n += 1
    return n


def target_share(stage, level, count):
    t = (level - 1) / max(count - 1, 1)
    return SHARE_FIRST + (SHARE_LAST - SHARE_FIRST) * t + SHARE_STAGE * (stage - 1)


def stars(share):
    return 3 if share <= THREE else 2 if share <= TWO else 1


def summarise(runs):
    table = []
    for stage in range(1, 6):
        count = stage_levels(stage)
        for level in range(1, count + 1):
            facts = level_facts(stage, level)
            rows = runs.get((stage, level), [])
            entry = {"stage": stage, "level": level, "count": count, **facts, "runs": rows}
            if rows:
                moves = [r["moves"] for r in rows]
                entry.update({
                    "won": sum(r["won"] for r in rows), "seeds": len(rows),
                    "moves": statistics.median(moves), "min": min(moves), "max": max(moves),
                    "shuffles": max(r["shuffles"] for r in rows),
                    "botsecs": statistics.median(r["secs"] for r in rows)})
                entry["limit_set"] = round(entry["moves"] * PACE / target_share(stage, level, count) / 10) * 10
                human = entry["moves"] * PACE
                entry["share"] = human / facts["time"] if facts["time"] else 0
                entry["worst"] = max(moves) * PACE / facts["time"] if facts["time"] else 0
                entry["stars"] = stars(entry["share"])
            table.append(entry)
    return table


def write_limits(table):
    lines = ["# stage level seconds: time limits set by tools/levels/curve.py from the measured moves",
             "# (%.1f s a move at a human pace); the level scripts read them." % PACE]
    for e in table:
        if "limit_set" in e:
            lines.append("%d %d %d" % (e["stage"], e["level"], e["limit_set"]))
    with open(LIMITS, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_markdown(table, path):
    out = ["# The difficulty curve", "",
           "Measured, not guessed: every level is played by the autoplayer on the real game screen",
           "(`larkspire --autoplay S --seeds 5 --fast`), seeds 1 to 5. Reports: tools/levels/reports/;",
           "this page and docs/levels.png are made by `python3 tools/levels/curve.py`.", "",
           "A person is taken to need **%.1f s a move** (looking, swapping, watching the board settle)." % PACE,
           "*Share* is the median number of moves at that pace over the level's time limit; three stars",
           "need at most 40 % of the limit, two at most 65 %. Time limits are set from the median so that",
           "the share is %d %% on a stage's first level and %d %% on its last (plus %d %% a stage after the"
           % (SHARE_FIRST * 100, SHARE_LAST * 100, SHARE_STAGE * 100),
           "first): a careful player earns three stars early in a stage and must play well for them later.",
           "*Worst* is the share of the seed that needed the most moves.", "",
           "![curve](levels.png)", ""]
    for stage in range(1, 6):
        rows = [e for e in table if e["stage"] == stage]
        if not rows:
            continue
        coins = sum(e["coins"] for e in rows)
        out += ["## Stage %d (%s): %d levels, %d coins" % (stage, NAMES[stage], len(rows), coins), "",
                "Brings: %s. The first levels teach it; the middle is ordered by the measured moves; the "
                "last is the finale." % IDEAS[stage] if stage > 1 else "Brings: %s." % IDEAS[stage], "",
                "| level | size | kinds | coins | won | moves (min-max) | reshuffles | limit s | share | worst | stars |",
                "|---|---|---|---|---|---|---|---|---|---|---|"]
        for e in rows:
            if "moves" not in e:
                out.append("| %d | %dx%d | %d | %d | not played | | | %d | | | |" %
                           (e["level"], e["rows"], e["cols"], e["kinds"], e["coins"], e["time"]))
                continue
            out.append("| %d | %dx%d | %d | %d | %d/%d | %g (%d-%d) | %d | %d | %d %% | %d %% | %d |" % (
                e["level"], e["rows"], e["cols"], e["kinds"], e["coins"], e["won"], e["seeds"], e["moves"],
                e["min"], e["max"], e["shuffles"], e["time"], round(e["share"] * 100), round(e["worst"] * 100),
                e["stars"]))
        out.append("")
    played = [e for e in table if "moves" in e]
    if played:
        out += ["## In figures", "",
                "- levels played: %d of %d; won with every seed: %d" % (
                    len(played), len(table), sum(e["won"] == e["seeds"] for e in played)),
                "- most reshuffles in one game: %d" % max(e["shuffles"] for e in played),
                "- median moves to win: %g on the first level, %g on the last" % (
                    played[0]["moves"], played[-1]["moves"]),
                "- three stars at the human pace on %d levels, two on %d, one on %d" % tuple(
                    sum(e["stars"] == s for e in played) for s in (3, 2, 1)),
                "- longest time limit: %d s (stage %d level %d)" % max(
                    (e["time"], e["stage"], e["level"]) for e in played), ""]
        out += ["## Outliers", ""]
        out += ["- stage %d level %d: %s" % (k[0], k[1], v) for k, v in sorted(OUTLIERS.items())]
        out += ["", "The spread between seeds (min-max) is wide on big boards: the last few grey cells are found",
                "by chance, by the autoplayer as by a person. Time limits follow the median, so the worst seeds",
                "would lose in timed play; relaxed play has no limit.", ""]
    # Quick play's own section follows the campaign's (tools/levels/quick.py).
    sys.path.insert(0, HERE)
    import quick  # noqa: E402
    out += quick.section()
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(out))
    quick.write_picture(os.path.join(os.path.dirname(path), "quick.png"))


def write_picture(table, path):
    W, H = 1400, 900
    left, right = 80, 30
    panels = [("moves to win (median, min-max)", 60, 320), ("share of the time limit at %.1f s a move" % PACE, 420, 640),
              ("stars at that pace", 700, 840)]
    n = len(table)
    step = (W - left - right) / max(n, 1)
    played = [e for e in table if "moves" in e]
    top_moves = max([e["max"] for e in played] + [10])
    top_moves = ((int(top_moves) + 19) // 20) * 20
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="DejaVu Sans" font-size="13">'
           % (W, H), '<rect width="100%" height="100%" fill="#fbf7ee"/>']

    def text(x, y, s, anchor="start", size=13, col="#2b1a10", weight="normal"):
        svg.append('<text x="%.1f" y="%.1f" text-anchor="%s" font-size="%d" fill="%s" font-weight="%s">%s</text>'
                   % (x, y, anchor, size, col, weight, s))

    def line(x1, y1, x2, y2, col="#c9bfa8", w=1, dash=None):
        svg.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%s"%s/>'
                   % (x1, y1, x2, y2, col, w, ' stroke-dasharray="%s"' % dash if dash else ""))

    def xpos(i):
        return left + step * (i + 0.5)

    text(W / 2, 30, "Larkspire: the measured difficulty curve (autoplayer, seeds 1-5)", "middle", 18, weight="bold")
    for title, y0, y1 in panels:
        text(left, y0 - 8, title, size=14, weight="bold")
        line(left, y1, W - right, y1, "#2b1a10")
        line(left, y0, left, y1, "#2b1a10")
    # stage bands and labels
    i = 0
    for stage in range(1, 6):
        rows = [e for e in table if e["stage"] == stage]
        if not rows:
            continue
        x0, x1 = left + step * i, left + step * (i + len(rows))
        for _, y0, y1 in panels:
            if stage > 1:
                line(x0, y0, x0, y1, "#d8ccb2", 1, "4 3")
        text((x0 + x1) / 2, H - 25, "stage %d: %s" % (stage, NAMES[stage]), "middle", 13, COLOURS[stage], "bold")
        i += len(rows)
    # moves
    _, y0, y1 = panels[0]
    for v in range(0, top_moves + 1, max(top_moves // 5, 10)):
        y = y1 - (y1 - y0) * v / top_moves
        line(left, y, W - right, y, "#e6dcc6")
        text(left - 6, y + 4, str(v), "end", 11)
    for i, e in enumerate(table):
        if "moves" not in e:
            continue
        x, col = xpos(i), COLOURS[e["stage"]]
        ya = y1 - (y1 - y0) * e["min"] / top_moves
        yb = y1 - (y1 - y0) * e["max"] / top_moves
        line(x, ya, x, yb, col, 2)
        ym = y1 - (y1 - y0) * e["moves"] / top_moves
        svg.append('<circle cx="%.1f" cy="%.1f" r="3.6" fill="%s"/>' % (x, ym, col))
    # share
    _, y0, y1 = panels[1]
    top = 0.8
    for v, label in ((0.2, "20 %"), (0.4, "40 % (3 stars)"), (0.6, "60 %"), (0.65, "65 % (2 stars)"), (0.8, "80 %")):
        y = y1 - (y1 - y0) * v / top
        line(left, y, W - right, y, "#b55" if v in (0.4, 0.65) else "#e6dcc6", 1, "6 4" if v in (0.4, 0.65) else None)
        text(left - 6, y + 4, label.split(" ")[0] + " %", "end", 11)
    text(left + 6, y1 - (y1 - y0) * 0.4 / top - 5, "three stars below", "start", 11, "#b55")
    text(left + 6, y1 - (y1 - y0) * 0.65 / top - 5, "two stars below", "start", 11, "#b55")
    for i, e in enumerate(table):
        if "moves" not in e:
            continue
        x, col = xpos(i), COLOURS[e["stage"]]
        ys = y1 - (y1 - y0) * min(e["share"], top) / top
        yw = y1 - (y1 - y0) * min(e["worst"], top) / top
        line(x, ys, x, yw, col, 1.2)
        svg.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
            x - step * 0.35, ys, step * 0.7, y1 - ys, col))
    # stars
    _, y0, y1 = panels[2]
    for i, e in enumerate(table):
        if "moves" not in e:
            continue
        x, col = xpos(i), COLOURS[e["stage"]]
        for s in range(e["stars"]):
            cy = y1 - 18 - 40 * s
            svg.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, cy, min(step * 0.4, 6), col))
    for s in (1, 2, 3):
        text(left - 6, y1 - 18 - 40 * (s - 1) + 4, str(s), "end", 11)
    # level numbers every fifth level
    for i, e in enumerate(table):
        if e["level"] == 1 or e["level"] % 5 == 0:
            text(xpos(i), H - 45, str(e["level"]), "middle", 10, "#6b5a48")
    svg.append("</svg>")
    svg_path = path[:-4] + ".svg.tmp"
    with open(svg_path, "w") as f:
        f.write("\n".join(svg))
    subprocess.run(["rsvg-convert", "-o", path, svg_path], check=True)
    os.remove(svg_path)


def main():
    table = summarise(read_reports())
    if "--set-limits" in sys.argv:
        write_limits(table)
        print("wrote %s; run the stage scripts to write the limits into the levels" % LIMITS)
        return
    os.makedirs("docs", exist_ok=True)
    write_markdown(table, os.path.join("docs", "levels.md"))
    write_picture(table, os.path.join("docs", "levels.png"))
    for e in table:
        if "moves" in e and (e["won"] < e["seeds"] or e["shuffles"] > 3):
            print("stage %d level %d: won %d of %d, %d reshuffles" % (
                e["stage"], e["level"], e["won"], e["seeds"], e["shuffles"]))
    print("wrote docs/levels.md and docs/levels.png")


if __name__ == "__main__":
    main()
