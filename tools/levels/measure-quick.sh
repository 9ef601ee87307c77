#!/bin/sh
# Plays quick play with seeds 1-20 on the real game screen, headless: Time Trial in each play
# kind and Endless up to 40 boards; keeps the reports in tools/levels/reports/ and rewrites the
# quick-play section of docs/levels.md and docs/quick.png. Use the Release build.
#   sh tools/levels/measure-quick.sh [build/rel/larkspire]
set -e
game=${1:-build/rel/larkspire}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
r=tools/levels/reports
"$game" --autoplay trial --seeds 20 --fast > "$r/quick-trial.txt" 2> /dev/null || true
"$game" --autoplay trial --seeds 20 --fast --kind chain > "$r/quick-trial-chain.txt" 2> /dev/null || true
"$game" --autoplay trial --seeds 20 --fast --kind group > "$r/quick-trial-group.txt" 2> /dev/null || true
"$game" --autoplay endless --seeds 20 --fast --max-boards 40 > "$r/quick-endless.txt" 2> /dev/null || true
for f in quick-trial quick-trial-chain quick-trial-group quick-endless; do echo "$f: $(tail -1 "$r/$f.txt")"; done
python3 tools/levels/quick.py
