#!/usr/bin/env bash
# The bot over seeds 1 to 20: seconds survived and the pattern it died in, and the median.
# Usage: bench/bot_table.sh [BINARY] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/release/whisker-dash}"
frames="${2:-36000}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
printf '| seed | seconds survived | pattern at the end | alive at the end |\n|---|---|---|---|\n'
t0=$(date +%s%N)
for seed in $(seq 1 20); do
  "$bin" --headless --bot --room testlevel --frames "$frames" --seed "$seed" --save-dir "$tmp" --dump "$tmp/d.json"
  seconds=$(grep -o '"control":{[^}]*' "$tmp/d.json" | grep -o '"seconds":[0-9.]*' | head -1 | cut -d: -f2)
  chunk=$(grep -o '"control":{[^}]*' "$tmp/d.json" | grep -o '"chunk":[-0-9.]*' | head -1 | cut -d: -f2)
  # A cat that died and fell out of the room has left the dump: no player, not alive.
  dead=$(grep -o '"kind":"player"[^}]*}' "$tmp/d.json" | grep -o '"dead":[0-9]*' | head -1 | cut -d: -f2 || true)
  echo "$seconds" >> "$tmp/all"
  printf '| %s | %s | %s | %s |\n' "$seed" "$seconds" "$chunk" "$([ "${dead:-1}" = 0 ] && echo yes || echo no)"
done
t1=$(date +%s%N)
median=$(sort -n "$tmp/all" | awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }')
echo "median seconds: $median; frames per second of bot play: $(awk -v f=$((frames * 20)) -v ns=$((t1 - t0)) 'BEGIN { printf "%.0f", f / (ns / 1e9) }')"
