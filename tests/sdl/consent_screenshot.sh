#!/bin/sh
# A first start in the window under Xvfb (no geo answer on this machine) shows the privacy
# popup and waits for it; a frame of it is saved and checked: the card, the game's name in
# the welcome, the accept button greyed while its toggle is off.
#   consent_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The picture stays in the artefact folder: consent.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"
rm -rf "$data"
mkdir -p "$artefacts"
rm -f "$artefacts/consent.png"
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --data-dir "$data" \
  --max-frames 60 --screenshot-at 40 --screenshot "$artefacts/consent.png"
[ -f "$artefacts/consent.png" ] || { echo "no screenshot of the popup" >&2; exit 1; }
"$probe" consent "$artefacts/consent.png"
