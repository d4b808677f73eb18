#!/usr/bin/env bash
# Crossbow through the real binary, from the menu: a draw of 0.2 s shoots nothing, one of 0.35 s an
# arrow straight up; then the clock runs out and the profile is paid twice the score the bar showed.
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
tap Game_Panel.Chose_3
wait 0.3
tap Game_Panel.PlayMiniGame
wait 2.2
expect scene Mini_game_3
hold Click_Game 0.2
wait 0.05
dump world $work/short.json
hold Click_Game 0.35
wait 0.05
dump world $work/full.json
wait 55.5
dump tree $work/last.json
wait 3
expect visible endGame_panel
dump profile $work/profile.json
SCRIPT

LANG=en_US.UTF-8 "$zelk" --headless --script "$work/play.txt" --data-dir "$work/data" --seed 3 2> "$work/log.txt" ||
  { cat "$work/log.txt"; exit 1; }

python3 - "$work/short.json" "$work/full.json" "$work/last.json" "$work/profile.json" <<'PY'
import json, sys
short, full, last, profile = (json.load(open(p)) for p in sys.argv[1:5])
arrows = lambda w: [o for o in w["objects"] if o["name"].startswith("Arrow_") and o["visible"]]
assert not arrows(short), "a short draw shot"
flying = arrows(full)
assert len(flying) == 1, flying
vx, vy = flying[0]["velocity"]
assert abs(vx) < 1e-3 and abs(vy - 20) < 0.5, (vx, vy)
def find(node, name, out):
    if node.get("name") == name: out.append(node)
    for ch in node.get("children", []): find(ch, name, out)
found = []
for root in last["objects"]: find(root, "score_t", found)
score = int(found[0]["text"].split("/")[0])
assert profile["coint_count"] == 20 + 2 * max(1, score), (profile["coint_count"], score)
PY
echo "mini_game_crossbow: ok"
