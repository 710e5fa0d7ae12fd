#!/usr/bin/env bash
# The window and the headless runner must show the same picture of the same frame: the title
# and the run room, each drawn by both and compared byte for byte.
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
# X's own libraries keep caches for the process's life; they are not ours to free.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
failed=0
for room in rm_menu testlevel; do
  common=(--frames 150 --seed 1 --room "$room" --input "$dir/hold.txt" --assets "$assets" --display 1280x720)
  mkdir -p "$dir/$room"
  "$bin" --headless "${common[@]}" --save-dir "$dir/$room" --screenshot "$dir/$room-headless.png@140"
  rm -f "$dir/$room/Save.ini"
  DISPLAY="$display" "$bin" "${common[@]}" --save-dir "$dir/$room" --screenshot "$dir/$room-window.png@140"
  if cmp -s "$dir/$room-headless.png" "$dir/$room-window.png"; then
    echo "$room: window and headless pictures are the same"
  else
    echo "$room: window and headless pictures differ"
    failed=1
  fi
done
exit $failed
