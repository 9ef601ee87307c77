#!/usr/bin/env bash
# Starts the real game under a virtual X display, lets it run, asks it to close the way a
# window manager would (SIGTERM arrives as the window's close request), and checks that it
# ended cleanly and wrote the default settings.
set -euo pipefail
game="$1"
source_dir="$2"

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed"
    exit 1
fi

work="$(mktemp -d)"
export XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# SDL loads the X11 libraries itself and unloads them at exit, so their few kept
# allocations show up under no module name and cannot be told apart by a suppression.
# Leak checking of the game's own code runs in the unit tests on the dummy driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export LARKSPIRE_NO_MESSAGE_BOX=1
# The first start takes its language from the desktop: this one speaks English.
export LANGUAGE=en LC_ALL= LC_MESSAGES= LANG=C.UTF-8

# Our own X server on a free display; it writes the display number once it is ready.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

cd "$source_dir"
"$game" > "$work/game.log" 2>&1 &
pid=$!
sleep 4
kill -TERM "$pid" 2>/dev/null || true
# A game that ignores the close request fails the test instead of hanging it.
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not close within 30 s"
    [[ -n "${SMOKE_DEBUG:-}" ]] && gdb -p "$pid" -batch -ex "bt 15" 2>/dev/null | grep "^#"
    kill -KILL "$pid"
fi
set +e
wait "$pid"
echo $? > "$work/exit"
set -e

code="$(cat "$work/exit")"
cat "$work/game.log"
if [[ "$code" != 0 ]]; then
    echo "the game exited with $code"
    exit 1
fi
settings="$XDG_DATA_HOME/Larkspire/Data/Settings.txt"
expected=$'SoundVolume = 0.699999988\nMusicVolume = 0.699999988\nFullScreen = 1\nMusicOn = 1\nSoundOn = 1\nTutorialOn = 1\nHintDelay = 12\nReducedMotion = 0\nLargeText = 0\nMuteInBackground = 1\nLanguage = "en"'
if [[ "$(cat "$settings")" != "$expected" ]]; then
    echo "unexpected settings:"
    cat "$settings"
    exit 1
fi
echo "smoke test passed"
