#!/bin/sh
# The game on a copy of the content with broken parts: a level document that is not
# JSON, a level outside the documented ranges, a level member of the wrong kind, a
# settings member of the wrong kind and a sound file that declares 4 GB of samples in
# 108 bytes. The game must start, log an error naming each file and member, skip the
# broken levels and play the others with the bot.
# Usage: bad_content.sh <pencil-squad> <content dir> <work dir>
set -eu
game="$1"; content="$2"; work="$3"
rm -rf "$work"
mkdir -p "$work"
cp -R "$content" "$work/content"
c="$work/content"

printf '{"id": "level_02", "trackLength": ' > "$c/levels/level_02.json"
sed -i 's/"trackLength": [0-9.]*/"trackLength": 1e30/' "$c/levels/level_03.json"
sed -i 's/"coloring": true/"coloring": 1/' "$c/levels/level_04.json"
sed -i 's/"playerForwardSpeed": [0-9.]*/"playerForwardSpeed": "fast"/' "$c/resources/GameConfigs.json"
# RIFF, WAVE, a 16-bit mono format chunk, then a data chunk of 0xFFFFFFFF bytes of which 64 follow.
{
  printf 'RIFF\144\000\000\000WAVEfmt \020\000\000\000\001\000\001\000\104\254\000\000\210\130\001\000\002\000\020\000'
  printf 'data\377\377\377\377'
  head -c 64 /dev/zero
} > "$c/sounds/pickup.wav"
[ "$(wc -c < "$c/sounds/pickup.wav")" -eq 108 ] || { echo "the broken sound is not 108 bytes"; exit 1; }

status=0
PS_CONTENT_DIR="$c" "$game" --headless --bot --levels 3 --data-dir "$work/data" > "$work/out.txt" 2> "$work/log.txt" || status=$?
cat "$work/out.txt"
fail() { echo "$1"; echo "--- log:"; grep -v '^\[info\]' "$work/log.txt" | head -60; exit 1; }
[ "$status" -eq 0 ] || fail "the game exited with $status"

expect() { grep -F -q -- "$1" "$work/log.txt" || fail "no error line with: $1"; }
expect "(levels/level_02.json): the level is not valid JSON"
expect "(levels/level_03.json): \"trackLength\" must be a number from 1 to 1000, not the number 1e+30"
expect "(levels/level_04.json): \"coloring\" must be true or false, not the number 1"
expect "Config asset CommonGameConfig in 'GameConfigs': playerForwardSpeed: expected a number"
expect "cannot be played from 'sounds/pickup.wav': the data chunk declares 4294967295 bytes"
for id in level_02 level_03 level_04; do
  expect "Sub-level '$id' of level"
  ! grep -q " $id: " "$work/out.txt" || fail "the broken $id was played"
done
for id in level_01 level_05 level_06; do
  grep -q " $id: won" "$work/out.txt" || fail "$id was not played and won"
done
if grep -q '^\[exception\]' "$work/log.txt"; then fail "an exception was logged"; fi
echo "the broken content was skipped and the rest played"
