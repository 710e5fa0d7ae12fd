#!/usr/bin/env bash
# A click whose press and release both reach the window between two frames (xdotool's click, a
# touchpad's tap-to-click) starts the run and jumps, as a touch held for a frame does: the window
# opens in the run room, one click comes once the room has settled, and the dump written when the
# exit question is answered yes must show the run going and the jump's sound.
#   window_click.sh BINARY ASSETS
set -euo pipefail
bin="$1"
assets="$2"
source "$(dirname "$0")/xvfb_session.sh" xdotool
fail() {
  echo "window_click: $1"
  cat "$dir/window.err"
  exit 1
}
# The run may start ten frames after the room's; the picture of frame 30 says the game got there,
# however slowly a busy machine runs it.
"$bin" --room testlevel --assets "$assets" --save-dir "$dir/save" --dump "$dir/dump.json" \
  --record "$dir/record.txt" --screenshot "$dir/settled.png@30" 2> "$dir/window.err" &
game=$!
window="$(timeout 20 xdotool search --sync --name '^Whisker Dash$' | head -n 1)" || fail "the window did not open"
for _ in $(seq 300); do
  [ -s "$dir/settled.png" ] && break
  sleep 0.1
done
[ -s "$dir/settled.png" ] || fail "the run room never reached frame 30"
xdotool mousemove 640 360
sleep 0.2
xdotool click 1
sleep 0.5
xdotool windowfocus --sync "$window"
exit_game window_click
# The frames the window saw the press and the release in (the same one unless the click happened
# to straddle a frame).
echo "window_click: recorded $(grep -E ' (down|up)' "$dir/record.txt" | awk '{ print $1, $2 }' | paste -sd ' ')"
grep -q '"control":{"isgamesactiavated":1' "$dir/dump.json" || fail "the click did not start the run"
grep -q '"name":"sfx_jump01"' "$dir/dump.json" || fail "the click did not make the cat jump"
echo "window_click: the click started the run and the cat jumped"
