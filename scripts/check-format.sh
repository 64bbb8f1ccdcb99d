#!/usr/bin/env bash
# Fails when a C or C++ file of the tree differs from what clang-format makes of it under the
# house style (.clang-format). `scripts/check-format.sh --fix` formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run -Werror)
if [ "${1:-}" = "--fix" ]; then mode=(-i); fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard '*.c' '*.cpp' '*.h' | grep -v '^tools/')
else
  mapfile -t files < <(find plutovg svg Livarot source tests bench -name '*.c' -o -name '*.cpp' -o -name '*.h')
fi
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
printf '%s\0' "${existing[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --style=file "${mode[@]}"
echo "${#existing[@]} files formatted as .clang-format says"
