#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with, when any is missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
          libcairo2-dev libfreetype-dev libsndfile1-dev zlib1g-dev fonts-dejavu-core
          googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool time python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
