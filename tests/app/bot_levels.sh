#!/bin/sh
# The bot plays the authored levels through the game's input on a fresh data folder:
# one line per level played and exit 0. A lost level is played again and counts as one
# played. The careful bot wins most of what it plays and reaches every authored level;
# a bot that does not steer loses some.
# Usage: bot_levels.sh <pencil-squad> <data dir> <authored levels> [extra flags]
set -eu
game="$1"; data="$2"; authored="$3"; shift 3
rm -rf "$data"
out=$("$game" --headless --bot --data-dir "$data" "$@")
echo "$out"
played=$(echo "$out" | grep -c '^level ')
won=$(echo "$out" | grep -c ': won,' || true)
reached=$(echo "$out" | grep '^level ' | sed 's/.*) \([^:]*\):.*/\1/' | sort -u | wc -l)
[ "$played" -ge 1 ] || { echo "no level played"; exit 1; }
case " $* " in
  *" --bot-idle "*) [ "$won" -lt "$played" ] || { echo "an idle bot should lose a level"; exit 1; } ;;
  *)
    [ $((won * 3)) -ge $((played * 2)) ] || { echo "the careful bot won only $won of $played levels"; exit 1; }
    [ "$reached" -ge "$authored" ] || { echo "the careful bot reached $reached of $authored authored levels"; exit 1; } ;;
esac
