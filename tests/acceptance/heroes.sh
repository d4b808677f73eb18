#!/usr/bin/env bash
# The hero screens through the real binary, from a prepared profile: the list, the starter hero's
# level-up (coins and power checked in the saved profile), a refusal with its notice, choosing
# another hero and seeing it on the main card.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

# A player past the first-run setup: the starter with 25 power, hero 5 at level 3, 20 coins.
python3 - "$work/data/Save.json" <<'PY'
import json, sys
hero = lambda i, lv, power, booty, rarity=0: {"id": i, "booty": booty, "power_lv": lv, "power": power,
    "rarity": rarity, "class_n": 0, "chest_n": 0, "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "cristals_count": 0,
           "hero_active_n": 0, "list_hero": [hero(0, 1, 25, 615), hero(5, 3, 45, 130)]},
          open(sys.argv[1], "w"))
PY

cat > "$work/play.txt" <<SCRIPT
wait 0.5
expect visible main_panel
expect text Hero_main_panel_info.OpenFullInfo/power_lv_t 1
expect visible count_hero_up_lv
expect text count_hero_up_lv_t 2
tap Panel_Manager.Open_hero_panel
wait 0.3
expect text count_hero_t 2/119
expect visible Hero_info_chose.Chose_0
expect visible Hero_info_chose.Chose_5
tap Hero_info_chose.Chose_0
wait 0.3
expect visible hero_info_panel
expect text hero_info_panel/name_t Tibo
expect text price_t 20
tap Hero_full_info.Up_LV
wait 0.3
expect visible lv_up_sun
expect text hero_info_panel/Level/power_lv_t 2
expect text hero_info_panel/no_block/power_t 5/30
dump profile $work/levelled.json
key back
wait 0.3
tap Hero_info_chose.Chose_5
wait 0.3
expect text hero_info_panel/no_block/power_t 45/40
tap Hero_full_info.Up_LV
wait 0.3
expect text info_t Not enough coins!
expect text hero_info_panel/Level/power_lv_t 3
tap Hero_full_info.Chose
wait 0.3
expect visible main_panel
expect text Hero_main_panel_info.OpenFullInfo/power_lv_t 3
expect text Hero_main_panel_info.OpenFullInfo/booty_t 130
dump profile $work/chosen.json
SCRIPT

LANG=en_US.UTF-8 "$zelk" --headless --script "$work/play.txt" --data-dir "$work/data" --seed 3 2> "$work/log.txt" ||
  { cat "$work/log.txt"; exit 1; }

python3 - "$work/levelled.json" "$work/chosen.json" <<'PY'
import json, sys
levelled, chosen = (json.load(open(p)) for p in sys.argv[1:3])
starter = levelled["list_hero"][0]
assert (starter["power_lv"], starter["power"]) == (2, 5), starter
assert levelled["coint_count"] == 0, levelled["coint_count"]
assert chosen["hero_active_n"] == 1, chosen["hero_active_n"]
assert chosen["list_hero"][1]["power_lv"] == 3, "the refused level-up changed the hero"
assert chosen["coint_count"] == 0
PY
echo "heroes: ok"
