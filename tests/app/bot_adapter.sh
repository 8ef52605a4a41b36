#!/bin/sh
# From fresh data the bot plays its levels with the mediation adapter serving the ads over
# the SDK's scripted stand-in: it wins them, the adapter started, and ads shown through it
# paid revenue out to the analytics.
# Usage: bot_adapter.sh <pencil-squad> <data dir> <levels>
set -eu
game="$1"; data="$2"; levels="$3"
rm -rf "$data"
out=$("$game" --headless --bot --levels "$levels" --data-dir "$data" --seed 1 --ads adapter 2>&1)
echo "$out"
echo "$out" | grep -q 'Ads: the mediation adapter serves the ads' || { echo "the adapter was not picked"; exit 1; }
echo "$out" | grep -q 'Ad mediation stand-in: started' || { echo "the SDK stand-in never started"; exit 1; }
won=$(echo "$out" | grep -c '^level .*: won' || true)
[ "$won" -eq "$levels" ] || { echo "won $won of $levels levels"; exit 1; }
paid=$(echo "$out" | grep -c 'Ads: revenue paid' || true)
[ "$paid" -gt 0 ] || { echo "no ad paid revenue"; exit 1; }
echo "revenue paid for $paid ads"
