#!/usr/bin/env bash
# Builds Larkspire with AddressSanitizer, UBSan and -Werror, then runs every test headless
# and ends with CTest's summary and where the time went.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

split=()
started=$SECONDS
lap() {  # lap NAME: the time since the last lap goes to NAME
    split+=("$1 $((SECONDS - started))")
    started=$SECONDS
}
report() {
    local total=0 entry
    echo
    echo "where the time went:"
    for entry in "${split[@]}"; do
        printf '  %-14s %5d s\n' "${entry% *}" "${entry##* }"
        total=$((total + ${entry##* }))
    done
    printf '  %-14s %5d s\n' total "$total"
}
trap report EXIT

bash tools/ci/install-deps.sh test
lap packages
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DLARKSPIRE_SANITIZE=ON -DLARKSPIRE_WERROR=ON -DLARKSPIRE_UNITY=ON
lap configure
jobs="$(nproc)"
# The pictures and sounds first, on their own, so the split tells them from the code.
cmake --build build/test -j"$jobs" --target pictures
lap pictures
cmake --build build/test -j"$jobs" --target audio dialogs
lap sounds
cmake --build build/test -j"$jobs"
lap build
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
cd build/test
status=0
ctest --output-on-failure -j"$jobs" "$@" || status=$?
lap tests
exit "$status"
