#!/bin/sh
# Quick play by the autoplayer, each play kind on short endless runs, twice over: every run
# must end by its own rule with a score, and the same seeds must give the same rows.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for kind in swap chain group; do
    for pass in 1 2; do
        "$game" --autoplay endless --seeds 2 --fast --kind "$kind" --max-boards 2 >"$dir/$kind-$pass.txt" 2>/dev/null
        code=$?
        [ $code -eq 0 ] || { echo "$kind run $pass failed ($code)"; tail -5 "$dir/$kind-$pass.txt"; exit 1; }
        grep -q "^2 passed, 0 failed" "$dir/$kind-$pass.txt" || { echo "$kind: not every run passed"; exit 1; }
        if grep "^endless " "$dir/$kind-$pass.txt" | awk '$5 <= 0 { bad = 1 } END { exit !bad }'; then
            echo "$kind: a run without a score"
            exit 1
        fi
    done
    grep "^endless " "$dir/$kind-1.txt" >"$dir/a"
    grep "^endless " "$dir/$kind-2.txt" >"$dir/b"
    cmp -s "$dir/a" "$dir/b" || { echo "$kind: the same seeds gave other rows"; diff "$dir/a" "$dir/b"; exit 1; }
    cat "$dir/a"
done
exit 0
