#!/usr/bin/env bash
# Makes the Debian package with CPack, checks its name, files and computed dependencies,
# then unpacks it into a fresh root and starts the game from there headless for 200
# frames. Where apt can, it also asks apt whether the package would install here.
set -euo pipefail
build="$1"
source_dir="$2"
frames=200

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}
command -v dpkg-deb > /dev/null || { echo "dpkg-deb is not installed"; exit 77; }

version="$(sed -n 's/^project(Larkspire VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
bindir="$(sed -n 's/^LARKSPIRE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")"
program="/usr/${bindir:-bin}/larkspire"
# gzip: quicker to make than the release's xz, and the contents are the same.
(cd "$build" && cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip -B "$work/out") > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb="$work/out/larkspire_${version}_${arch}.deb"
[[ -f "$deb" ]] || fail "cpack made $(ls "$work/out"), not larkspire_${version}_${arch}.deb"

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' > "$work/files"
for f in "$program" /usr/share/larkspire/Game/data/GlobalVars.txt /usr/share/larkspire/Game/gfx/icon.png \
    /usr/share/larkspire/Game/sfx/Sounds.txt /usr/share/larkspire/Game/data/dialogs.dat \
    /usr/share/applications/org.larkspire.Larkspire.desktop \
    /usr/share/metainfo/org.larkspire.Larkspire.metainfo.xml \
    /usr/share/icons/hicolor/128x128/apps/org.larkspire.Larkspire.png \
    /usr/share/doc/larkspire/copyright /usr/share/doc/larkspire/changelog.gz /usr/share/man/man6/larkspire.6.gz; do
    grep -qx "$f" "$work/files" || fail "$f is not in the package"
done
stray="$(grep -E '\.(py|cpp|h|svg)$|CMakeLists\.txt$' "$work/files" | grep -v '/icons/hicolor/scalable/' || true)"
[[ -z "$stray" ]] || fail "sources are in the package: $stray"
outside="$(grep -vE '^/usr/(bin|games|share)/|^/$|^/usr/$' "$work/files" || true)"
[[ -z "$outside" ]] || fail "files outside /usr/bin, /usr/games and /usr/share: $outside"

# The dependencies are computed from the binary: the libraries it links must be there.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libzip4 libvorbisfile3 libc6; do
    grep -q "\b$lib\b" <<< "$depends" || fail "Depends does not name $lib"
done

if command -v apt-get > /dev/null && apt-get -s install "$deb" > "$work/apt.log" 2>&1; then
    echo "apt would install it: $(grep -c '^Inst' "$work/apt.log") package(s)"
fi

# A fresh root holding only the package, started from an unrelated folder.
root="$work/root"
dpkg-deb -x "$deb" "$root"
mkdir -p "$work/elsewhere" "$work/user" "$work/run"
chmod 700 "$work/run"
set +e
(
    cd "$work/elsewhere"
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/user" XDG_RUNTIME_DIR="$work/run" \
        LARKSPIRE_FRAMES="$frames" LARKSPIRE_NO_MESSAGE_BOX=1 ASAN_OPTIONS=detect_leaks=0 \
        timeout 300 "$root$program"
) > "$work/game.log" 2>&1
code=$?
set -e
cat "$work/game.log"
[[ "$code" == 0 ]] || fail "the packaged game exited with $code"
grep -q "Ran $frames frames" "$work/game.log" || fail "the packaged game did not run $frames frames"
! grep -qi "not found\|missing" "$work/game.log" || fail "the packaged game reported a missing file"
echo "larkspire_${version}_${arch}.deb: $(wc -l < "$work/files") entries, runs from a fresh root"
