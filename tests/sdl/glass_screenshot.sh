#!/bin/sh
# A glass pane shattering in the window under Xvfb: a saved game at level 13 (its first
# pane is green, the colour of the pencils picked up just before it) is played by the bot;
# a frame of the pencil flying into the pane and one of the pieces falling are saved, and
# the second must show the level's track and squad. Fixed 1/60 s steps, so the frames are the same moments on any machine.
#   glass_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The pictures stay in the artefact folder: glass_before.png, glass_shatter.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# The pane at 34.5 units takes its pencil near frame 450 and shatters near frame 462.
before_frame=455
shatter_frame=470
# The ground's material in the level builder (game/level/level_builder.cpp).
track_colour="#EDE8DB"

rm -rf "$data"
mkdir -p "$data" "$artefacts"
rm -f "$artefacts/glass_before.png" "$artefacts/glass_shatter.png"
cat > "$data/prefs.json" <<'JSON'
{"DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1, "ShareAnalyticsAndSupportData": 1,
 "Modules.Core.Modules.Scripts.Model.User.User": "{\"Items\": [], \"LevelsData\": {\"BundlesProgress\": {\"default_levels\": {\"BundleId\": \"default_levels\", \"CurrentLevelNumber\": 13, \"CurrentLevelIndex\": {\"Value\": 12, \"HasValue\": true}, \"CurrentSubLevel\": {\"Value\": 0, \"HasValue\": true}, \"CompletedLevels\": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], \"AttemptsLevelIndex\": 12, \"AttemptsCount\": 0}}, \"CurrentLevelsBundle\": {\"Value\": \"default_levels\", \"HasValue\": true}}}"}
JSON
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --bot --levels 1 \
  --data-dir "$data" --max-frames $((shatter_frame + 10)) \
  --screenshot-at "$before_frame" --screenshot "$artefacts/glass_before.png" \
  --screenshot-at "$shatter_frame" --screenshot "$artefacts/glass_shatter.png"
for shot in glass_before:$before_frame glass_shatter:$shatter_frame; do
  file="$artefacts/${shot%%:*}.png"
  [ -f "$file" ] || { echo "no screenshot of frame ${shot#*:} at $file: the run ended before that frame" >&2; exit 1; }
done
status=0
"$probe" level "$artefacts/glass_shatter.png" "$content" level_13 "$track_colour" || status=1
exit $status
