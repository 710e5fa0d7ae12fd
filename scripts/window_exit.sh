#!/usr/bin/env bash
# A yes to "Exit game?" closes the window and ends the process cleanly: the window opens on the
# title, Escape asks the question, Enter answers yes in the dialog, and the process must be gone
# soon after (ten seconds, for a busy machine) with exit code 0. The yes is a quit, which saves:
# Save.ini, taken away before it, must be back with the bytes the room start wrote, as nothing
# changed on the title.
set -euo pipefail
bin="$1"
assets="$2"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed: skipped"
    exit 0
  fi
done
dir="$(mktemp -d)"
# Xvfb picks a free display and names it when it is ready, so tests running side by side never
# share one.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$dir/display" > /dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $xvfb 2> /dev/null; [ -n "$game" ] && kill "$game" 2> /dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
display=":$(head -n 1 "$dir/display")"
export DISPLAY="$display" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
"$bin" --room rm_menu --assets "$assets" --save-dir "$dir" &
game=$!
fail() {
  echo "$1"
  exit 1
}
window="$(timeout 20 xdotool search --sync --name '^Whisker Dash$' | head -n 1)" || fail "the window did not open"
for _ in $(seq 100); do
  [ -s "$dir/Save.ini" ] && break
  sleep 0.1
done
[ -s "$dir/Save.ini" ] || fail "the room start wrote no Save.ini"
sleep 0.5
cp "$dir/Save.ini" "$dir/before.ini"
xdotool windowfocus --sync "$window"
xdotool key Escape
sleep 2
rm "$dir/Save.ini"
xdotool key Return
start=$(date +%s%N)
while kill -0 "$game" 2> /dev/null; do
  (( $(date +%s%N) - start < 10000000000 )) || fail "still running ten seconds after the yes"
  sleep 0.02
done
code=0
wait "$game" || code=$?
game=""
echo "exited with $code after $(( ($(date +%s%N) - start) / 1000000 )) ms"
[ "$code" -eq 0 ] || fail "the exit code is $code, not 0"
[ -e "$dir/Save.ini" ] || fail "the yes saved nothing"
cmp -s "$dir/before.ini" "$dir/Save.ini" || fail "the yes saved otherwise than the room start"
[ ! -e "$dir/Save.ini.tmp" ] || fail "a half-written Save.ini.tmp is left"
echo "the window closed cleanly and the yes saved what the room start had"
