#!/bin/sh
# The gun finale in the window under Xvfb: the bot plays the first level with the remote
# switch "pencil_gun_enabled" on; at the saved frame the cannon at the lower right aims at
# the picture while its shots are in the air. Fixed 1/60 s steps.
#   gun_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The picture stays in the artefact folder: gun.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# The pencils have jumped into the cannon and the bot holds the finger on the picture.
gun_frame=1080

rm -rf "$data"
sh "$(dirname "$0")/../support/seed_consent.sh" "$data"
mkdir -p "$artefacts"
rm -f "$artefacts/gun.png"
echo '{"pencil_gun_enabled": true}' > "$data/remote_values.json"
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --bot --levels 1 \
  --data-dir "$data" --remote-values "$data/remote_values.json" --max-frames 1100 \
  --screenshot-at "$gun_frame" --screenshot "$artefacts/gun.png"
[ -f "$artefacts/gun.png" ] || { echo "no screenshot of frame $gun_frame: the run ended before it" >&2; exit 1; }
"$probe" gun "$artefacts/gun.png"
