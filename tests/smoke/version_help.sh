#!/usr/bin/env bash
# --version prints the one version the build was made with and --help names every option;
# both exit 0 before anything starts, so neither needs a display or a data folder.
set -euo pipefail
game="$1"
source_dir="$2"

want="$(sed -n 's/^project(Larkspire VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
cd "$(mktemp -d)"  # no Game/ here: nothing may be read
out="$("$game" --version)"
if [ "$out" != "Larkspire $want" ]; then
    echo "--version printed \"$out\", not \"Larkspire $want\""
    exit 1
fi
help="$("$game" --help)"
status=0
for option in --help --version --fast --draw-every --profile-dir --autoplay --seed --seeds --shots; do
    lines="$(grep -c -- "^  $option\b" <<< "$help" || true)"
    if [ "$lines" != 1 ]; then
        echo "--help has $lines lines for $option"
        status=1
    fi
done
# The release list of the software-centre listing names the same version.
listing="$(dirname "$game")/dist/org.larkspire.Larkspire.metainfo.xml"
if ! grep -q "<release version=\"$want\"" "$listing"; then
    echo "$listing does not list release $want"
    status=1
fi
[ "$status" = 0 ] && echo "--version says Larkspire $want; --help names every option"
exit "$status"
