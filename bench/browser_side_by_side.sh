#!/usr/bin/env bash
# The window against a yardstick everybody has: the browser's own runner game (Debian's
# chromium at chrome://dino, Space pressed every half second), both under one Xvfb at 1280x720,
# each for the same time after the same warm-up. Prints one markdown table: for chromium and for
# each of our rooms the CPU per second of play (utime + stime of the whole process tree), the
# proportional memory (PSS summed over the tree, the highest of one sample a second) and, for
# ours, the frame CPU p99 from --stats, with the ratios to chromium.
#
#   bench/browser_side_by_side.sh [-s SECONDS] [ROOM ...]
#
# WD_BIN=path measures that binary (another build, for a before and after) instead of building
# this tree's Release.
#
# A room is any room name: testlevel is played by the bot, rm_menu is the title the game boots
# into, and every other name is booted into with --room NAME. `results` is the run room's
# results screen: the bot plays a few seconds, lets go, and the cat's end is counted up there
# while the measure runs. A name this build does not know is reported as such rather than
# measured.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
warm=${WARM_SECONDS:-5}
while getopts "s:" opt; do
  case $opt in
    s) seconds=$OPTARG ;;
    *) echo "usage: $0 [-s SECONDS] [ROOM ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
rooms=("$@")
[ ${#rooms[@]} -gt 0 ] || rooms=(testlevel results rm_menu highscores rm_character rm_hats rm_shop rm_options)

# Benchmark-only tools come from the archive here, not from scripts/deps.sh.
need=()
command -v chromium > /dev/null || need+=(chromium)
command -v xdotool > /dev/null || need+=(xdotool)
command -v Xvfb > /dev/null || need+=(xvfb)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Others share the machine: wait for dpkg's lock rather than fail on it.
  for _ in $(seq 60); do
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${need[@]}" > /dev/null && break
    sleep 10
  done
fi

bin=${WD_BIN:-}
if [ -z "$bin" ]; then
  build=build/release
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DWD_BENCH=ON > /dev/null
  cmake --build "$build" -j8 > /dev/null
  bin="$build/whisker-dash"
fi

# One X server for both; what this starts is stopped with it (stop_at_exit). The window's sound
# driver may be chosen (SDL_AUDIODRIVER), silence by default.
audio=${SDL_AUDIODRIVER:-dummy}
source scripts/xvfb_session.sh Xvfb xdotool
export SDL_AUDIODRIVER="$audio"
tmp="$dir"

# The process and all its descendants.
tree() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2; pid[NR] = $1 }
    END {
      keep[root] = 1; print root
      do { more = 0
           for (i in pid) { p = pid[i]; if (!(p in keep) && (parent[p] in keep)) { keep[p] = 1; print p; more = 1 } }
      } while (more)
    }'
}
# CPU seconds of the tree so far, reaped children included (they fold into their parent).
tree_cpu() {
  local total=0 p f
  for p in $(tree "$1"); do
    f=$(cat "/proc/$p/stat" 2> /dev/null) || continue
    f=${f##*) }
    total=$(awk -v t="$total" -v f="$f" 'BEGIN { split(f, a, " "); print t + a[12] + a[13] + a[14] + a[15] }')
  done
  awk -v t="$total" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.3f", t / hz }'
}
tree_pss_kb() {
  local total=0 p k
  for p in $(tree "$1"); do
    k=$(awk '$1 == "Pss:" { print $2 }' "/proc/$p/smaps_rollup" 2> /dev/null) || continue
    total=$((total + ${k:-0}))
  done
  echo "$total"
}
# Samples the tree rooted at $1 for `seconds` after the warm-up: prints "cpu_per_s pss_mb".
measure() {
  local root=$1 c0 c1 peak=0 k
  sleep "$warm"
  c0=$(tree_cpu "$root")
  for _ in $(seq "$seconds"); do
    sleep 1
    k=$(tree_pss_kb "$root")
    [ "$k" -gt "$peak" ] && peak=$k
  done
  c1=$(tree_cpu "$root")
  awk -v a="$c0" -v b="$c1" -v s="$seconds" -v k="$peak" 'BEGIN { printf "%.3f %.1f\n", (b - a) / s, k / 1024 }'
}

# chromium, with a profile of its own and nothing running in the background.
sandbox=()
[ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
chromium --no-first-run --disable-background-networking --disable-component-update --disable-sync --disable-gpu \
  "${sandbox[@]}" --user-data-dir="$tmp/profile" --window-position=0,0 --window-size=1280,720 \
  > "$tmp/chromium.log" 2>&1 &
chrome=$!
stop_at_exit+=($chrome)
if ! timeout 60 xdotool search --sync --onlyvisible --class chromium > /dev/null; then
  echo "chromium did not open a window; its output:" >&2
  tail -n 20 "$tmp/chromium.log" >&2
  exit 1
fi
sleep 2
# A chrome:// address given on the command line opens a new tab instead; typed, it is followed.
# With no window manager the keyboard follows the pointer.
xdotool mousemove 640 400 key ctrl+l
sleep 0.5
xdotool type --delay 20 "chrome://dino"
xdotool key Return
sleep 1
(while :; do xdotool key space; sleep 0.5; done) &
presser=$!
stop_at_exit+=($presser)
read -r chrome_cpu chrome_pss < <(measure "$chrome")
kill "$presser" "$chrome" 2> /dev/null || true
wait "$chrome" 2> /dev/null || true

# p99 of the frame CPU column of a --stats file, in ms.
p99() { awk '$1 == "frame" && $2 > 0 { print $2 }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { i = int(NR * 0.99); if (i < 1) i = 1; printf "%.2f", v[i] / 1e6 }'; }

printf '| program, room | CPU per second | to chromium (goal <= 0.25) | PSS | to chromium (goal <= 0.1) | frame CPU p99 (goal <= 4 ms) |\n'
printf '|---|---|---|---|---|---|\n'
printf '| chromium, chrome://dino | %s s | 1 | %s MB | 1 | |\n' "$chrome_cpu" "$chrome_pss"
printf '20 bot on\n260 bot off\n' > "$tmp/results.txt"
for room in "${rooms[@]}"; do
  where=$room
  case $room in
    testlevel) args=(--room testlevel --bot --seed 2) ;;  # seed 2: the bot lives past a minute
    results) args=(--room testlevel --seed 2 --input "$tmp/results.txt"); where=testlevel ;;
    rm_menu) args=() ;;
    *) args=(--room "$room") ;;
  esac
  # The room must be where a --room start ends up; otherwise this build has no such room yet.
  "$bin" --headless --frames 3 "${args[@]}" --save-dir "$tmp" --dump "$tmp/where.json" 2> /dev/null || true
  if ! grep -q "\"room\":\"$where\"" "$tmp/where.json" 2> /dev/null; then
    printf '| whisker-dash, %s | not in this build | | | | |\n' "$room"
    continue
  fi
  rm -f "$tmp/Save.ini"
  frames=$(((warm + seconds + 2) * 60))
  "$bin" "${args[@]}" --frames "$frames" --save-dir "$tmp" --stats "$tmp/stats.txt" 2> "$tmp/run.err" &
  ours=$!
  stop_at_exit+=($ours)
  read -r cpu pss < <(measure "$ours")
  wait "$ours"
  printf '| whisker-dash, %s | %s s | %s | %s MB | %s | %s ms |\n' "$room" "$cpu" \
    "$(awk -v a="$cpu" -v b="$chrome_cpu" 'BEGIN { printf "%.3f", a / b }')" "$pss" \
    "$(awk -v a="$pss" -v b="$chrome_pss" 'BEGIN { printf "%.3f", a / b }')" "$(p99 "$tmp/stats.txt")"
done
