#!/bin/sh
# A won level reaches the disk during play: the game is killed with SIGKILL as soon as
# the bot reports its first won level (so no quit, pause or shutdown save runs), and the
# next run starts on the level after it. Each run has its own data folder and its own
# copy of the content.
# Usage: killed_after_a_win.sh <pencil-squad> <work dir> <content dir>
set -eu
game="$1"; work="$2"; content="$3"
rm -rf "$work"
mkdir -p "$work"
cp -R "$content" "$work/content"
export PS_CONTENT_DIR="$work/content"
data="$work/data"
mkfifo "$work/lines"

# The bot prints a level's line once its progress is on disk.
"$game" --headless --bot --levels 6 --data-dir "$data" > "$work/lines" 2> "$work/first.log" &
pid=$!
won=""
while IFS= read -r line; do
  echo "first run: $line"
  case "$line" in
    "level "*": won,"*)
      kill -KILL "$pid"
      won=$(echo "$line" | sed -n 's/^level [0-9]* (number \([0-9]*\)).*/\1/p')
      break ;;
  esac
done < "$work/lines"
status=0
wait "$pid" || status=$?
[ -n "$won" ] || { cat "$work/first.log"; echo "the first run won no level"; exit 1; }
[ "$status" -eq 137 ] || { echo "the first run ended with $status before it was killed"; exit 1; }

next=$("$game" --headless --bot --levels 1 --data-dir "$data" 2> "$work/second.log") ||
  { cat "$work/second.log"; echo "the second run failed"; exit 1; }
echo "second run: $next"
first=$(echo "$next" | sed -n 's/^level 1 (number \([0-9]*\)).*/\1/p')
[ "$first" = $((won + 1)) ] || { echo "the second run started on level $first, not on $((won + 1))"; exit 1; }
if grep -q "Error on load\|corrupt" "$work/second.log"; then cat "$work/second.log"; exit 1; fi
echo "level $won survived the kill"
