#!/usr/bin/env bash
# The autoplayer refuses, before the game starts, levels their stage does not have and a
# shots folder it cannot write: exit status 2, and a message that says what would do.
set -uo pipefail
game="$1"
source_dir="$2"
cd "$source_dir"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# refused TEXT ARGS...: the game given ARGS ends at once with status 2 and says TEXT.
refused() {
    local says="$1"
    shift
    local status=0
    timeout 60 "$game" "$@" --profile-dir "$work/user" >"$work/out" 2>"$work/err" || status=$?
    if [[ $status -ne 2 ]] || ! grep -qF -- "$says" "$work/err"; then
        echo "FAIL: larkspire $* ended with status $status; expected 2 and \"$says\""
        head -c 2000 "$work/err"
        failed=1
    fi
}

refused "stage 1 has levels 1-" --autoplay 1:1-999999 --fast
refused "plays them all" --autoplay 1:1-999999 --fast
# /proc takes no new files, whoever runs the test.
refused "the shots folder /proc cannot be written" --autoplay 1:1 --fast --shots /proc
exit $failed
