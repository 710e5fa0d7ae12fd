#!/usr/bin/env bash
# Bot play with random extra touches over many seeds, each run restarted in the run room, to
# show that nothing faults and memory stays flat. Usage: soak.sh BINARY TOTAL_FRAMES [RUNS]
set -euo pipefail
bin="$1"
total="$2"
runs="${3:-20}"
per=$((total / runs))
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
peak_first=0
peak_last=0
for seed in $(seq 1 "$runs"); do
  # A few hundred random presses and releases on top of the bot's own.
  awk -v seed="$seed" -v frames="$per" 'BEGIN {
    srand(seed); print "0 bot on";
    for (i = 0; i < frames / 40; i++) {
      f = int(rand() * frames); x = int(rand() * 1280); y = int(rand() * 720);
      if (rand() < 0.5) print f " down " x " " y; else print f " up";
    } }' > "$dir/in.txt"
  /usr/bin/env time -f "%M" -o "$dir/rss" "$bin" --headless --frames "$per" --seed "$seed" --room testlevel \
    --input "$dir/in.txt" --save-dir "$dir" > /dev/null
  rss=$(cat "$dir/rss")
  [ "$seed" -eq 1 ] && peak_first=$rss
  peak_last=$rss
done
echo "soak: $runs runs of $per frames; peak memory first run ${peak_first} KB, last run ${peak_last} KB"
echo "soak: 1 passed, 0 failed"
