#!/usr/bin/env bash
# The window and the headless runner must show the same picture of the same frame: the title,
# the run room, and the title with the exit question open over it, each drawn by both and
# compared byte for byte.
set -euo pipefail
bin="$1"
assets="$2"
if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 0
fi
dir="$(mktemp -d)"
display=":$((200 + RANDOM % 300))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$dir"' EXIT
sleep 1
printf '20 down 400 300\n' > "$dir/hold.txt"
# The back key asks "Exit game?" in every room; nothing answers it before the picture.
printf '100 back\n' > "$dir/back.txt"
# X's own libraries keep caches for the process's life; they are not ours to free.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
failed=0
# name room input
cases=("rm_menu rm_menu hold" "testlevel testlevel hold" "exit-question rm_menu back")
for c in "${cases[@]}"; do
  read -r name room input <<< "$c"
  common=(--frames 150 --seed 1 --room "$room" --input "$dir/$input.txt" --assets "$assets" --display 1280x720)
  mkdir -p "$dir/$name"
  "$bin" --headless "${common[@]}" --save-dir "$dir/$name" --screenshot "$dir/$name-headless.png@140"
  rm -f "$dir/$name/Save.ini"
  DISPLAY="$display" "$bin" "${common[@]}" --save-dir "$dir/$name" --screenshot "$dir/$name-window.png@140"
  if cmp -s "$dir/$name-headless.png" "$dir/$name-window.png"; then
    echo "$name: window and headless pictures are the same"
  else
    echo "$name: window and headless pictures differ"
    failed=1
  fi
done
# The question must be in the picture, or the comparison above says nothing about it.
printf '' > "$dir/none.txt"
mkdir -p "$dir/plain"
"$bin" --headless --frames 150 --seed 1 --room rm_menu --input "$dir/none.txt" --assets "$assets" \
  --display 1280x720 --save-dir "$dir/plain" --screenshot "$dir/plain.png@140"
if cmp -s "$dir/plain.png" "$dir/exit-question-headless.png"; then
  echo "exit-question: the question is not drawn over the title"
  failed=1
fi
exit $failed
