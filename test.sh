#!/usr/bin/env bash
# Builds Larkspire with AddressSanitizer, UndefinedBehaviorSanitizer and -Werror,
# then runs every test headless and ends with CTest's summary.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/ci/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DLARKSPIRE_SANITIZE=ON -DLARKSPIRE_WERROR=ON
cmake --build build/test -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd build/test
ctest --output-on-failure -j"$(nproc)" "$@"
