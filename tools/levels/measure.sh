#!/bin/sh
# Plays every level of the given stages (all five when none is given) with seeds 1-5 on the real
# game screen, headless, keeps the reports in tools/levels/reports/ and redraws the curve.
# Use the Release build: a stage takes one to two minutes there.
#   sh tools/levels/measure.sh [build/release/larkspire] [stage ...]
set -e
game=${1:-build/release/larkspire}
[ $# -gt 0 ] && shift
stages=${*:-1 2 3 4 5}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for s in $stages; do
    start=$(date +%s)
    "$game" --autoplay "$s" --seeds 5 --fast > "tools/levels/reports/stage-$s.txt" 2> /dev/null || true
    echo "stage $s: $(tail -1 "tools/levels/reports/stage-$s.txt") in $(( $(date +%s) - start )) s"
done
python3 tools/levels/curve.py
