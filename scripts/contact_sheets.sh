#!/usr/bin/env bash
# One picture per display of what scripts/screenshots.sh took, every screen side by side, to look
# at a display's screens together:   contact_sheets.sh SHOTS_DIR
# Writes SHOTS_DIR/<size>.png from SHOTS_DIR/<size>/*.png (the window's frames left out) with
# ImageMagick's montage, which it installs when it is missing.
set -euo pipefail
shots="$1"
if ! command -v montage > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick
fi
for dir in "$shots"/*/; do
  size="$(basename "$dir")"
  pictures=()
  for p in "$dir"*.png; do [[ "$p" == *-window.png ]] || pictures+=("$p"); done
  [ ${#pictures[@]} -gt 0 ] || continue
  w="${size%%x*}" h="${size#*x}"
  h="${h%%-*}"
  # Tiles a quarter of the display's size or so, in as many columns as keep the sheet squarish.
  tw=$((w > h ? 480 : 240)) th=$((tw * h / w))
  columns=$((w > h ? 4 : 7))
  montage -label '%t' -pointsize 14 "${pictures[@]}" -tile "${columns}x" -geometry "${tw}x${th}+4+4" \
    -background gray30 -fill white "$shots/$size.png"
done
echo "contact sheets in $shots"
