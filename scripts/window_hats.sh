#!/usr/bin/env bash
# Hats and the shop in the window, played with the mouse and the keyboard through xdotool under
# Xvfb: a run earns cash (the bot plays it through an input script), the shop sells the first
# offer and opens a Random Box, the wardrobe sells the box's prize after the question and puts the
# bought hat on, a run shows it on the cat standing, jumping, walking and tumbling, and a code typed
# into the real dialog grants its hat once and not twice. After a restart Save.ini must hold all of
# it. The purse starts with 400 (a run alone earns a few coins).
#   window_hats.sh BINARY [OUT_DIR]    (OUT_DIR keeps the window's pictures)
set -euo pipefail
bin="$1"
out="${2:-}"
source "$(dirname "$0")/xvfb_session.sh" xdotool import

# Points of a 1280x720 display: the view is 718x404, so a room pixel is 1280/718 display pixels.
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.6}"; }
shoot() { import -window root "$out/$1.png"; }
saved() { cat "$dir/save/Save.ini" 2> /dev/null || true; }
wait_for() {
  for _ in $(seq 900); do saved | grep -q "$1" && return 0; sleep 0.1; done
  echo "window_hats: gave up waiting for $1 in Save.ini" >&2
  return 1
}
# Waits until Save.ini is written again (a room start).
wait_write() {
  local before
  before=$(stat -c %Y.%N "$dir/save/Save.ini" 2> /dev/null || echo none)
  for _ in $(seq 100); do
    [ "$(stat -c %Y.%N "$dir/save/Save.ini" 2> /dev/null || echo none)" != "$before" ] && { sleep 0.3; return 0; }
    sleep 0.05
  done
}

printf '[money]\ncash=400\n' > "$dir/save/Save.ini"
printf '120 bot on\n2700 bot off\n' > "$dir/bot.txt"  # 43 s of play earn a few coins
"$bin" --display 1280x720 --seed 3 --save-dir "$dir/save" --input "$dir/bot.txt" --dump "$dir/window.json" \
  2> "$dir/window.err" &
game=$!
wait_for '\[items17\]'
sleep 1
click 640 600                  # the title
wait_for 'best=[1-9]'          # the run's end has been stored
earned=$(saved | sed -n 's/^cash=//p')
sleep 2.5
click 1056 576 1               # to the hub
click 1024 576 1               # the shop
click 192 315                  # the first offer
shoot shop-bought
click 1105 315 1.5             # the Random Box
shoot case-rolling
sleep 2.5
shoot case-revealed
click 1024 648                 # OK
click 1024 619 1               # back to the hub: stores the shop's sales
click 1024 450 1               # the wardrobe
click 717 243                  # the box's prize, in the second slot, on
click 704 619 1                # sell
xdotool key Return             # yes
sleep 1
click 603 243                  # the bought hat, in the first slot, on
shoot wardrobe
click 1024 619 1               # back to the hub
shoot hub
click 1024 324 1.2             # play
shoot run-standing
xdotool mousemove 640 360 mousedown 1
sleep 0.3
shoot run-jumping
xdotool mouseup 1
sleep 1
shoot run-walking
# The cat runs into the first block; a burst of pictures catches it tumbling.
for i in $(seq 40); do shoot "run-end-$i"; sleep 0.1; done
sleep 3
click 1056 576 1               # from the results to the hub
click 128 612 1                # options
click 640 288 0.8              # the code button
xdotool type --delay 60 zemb
xdotool key Return
sleep 0.8
click 640 288 0.8              # the same code again
xdotool type --delay 60 zemb
xdotool key Return
sleep 0.8
click 640 612 1                # back to the hub: stores the code
exit_game window_hats          # Escape, yes

# What a restart reads, next to what the window held when it ended.
"$bin" --headless --frames 3 --save-dir "$dir/save" --dump "$dir/after.json"
python3 - "$dir/window.json" "$dir/after.json" "$dir/save/Save.ini" "$earned" << 'CHECK'
import json, sys
window, after = (json.load(open(p)) for p in sys.argv[1:3])
ini = open(sys.argv[3]).read()
cash_after_run = float(sys.argv[4] or 0)
g, w = after["globals"], window["globals"]
hats = [row[1] for row in g["hatslot"] if row[1] != 0]
failed = 0
def check(what, ok):
    global failed
    print("window_hats:", what if ok else "NOT " + what)
    failed |= not ok
check(f"the run earned cash (400 -> {cash_after_run:g})", cash_after_run > 400)
check("a restart reads the window's hats, worn hat and cash", hats == [r[1] for r in w["hatslot"] if r[1] != 0]
      and g["equippeditem"] == w["equippeditem"] and g["cash"] == w["cash"])
check("two hats: the bought one and the code's band-aid (the box's prize was sold)", len(hats) == 2 and hats[1] == 56)
check("the bought hat is worn", g["equippeditem"] == hats[0] and g["activehat"] in (1, 2))
check("the code granted once and is used", hats.count(56) == 1 and g["bandaid"] == 1)
check("the shop's offer is sold out", window["globals"]["shopslot"][0][0] == -1)
sales = [e for e in window["log"] if e["event"] == "sound" and e["name"] == "sfx_shop_buy"]
check("two purchases were heard (the offer and the box)", len(sales) == 2)
check("Save.ini holds the band-aid's flag", "bandaid=1" in ini)
sys.exit(failed)
CHECK
