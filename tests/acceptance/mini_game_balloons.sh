#!/usr/bin/env bash
# Balloons through the real binary, from the menu: five balloons of the first wave popped by name as
# they come up, the rest let go; the clock runs out, the game is lost and pays twice its score.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
python3 - "$work/data/Save.json" <<'PY'
import json, sys
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "hero_active_n": 0,
           "list_hero": [{"id": 4, "booty": 10, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
                          "chest_n": 0, "statistics": [1, 1, 1, 1]}]}, open(sys.argv[1], "w"))
PY

cat > "$work/play.txt" <<SCRIPT
wait 0.5
tap Panel_Manager.Open_event_panel
wait 0.5
tap Game_Panel.Chose_0
wait 0.3
tap Game_Panel.PlayMiniGame
wait 3
expect scene Mini_game_0
expect text score_t 0/50
# About 2.9 s into the game: balloon n is launched n + 1 seconds after the start.
tap Ball_0
tap Ball_1
dump world $work/world.json
wait 1
tap Ball_2
wait 1
tap Ball_3
wait 0.7
tap Ball_4
expect hidden Ball_14
wait 60
expect visible endGame_panel
dump profile $work/after.json
SCRIPT

LANG=en_US.UTF-8 "$zelk" --headless --script "$work/play.txt" --data-dir "$work/data" --seed 3 2> "$work/log.txt" ||
  { cat "$work/log.txt"; exit 1; }

python3 - "$work/world.json" "$work/after.json" <<'PY'
import json, sys
world, after = (json.load(open(p)) for p in sys.argv[1:3])
assert world["scene"] == "Mini_game_0", world["scene"]
balls = {o["name"]: o for o in world["objects"] if o["name"].startswith("Ball_")}
assert len(balls) == 15, sorted(balls)
assert all(not balls["Ball_%d" % i]["visible"] for i in range(3, 15)), "launched too early"
# Balloon 3 carries an authored gift: 1 + 1 + 1 + 3 + 1.
assert after["coint_count"] == 20 + 2 * 7, after["coint_count"]
assert after["booty_count"] >= 7, after["booty_count"]
PY
echo "mini_game_balloons: ok"
