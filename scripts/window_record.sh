#!/usr/bin/env bash
# What the window records replays headless to the same game: the window, with --record and no
# seed (so the seed comes from the clock and the recording alone carries it), is played with the
# mouse and the keyboard through xdotool under Xvfb: the title clicked, a jump by click and one by
# Space, the cat's run lost at a block, the name button clicked and a name with a space and a
# quote typed into the real dialog, the exit question asked and answered no, asked again and
# answered yes. The recording, replayed by the headless runner from the same empty save folder,
# must end the game at the same frame and write the window's dump byte for byte.
# A window that plays an input script records its lines as well, and that recording replays too.
#   window_record.sh BINARY ASSETS
set -euo pipefail
bin="$1"
assets="$2"
source "$(dirname "$0")/xvfb_session.sh" xdotool
fail() {
  echo "window_record: $1"
  [ -s "$dir/window.err" ] && cat "$dir/window.err"
  exit 1
}
# at FRAME: waits until the window has drawn FRAME (its picture, asked for up front, is written).
at() {
  for _ in $(seq 600); do
    [ -s "$dir/at$1.png" ] && return 0
    sleep 0.1
  done
  fail "the window never reached frame $1"
}
# Markers far enough apart for what happens between them: the run, lost without the bot's help,
# is over about 320 frames after the title is left, however late the click lands.
marks=(40 100 900 1000 1200)
shots=()
for m in "${marks[@]}"; do shots+=(--screenshot "$dir/at$m.png@$m"); done
"$bin" --assets "$assets" --save-dir "$dir/save" --display 1280x720 --record "$dir/record.txt" \
  --dump "$dir/window.json" "${shots[@]}" 2> "$dir/window.err" &
game=$!
window="$(timeout 30 xdotool search --sync --name '^Whisker Dash$' | head -n 1)" || fail "the window did not open"
xdotool windowfocus --sync "$window"
at 40
xdotool mousemove 640 600 click 1  # the title
at 100
xdotool mousemove 640 360 click 1  # a jump
sleep 1
xdotool key space                  # and another
at 900
xdotool mousemove 237 576 click 1  # the name button on the results
sleep 1
xdotool type --delay 60 "Zoe O'Brien"
xdotool key Return
at 1000
xdotool key Escape                 # "Exit game?"
sleep 1
xdotool key Escape                 # no
at 1200
exit_game window_record            # Escape, yes

frames=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["frame"])' "$dir/window.json")
echo "window_record: the window ran $frames frames and recorded $(grep -vc '^#' "$dir/record.txt") lines"
for line in ' down ' ' up$' " text ok Zoe O'Brien$" ' answer no$' ' answer yes$'; do
  grep -q "$line" "$dir/record.txt" || fail "the recording holds no '$line' line"
done
grep -q '"event":"end"' "$dir/window.json" || fail "the window's dump shows no end of the game"
# The yes ends the replay too; the frame limit only stops a replay that would run on.
mkdir "$dir/replay"
"$bin" --headless --frames $((frames + 600)) --assets "$assets" --save-dir "$dir/replay" --input "$dir/record.txt" \
  --dump "$dir/headless.json"
cmp -s "$dir/window.json" "$dir/headless.json" || {
  diff <(python3 -m json.tool "$dir/window.json") <(python3 -m json.tool "$dir/headless.json") | head -n 40
  fail "the replay's dump differs from the window's"
}
echo "window_record: the recording replayed headless writes the window's dump byte for byte"

# A window that plays an input script records the script's lines with its own: its recording
# replays the same game too (the title tapped, a held jump, the run lost, the exit question).
mkdir "$dir/scripted" "$dir/scripted-replay"
printf '40 down 640 600\n41 up\n120 down 640 360\n150 up\n700 back\n730 answer no\n' > "$dir/script.txt"
"$bin" --assets "$assets" --save-dir "$dir/scripted" --display 1280x720 --seed 5 --frames 800 \
  --input "$dir/script.txt" --record "$dir/scripted.txt" --dump "$dir/scripted.json" 2> "$dir/window.err" ||
  fail "the scripted window did not end cleanly"
for line in '^40 down 640 600$' '^150 up$' '^730 answer no$'; do
  grep -q "$line" "$dir/scripted.txt" || fail "the scripted window's recording holds no '$line' line"
done
"$bin" --headless --frames 800 --assets "$assets" --save-dir "$dir/scripted-replay" --input "$dir/scripted.txt" \
  --dump "$dir/scripted-headless.json"
cmp -s "$dir/scripted.json" "$dir/scripted-headless.json" || {
  diff <(python3 -m json.tool "$dir/scripted.json") <(python3 -m json.tool "$dir/scripted-headless.json") | head -n 40
  fail "the scripted window's recording replays to another dump"
}
echo "window_record: a scripted window's recording holds the script's lines and replays to its dump"
