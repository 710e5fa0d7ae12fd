#!/usr/bin/env bash
# Headless screenshots of every screen at the sizes the game is made for, to look at:
#   screenshots.sh BINARY OUT_DIR [WINDOW [SIZE ...]]
# Writes OUT_DIR/<size>/<screen>.png for the title, the run, the results mid-count, the name
# dialog, the highscores, the hub, the options, the wardrobe and the shop, on landscape displays
# from 4:3 to 21:9 (the phones' 1280x720, 844x390, 800x480 and 640x360 among them), the large
# screen class at 800x600, 1024x768 and 2048x1536, and portrait windows (800x960, 390x844); then, with hats from the redeem codes and a
# purse filled by hand, the shop, a case rolling and revealed, the wardrobe with a hat on, the hub
# dressed and the cat in its hat in a run (standing, jumping, walking, tumbling after its death); and
# with the world table switched on, its switch, the hub's way to it, a world run's results (sending,
# offline, with its rank) and the table itself. With WINDOW set to 1 (and Xvfb installed) the
# same frames are also taken by the window, as OUT_DIR/<size>/<screen>-window.png. SIZEs given after
# WINDOW (WxH, with -large for the large-screen class) replace those.
set -euo pipefail
bin="$1"
out="$2"
window="${3:-0}"
sizes=("${@:4}")
[ ${#sizes[@]} -gt 0 ] || sizes=(640x360 800x480 844x390 1024x768 1280x720 1280x800 2400x1080 2560x1080
  800x600-large 1024x768-large 2048x1536-large 800x960 390x844)
if [ "$window" = 1 ]; then
  XVFB_SCREEN=1920x1080x24 source "$(dirname "$0")/xvfb_session.sh" Xvfb
  tmp="$dir"
else
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
fi

# shot SIZE NAME FRAME SAVE_DIR ARGS... : one screenshot, headless and (maybe) in the window.
shot() {
  local size="$1" name="$2" frame="$3" save="$4"
  shift 4
  local w="${size%%x*}" h="${size#*x}" large=()
  h="${h%%-*}"
  [[ "$size" == *-large ]] && large=(--large-screen)
  mkdir -p "$out/$size"
  cp "$save/Save.ini" "$tmp/before.ini" 2> /dev/null || rm -f "$tmp/before.ini"
  "$bin" --headless --frames $((frame + 1)) --display "${w}x$h" "${large[@]}" --save-dir "$save" \
    --screenshot "$out/$size/$name.png@$frame" "$@"
  if [ "$window" = 1 ]; then
    # The window starts from the same save as the headless run did, with the headless run's seed
    # unless the shot gives one (a later --seed wins): the shop's offers are drawn at boot.
    if [ -f "$tmp/before.ini" ]; then cp "$tmp/before.ini" "$save/Save.ini"; else rm -f "$save/Save.ini"; fi
    "$bin" --frames $((frame + 1)) --display "${w}x$h" "${large[@]}" --save-dir "$save" \
      --screenshot "$out/$size/$name-window.png@$frame" --seed 1 "$@"
  fi
}

for size in "${sizes[@]}"; do
  w="${size%%x*}"
  h="${size#*x}"
  h="${h%%-*}"
  large=()
  [[ "$size" == *-large ]] && large=(--large-screen)
  save="$tmp/$size"
  mkdir -p "$save"
  # A run the bot plays for 20 seconds and then loses, to find when its results stand.
  printf '5 bot on\n1200 bot off\n' > "$tmp/run.txt"
  "$bin" --headless --frames 3000 --seed 7 --room testlevel --display "${w}x$h" "${large[@]}" --save-dir "$save" \
    --input "$tmp/run.txt" --trace "$tmp/trace.jsonl"
  gone=$(grep '"event":"destroy"' "$tmp/trace.jsonl" | grep '"kind":"player"' | head -1 | sed 's/.*"frame":\([0-9]*\).*/\1/')
  rm -f "$save/Save.ini"
  # The name button, at (0.185, 0.8) of the view: the same share of the display.
  nx=$(awk -v w="$w" 'BEGIN { printf "%d", 0.185 * w }')
  ny=$(awk -v h="$h" 'BEGIN { printf "%d", 0.8 * h }')
  printf '5 bot on\n1200 bot off\n%d down %d %d\n%d up\n%d text ok Zoë O'"'"'Brien\n' \
    $((gone + 80)) "$nx" "$ny" $((gone + 81)) $((gone + 120)) > "$tmp/loop.txt"
  shot "$size" title 40 "$save"
  shot "$size" run 400 "$save" --seed 7 --room testlevel --input "$tmp/run.txt"
  shot "$size" results $((gone + 3)) "$save" --seed 7 --room testlevel --input "$tmp/run.txt"
  shot "$size" name-dialog $((gone + 100)) "$save" --seed 7 --room testlevel --input "$tmp/loop.txt"
  shot "$size" highscores $((gone + 160)) "$save" --seed 7 --room testlevel --input "$tmp/loop.txt"
  for room in rm_character rm_options rm_hats rm_shop; do shot "$size" "$room" 40 "$save" --room "$room"; done

  # The view in room pixels, as the game sizes it, to turn room points into display points.
  read -r vw vh < <(awk -v w="$w" -v h="$h" -v large="${#large[@]}" 'BEGIN {
    bw = large ? 960 : 720; bh = large ? 540 : 404
    if (w < h) { vw = bw < w ? bw : w; vh = vw * h / w } else { vh = bh < h ? bh : h; vw = vh * w / h }
    printf "%d %d\n", vw, vh }')
  # at FX FY [DX DY]: the display point of view share (FX, FY) moved by (DX, DY) room pixels.
  at() { awk -v fx="$1" -v fy="$2" -v dx="${3:-0}" -v dy="${4:-0}" -v vw="$vw" -v vh="$vh" -v w="$w" -v h="$h" \
           'BEGIN { printf "%d %d", (fx * vw + dx) / vw * w, (fy * vh + dy) / vh * h }'; }
  tap() { printf '%d down %s\n%d up\n' "$1" "$(at "${@:2}")" $(($1 + 1)); }
  hats="$tmp/$size-hats"
  mkdir -p "$hats"
  printf '[money]\ncash=2000\n' > "$hats/Save.ini"
  {
    f=20
    for code in velmorath trundavo glimcup4812 zemb '!moonrakes_tusk'; do
      tap $f 0.5 0.4; echo "$((f + 4)) text ok $code"; f=$((f + 10))
    done
    tap 80 0.5 0.85  # back to the hub: the room start stores them
  } > "$tmp/codes.txt"
  "$bin" --headless --frames 90 --display "${w}x$h" "${large[@]}" --room rm_options --save-dir "$hats" --input "$tmp/codes.txt"
  # The first offer, then the Random Box; its OK, and back to the hub to store it all.
  # offer I: the view share across and the room pixels down from 0.4 of offer I's centre, where the
  # shop draws it: a row too wide for the view is scaled about its centre, or, on a view taller
  # than wide, the cases (offers 3 and 4) stand on a row of their own under the hats'.
  offer() { awk -v i="$1" -v vw="$vw" -v vh="$vh" 'BEGIN { f = 0.15 * vw; l = f + 512; m = 0.5 * vw
    s = l + 60 > vw ? (vw - m) / (l + 60 - m) : 1
    if (s < 1 && vh > vw) {
      rs = 188 > m ? m / 188 : 1; c = i >= 3; n = c ? 2 : 3; k = c ? i - 3 : i
      printf "%.6f %d\n", (m + (k - (n - 1) / 2) * 128 * rs) / vw, c ? 165 : 15
    } else { x = f + 128 * i; printf "%.6f 15\n", (x + (x - m) * (s - 1)) / vw } }'; }
  read -r first first_dy < <(offer 0)
  read -r box box_dy < <(offer 4)
  { tap 30 "$first" 0.4 0 "$first_dy"; tap 50 "$box" 0.4 0 "$box_dy"; tap 260 0.8 0.9; tap 270 0.8 0.86; } > "$tmp/shop.txt"
  shot "$size" shop-bought 40 "$hats" --room rm_shop --input "$tmp/shop.txt"
  shot "$size" case-rolling 110 "$hats" --room rm_shop --input "$tmp/shop.txt"
  shot "$size" case-revealed 240 "$hats" --room rm_shop --input "$tmp/shop.txt"
  "$bin" --headless --frames 280 --display "${w}x$h" "${large[@]}" --room rm_shop --save-dir "$hats" --input "$tmp/shop.txt"
  # The first slot's hat on, then back. On a view taller than wide and too narrow for the grid
  # beside the cat the grid stands centred across the top of the view, scaled to fit.
  read -r slot_fx slot_fy < <(awk -v vw="$vw" -v vh="$vh" 'BEGIN {
    if (vh > vw && 0.45 * vw + 365 > vw) {
      s = 1; if ((vw - 16) / 380 < s) s = (vw - 16) / 380; if ((0.25 * vh - 34) / 188 < s) s = (0.25 * vh - 34) / 188
      printf "%.6f %.6f\n", (0.5 * vw - 190 * s + 30 * s) / vw, (8 + 30 * s) / vh
    } else printf "%.6f %.6f\n", (0.45 * vw + 15) / vw, (0.3 * vh + 15) / vh }')
  { tap 30 "$slot_fx" "$slot_fy"; tap 50 0.8 0.86; } > "$tmp/wear.txt"
  shot "$size" wardrobe-worn 40 "$hats" --room rm_hats --input "$tmp/wear.txt"
  "$bin" --headless --frames 60 --display "${w}x$h" "${large[@]}" --room rm_hats --save-dir "$hats" --input "$tmp/wear.txt"
  shot "$size" hub-dressed 40 "$hats" --room rm_character
  printf '30 down %s\n34 up\n' "$(at 0.5 0.5)" > "$tmp/hop.txt"
  shot "$size" hat-standing 20 "$hats" --room testlevel --input "$tmp/hop.txt"
  shot "$size" hat-jumping 50 "$hats" --room testlevel --input "$tmp/hop.txt"
  shot "$size" hat-walking 110 "$hats" --room testlevel --input "$tmp/hop.txt"
  hit=$("$bin" --headless --frames 600 --display "${w}x$h" "${large[@]}" --room testlevel --save-dir "$hats" \
          --input "$tmp/hop.txt" --trace "$tmp/hat.trace" > /dev/null; grep '"name":"sfx_death"' "$tmp/hat.trace" | head -1 |
        sed 's/.*"frame":\([0-9]*\).*/\1/')
  shot "$size" hat-tumbling $((${hit:-300} + 8)) "$hats" --room testlevel --input "$tmp/hop.txt"

  # The world table switched on, the server's answers handed in as world lines: the switch, the
  # hub's way to the table, a world run's results before its answer, with its rank and offline,
  # and the table (the run just kept in red, and out of reach).
  world="$tmp/$size-world"
  world_save() {
    rm -rf "$world"
    mkdir -p "$world"
    printf '[world]\non=1\nname="Zoë"\ninstall="0123456789abcdef0123456789abcdef"\nseeds="11 12 13 14 15"\n' \
      > "$world/World.ini"
  }
  world_save
  "$bin" --headless --frames 3000 --room testlevel --display "${w}x$h" "${large[@]}" --save-dir "$world" \
    --input "$tmp/run.txt" --trace "$tmp/world.trace" --dump "$tmp/world.json"
  wgone=$(grep '"event":"destroy"' "$tmp/world.trace" | grep '"kind":"player"' | head -1 | sed 's/.*"frame":\([0-9]*\).*/\1/')
  read -r wpoints wseconds < <(python3 -c 'import json, sys
g = json.load(open(sys.argv[1]))["globals"]
print(int(g["points"]), int(g["scoreseconds"]))' "$tmp/world.json")
  figures="\"points\":$wpoints,\"seconds\":$wseconds"
  rows="[{\"rank\":1,\"name\":\"Ana\",\"points\":412,\"seconds\":301}"
  n=2
  for name in Björn Zoë Kätzchen Mia Шерлок Tulvi Omar Lin Sam; do
    if [ "$name" = Zoë ]; then rows+=",{\"rank\":$n,\"name\":\"$name\",$figures}"
    else rows+=",{\"rank\":$n,\"name\":\"$name\",\"points\":$((400 - 30 * n)),\"seconds\":$((290 - 20 * n))}"; fi
    n=$((n + 1))
  done
  rows+="]"
  # The hub's WORLD button heads its column, or on a view taller than wide stands at the top.
  way=0.27
  [ "$vh" -gt "$vw" ] && way=0.11
  { cat "$tmp/run.txt"; echo "$((wgone + 2)) world 201 {$figures,\"rank\":3}"; tap $((wgone + 60)) 0.825 0.8
    tap $((wgone + 100)) 0.8 "$way"; echo "$((wgone + 140)) world 200 $rows"; } > "$tmp/world-kept.txt"
  { cat "$tmp/run.txt"; echo "$((wgone + 2)) world 0"; } > "$tmp/world-offline.txt"
  world_save
  shot "$size" options-world-on 40 "$world" --room rm_options
  world_save
  shot "$size" results-world-sending $((wgone + 30)) "$world" --room testlevel --input "$tmp/run.txt"
  world_save
  shot "$size" results-world-offline $((wgone + 30)) "$world" --room testlevel --input "$tmp/world-offline.txt"
  world_save
  shot "$size" results-world-rank $((wgone + 30)) "$world" --room testlevel --input "$tmp/world-kept.txt"
  world_save
  shot "$size" hub-world $((wgone + 90)) "$world" --room testlevel --input "$tmp/world-kept.txt"
  world_save
  shot "$size" world-table $((wgone + 160)) "$world" --room testlevel --input "$tmp/world-kept.txt"
  world_save
  printf '2 world 0\n' > "$tmp/world-away.txt"
  shot "$size" world-table-unreachable 40 "$world" --room rm_world --input "$tmp/world-away.txt"
done
echo "screenshots in $out"
