#!/usr/bin/env bash
# Builds the web page and measures it: bench/web.sh [SECONDS in the run room, default 20]; then
# its returning visits, first title frames and bytes over the wire (bench/web_visits.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh build > /dev/null
node bench/web_page.mjs build/web/site "${1:-20}"
exec node bench/web_visits.mjs build/web/unstamped 10
