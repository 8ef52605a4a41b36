#!/bin/sh
# From fresh data the bot plays six levels: the coins its summary says were credited are
# more than none, and the coins in the saved user are what it saw last (credited less
# what the upgrades cost), and its level lines' credited coins add up to the summary's. The
# privacy popup of the first start is accepted through its buttons and the answer is saved.
# Usage: bot_coins.sh <pencil-squad> <prefs_probe> <data dir>
set -eu
game="$1"; probe="$2"; data="$3"
rm -rf "$data"
out=$("$game" --headless --bot --levels 6 --data-dir "$data" --seed 1)
echo "$out"
echo "$out" | grep -q '^bot: accepted the privacy popup$' || { echo "the bot did not answer the privacy popup"; exit 1; }
accepted=$("$probe" "$data/prefs.json" AcceptPrivacyPolicy)
[ "$accepted" = 1 ] || { echo "the privacy answer was not saved: $accepted"; exit 1; }
summary=$(echo "$out" | grep '^bot: coins credited ') || { echo "no coins summary"; exit 1; }
credited=$(echo "$summary" | sed 's/.*credited \([0-9.]*\),.*/\1/')
now=$(echo "$summary" | sed 's/.* to \([0-9.]*\)$/\1/')
saved=$("$probe" "$data/prefs.json" Modules.Core.Modules.Scripts.Model.User.User /Items/0/Value)
lines=$(echo "$out" | grep '^level ' | sed -n 's/.*, credited \([0-9.]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
awk -v c="$credited" -v l="$lines" 'BEGIN { exit !(c == l) }' || { echo "the level lines credit $lines, the summary $credited"; exit 1; }
awk -v c="$credited" 'BEGIN { exit !(c > 0) }' || { echo "no coins were credited"; exit 1; }
awk -v n="$now" -v s="$saved" 'BEGIN { exit !(n == s) }' || { echo "the saved coins are $saved, the bot saw $now"; exit 1; }
