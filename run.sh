#!/usr/bin/env bash
# Builds Larkspire (Release) with its pictures and sounds and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
bash tools/ci/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DLARKSPIRE_TESTS=OFF
cmake --build build/release -j"$(nproc)"
# The game reads its data from "Game/" in the current folder.
exec ./build/release/larkspire "$@"
