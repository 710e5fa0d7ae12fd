#!/usr/bin/env bash
# Builds the web page and measures it: bench/web.sh [SECONDS in the run room, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh build > /dev/null
exec node bench/web_page.mjs build/web/site "${1:-20}"
