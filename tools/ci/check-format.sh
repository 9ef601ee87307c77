#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, bench/, fuzz/ or tools/ differs from .clang-format,
# and names each such file. Usage: check-format.sh [repository root]
set -uo pipefail
root="${1:-$(dirname "${BASH_SOURCE[0]}")/../..}"
cd "$root" || exit 2
formatter="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is not installed" >&2
  exit 2
fi
mapfile -d '' files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0 2>/dev/null | sort -z)
# One run over every file; its warnings name the files that differ.
bad=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  while IFS= read -r file; do echo "not formatted: $file (run: $formatter -i $file)"; done <<< "$bad"
  echo "$(wc -l <<< "$bad") file(s) differ from .clang-format"
  exit 1
fi
echo "every C++ file matches .clang-format"
