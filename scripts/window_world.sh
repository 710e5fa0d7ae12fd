#!/usr/bin/env bash
# The world table through the window, against a world server this script starts on loopback:
# with the switch on (World.ini beside the save) the window asks for seeds, the bot taps the title
# and plays a run, lets go so that it ends, and the run is sent: the server replays it and keeps
# it (201), the window shows its world rank and the server's table lists it under the player's
# name. The window's recording, the world table's answers in it, replays headless to the same
# dump byte for byte. Then offline: with the server stopped the next run waits in the queue beside
# the save, and goes as soon as a window finds the server there again.
#   [out=DIR] window_world.sh BINARY ASSETS SERVER_BINARY
set -euo pipefail
bin="$1"
assets="$2"
server_bin="$3"
source "$(dirname "$0")/xvfb_session.sh" python3
fail() {
  echo "window_world: $1"
  for f in "$dir"/*.err; do [ -s "$f" ] && { echo "== $f"; tail -n 20 "$f"; }; done
  exit 1
}
# The server on the test's own database; sets $port.
server=""
start_server() {
  : > "$dir/server.out"
  "$server_bin" --listen 127.0.0.1:0 --database "$dir/world.db" --assets "$assets" --workers 2 \
    > "$dir/server.out" 2> "$dir/server.err" &
  server=$!
  stop_at_exit+=("$server")
  for _ in $(seq 600); do
    port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\)\/.*/\1/p' "$dir/server.out" | head -n 1)
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  fail "the server did not start"
}
stop_server() {
  kill "$server"
  wait "$server" || true
}
json() { python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$@"; }
top() {
  python3 -c 'import json, sys, urllib.request
print(json.dumps(json.load(urllib.request.urlopen(sys.argv[1]))))' "http://127.0.0.1:$port/api/top?n=5"
}
# window NAME FRAMES: the window on the save folder for FRAMES frames, asking the server at $port;
# its last frame goes to $out/NAME.png (out=DIR keeps them).
window() {
  WHISKER_WORLD_URL="http://127.0.0.1:$port" "$bin" --assets "$assets" --save-dir "$dir/save" --display 1280x720 \
    --frames "$2" --input "$dir/play.txt" --record "$dir/$1.rec" --dump "$dir/$1.json" --screenshot "$out/$1.png" \
    2> "$dir/$1.err" ||
    fail "the window ($1) exited with $?"
}

printf '[world]\non=1\nname="Wendy Window"\n' > "$dir/save/World.ini"
cp -r "$dir/save" "$dir/first-save"
# The bot taps the title a second after it shows and plays; let go, the cat soon meets a block.
printf '5 bot on\n900 bot off\n' > "$dir/play.txt"
start_server
window kept 1800
[ "$(json "$dir/kept.json" 'd["globals"]["world"]["last_run"]')" = kept ] ||
  fail "the run was not kept: $(json "$dir/kept.json" 'd["globals"]["world"]')"
rank=$(json "$dir/kept.json" 'd["globals"]["world"]["last_rank"]')
points=$(json "$dir/kept.json" 'int(d["globals"]["points"])')
[ "$rank" = 1 ] || fail "the run's world rank is $rank"
rows=$(top)
python3 -c 'import json, sys
rows = json.loads(sys.argv[1])
assert len(rows) == 1 and rows[0]["name"] == "Wendy Window" and rows[0]["points"] == int(sys.argv[2]), rows' \
  "$rows" "$points" || fail "the world table does not list the run: $rows"
echo "window_world: the window's run of $points points was kept at world rank $rank"

# The recording holds the server's answers as world lines: played headless with no server, the
# same game to the byte.
grep -q ' world 201 ' "$dir/kept.rec" || fail "the recording holds no world answer"
cat "$dir/play.txt" "$dir/kept.rec" > "$dir/replay.txt"
"$bin" --headless --frames 1800 --assets "$assets" --save-dir "$dir/first-save" --input "$dir/replay.txt" \
  --dump "$dir/replay.json"
cmp -s "$dir/kept.json" "$dir/replay.json" || {
  diff <(python3 -m json.tool "$dir/kept.json") <(python3 -m json.tool "$dir/replay.json") | head -n 40
  fail "the recording replayed headless differs from the window"
}
echo "window_world: the recording replays headless to the window's dump byte for byte"

stop_server
window offline 1800
[ "$(json "$dir/offline.json" 'd["globals"]["world"]["last_run"]')" = waiting ] ||
  fail "the offline run does not wait: $(json "$dir/offline.json" 'd["globals"]["world"]')"
[ "$(grep -c . "$dir/save/WorldQueue.jsonl")" = 1 ] || fail "the queue beside the save holds no run"
echo "window_world: offline, the run waits in the queue beside the save"

start_server
window back 300
[ "$(json "$dir/back.json" 'd["globals"]["world"]["queued"]')" = 0 ] || fail "the queue was not sent"
rows=$(top)
python3 -c 'import json, sys; assert len(json.loads(sys.argv[1])) == 2' "$rows" ||
  fail "the world table does not list the run played offline: $rows"
[ ! -s "$dir/save/WorldQueue.jsonl" ] || fail "the queue file still holds the run"
echo "window_world: with the server back, the queued run is kept"
