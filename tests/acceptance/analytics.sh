#!/usr/bin/env bash
# Analytics through the real binary: a chest bought in the shop and a mini-game opened write their
# events, one JSON line each, to analytics.jsonl in the data dir, at the device clock's UTC time, with
# nothing about the player; analytics_enabled=0 writes nothing.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile() {
  mkdir -p "$1"
  python3 - "$1/Save.json" <<'PY'
import json, sys
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 500, "hero_active_n": 0,
           "list_hero": [{"id": 4, "booty": 10, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
                          "chest_n": 0, "statistics": [1, 1, 1, 1]}]}, open(sys.argv[1], "w"))
PY
}
cat > "$work/play.txt" <<'SCRIPT'
wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5
tap Shop_panel.Buy_chest_0
wait 0.5
SCRIPT
profile "$work/data"
"$zelk" --headless --script "$work/play.txt" --data-dir "$work/data" --seed 3 --clock 2027-01-05T21:07:03Z \
  2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }
cat > "$work/game.txt" <<'SCRIPT'
wait 0.5
tap Panel_Manager.Open_event_panel
wait 0.5
tap Game_Panel.Chose_3
wait 0.3
tap Game_Panel.PlayMiniGame
wait 2
expect scene Mini_game_3
SCRIPT
"$zelk" --headless --script "$work/game.txt" --data-dir "$work/data" --seed 3 --clock 2027-01-05T22:00:00Z \
  2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work/data/analytics.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
names = [l["name"] for l in lines]
assert names == ["BuyChest_0", "OpenMiniGame_3"], names
assert all(set(l) == {"time", "name", "parameters"} and l["parameters"] == {} for l in lines), lines
assert lines[0]["time"].startswith("2027-01-05T21:07:0") and lines[0]["time"].endswith("Z"), lines[0]
assert lines[1]["time"].startswith("2027-01-05T22:00:0"), lines[1]
assert "Mia" not in open(sys.argv[1], encoding="utf-8").read()
PY

profile "$work/off"
echo '{"analytics_enabled": "0"}' > "$work/off/settings.json"
"$zelk" --headless --script "$work/play.txt" --data-dir "$work/off" --seed 3 2> "$work/off.log" || {
  cat "$work/off.log"; exit 1; }
[ ! -e "$work/off/analytics.jsonl" ] || { echo "analytics written while off"; exit 1; }
echo "analytics: ok"
