#!/usr/bin/env bash
# Every way of quitting the window saves and exits 0: SIGTERM in the shop right after a purchase
# (which the shop stored at once; the file is taken away after it, so only the quit can put the
# hat back), SIGINT, SIGHUP, the close button (a window manager's WM_DELETE_WINDOW), the window destroyed by
# another program, and the window killed from outside (xdotool windowkill, which closes the
# game's X connection). Save.ini is taken away after the room start wrote it, so that only the
# quit can have put it back.
#   window_quit.sh BINARY ASSETS X_WINDOW_TOOL
set -euo pipefail
bin="$1"
assets="$2"
xwin="$3"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed: skipped"
    exit 0
  fi
done
dir="$(mktemp -d)"
mkdir "$dir/save"
# Xvfb picks a free display and names it when it is ready, so tests running side by side never
# share one.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$dir/display" > /dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $xvfb 2> /dev/null; [ -n "$game" ] && kill -9 "$game" 2> /dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$dir/display")" ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
save="$dir/save/Save.ini"
fail() {
  echo "window_quit: $1"
  [ -s "$dir/err" ] && cat "$dir/err"
  exit 1
}
# start ROOM: the window on ROOM, once its room start has written Save.ini; sets game, window.
# The seed is fixed: the shop's offers are drawn from it, and this one's first offer has a price.
# The picture of frame 30 shows the frames before it have run, and with them the room starts.
start() {
  rm -f "$dir/at30.png"
  "$bin" --room "$1" --assets "$assets" --save-dir "$dir/save" --display 1280x720 --seed 1 \
    --screenshot "$dir/at30.png@30" 2> "$dir/err" &
  game=$!
  window="$(timeout 30 xdotool search --sync --name '^Whisker Dash$' | head -n 1)" || fail "the window did not open"
  for _ in $(seq 300); do
    [ -s "$dir/at30.png" ] && break
    sleep 0.1
  done
  [ -s "$dir/at30.png" ] || fail "the window never reached frame 30"
  grep -q '^\[items17\]' "$save" || fail "the room start wrote no Save.ini"
  sleep 0.3
}
# ended HOW: the game must be gone within 5 s, with exit code 0.
ended() {
  local code=0
  for _ in $(seq 50); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$game" 2> /dev/null && fail "$1: still running 5 s after it"
  wait "$game" || code=$?
  game=""
  [ "$code" -eq 0 ] || fail "$1: the exit code is $code, not 0"
  [ ! -e "$save.tmp" ] || fail "$1: a half-written Save.ini.tmp is left"
}
# The shop: the first offer bought with the mouse, then SIGTERM while still in the shop.
printf '[money]\ncash=400\n' > "$save"
start rm_shop
grep -q '^cash=400$' "$save" || fail "the shop's room start did not keep the purse"
xdotool mousemove 192 315 click 1  # the first offer
sleep 1.5
grep -A2 '^\[items0\]' "$save" | grep -q '^itemid=[1-9]' || fail "the purchase was not stored at once"
rm "$save"
kill -TERM "$game"
ended "SIGTERM in the shop"
grep -A2 '^\[items0\]' "$save" | grep -q '^itemid=[1-9]' || fail "SIGTERM: the bought hat is not in Save.ini"
cash=$(sed -n 's/^cash=//p' "$save")
awk -v c="$cash" 'BEGIN { exit !(c < 400) }' || fail "SIGTERM: the purse still holds $cash"
echo "SIGTERM in the shop: exit 0, the bought hat in Save.ini and the purse down to $cash"
# The others, on the title.
for how in SIGINT SIGHUP close destroy windowkill; do
  start rm_menu
  rm "$save"
  sleep 0.3
  [ ! -e "$save" ] || fail "$how: something else wrote Save.ini"
  case "$how" in
    SIG*) kill -"${how#SIG}" "$game" ;;
    close | destroy) "$xwin" "$how" "$window" ;;
    windowkill) xdotool windowkill "$window" ;;
  esac
  ended "$how"
  grep -q '^\[items17\]' "$save" 2> /dev/null || fail "$how: nothing was saved"
  echo "$how: exit 0 and Save.ini written"
done
