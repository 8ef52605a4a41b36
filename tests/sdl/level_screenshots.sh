#!/bin/sh
# The bot plays the first level in the window under Xvfb; four frames are saved and
# checked: early play reading as a track (under sky, no one colour over most of it), the
# squad on the track, the picture before it is coloured, and the picture coloured in. A run with screenshots steps the game a fixed 1/60 s per drawn frame, so
# the frame numbers mean the same moments on any machine.
#   level_screenshots.sh <pencil-squad> <png_probe> <data dir> <artefact dir> <content dir>
# The pictures stay in the artefact folder: track.png, level.png, uncoloured.png, coloured.png.
set -eu
game="$1"; probe="$2"; data="$3"; artefacts="$4"; content="$5"

# The squad runs on the track; the colouring camera has framed the picture (its first
# slot is already in); the colouring is nearly done, just before the level ends.
track_frame=240
level_frame=400
uncoloured_frame=990
coloured_frame=1070
# The lighter squares of the ground (TrackLooks::GroundColor, game/level/track_looks.h).
track_colour="#EDE8DB"
# Level 1 colours the first authored picture.
picture="house"

rm -rf "$data"
sh "$(dirname "$0")/../support/seed_consent.sh" "$data"
mkdir -p "$artefacts"
rm -f "$artefacts/track.png" "$artefacts/level.png" "$artefacts/uncoloured.png" "$artefacts/coloured.png"
PS_CONTENT_DIR="$content" sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --bot --levels 1 \
  --data-dir "$data" --max-frames 1800 \
  --screenshot-at "$track_frame" --screenshot "$artefacts/track.png" \
  --screenshot-at "$level_frame" --screenshot "$artefacts/level.png" \
  --screenshot-at "$uncoloured_frame" --screenshot "$artefacts/uncoloured.png" \
  --screenshot-at "$coloured_frame" --screenshot "$artefacts/coloured.png"
for shot in track:$track_frame level:$level_frame uncoloured:$uncoloured_frame coloured:$coloured_frame; do
  file="$artefacts/${shot%%:*}.png"
  [ -f "$file" ] || { echo "no screenshot of frame ${shot#*:} at $file: the run ended before that frame" >&2; exit 1; }
done
status=0
"$probe" track "$artefacts/track.png" "$content" level_01 || status=1
"$probe" level "$artefacts/level.png" "$content" level_01 "$track_colour" || status=1
"$probe" coloured "$artefacts/coloured.png" "$artefacts/uncoloured.png" "$content" "$picture" || status=1
# Swapped, the pictures must fail the colouring check: the probe tells them apart.
if "$probe" coloured "$artefacts/uncoloured.png" "$artefacts/coloured.png" "$content" "$picture" >/dev/null; then
  echo "png_probe passed the uncoloured picture as coloured" >&2; status=1
fi
exit $status
