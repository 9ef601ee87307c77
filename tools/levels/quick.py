#!/usr/bin/env python3
"""Quick play measured: reads the autoplayer's quick-play reports and writes the quick-play
section of docs/levels.md (curve.py calls it when it writes the page) and docs/quick.png.

The reports are what the autoplayer prints, kept in tools/levels/reports/:
  larkspire --autoplay trial --seeds 20 --fast                > reports/quick-trial.txt
  larkspire --autoplay trial --seeds 20 --fast --kind chain   > reports/quick-trial-chain.txt
  larkspire --autoplay trial --seeds 20 --fast --kind group   > reports/quick-trial-group.txt
  larkspire --autoplay endless --seeds 20 --fast --max-boards 40 > reports/quick-endless.txt
(tools/levels/measure-quick.sh plays them all and runs this script.)

Run: python3 tools/levels/quick.py   (from the repository root; rewrites the section in place)
"""
import os
import statistics
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
REPORTS = os.path.join(HERE, "reports")
KINDS = (("swap", "quick-trial.txt", "#4f7fc4"), ("chain", "quick-trial-chain.txt", "#c8783a"),
         ("group", "quick-trial-group.txt", "#3f8f4f"))
ENDLESS = "quick-endless.txt"
HEADING = "## Quick play"
# The run's rules as the game has them (campaign/quick/QuickRun.h, match3/BoardGeneratorMaps.cpp).
RULES = [
    "Quick play's boards are made while playing by the game's board generator (`match3/BoardGenerator`,",
    "the same one that writes the campaign's level files from their maps) from a **difficulty** from 0 to 100:",
    "",
    "- size: 5-6 rows by 6-7 columns at 0, one more row every 30 and one more column every 25 (at most 9x10);",
    "- shape: a plain rectangle at first; cut corners from 10, notches from 25, a hole in the middle from 40,",
    "  a board split at the top from 55;",
    "- layers: some bare floor below 15; two layers on d % of the cells (at most 70 %), three layers on",
    "  (d - 40) % of them from 40;",
    "- frost from 20 (up to a fifth of the cells), single chains from 10, double chains from 35, chests",
    "  from 50, strongboxes from 70;",
    "- chip kinds: the easier mix (the sixth kind half as often) below 35, six even kinds from there, a",
    "  seventh from 75 and an eighth from 90 (lines grow rare, reshuffles come: an endless run ends);",
    "  group play, which takes only chips that already touch, has four kinds three times as often as the",
    "  other two.",
    "",
    "Every board is mirrored left to right and checked by the engine (a move, no line standing) before",
    "it is played. The land chosen sets where the difficulty starts (15 a land: 0, 15, 30, 45, 60); each",
    "board adds 2 in Time Trial and 3 in Endless. Time Trial starts with 180 s on the clock; each layer",
    "cleared gives a tenth of a second back (the first five layers of each move) and each board power-up",
    "three seconds, never above 180 s; a board that stays stuck after three reshuffles is replaced. Endless",
    "ends when three reshuffles in a row find no move.",
    "The clock stands still while a new board flies in.",
    "",
]


def read_report(name):
    path = os.path.join(REPORTS, name)
    if not os.path.exists(path):
        return []
    rows = []
    with open(path) as f:
        for line in f:
            w = line.split()
            if len(w) >= 10 and w[0] in ("trial", "endless") and w[1].isdigit():
                rows.append({"seed": int(w[1]), "passed": w[2] == "passed", "frames": int(w[3]),
                             "score": int(w[4]), "boards": int(w[5]), "moves": int(w[6]),
                             "shuffles": int(w[7]), "pups": int(w[8])})
    return rows


def spread(values):
    return "%g (%g-%g)" % (statistics.median(values), min(values), max(values))


