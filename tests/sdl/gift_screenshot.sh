#!/bin/sh
# The game's gift panel in the window under Xvfb: a saved game (privacy choices made) at
# level 3, whose gift row is free; the bot wins the level, the result screen goes on to
# the gift panel, and the frame while its box waits to be opened must show the 3D box
# drawn over the panel. Fixed 1/60 s steps.
#   gift_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The picture stays in the artefact folder: gift.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# The panel shows near frame 1756 and the bot opens the box about a second later.
gift_frame=1790

rm -rf "$data"
mkdir -p "$data" "$artefacts"
rm -f "$artefacts/gift.png"
cat > "$data/prefs.json" <<'JSON'
{"DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1, "ShareAnalyticsAndSupportData": 1,
 "Modules.Core.Modules.Scripts.Model.User.User": "{\"LevelsData\": {\"BundlesProgress\": {\"default_levels\": {\"BundleId\": \"default_levels\", \"CurrentLevelIndex\": {\"HasValue\": true, \"Value\": 2}, \"CurrentLevelNumber\": 3}}, \"CurrentLevelsBundle\": {\"HasValue\": true, \"Value\": \"default_levels\"}}}"}
JSON
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --bot --levels 1 --data-dir "$data" \
  --max-frames 1800 --screenshot-at "$gift_frame" --screenshot "$artefacts/gift.png"
[ -f "$artefacts/gift.png" ] || { echo "no screenshot of frame $gift_frame: the run ended before it" >&2; exit 1; }
"$probe" gift "$artefacts/gift.png"
