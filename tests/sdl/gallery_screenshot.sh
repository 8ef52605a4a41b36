#!/bin/sh
# The gallery in the window under Xvfb: a saved game (privacy choices made) with three
# pictures complete and revealed opens the gallery at start-up (the menu comes before the
# first level), and the first room's middle frame must show its picture coloured in.
# Fixed 1/60 s steps.
#   gallery_screenshot.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The picture stays in the artefact folder: gallery.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# Start-up ends well before this frame; nobody presses the start button.
gallery_frame=240

rm -rf "$data"
mkdir -p "$data" "$artefacts"
rm -f "$artefacts/gallery.png"
cat > "$data/prefs.json" <<'JSON'
{"Modules.Core.Modules.Scripts.Model.GameData.GameDataModel": "{\"Progress\": {\"Id\": 3, \"Parts\": []}, \"LastUnlockPictureId\": -1}",
 "DialogShown": 1, "DialogType": "gdpr", "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1, "ShareAnalyticsAndSupportData": 1}
JSON
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --data-dir "$data" \
  --max-frames 260 --screenshot-at "$gallery_frame" --screenshot "$artefacts/gallery.png"
[ -f "$artefacts/gallery.png" ] || { echo "no screenshot of frame $gallery_frame: the run ended before it" >&2; exit 1; }
# Picture 1 of the colouring sequence hangs in the middle frame.
"$probe" gallery "$artefacts/gallery.png" "$content" tree
