#!/usr/bin/env bash
# The free prizes through the real binary and the desktop ad provider: a prize paid after its ad is
# watched, a skipped ad and a cancelled loading paying nothing, the badge and countdown, and a
# restart six minutes later with all three prizes back.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

python3 - "$work/data/Save.json" <<'PY'
import json, sys
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 5, "list_hero": [hero],
           "dateTime_shop_free": "1/5/2027 11:00:00 PM"}, open(sys.argv[1], "w"))
PY

cat > "$work/first.txt" <<SCRIPT
ads interstitial none
wait 0.5
expect text count_ads_t 3
tap Panel_Manager.Open_ads_panel
wait 0.5
ads rewarded ready
tap Ads_panel.Show_1
wait 0.5
ads finish skip
wait 0.5
expect text count_ads_t 3
ads rewarded ready
tap Ads_panel.Show_1
wait 0.5
ads finish complete
wait 0.8
expect visible Reward_coins
tap Add_reward.Show_open_chest
wait 0.6
expect visible ads_panel
expect text count_ads_t 2
wait 1
expect text ads_panel/Card/timer_t New prizes in 00:04:57
ads rewarded none
tap Ads_panel.Show_2
wait 0.5
expect visible loadAds
tap ADS_Reward.StopLoad
wait 0.5
expect hidden loadAds
expect text count_ads_t 2
dump profile $work/first.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/first.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:07:03Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

cat > "$work/later.txt" <<SCRIPT
wait 0.5
expect text count_ads_t 3
dump profile $work/later.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/later.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:13:30Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work/first.json" "$work/later.json" <<'PY'
import json, sys
first, later = (json.load(open(p)) for p in sys.argv[1:3])
assert first["coint_count"] == 65, ("one watched ad pays 60 coins once", first["coint_count"])
assert first["ads_reward_show"] == [False, True, False], first["ads_reward_show"]
assert first["start_ads_timer"] is True
assert first["statistics"][1] == 1, ("one ad watched to the end", first["statistics"])
assert later["start_ads_timer"] is False and later["ads_reward_show"] == [False, False, False], later
PY
echo "ad_offers: ok"
