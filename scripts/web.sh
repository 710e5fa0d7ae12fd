#!/usr/bin/env bash
# Builds the web page into build/web/site: a native Release build makes the assets first (the
# generators run on this machine), then emscripten builds the game without SDL. With "serve"
# it then serves the page on localhost with Python's own static server and prints the address.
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
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DWD_TESTS=OFF \
        -DWD_NATIVE_ASSETS="$PWD/build/release/web-assets" > /dev/null
cmake --build build/web -j"$(nproc)"
[ "$what" = serve ] || exit 0
echo "Whisker Dash is at http://127.0.0.1:$port/  (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
