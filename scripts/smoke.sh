#!/usr/bin/env bash
# A short headless run: a held touch starts the run and the dump shows it.
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
echo "20 down 400 300" > "$dir/in.txt"
"$bin" --headless --frames 600 --room testlevel --input "$dir/in.txt" --save-dir "$dir" \
       --dump "$dir/dump.json" --screenshot "$dir/run.png"
grep -q '"isgamesactiavated":1' "$dir/dump.json"
grep -q '"name":"sfx_jump01"' "$dir/dump.json"
test -s "$dir/run.png"
echo "smoke: 1 passed, 0 failed"
