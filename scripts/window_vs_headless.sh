#!/usr/bin/env bash
# The window and the headless runner must show the same picture of the same frame: the title,
# the run room, the title with the exit question open over it, the options with the code
# request open and the hub after a resize inside it (the window takes the script's size; both
# pictures are the new size, the hub's picture letterboxed in it), each drawn by both and
# compared byte for byte.
set -euo pipefail
bin="$1"
assets="$2"
source "$(dirname "$0")/xvfb_session.sh" Xvfb
printf '20 down 400 300\n' > "$dir/hold.txt"
# The back key asks "Exit game?" in every room, and the options' code button asks for a code;
# nothing answers either before the picture.
printf '100 back\n' > "$dir/back.txt"
printf '10 down 640 288\n11 up\n' > "$dir/code.txt"
printf '' > "$dir/none.txt"
printf '30 resize 960x720\n' > "$dir/resize.txt"
failed=0
# name room input dialog (a dialog must be in the picture, or the comparison says nothing of it)
cases=("rm_menu rm_menu hold no" "testlevel testlevel hold no" "exit-question rm_menu back yes"
       "code-request rm_options code yes" "hub-resized rm_character resize no")
for c in "${cases[@]}"; do
  read -r name room input dialog <<< "$c"
  common=(--frames 150 --seed 1 --room "$room" --assets "$assets" --display 1280x720)
  mkdir -p "$dir/$name"
  "$bin" --headless "${common[@]}" --input "$dir/$input.txt" --save-dir "$dir/$name" \
    --screenshot "$dir/$name-headless.png@140"
  rm -f "$dir/$name/Save.ini"
  "$bin" "${common[@]}" --input "$dir/$input.txt" --save-dir "$dir/$name" \
    --screenshot "$dir/$name-window.png@140"
  if cmp -s "$dir/$name-headless.png" "$dir/$name-window.png"; then
    echo "$name: window and headless pictures are the same"
  else
    echo "$name: window and headless pictures differ"
    failed=1
  fi
  if [ "$input" = resize ]; then
    size=$(od -An -tu1 -j16 -N8 "$dir/$name-headless.png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    if [ "$size" != 960x720 ]; then
      echo "$name: the picture is $size, not the display's 960x720"
      failed=1
    fi
  fi
  if [ "$dialog" = yes ]; then
    mkdir -p "$dir/$name-plain"
    "$bin" --headless "${common[@]}" --input "$dir/none.txt" --save-dir "$dir/$name-plain" \
      --screenshot "$dir/$name-plain.png@140"
    if cmp -s "$dir/$name-plain.png" "$dir/$name-headless.png"; then
      echo "$name: the dialog is not in the picture"
      failed=1
    fi
  fi
done
exit $failed
