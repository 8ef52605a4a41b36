#!/bin/sh
# The game on damaged saves: it starts, logs the damage, keeps the damaged text aside,
# and plays on with what could be read. Each case has its own data folder and its own
# copy of the content.
#  1. prefs.json is not JSON: kept byte for byte as prefs.json.corrupt-1, a fresh game.
#  2. prefs.json is good, the documents in it are not all: the user record with a coin
#     amount, level progress and an item of a class the game does not know; the game
#     record as a JSON object instead of a string; the temporary-reward record not JSON.
#     The level progress and the coins play on, the rest is kept aside, and the next run
#     names what is kept aside.
# Usage: damaged_save.sh <pencil-squad> <prefs_probe> <work dir> <content dir>
set -eu
game="$1"; probe="$2"; work="$3"; content="$4"
rm -rf "$work"
mkdir -p "$work"
cp -R "$content" "$work/content"
export PS_CONTENT_DIR="$work/content"
user=Modules.Core.Modules.Scripts.Model.User.User
progress=/LevelsData/BundlesProgress/default_levels/CurrentLevelIndex/Value

fail() { echo "$1"; [ -z "${2:-}" ] || cat "$2"; exit 1; }
expect_log() { grep -qF -- "$2" "$1" || fail "the log lacks: $2" "$1"; }
play() {  # play <data> <log>: one level; prints the bot's line
  "$game" --headless --bot --levels 1 --data-dir "$1" 2> "$2" | grep '^level ' || fail "the game did not play" "$2"
}
# The level index after a played level: one more when it was won.
after() { case "$1" in *": won,"*) echo $(($2 + 1)) ;; *) echo "$2" ;; esac; }

# 1. Not JSON.
data="$work/not-json"
mkdir -p "$data"
printf '{"%s": "{\\"Items\\": [' "$user" > "$data/prefs.json"
cp "$data/prefs.json" "$work/not-json.original"
line=$(play "$data" "$work/not-json.log")
echo "not JSON: $line"
case "$line" in "level 1 (number 1) "*) ;; *) fail "a fresh game starts on level 1, not: $line" ;; esac
expect_log "$work/not-json.log" "prefs.json is not valid JSON ("
expect_log "$work/not-json.log" "; kept it as $data/prefs.json.corrupt-1 and started empty"
cmp -s "$work/not-json.original" "$data/prefs.json.corrupt-1" || fail "the damaged file was not kept byte for byte"
[ "$("$probe" "$data/prefs.json" "$user" "$progress")" = "$(after "$line" 0)" ] || fail "the new prefs.json lacks the level"

# 2. Damaged documents in a good file.
data="$work/documents"
mkdir -p "$data"
cat > "$data/prefs.json" <<'EOF'
{
  "Modules.Core.Modules.Scripts.Model.User.User": "{\"Items\": [{\"$type\": \"Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Zantor.Core.Modules\", \"Id\": \"Coins\", \"Value\": 42.0}, {\"$type\": \"Retired.Gallery.Frame, zantor-old\", \"Id\": \"gold_frame\", \"Value\": 1.0}], \"LevelsData\": {\"BundlesProgress\": {\"default_levels\": {\"BundleId\": \"default_levels\", \"CurrentLevelNumber\": 3, \"CurrentLevelIndex\": {\"Value\": 3, \"HasValue\": true}, \"CurrentSubLevel\": {\"Value\": 0, \"HasValue\": true}, \"CompletedLevels\": [0, 1, 2], \"AttemptsLevelIndex\": 2, \"AttemptsCount\": 1}}, \"CurrentLevelsBundle\": {\"Value\": \"default_levels\", \"HasValue\": true}}}",
  "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel": {"StartPencilsLevel": {"Value": 2, "HasValue": true}, "KeysCount": 1},
  "Zantor.Meta.TemporaryReward.DataModel": "not a document",
  "UserProgressMigrated": 1
}
EOF
line=$(play "$data" "$work/documents.log")
echo "damaged documents: $line"
case "$line" in "level 1 (number 4) "*) ;; *) fail "the level progress was lost: $line" "$work/documents.log" ;; esac
log="$work/documents.log"
expect_log "$log" "left out Items[1] (refused unknown \"\$type\" 'Retired.Gallery.Frame, zantor-old'"
expect_log "$log" "\"Modules.Core.Modules.Scripts.Model.GameData.GameDataModel\" holds an object"
expect_log "$log" "Error on load Zantor.Meta.TemporaryReward.DataModel"
prefs="$data/prefs.json"
[ "$("$probe" "$prefs" "$user" /Items/0/Id)" = Coins ] || fail "the coins item is gone"
# The 42 coins read from the damaged save are kept, and the level's coins are credited on top.
earned=$(echo "$line" | sed 's/.*, coins \([0-9]*\).*/\1/')
coins=$("$probe" "$prefs" "$user" /Items/0/Value)
awk -v c="$coins" -v e="$earned" 'BEGIN { exit !(c == 42 + e) }' || fail "the coins are $coins, not 42 and the level's $earned"
[ "$("$probe" "$prefs" "$user" "$progress")" = "$(after "$line" 3)" ] || fail "the level progress did not play on"
"$probe" "$prefs" "$user.corrupt" | grep -q 'Retired.Gallery.Frame' || fail "the unknown item is not kept aside"
"$probe" "$prefs" Modules.Core.Modules.Scripts.Model.GameData.GameDataModel.corrupt | grep -q '"StartPencilsLevel"' ||
  fail "the game record is not kept aside"
[ "$("$probe" "$prefs" Zantor.Meta.TemporaryReward.DataModel.corrupt)" = "not a document" ] ||
  fail "the temporary-reward record is not kept aside"

# The next run reads what was written and names what is kept aside.
line=$(play "$data" "$work/documents-again.log")
echo "next run: $line"
log="$work/documents-again.log"
expect_log "$log" "A kept-aside document of '$user' is under '$user.corrupt' ("
expect_log "$log" "is under 'Zantor.Meta.TemporaryReward.DataModel.corrupt' (14 bytes)"
if grep -q "Error on load" "$log"; then fail "the saved documents do not load again" "$log"; fi
"$probe" "$prefs" "$user.corrupt" | grep -q 'Retired.Gallery.Frame' || fail "the kept-aside text went"
echo "damaged saves keep what they can and set the rest aside"
