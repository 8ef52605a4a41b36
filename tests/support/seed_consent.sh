#!/bin/sh
# Seeds a data folder with an answered privacy popup, for runs that are not about consent
# (the popup would otherwise open at the first start and shift every frame after it).
#   seed_consent.sh <data dir>
set -eu
mkdir -p "$1"
printf '{"DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1, "ShareAnalyticsAndSupportData": 1}\n' \
  > "$1/prefs.json"
