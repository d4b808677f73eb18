#!/usr/bin/env bash
# Reminders through the real binary (headless, so the recording notification service): leaving the
# game with both timers running schedules the two notifications for the ends of the timers, whatever
# the device clock did meanwhile; coming back cancels them; leaving during the start-up or for a
# full-screen ad schedules nothing; a free offer taken and an ad prize won in play are announced for
# their new ends, in the player's language.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=${ZELK_ASSET_DIR:?}/localization/Localization.csv

profile() {  # DIR LANGUAGE_N [ADS_END SHOP_END]: timers running when both ends are given
  mkdir -p "$1"
  python3 - "$1/Save.json" "$2" "${3:-}" "${4:-}" <<'PY'
import json, sys
path, language, ads_end, shop_end = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
save = {"new_game": True, "language_n": language, "name_hero": "Mia", "coint_count": 5, "list_hero": [hero],
        "dateTime_shop_free": shop_end or "1/5/2027 11:00:00 PM"}
if ads_end:
    save.update(start_ads_timer=True, dateTime_ads_reward=ads_end, ads_reward_show=[True, False, False],
                shop_free_add=True)
json.dump(save, open(path, "w"))
PY
}

# 1. Timers already running: the ad prizes end 3 minutes after the start, the free offer 23 minutes after.
profile "$work/running" 0 "1/5/2027 9:10:03 PM" "1/5/2027 9:30:03 PM"
cat > "$work/running.txt" <<SCRIPT
ads interstitial none
wait 0.05
expect scene Load
pause
dump notifications $work/startup.json
resume
wait 0.6
expect scene Main
pause
dump notifications $work/away.json
resume
dump notifications $work/back.json
clock +90
wait 0.5
pause
dump notifications $work/later.json
resume
tap Panel_Manager.Open_ads_panel
wait 0.5
ads rewarded ready
tap Ads_panel.Show_1
wait 0.5
expect visible blockAds
pause
dump notifications $work/during_ad.json
resume
ads finish complete
wait 0.5
SCRIPT
"$zelk" --headless --script "$work/running.txt" --data-dir "$work/running" --seed 3 \
  --clock 2027-01-05T21:07:03Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

# 2. In play, in Korean: the free offer taken and an ad prize won start both timers.
profile "$work/play" 2
cat > "$work/play.txt" <<SCRIPT
ads interstitial none
wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5
tap Shop_panel.Add_Free
wait 0.8
tap Add_reward.Show_open_chest
wait 0.5
expect visible Shop_panel.Add_Free/block
key back
wait 0.6
tap Panel_Manager.Open_ads_panel
wait 0.5
ads rewarded ready
tap Ads_panel.Show_1
wait 0.5
ads finish complete
wait 0.8
tap Add_reward.Show_open_chest
wait 0.6
expect visible ads_panel
dump profile $work/play_profile.json
pause
dump notifications $work/play.json
SCRIPT
"$zelk" --headless --script "$work/play.txt" --data-dir "$work/play" --seed 3 \
  --clock 2027-01-05T21:07:03Z 2> "$work/play_log.txt" || { cat "$work/play_log.txt"; exit 1; }

python3 - "$work" "$table" <<'PY'
import csv, datetime, json, os, sys
work, table = sys.argv[1], sys.argv[2]
texts = {row["key"]: row for row in csv.DictReader(open(table, encoding="utf-8"))}
load = lambda name: json.load(open(os.path.join(work, name), encoding="utf-8"))

def expected(n, language, fire_time):
    return {"channel": "channel_id", "title": texts[f"Push.Title_{n}"][language],
            "text": texts[f"Push.Body_{n}"][language], "small_icon": "icon_0", "large_icon": "icon_1",
            "fire_time": fire_time}

assert load("startup.json") == [], ("leaving during the start-up", load("startup.json"))
both = [expected(0, "English", "2027-01-05T21:10:03Z"), expected(1, "English", "2027-01-05T21:30:03Z")]
assert load("away.json") == both, load("away.json")
assert load("back.json") == [], ("coming back cancels", load("back.json"))
assert load("later.json") == both, ("the device clock moved; the timers' ends did not", load("later.json"))
assert load("during_ad.json") == [], ("leaving for an ad", load("during_ad.json"))

# The ends the game stored for the timers it started in play are the fire times.
profile = load("play_profile.json")
assert profile["shop_free_add"] and profile["start_ads_timer"], profile
def iso(text):  # "1/5/2027 9:37:04 PM" -> ISO 8601 UTC
    return datetime.datetime.strptime(text, "%m/%d/%Y %I:%M:%S %p").strftime("%Y-%m-%dT%H:%M:%SZ")
play = load("play.json")
assert play == [expected(0, "Korean", iso(profile["dateTime_ads_reward"])),
                expected(1, "Korean", iso(profile["dateTime_shop_free"]))], play
assert play[0]["fire_time"].startswith("2027-01-05T21:1") and play[1]["fire_time"].startswith("2027-01-05T21:3"), play
PY
echo "notifications: ok"
