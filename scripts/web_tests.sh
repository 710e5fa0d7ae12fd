#!/usr/bin/env bash
# The web page's six tests side by side, each with its own server (on a port the system picks)
# and its own browser: the page (tests/web/page_test.mjs), its pictures at every pixel ratio
# against the headless runner BINARY's (pictures_test.mjs), the visits (visits_test.mjs, on a site it stamps for itself), the screens
# (fit_test.mjs), names in every script in the highscore table (names_test.mjs) and the world
# table (world_test.mjs, against the world server built beside BINARY, with its assets). Each
# one's output is printed whole, under its name, as it ends; any failure
# fails the whole command. Needs the web build (scripts/web.sh build).
#   scripts/web_tests.sh [BINARY]    (default build/test/whisker-dash)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build/test/whisker-dash}"
logs="$(mktemp -d)"
declare -A name_of started
cleanup() {
  for pid in "${!name_of[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$logs"
}
trap cleanup EXIT
run() {
  local name="$1"
  shift
  node "tests/web/$name.mjs" "$@" > "$logs/$name.log" 2>&1 &
  name_of[$!]="$name"
  started[$!]=$(date +%s)
}
run page_test build/web/site
run pictures_test build/web/site "$bin"
run visits_test build/web/unstamped
run fit_test build/web/site
run names_test build/web/site
run world_test build/web/unstamped "$(dirname "$bin")/whisker-dash-server" "$(dirname "$bin")/assets"
failed=()
while [ ${#name_of[@]} -gt 0 ]; do
  code=0
  wait -n -p pid "${!name_of[@]}" || code=$?
  name="${name_of[$pid]}"
  echo "== $name: exit $code after $(($(date +%s) - started[$pid])) s"
  cat "$logs/$name.log"
  unset "name_of[$pid]"
  [ "$code" -eq 0 ] || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "web tests failed: ${failed[*]}"
  exit 1
fi
echo "web tests: all six passed"
