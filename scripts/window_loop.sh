#!/usr/bin/env bash
# The whole loop in the window, played with the mouse and the keyboard through xdotool under Xvfb:
# the title is clicked, the bot plays a run and lets go (through an input script, the one thing
# a person's hands are not needed for), the name button is clicked and a name with a space, an
# accent and a quote is typed into the real dialog, the highscores show it, the hub, the options
# and the music and sound switches are clicked, back to the hub, Escape and Enter answer the exit
# question. The window must exit 0; its dump, its screenshot of the highscores and, after a
# restart, Save.ini and the table must all hold exactly the typed name.
#   window_loop.sh BINARY [OUT_DIR]    (OUT_DIR keeps the pictures; default a temporary folder)
set -euo pipefail
bin="$1"
out="${2:-}"
source "$(dirname "$0")/xvfb_session.sh" xdotool

name="Zoë O'Brien"
# Points of the view as display pixels (the window is the whole 1280x720 display).
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
# Waits until Save.ini holds a line (the game writes it at room starts and at the run's end).
wait_for() {
  for _ in $(seq 600); do grep -q "$1" "$dir/save/Save.ini" 2> /dev/null && return 0; sleep 0.1; done
  echo "window_loop: gave up waiting for $1 in Save.ini" >&2
  return 1
}

printf '120 bot on\n900 bot off\n' > "$dir/bot.txt"
"$bin" --display 1280x720 --seed 3 --save-dir "$dir/save" --input "$dir/bot.txt" --dump "$dir/window.json" \
  --record "$dir/record.txt" 2> "$dir/window.err" &
game=$!
wait_for '\[money\]'
sleep 1
click 640 600                      # the title
wait_for 'best=[1-9]'             # the run's end has been written
sleep 2                            # the dead cat's fall and the count
click 237 576                      # the name button
xdotool type --delay 80 "$name"
xdotool key Return
wait_for "name=\"$name\""          # the highscore room's start stored it
sleep 1.5
if command -v import > /dev/null; then import -window root "$out/highscores-window.png"; fi
click 384 634                      # to the hub
click 128 612                      # options
click 448 432                      # music off
click 832 432                      # sound off
click 640 612                      # back to the hub
sleep 0.5
exit_game window_loop              # Escape, yes

failed=0
ok() { echo "window_loop: $1"; }
bad() { echo "window_loop: NOT $1"; failed=1; }
if grep -qF "[\"$name\"," "$dir/window.json"; then ok "the window's dump holds the name"; else bad "the window's dump holds the name"; fi
if grep -qF '"room":"rm_character"' "$dir/window.json" && grep -qF '"event":"end"' "$dir/window.json"; then
  ok "the window ended in the hub, by the exit question"
else
  bad "the window ended in the hub, by the exit question"
fi
if grep -A1 -F '[highscore0]' "$dir/save/Save.ini" | grep -qxF "name=\"$name\""; then
  ok "Save.ini holds the name in the top row"
else
  bad "Save.ini holds the name in the top row"
fi
"$bin" --headless --frames 3 --save-dir "$dir/save" --dump "$dir/after.json"
if grep -qF "\"score_array\":[[\"$name\"," "$dir/after.json"; then
  ok "after a restart the table's top row is the name"
else
  bad "after a restart the table's top row is the name"
fi
cp "$dir/record.txt" "$out/record.txt"
exit $failed
