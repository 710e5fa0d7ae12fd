#!/usr/bin/env bash
# The world server's figures (bench/world_bench.cpp): replays per second on a core, the memory a
# replay worker holds, and the time a run waits for its answer with 50 clients at once, on
# SQLite and on PostgreSQL (a cluster of its own, as the tests start one).
#   bench/world.sh [RUNS_PER_CLIENT]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWD_BENCH=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target wd_world_bench > /dev/null
"$build/bench/wd_world_bench" "$@"
