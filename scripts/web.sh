#!/usr/bin/env bash
# Builds the web page into build/web/site: a native Release build makes the assets and the icons
# first (the generators run on this machine), then emscripten builds the game without SDL twice,
# with WebAssembly SIMD and without it for browsers that have none. The page's files are then
# named by their contents and packed with gzip and brotli (app/web/stamp.mjs). With "serve" it
# then serves the page on localhost (scripts/web_server.py) and prints the address.
#   scripts/web.sh [build|serve] [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-build}"
port="${2:-8000}"
case "$what" in build|serve) ;; *) echo "usage: scripts/web.sh [build|serve] [PORT]" >&2; exit 2 ;; esac
[[ "$port" =~ ^[0-9]+$ ]] || { echo "scripts/web.sh: the port must be a number" >&2; exit 2; }
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DWD_TESTS=OFF > /dev/null
cmake --build build/release -j"$(nproc)" --target web_assets > /dev/null
# Debian's emcc needs its JavaScript modules found for an optimised link.
export NODE_PATH=/usr/share/nodejs
for variant in simd plain; do
  dir=build/web
  simd=ON
  [ "$variant" = plain ] && dir=build/web-plain simd=OFF
  emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DWD_TESTS=OFF -DWD_WEB_SIMD="$simd" \
          -DWD_NATIVE_ASSETS="$PWD/build/release/web-assets" > /dev/null
  cmake --build "$dir" -j"$(nproc)"
done
# The page's files under their plain names, the one folder stamp.mjs makes the site from.
plain=build/web/unstamped
rm -rf "$plain"
mkdir -p "$plain/icons"
cp build/web/program/* "$plain/"
for ext in js wasm data; do cp "build/web-plain/program/whisker-dash.$ext" "$plain/whisker-dash-plain.$ext"; done
cp build/release/web-icons/*.png "$plain/icons/"
node app/web/stamp.mjs "$plain" build/web/site
[ "$what" = serve ] || exit 0
exec python3 scripts/web_server.py build/web/site "$port"
