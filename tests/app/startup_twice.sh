#!/bin/sh
# Runs the headless game twice on one fresh data folder; the second run must load
# every document the first one wrote, without a load error.
set -eu
game="$1"
data="$2"
rm -rf "$data"
"$game" --headless --data-dir "$data" 2> "$data.first.log" || { cat "$data.first.log"; exit 1; }
"$game" --headless --data-dir "$data" 2> "$data.second.log" || { cat "$data.second.log"; exit 1; }
test -f "$data/prefs.json" || { echo "no prefs.json was written"; exit 1; }
if grep -q "Error on load" "$data.second.log"; then cat "$data.second.log"; exit 1; fi
echo "two headless start-ups passed"
