#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, when any is missing, and the web
# page's test driver (playwright-core, pinned in tests/web/package-lock.json). The world server
# builds on cpp-httplib, SQLite and libpqxx; its tests start PostgreSQL's own programs.
set -euo pipefail
cd "$(dirname "$0")/.."
npm_ci() {
  [ -d tests/web/node_modules/playwright-core ] && return 0
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}
# Names in any script are drawn from the system's fonts: HarfBuzz, fribidi and fontconfig, and
# small faces for what DejaVu lacks (CJK and Hangul, Devanagari, Thai, colour emoji), which the
# tests draw; unicode-data holds Unicode's own cases that the grapheme clusters are checked against.
# libegl-dev, libgles-dev and Mesa's drivers: the GPU renderer's tests draw with OpenGL ES on Mesa's
# software driver, with no window.
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libx11-dev
          libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
          libcairo2-dev libfreetype-dev libsndfile1-dev libwebp-dev fonts-dejavu-core
          libharfbuzz-dev libfribidi-dev libfontconfig-dev unicode-data
          fonts-wqy-microhei fonts-lohit-deva fonts-tlwg-loma-ttf fonts-noto-color-emoji
          googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool openbox time python3
          emscripten nodejs chromium
          libcpp-httplib-dev libsqlite3-dev libpqxx-dev postgresql libcurl4-openssl-dev)
missing=()
# A node that brings its own npm (as nodesource's does) stands in for Debian's npm, which
# would conflict with it.
command -v npm > /dev/null 2>&1 || packages+=(npm)
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_ci
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
npm_ci
