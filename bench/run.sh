#!/usr/bin/env bash
# Measures the game's speed and memory goals and prints them as a table:
#   headless frames per second (run room, held touch; process start and dump included),
#   the window under Xvfb at 1280x720 for 60 s of the run room played by the bot, so the world
#   is busy with obstacles, enemies and effects (CPU per second of play, peak memory, frame CPU
#   time p99, frames per second, frame interval p99), the same window with the held touch that
#   dies in a few seconds (frame CPU time p99 only: a quiet run, for comparison),
#   the cost of a room change in the window at 1280x720 and 1920x1080 (the title tapped into the
#   run room: the most frame CPU time of the frame that changes the room and the three after it,
#   while the rest of the new room's backdrop rows are made) and of the session's first room,
#   the time from start to the first title frame, and what a progress save costs with and
#   without its flushes to the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWD_BENCH=ON > /dev/null
cmake --build "$build" -j"$(nproc)" > /dev/null
bin="$build/whisker-dash"
# One X server for all the window runs, so its start-up is not counted; the window's sound
# driver may be chosen (SDL_AUDIODRIVER), silence by default.
audio=${SDL_AUDIODRIVER:-dummy}
XVFB_SCREEN=1920x1080x24 source scripts/xvfb_session.sh Xvfb
export SDL_AUDIODRIVER="$audio"
tmp="$dir"
echo "20 down 400 300" > "$tmp/hold.txt"

frames=${HEADLESS_FRAMES:-2000000}
t0=$(date +%s%N)
"$bin" --headless --frames "$frames" --room testlevel --input "$tmp/hold.txt" --save-dir "$tmp" --dump "$tmp/d.json"
t1=$(date +%s%N)
headless_fps=$(awk -v f="$frames" -v ns=$((t1 - t0)) 'BEGIN { printf "%.0f", f / (ns / 1e9) }')

# p99 of column $2 of the frame lines, in ms.
p99() { awk -v col="$2" '$1 == "frame" && $(col) > 0 { print $(col) }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { i = int(NR * 0.99); if (i < 1) i = 1; printf "%.2f", v[i] / 1e6 }'; }

seconds=${WINDOW_SECONDS:-60}
# Seed 2: the bot is still alive after a minute of it.
"$bin" --room testlevel --bot --seed 2 --frames $((seconds * 60)) --save-dir "$tmp" \
         --stats "$tmp/run.txt" 2> "$tmp/run.err"
cpu=$(awk '$1 == "process_cpu_s" { print $2 }' "$tmp/run.txt")
rss=$(awk '$1 == "max_rss_kb" { printf "%.1f", $2 / 1024 }' "$tmp/run.txt")
cpu_per_s=$(awk -v c="$cpu" -v s="$seconds" 'BEGIN { printf "%.3f", c / s }')
frame_cpu=$(p99 "$tmp/run.txt" 2)
interval=$(p99 "$tmp/run.txt" 3)
fps=$(awk '$1 == "frame" { n++; if ($3 > 0) t += $3 } END { printf "%.1f", (n - 1) / (t / 1e9) }' "$tmp/run.txt")

quiet_seconds=${QUIET_SECONDS:-10}
"$bin" --room testlevel --input "$tmp/hold.txt" --frames $((quiet_seconds * 60)) --save-dir "$tmp" \
         --stats "$tmp/quiet.txt" 2> "$tmp/quiet.err"
quiet_cpu=$(p99 "$tmp/quiet.txt" 2)

# The title is tapped; the frame the room changes in is the one the headless trace logs it in.
printf '120 down 640 360\n125 up\n' > "$tmp/tap.txt"
mkdir -p "$tmp/tap"
"$bin" --headless --frames 200 --input "$tmp/tap.txt" --save-dir "$tmp/tap" --trace "$tmp/tap.trace"
change=$(sed -n 's/.*"frame":\([0-9]*\),"event":"room","name":"testlevel".*/\1/p' "$tmp/tap.trace")
# "change first": the most frame CPU time in ms around the room change, and of the first frames.
room_change() {
  rm -f "$tmp/tap/Save.ini"
  "$bin" --display "$1" --frames 200 --input "$tmp/tap.txt" --save-dir "$tmp/tap" --stats "$tmp/tap-$1.txt" 2> /dev/null
  awk -v f="$change" '$1 == "frame" { if (n >= f && n <= f + 3 && $2 > c) c = $2; if (n <= 3 && $2 > b) b = $2; n++ }
                      END { printf "%.1f %.1f\n", c / 1e6, b / 1e6 }' "$tmp/tap-$1.txt"
}
read -r change_720 first_720 < <(room_change 1280x720)
read -r change_1080 first_1080 < <(room_change 1920x1080)

start=$(date +%s%N)
"$bin" --frames 30 --save-dir "$tmp" --stats "$tmp/title.txt" 2> /dev/null
first=$(awk -v s="$start" '$1 == "first_frame_unix_ns" { printf "%.0f", ($2 - s) / 1e6 }' "$tmp/title.txt")

printf '| measure | goal | measured |\n|---|---|---|\n'
printf '| headless frames per second (run room, %d frames) | >= 200000 (300000) | %s |\n' "$frames" "$headless_fps"
printf '| window CPU per second of play | <= 0.135 s | %s s |\n' "$cpu_per_s"
printf '| window peak resident memory | <= 40 MB | %s MB |\n' "$rss"
printf '| window frame CPU time p99 | <= 4 ms | %s ms |\n' "$frame_cpu"
printf '| window frame CPU time p99, held touch (%d s) | <= 4 ms | %s ms |\n' "$quiet_seconds" "$quiet_cpu"
printf '| window frames per second | 60.0 | %s |\n' "$fps"
printf '| window frame interval p99 | <= 17.6 ms | %s ms |\n' "$interval"
printf '| window room change, title to run room, frame CPU, 1280x720 | <= 8 ms | %s ms |\n' "$change_720"
printf '| window room change, title to run room, frame CPU, 1920x1080 | <= 8 ms | %s ms |\n' "$change_1080"
printf '| window first room of the session, frame CPU, 1280x720 | <= 8 ms | %s ms |\n' "$first_720"
printf '| window first room of the session, frame CPU, 1920x1080 | <= 8 ms | %s ms |\n' "$first_1080"
printf '| start to first title frame | <= 300 ms | %s ms |\n' "$first"
if [ -x "$build/bench/wd_bench" ]; then "$build/bench/wd_bench" --benchmark_min_time=1 | tail -n 1; fi
if [ -x "$build/bench/wd_save_bench" ]; then "$build/bench/wd_save_bench" 2> /dev/null | tail -n 2; fi
