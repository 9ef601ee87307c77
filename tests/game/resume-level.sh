#!/bin/sh
# A level left in the middle and taken up again in a second run ends as the level played in
# one go: the same trace, score and frames.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
row() { grep -E "^1-5 " "$1" | awk '{print $3, $4, $8, $10}'; }
"$game" --autoplay 1:5 --seeds 1 --fast >"$dir/whole.txt" 2>&1 || { echo "the straight run failed"; tail "$dir/whole.txt"; exit 1; }
"$game" --autoplay 1:5 --seeds 1 --fast --profile-dir "$dir/user" --quit-after-moves 12 >"$dir/first.txt" 2>&1 ||
    { echo "the first run failed"; tail "$dir/first.txt"; exit 1; }
grep -q "left after" "$dir/first.txt" || { echo "the first run did not leave the level"; cat "$dir/first.txt"; exit 1; }
"$game" --autoplay 1:5 --seeds 1 --fast --profile-dir "$dir/user" --resume >"$dir/second.txt" 2>&1 ||
    { echo "the resumed run failed"; tail "$dir/second.txt"; exit 1; }
echo "in one go: $(row "$dir/whole.txt")"
echo "resumed:   $(row "$dir/second.txt")"
[ "$(row "$dir/whole.txt")" = "$(row "$dir/second.txt")" ] || { echo "the resumed level went another way"; exit 1; }
