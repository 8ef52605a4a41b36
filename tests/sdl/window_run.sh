#!/bin/sh
# The game in its window under Xvfb: runs a few frames, saves one as a PNG and checks
# that the picture was written and is not one flat colour (a flat picture compresses
# to a few hundred bytes).
#   window_run.sh <pencil-squad> <data dir> <screenshot.png>
set -eu
game="$1"; data="$2"; shot="$3"
rm -rf "$data" "$shot"
# A screenshot needs the window: asked for headless, the game refuses with the usage code.
status=0
"$game" --headless --data-dir "$data" --screenshot-at 1 --screenshot "$shot" 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "headless with --screenshot-at should exit 2, got $status" >&2; exit 1; }
sh "$(dirname "$0")/run_under_xvfb.sh" "$game" --window --data-dir "$data" --max-frames 30 --screenshot-at 20 --screenshot "$shot"
[ -f "$shot" ] || { echo "no screenshot at $shot" >&2; exit 1; }
signature=$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')
[ "$signature" = "89504e470d0a1a0a" ] || { echo "$shot is not a PNG" >&2; exit 1; }
bytes=$(wc -c < "$shot")
[ "$bytes" -gt 2000 ] || { echo "$shot looks blank ($bytes bytes)" >&2; exit 1; }
echo "screenshot $shot: $bytes bytes"
