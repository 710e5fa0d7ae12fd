# Sourced by the window scripts: checks the tools they name are there (skipping the script with
# exit 0 when one is not), makes a working folder with a save folder in it, and starts a
# 1280x720 Xvfb for the rest of the script, which ends with the script.
#   source scripts/xvfb_session.sh TOOL...    sets dir, out (unless given), DISPLAY
for tool in Xvfb "$@"; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 0; }
done
dir="$(mktemp -d)"
[ -n "${out:-}" ] || out="$dir/out"
mkdir -p "$out" "$dir/save"
display=":$((600 + RANDOM % 300))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$dir"' EXIT
export DISPLAY="$display" SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

# Answers the exit question with Escape and Return and waits for the game (pid $game) to end;
# fails the script, with the window's stderr ($dir/window.err), unless it exits 0.
#   exit_game SCRIPT_NAME
exit_game() {
  local code=0
  xdotool key Escape
  sleep 0.6
  xdotool key Return
  for _ in $(seq 50); do kill -0 "$game" 2> /dev/null || break; sleep 0.1; done
  wait "$game" || code=$?
  if [ "$code" -ne 0 ]; then
    echo "$1: the window exited with $code"
    cat "$dir/window.err"
    exit 1
  fi
}
