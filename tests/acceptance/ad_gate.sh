#!/usr/bin/env bash
# The level-up interstitial through the real binary: the notice and the input cover come up together,
# a tap on the menu during the notice or the ad reaches nothing (the script's tap fails, naming the
# cover), the level-up happens once, after the ad has closed, and the music holds during the ad.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

profile() {  # profile DATA-DIR: past the setup, music on, the starter with power and coins for several levels
  mkdir -p "$1"
  python3 - "$1/Save.json" <<'PY'
import json, sys
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 200, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "music": True, "language_n": 0, "name_hero": "Mia", "coint_count": 1000, "cristals_count": 0,
           "hero_active_n": 0, "list_hero": [hero]}, open(sys.argv[1], "w"))
PY
}
to_the_hero=$(cat <<'SCRIPT'
wait 0.5
expect visible main_panel
tap Panel_Manager.Open_hero_panel
wait 0.3
tap Hero_info_chose.Chose_0
wait 0.3
expect text hero_info_panel/Level/power_lv_t 1
ads interstitial ready
tap Hero_full_info.Up_LV
# the button's action runs 0.1 s after the tap, after its release animation
wait 0.15
SCRIPT
)

cat > "$work/ad.txt" <<SCRIPT
$to_the_hero
expect visible startAds
expect visible blockAds
dump tree $work/notice.json
wait 0.3
expect text hero_info_panel/Level/power_lv_t 1
wait 0.3
expect hidden startAds
expect visible blockAds
expect visible Ad_view
expect text hero_info_panel/Level/power_lv_t 1
dump tree $work/ad.json
ads finish complete
wait 0.3
dump tree $work/after.json
expect hidden blockAds
expect hidden Ad_view
expect text hero_info_panel/Level/power_lv_t 2
wait 1
expect text hero_info_panel/Level/power_lv_t 2
dump profile $work/profile.json
SCRIPT
profile "$work/data"
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/ad.txt" --data-dir "$work/data" --seed 3 2> "$work/log.txt" ||
  { cat "$work/log.txt"; echo "ad_gate: the level-up behind an ad failed"; exit 1; }

python3 - "$work/notice.json" "$work/profile.json" "$work/ad.json" "$work/after.json" <<'PY'
import json, sys
notice, profile, ad, after = (json.load(open(p)) for p in sys.argv[1:5])
def nodes(objects):
    for n in objects:
        yield n
        yield from nodes(n.get("children", []))
def music(tree):
    return next(n["audio"] for n in nodes(tree["objects"]) if n["path"].endswith("Music_manager/main_"))
# The menu's music holds while the ad plays and goes on after it.
assert music(notice) == {"clip": "Music/Music_0", "state": "playing", "loop": True}, music(notice)
assert music(ad)["state"] == "paused", music(ad)
assert music(after) == music(notice), music(after)
found = {n["name"]: n for n in nodes(notice["objects"])}
cover = found["blockAds"]
assert cover["rect"] == [0, 0, 1080, 1920], cover
paths = [n["path"] for n in nodes(notice["objects"])]
# Drawn and touched in tree order: the cover after every panel, the notice after the cover.
assert paths.index(cover["path"]) > paths.index(found["hero_info_panel"]["path"]), "the cover is under the panel"
assert paths.index(found["startAds"]["path"]) > paths.index(cover["path"]), "the notice is under the cover"
hero = profile["list_hero"][0]
assert hero["power_lv"] == 2, f"levelled {hero['power_lv'] - 1} times"
PY

# During the notice and during the ad the menu takes no tap: the script's tap fails on the cover.
for moment in "wait 0.1" "wait 0.6"; do
  for target in Hero_full_info.Up_LV Panel_Manager.Back; do
    printf '%s\n%s\ntap %s\n' "$to_the_hero" "$moment" "$target" > "$work/blocked.txt"
    profile "$work/blocked-data"
    if LANG=en_US.UTF-8 "$zelk" --headless --script "$work/blocked.txt" --data-dir "$work/blocked-data" \
      --seed 3 2> "$work/blocked.log"; then
      echo "ad_gate: tap $target after '$moment' should have been covered"; exit 1
    fi
    grep -q "tap $target: .*\(blockAds\|Ad_view\)" "$work/blocked.log" ||
      { cat "$work/blocked.log"; echo "ad_gate: tap $target failed for another reason"; exit 1; }
    rm -rf "$work/blocked-data"
  done
done
echo "ad_gate: ok"
