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
bad=0
while IFS= read -r -d '' file; do
  if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (run: $formatter -i $file)"
    bad=$((bad + 1))
  fi
done < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0 2>/dev/null | sort -z)
if [ "$bad" -gt 0 ]; then
  echo "$bad file(s) differ from .clang-format"
  exit 1
fi
echo "every C++ file matches .clang-format"
