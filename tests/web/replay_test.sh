#!/usr/bin/env bash
# The page's two WebAssembly builds (with SIMD and without) replay the table of world runs
# (tests/replay/replay_table.cpp: 30 seeds, three kinds of play) to the very lines the native
# build prints: the same claims, the same replays, the same hash of the whole state.
#   tests/web/replay_test.sh NATIVE_REPLAY_TABLE ASSETS_DIR [WEB_BUILD_DIR ...]
set -euo pipefail
native="$1" assets="$2"
shift 2
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build/web build/web-plain)
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$native" "$assets" > "$out/native.txt"
failed=0
for b in "${builds[@]}"; do
  name="$(basename "$b")"
  # Node's own fetch would take the program's file name for an address; the file is read from the disk.
  if node --no-experimental-fetch "$b/replay/replay_table.js" "$assets" > "$out/$name.txt" &&
     cmp -s "$out/native.txt" "$out/$name.txt"; then
    echo "ok $name: $(tail -1 "$out/$name.txt")"
  else
    echo "FAIL $name replays otherwise than the native build:"
    diff "$out/native.txt" "$out/$name.txt" | head -20 || true
    failed=1
  fi
done
exit $failed
