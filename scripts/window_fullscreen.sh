#!/usr/bin/env bash
# F11 in a 640x360 window on a 1280x720 Xvfb, with no window manager, with one that says it does
# fullscreen and never does (SDL then takes the window for the screen's size all the same), and
# with openbox, which does it: the window must show the game's whole picture at the window's
# size, pixel for pixel, after F11 and after F11 again, and a click after F11 must land on what
# is drawn under it (the hub's shop button opens the shop).
#   window_fullscreen.sh BINARY ASSETS X_WINDOW_TOOL
set -euo pipefail
bin="$1"
assets="$2"
xwin="$3"
source "$(dirname "$0")/xvfb_session.sh" xdotool
wm=""
# The game, the window manager and the X server of a row; the next row starts its own.
stop_x() {
  [ -n "$game" ] && kill -9 "$game" 2> /dev/null
  [ -n "$wm" ] && kill "$wm" 2> /dev/null
  game="" wm="" stop_at_exit=()
  xvfb_stop
}
fail() {
  echo "window_fullscreen: $1"
  [ -s "$dir/err" ] && cat "$dir/err"
  exit 1
}
# wait_for FILE: until the game has written it (a screenshot of a frame to come).
wait_for() {
  for _ in $(seq 300); do
    [ -s "$1" ] && { sleep 0.3; return 0; }
    sleep 0.1
  done
  fail "$manager: the window never wrote $(basename "$1")"
}
# size PNG: its width x height.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
# The X server of a row (the first row's is the session's), with its window manager.
start_x() {
  [ -n "$xvfb" ] || xvfb_start
  rm -f "$dir/wm-ready"
  # Each says when it is ready: the lazy one on its output, openbox through its startup command.
  case "$manager" in
    none) return 0 ;;
    lazy) "$xwin" lazy-wm > "$dir/wm-ready" & ;;
    openbox) openbox --startup "sh -c 'echo ready > $dir/wm-ready'" > /dev/null 2>&1 & ;;
  esac
  wm=$!
  stop_at_exit=("$wm")
  # A busy machine (the whole suite running side by side) may take a while to start one.
  for _ in $(seq 300); do
    [ -s "$dir/wm-ready" ] && return 0
    sleep 0.1
  done
  fail "$manager: the window manager did not start"
}
# start ROOM OPTION...: the window, 640x360, on ROOM; sets game and window.
start() {
  rm -rf "$dir/save" "$dir"/*.png
  "$bin" --room "$@" --assets "$assets" --save-dir "$dir/save" --display 640x360 --seed 1 2> "$dir/err" &
  game=$!
  window="$(timeout 30 xdotool search --sync --name '^Whisker Dash$' | head -n 1)" || fail "$manager: no window"
}
f11() {
  xdotool windowfocus --sync "$window" 2> /dev/null || true
  xdotool key F11
}
# ended: SIGTERM, and the window must exit 0.
ended() {
  local code=0
  kill -TERM "$game"
  wait "$game" || code=$?
  game=""
  [ "$code" -eq 0 ] || fail "$manager: the window exited with $code"
}
# The run waits under "Tap to go on" from frame 26, a picture that stays as it is until a touch.
printf '20 down 320 180\n21 up\n25 return\n' > "$dir/wait.txt"
# manager, and the window's size after F11.
rows=("none 640x360" "lazy 640x360" "openbox 1280x720")
for row in "${rows[@]}"; do
  read -r manager full <<< "$row"
  if [ "$manager" = openbox ] && ! command -v openbox > /dev/null; then
    echo "openbox is not installed: its row is skipped"
    continue
  fi
  start_x
  # The waiting run: F11 once the run waits, F11 again later; each picture drawn after one is
  # what the window shows.
  start testlevel --input "$dir/wait.txt" --screenshot "$dir/waiting.png@40" --screenshot "$dir/full.png@340" \
    --screenshot "$dir/back.png@640"
  wait_for "$dir/waiting.png"
  f11
  wait_for "$dir/full.png"
  [ "$(size "$dir/full.png")" = "$full" ] || fail "$manager: after F11 the picture is $(size "$dir/full.png"), not $full"
  "$xwin" same "$window" "$dir/full.png" "$dir/full-shown.png" || fail "$manager: after F11 the window shows another picture"
  f11
  wait_for "$dir/back.png"
  [ "$(size "$dir/back.png")" = 640x360 ] || fail "$manager: after F11 again the picture is $(size "$dir/back.png")"
  "$xwin" same "$window" "$dir/back.png" "$dir/back-shown.png" ||
    fail "$manager: after F11 again the window shows another picture"
  ended
  # A click after F11 at the hub's shop button, where the window shows it.
  start rm_character --dump "$dir/hub.json" --screenshot "$dir/hub.png@30"
  wait_for "$dir/hub.png"
  f11
  sleep 1.5
  read -r w h < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  [ "${w}x$h" = "$full" ] || fail "$manager: after F11 the window is ${w}x$h, not $full"
  xdotool mousemove --window "$window" $((w * 8 / 10)) $((h * 8 / 10)) click 1
  sleep 1
  ended
  grep -q '"room":"rm_shop"' "$dir/hub.json" || fail "$manager: the click after F11 missed the shop button"
  echo "$manager: after F11 the window is $full and shows the whole picture, after F11 again 640x360; a click lands"
  stop_x
done
