#!/bin/sh
# The whole campaign played headless from a new player's empty folder: the intro, all 100
# levels, every purchase and dialog, the outro and the credits. With --seeds N it is played
# N times, with seeds 1 to N, each from its own empty folder. Fails unless every run wins
# every level and reaches the credits; prints each run's summary and its wall time.
# (The tests play one stage of it: autoplay.campaign.)
#   sh tools/levels/whole-campaign.sh [build/release/larkspire] [--seeds N]
set -u
game=build/release/larkspire
seeds=1
while [ $# -gt 0 ]; do
    case "$1" in
        --seeds) seeds="$2"; shift 2 ;;
        *) game="$1"; shift ;;
    esac
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
levels=$(find Game/data/levels -name 'Level-*.txt' | wc -l)
status=0
seed=1
while [ "$seed" -le "$seeds" ]; do
    dir=$(mktemp -d)
    start=$(date +%s)
    "$game" --autoplay campaign --fast --seed "$seed" --profile-dir "$dir/user" > "$dir/report.txt" 2>&1
    code=$?
    echo "seed $seed: $(( $(date +%s) - start )) s of wall time"
    grep -E "^(campaign|[0-9]+ frames|[0-9]+ passed)" "$dir/report.txt" | sed 's/^/    /'
    if [ $code -ne 0 ] || ! grep -q "^$levels passed, 0 failed" "$dir/report.txt" ||
        ! grep -q "^campaign finished" "$dir/report.txt"; then
        echo "seed $seed: the campaign was not won to the end (exit $code); the report: $dir/report.txt"
        status=1
    else
        rm -rf "$dir"
    fi
    seed=$((seed + 1))
done
exit $status
