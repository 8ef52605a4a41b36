#!/bin/sh
# The bot plays every authored level through the game's input on a fresh data folder:
# one line per level played, exit 0, and the careful bot wins most of them.
# Usage: bot_levels.sh <pencil-squad> <data dir> [extra flags]
set -eu
game="$1"; data="$2"; shift 2
rm -rf "$data"
out=$("$game" --headless --bot --data-dir "$data" "$@")
echo "$out"
played=$(echo "$out" | grep -c '^level ')
won=$(echo "$out" | grep -c ': won,' || true)
[ "$played" -ge 1 ] || { echo "no level played"; exit 1; }
case " $* " in
  *" --bot-idle "*) [ "$won" -lt "$played" ] || { echo "an idle bot should lose a level"; exit 1; } ;;
  *) [ "$won" -ge 4 ] || { echo "the careful bot won only $won levels"; exit 1; } ;;
esac
