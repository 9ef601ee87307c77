#!/bin/sh
# The campaign played by the autoplayer from a new player's empty per-user folder, then
# once more: the second run must go on from where the first one's save left the player,
# not start the campaign again.
set -u
game="$1"
levels="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
first="$dir/first.txt"
second="$dir/second.txt"
"$game" --autoplay "campaign:$levels" --fast --draw-every 500 --profile-dir "$dir/user" >"$first" 2>&1
code=$?
grep -E "^(screens|campaign stopped|[0-9]+ passed)" "$first"
[ $code -eq 0 ] || { echo "first run failed ($code)"; tail -20 "$first"; exit 1; }
grep -q "^$levels passed, 0 failed" "$first" || { echo "first run did not win $levels levels"; exit 1; }
ls "$dir/user/Profiles/"*.txt >/dev/null 2>&1 || { echo "no save was written"; exit 1; }
"$game" --autoplay "campaign:1" --fast --draw-every 500 --profile-dir "$dir/user" >"$second" 2>&1
code=$?
grep -E "^(screens|campaign stopped|[0-9]+ passed)" "$second"
[ $code -eq 0 ] || { echo "second run failed ($code)"; tail -20 "$second"; exit 1; }
# It goes on from the save: no mode choice (that is a new game) and no level played twice.
if grep "^screens:" "$second" | grep -q "PickMode"; then echo "the second run started a new game"; exit 1; fi
for row in $(grep -oE "^[0-9]+-[0-9]+ " "$second"); do
    if grep -q "^$row" "$first"; then echo "the second run played $row again"; exit 1; fi
done
exit 0
