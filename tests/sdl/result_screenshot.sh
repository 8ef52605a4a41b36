#!/bin/sh
# The bot wins the first level in the window under Xvfb; the frame while the level's coins
# fly to the counter is saved and checked: the coins counter over the result panel, its
# title and the coins widget's button. Fixed 1/60 s steps, so the frame is the same moment
# on any machine.
#   result_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The picture stays in the artefact folder: result.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# The level ends near frame 1085, the bot takes the coins a moment later, and the flight
# lasts about two seconds.
result_frame=1205

rm -rf "$data"
sh "$(dirname "$0")/../support/seed_consent.sh" "$data"
mkdir -p "$artefacts"
rm -f "$artefacts/result.png"
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --bot --levels 1 \
  --data-dir "$data" --max-frames 1400 --screenshot-at "$result_frame" --screenshot "$artefacts/result.png"
[ -f "$artefacts/result.png" ] || { echo "no screenshot of frame $result_frame: the run ended before it" >&2; exit 1; }
"$probe" result "$artefacts/result.png"
