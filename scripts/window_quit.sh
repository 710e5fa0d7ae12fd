#!/usr/bin/env bash
# Every way of quitting the window saves and exits 0: SIGTERM in the shop right after a purchase
# (which the shop stored at once; the file is taken away after it, so only the quit can put the
# hat back), a yes to "Exit game?" (Escape asks, Enter answers in the dialog), SIGINT, SIGHUP, the
# close button (a window manager's WM_DELETE_WINDOW), the window destroyed by another program,
# and the window killed from outside (xdotool windowkill, which closes the game's X connection).
# The window is also destroyed while it draws nothing new: while a run waits under "Tap to go on"
# after the window came back, while it is hidden (unmapped), and with a SIGTERM right behind the
# destroy. Save.ini is taken away after the room start wrote it, so that only the quit can have
# put it back; on the title, where nothing changes, with the very bytes the room start wrote.
#   window_quit.sh BINARY ASSETS X_WINDOW_TOOL
set -euo pipefail
bin="$1"
assets="$2"
xwin="$3"
source "$(dirname "$0")/xvfb_session.sh" xdotool
save="$dir/save/Save.ini"
fail() {
  echo "window_quit: $1"
  [ -s "$dir/err" ] && cat "$dir/err"
  exit 1
}
# start ROOM [OPTION...]: the window on ROOM, once its room start has written Save.ini; sets game,
# window. The seed is fixed: the shop's offers are drawn from it, and this one's first offer has a
# price. The picture of frame 30 shows the frames before it have run, and with them the room starts.
start() {
  rm -f "$dir/at30.png" "$dir/dump.json"
  "$bin" --room "$@" --assets "$assets" --save-dir "$dir/save" --display 1280x720 --seed 1 \
    --dump "$dir/dump.json" --screenshot "$dir/at30.png@30" 2> "$dir/err" &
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
# ended HOW: the game must be gone within 10 s (a busy machine), with exit code 0.
ended() {
  local code=0
  for _ in $(seq 100); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$game" 2> /dev/null && fail "$1: still running 10 s after it"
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
# The run is started by a touch and the window comes back in frame 25: from then on the run waits
# for a touch and draws nothing new.
printf '20 down 640 360\n21 up\n25 return\n' > "$dir/wait.txt"
# how, and where: the title, the title with its window unmapped, or the waiting run.
cases=("yes title" "SIGINT title" "SIGHUP title" "close title" "destroy title" "windowkill title"
       "destroy hidden" "destroy waiting" "destroy+SIGTERM waiting")
for c in "${cases[@]}"; do
  read -r how where <<< "$c"
  case "$where" in
    waiting) start testlevel --input "$dir/wait.txt" ;;
    *) start rm_menu ;;
  esac
  cp "$save" "$dir/before.ini"
  rm "$save"
  sleep 0.3
  [ ! -e "$save" ] || fail "$how $where: something else wrote Save.ini"
  if [ "$where" = hidden ]; then
    # The game takes in the unmapping first (and pauses); the destroy comes later, on its own.
    xdotool windowunmap --sync "$window"
    sleep 1
  fi
  case "$how" in
    yes)
      xdotool windowfocus --sync "$window"
      xdotool key Escape
      sleep 2
      xdotool key Return
      ;;
    SIG*) kill -"${how#SIG}" "$game" ;;
    close | destroy) "$xwin" "$how" "$window" ;;
    destroy+SIGTERM) "$xwin" destroy "$window" && { kill -TERM "$game" 2> /dev/null || true; } ;;
    windowkill) xdotool windowkill "$window" ;;
  esac
  ended "$how $where"
  grep -q '^\[items17\]' "$save" 2> /dev/null || fail "$how $where: nothing was saved"
  if [ "$where" = waiting ]; then
    grep -q '"kind":"return_pause"' "$dir/dump.json" || fail "$how $where: the run was not waiting"
    echo "$how $where: exit 0 and Save.ini written"
  else
    cmp -s "$dir/before.ini" "$save" || fail "$how $where: the quit saved otherwise than the room start"
    echo "$how $where: exit 0 and Save.ini written as the room start wrote it"
  fi
done
