#!/usr/bin/env bash
# Installs the game into a temporary prefix, makes its data folder read-only and starts the
# installed program headless from an unrelated folder for a few hundred frames. It must
# find its data in <prefix>/share/larkspire/, run, end cleanly, and write only under its
# per-user folder.
set -euo pipefail
build="$1"
# Enough for the splash (about 200 frames) and the loading that follows it.
frames=450

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() {
    echo "FAILED: $*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# The layout a desktop expects.
data="$prefix/share/larkspire/Game"
for f in bin/larkspire share/larkspire/Game/local/de/language.txt share/larkspire/Game/data/GlobalVars.txt \
    share/larkspire/Game/gfx/icon.png share/larkspire/Game/sfx/Sounds.txt \
    share/applications/org.larkspire.Larkspire.desktop share/metainfo/org.larkspire.Larkspire.metainfo.xml \
    share/icons/hicolor/128x128/apps/org.larkspire.Larkspire.png; do
    [[ -e "$prefix/$f" ]] || fail "$f was not installed"
done
[[ -x "$prefix/bin/larkspire" ]] || fail "bin/larkspire is not executable"
# The generated pictures and sounds come along; the sources that make them do not.
[[ -n "$(find "$data" -name '*.png' -print -quit)" ]] || fail "no pictures in the data folder"
[[ -n "$(find "$data" -name '*.ogg' -print -quit)" ]] || fail "no sounds in the data folder"
stray="$(find "$prefix" \( -name '*.py' -o -name '*.cpp' -o -name '*.h' -o -name '*.svg' -o -name 'CMakeLists.txt' \) \
    ! -path "*/icons/hicolor/scalable/*")"
[[ -z "$stray" ]] || fail "sources were installed: $stray"

# The data folder read-only, as a system install leaves it; its listing is compared after the run.
chmod -R a-w "$prefix/share/larkspire"
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot > "$work/before"

# Started from an empty folder with its own per-user folder. Root may write anywhere, so
# root runs it as an unprivileged user for whom the read-only folder really is read-only.
mkdir -p "$work/elsewhere" "$work/user" "$work/home" "$work/run"
chmod 700 "$work/run"
as=()
if [[ "$(id -u)" == 0 ]] && command -v setpriv > /dev/null; then
    chmod 755 "$work"
    chown -R 65534:65534 "$work/elsewhere" "$work/user" "$work/home" "$work/run"
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
set +e
(
    cd "$work/elsewhere"
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        XDG_DATA_HOME="$work/user" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
        LARKSPIRE_FRAMES="$frames" LARKSPIRE_NO_MESSAGE_BOX=1 \
        timeout 500 "${as[@]}" "$prefix/bin/larkspire"
) > "$work/game.log" 2>&1
code=$?
set -e
cat "$work/game.log"

[[ "$code" == 0 ]] || fail "the installed game exited with $code"
grep -q "Ran $frames frames" "$work/game.log" || fail "the installed game did not run $frames frames"
! grep -qi "not found\|missing\|cannot be written\|not be saved" "$work/game.log" ||
    fail "the installed game reported a missing file or an unwritable folder"
[[ -f "$work/user/Larkspire/Data/Settings.txt" ]] || fail "Settings.txt was not written in the per-user folder"
[[ -z "$(ls -A "$work/elsewhere")" ]] || fail "the game wrote into its current folder: $(ls -A "$work/elsewhere")"
[[ -z "$(ls -A "$work/home")" ]] || fail "the game wrote into the home folder: $(ls -A "$work/home")"
snapshot > "$work/after"
diff "$work/before" "$work/after" || fail "the game changed its installed files"
echo "installed game passed"
