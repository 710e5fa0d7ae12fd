#!/usr/bin/env bash
# clang-tidy over the engine's and the game's sources, with the checks in .clang-tidy; any finding
# fails it. It takes a minute or more, so the test command leaves it out:
#   [JOBS=N] tidy.sh [BUILD_DIR]   (a configured build with compile_commands.json; default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no compile_commands.json in $build; configure it first" >&2; exit 2; }
tidy="$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)"
[ -n "$tidy" ] || { echo "tidy: needs Debian's clang-tidy package" >&2; exit 2; }
# The engine and every folder of src/ but the platform's, which is the game (as CMakeLists.txt has it).
folders="$(find src -mindepth 1 -maxdepth 1 -type d ! -name platform -printf '%f\n' | sort | paste -sd '|')"
"$tidy" -quiet -j "${JOBS:-$(nproc)}" -p "$build" -header-filter "src/($folders)/" "src/($folders)/" \
  > "$build/tidy.log" 2>&1 || { grep -E 'warning:|error:' "$build/tidy.log" | sort -u >&2; exit 1; }
echo "tidy: the engine and the game are clean"
