# Sourced by every script that needs an X server (the window scripts, the benchmarks that open
# a window): checks that Xvfb and the tools named are there (skipping the script with exit 0
# when one is not), makes a working folder with a save folder in it and starts an Xvfb for the
# rest of the script. When the script ends, so does everything it started here: the game
# ($game), each process in $stop_at_exit, the X server, and the working folder goes.
#   [XVFB_SCREEN=WxHxD] source scripts/xvfb_session.sh TOOL...
# sets dir, out (unless given), xvfb (the server's pid) and DISPLAY; the screen is 1280x720x24
# unless XVFB_SCREEN says otherwise. Name at least one tool (Xvfb itself will do): a source with
# no words hands it the script's own arguments instead.
for tool in Xvfb "$@"; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 0; }
done
dir="$(mktemp -d)"
[ -n "${out:-}" ] || out="$dir/out"
mkdir -p "$out" "$dir/save"
game=""
xvfb=""
stop_at_exit=()
# Each step may find its process gone already; none of that stops the rest.
xvfb_session_end() {
  [ -z "$game" ] || kill -9 "$game" 2> /dev/null || true
  for p in "${stop_at_exit[@]}"; do kill "$p" 2> /dev/null || true; done
  xvfb_stop
  rm -rf "$dir"
}
trap xvfb_session_end EXIT

# Starts an Xvfb and points DISPLAY at it. Xvfb picks a free display itself and writes its number
# once it takes connections, so servers started side by side (ctest -j) never race for one.
xvfb_start() {
  rm -f "$dir/xvfb-display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x720x24}" -nolisten tcp 3> "$dir/xvfb-display" > /dev/null 2>&1 &
  xvfb=$!
  # A busy machine (the whole suite running side by side) may take a while.
  for _ in $(seq 300); do
    [ -s "$dir/xvfb-display" ] && break
    kill -0 "$xvfb" 2> /dev/null || break
    sleep 0.1
  done
  [ -s "$dir/xvfb-display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$dir/xvfb-display")"
}
xvfb_stop() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
  fi
  xvfb=""
}

# X's own libraries keep caches for the process's life; they are not ours to free. There is no
# sound device here.
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
xvfb_start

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
  game=""
  if [ "$code" -ne 0 ]; then
    echo "$1: the window exited with $code"
    cat "$dir/window.err"
    exit 1
  fi
}
