#!/usr/bin/env bash
# Builds the web page and what its drawing and sound benchmarks replay (the draw calls and sound
# calls of real frames, bench/traffic.cpp), then runs one of them:
#   bench/web_media.sh draw [FRAMES, default 300]     canvas drawImage against our renderer (bench/web_draw.mjs)
#   bench/web_media.sh sound [SECONDS, default 20]    an audio worklet's mix against decoded buffers (bench/web_sound.mjs)
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-}"
case "$what" in draw|sound) ;; *) echo "usage: bench/web_media.sh draw|sound [FRAMES|SECONDS]" >&2; exit 2 ;; esac
scripts/web.sh build > /dev/null
cmake -S . -B build/release -DWD_BENCH=ON > /dev/null
cmake --build build/release -j"$(nproc)" --target wd_traffic > /dev/null
traffic=build/web/traffic
mkdir -p "$traffic"
record=build/release/bench/wd_traffic
if [ "$what" = sound ]; then
  # A minute of the run room played by the bot.
  "$record" sounds 3 3600 > "$traffic/sounds.json"
  exec node bench/web_sound.mjs "$traffic/sounds.json" build/release/web-assets/sounds "${2:-20}"
fi
# Five seconds of each: the run room ten seconds in, the title and the shop once they stand.
"$record" draws testlevel 3 600 300 844 390 > "$traffic/run.json"
"$record" draws rm_menu 1 30 300 844 390 > "$traffic/title.json"
"$record" draws rm_shop 1 30 300 844 390 > "$traffic/shop.json"
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -DWD_BENCH=ON > /dev/null
cmake --build build/web -j"$(nproc)" --target wd_draw_replay > /dev/null
exec node bench/web_draw.mjs "$traffic" build/web/bench build/release/web-assets "${2:-300}"
