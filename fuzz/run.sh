#!/usr/bin/env bash
# Builds a fuzz target with clang in build/fuzz and runs it.
# Usage: fuzz/run.sh [seconds, default 60] [extra libFuzzer flags...]
# FUZZ_TARGET=profile_fuzz chooses the profile readers instead of the data-file readers,
# FUZZ_TARGET=dialogs_fuzz the dialog script compiler, FUZZ_TARGET=avo_fuzz the figure reader.
# FUZZ_TARGET=background_fuzz the background reader.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-60}"
shift || true
target="${FUZZ_TARGET:-datafiles_fuzz}"
CLANGXX="${CLANGXX:-$(command -v clang++-14 || command -v clang++)}"
CLANG="${CLANG:-$(command -v clang-14 || command -v clang)}"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CLANGXX" -DCMAKE_C_COMPILER="$CLANG" \
  -DLARKSPIRE_FUZZ=ON -DLARKSPIRE_TESTS=OFF -DLARKSPIRE_CONTENT=OFF >/dev/null
cmake --build build/fuzz --target "$target" -j2
# The corpus grows across runs; the seeds and the game's own data start it.
corpus=build/fuzz/corpus
[ "$target" = datafiles_fuzz ] || corpus="build/fuzz/corpus-${target%_fuzz}"
mkdir -p "$corpus"
cp -n fuzz/seeds/* "$corpus"/ 2>/dev/null || true
find Game -name '*.txt' -size -64k -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
# The backgrounds share one file name: each goes in under its folder's.
if [ "$target" = background_fuzz ]; then
  for f in Game/gfx/backgrounds/*/Background.txt; do
    cp -n "$f" "$corpus/background-$(basename "$(dirname "$f")").txt"
  done
fi
# Parse errors go to standard output; close it so they do not slow the run down.
exec "build/fuzz/fuzz/$target" "$corpus" -max_total_time="$seconds" -max_len=8192 \
  -rss_limit_mb=2048 -timeout=10 -close_fd_mask=1 -artifact_prefix=build/fuzz/ "$@"