def section():
    out = [HEADING, "", *RULES]
    trial = [(kind, read_report(name), col) for kind, name, col in KINDS]
    endless = read_report(ENDLESS)
    if not any(rows for _, rows, _ in trial) and not endless:
        return out + ["No quick-play reports yet (tools/levels/measure-quick.sh makes them).", ""]
    out += ["Measured with the autoplayer on the first land, seeds 1-%d (median, min-max):" %
            max([len(r) for _, r, _ in trial] + [len(endless)]), "",
            "| run | play | passed | boards cleared | score a minute | run length min | moves | reshuffles |",
            "|---|---|---|---|---|---|---|---|"]
    for kind, rows, _ in trial:
        if not rows:
            continue
        per_minute = [r["score"] / (r["frames"] / 3600.0) for r in rows if r["frames"]]
        out.append("| Time Trial | %s | %d/%d | %s | %s | %s | %s | %s |" % (
            kind, sum(r["passed"] for r in rows), len(rows), spread([r["boards"] for r in rows]),
            spread([round(v) for v in per_minute]), spread([round(r["frames"] / 3600.0, 1) for r in rows]),
            spread([r["moves"] for r in rows]), spread([r["shuffles"] for r in rows])))
    if endless:
        out.append("| Endless | swap | %d/%d | %s | %s | %s | %s | %s |" % (
            sum(r["passed"] for r in endless), len(endless), spread([r["boards"] for r in endless]),
            spread([round(r["score"] / (r["frames"] / 3600.0)) for r in endless if r["frames"]]),
            spread([round(r["frames"] / 3600.0, 1) for r in endless]), spread([r["moves"] for r in endless]),
            spread([r["shuffles"] for r in endless])))
    if endless:
        cap = max(r["boards"] for r in endless)
        capped = sum(r["boards"] == cap for r in endless)
        out += ["", "Endless: %d of %d runs reached the measuring cap of %d boards (difficulty %d by then) and %d"
                % (capped, len(endless), cap, min(100, 3 * (cap - 1)), len(endless) - capped),
                "ended before it, after three reshuffles in a row without a move. Reshuffles grow with the",
                "seventh and eighth kinds, but a reshuffle seldom leaves no move at all, so a strong player's",
                "endless run is long: its end is the player's patience as much as the rule."]
    out += ["", "![quick play](quick.png)", ""]
    return out


def write_picture(path):
    W, H = 1000, 420
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="DejaVu Sans" font-size="13">'
           % (W, H), '<rect width="100%" height="100%" fill="#fbf7ee"/>']

    def text(x, y, s, anchor="start", size=13, col="#2b1a10", weight="normal"):
        svg.append('<text x="%.1f" y="%.1f" text-anchor="%s" font-size="%d" fill="%s" font-weight="%s">%s</text>'
                   % (x, y, anchor, size, col, weight, s))

    def panel(x0, title, series, top):
        y0, y1, w = 70, 360, 420
        text(x0, y0 - 12, title, size=14, weight="bold")
        svg.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#2b1a10"/>' % (x0, y1, x0 + w, y1))
        svg.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#2b1a10"/>' % (x0, y0, x0, y1))
        for k in range(0, top + 1, max(1, top // 5)):
            y = y1 - (y1 - y0) * k / top
            text(x0 - 6, y + 4, str(k), "end", 11)
        n = max([len(v) for _, v, _ in series] + [1])
        step = w / n
        bar = step / (len(series) + 1)
        for si, (name, values, col) in enumerate(series):
            for i, v in enumerate(values):
                h = (y1 - y0) * v / top
                svg.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>'
                           % (x0 + step * i + bar * (si + 0.5), y1 - h, bar, h, col))
            text(x0 + 10 + 110 * si, y1 + 36, name, col=col, weight="bold")
        text(x0 + w, y1 + 18, "seed", "end", 11)

    trial = [(kind, [r["boards"] for r in read_report(name)], col) for kind, name, col in KINDS]
    trial = [t for t in trial if t[1]]
    rows = read_report(ENDLESS)
    top_t = max([max(v) for _, v, _ in trial] + [5])
    panel(60, "Time Trial: boards cleared per run", trial, top_t + (5 - top_t % 5))
    # Endless runs mostly reach the cap: what tells them apart is how hard the way was.
    boards = [r["boards"] for r in rows]
    shuffles = [r["shuffles"] for r in rows]
    top_e = max(boards + shuffles + [5])
    panel(560, "Endless: boards cleared and reshuffles per run",
          [("boards", boards, "#7b4fb8"), ("reshuffles", shuffles, "#b03a3a")], top_e + (10 - top_e % 10))
    svg.append("</svg>")
    tmp = path[:-4] + ".svg.tmp"
    with open(tmp, "w") as f:
        f.write("\n".join(svg))
    subprocess.run(["rsvg-convert", "-o", path, tmp], check=True)
    os.remove(tmp)


def update_page(path=os.path.join("docs", "levels.md")):
    """Puts the section in place of the page's own (or at its end)."""
    with open(path) as f:
        text = f.read()
    at = text.find(HEADING + "\n")
    if at >= 0:
        nxt = text.find("\n## ", at + len(HEADING))
        text = text[:at] + "\n".join(section()) + ("\n" + text[nxt + 1:] if nxt >= 0 else "")
    else:
        text = text.rstrip("\n") + "\n\n" + "\n".join(section())
    with open(path, "w", newline="\n") as f:
        f.write(text)
    write_picture(os.path.join(os.path.dirname(path), "quick.png"))


if __name__ == "__main__":
    update_page()
