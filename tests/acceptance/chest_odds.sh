#!/usr/bin/env bash
# A chest's odds through the real binary, from every place a chest is given: the shop's chest card,
# a season-pass chest cell (a paid one, the pass not bought) and a trophy-road chest row still locked.
# Each odds button opens the same card: it names the chest kind, says the figures are for the next
# chest with the heroes owned now, and shows the same figures for the same kind wherever it is opened.
# Looking costs nothing and claims nothing.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/data"

python3 - "$work/data/Save.json" <<'PY'
import json, sys
def hero(i, chest):
    return {"id": i, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0 if i < 12 else 1, "class_n": 0,
            "chest_n": chest, "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 150, "cristals_count": 10,
           "dateTime_shop_free": "1/5/2027 9:30:00 PM", "pass_5": True, "price_pass": 150, "lv_pass_count": 4,
           "list_hero": [hero(0, 0), hero(12, 0)],
           "chest_chan\u0441e": [50000, 7000, 3000, 1500, 800, 500, 300, 4000, 12000, 9000]},
          open(sys.argv[1], "w"))
PY

cat > "$work/odds.txt" <<SCRIPT
wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5
tap Shop_panel.Odds_0
wait 0.3
expect visible odds_panel
expect text odds_panel/Card/name_t Forest Chest
dump tree $work/shop.json
tap Chest_odds.Close
wait 0.3
expect hidden odds_panel
key back
wait 0.5
tap Panel_Manager.Open_pass_panel
wait 0.5
tap Pass_reward.Odds_paid_5
wait 0.3
expect visible odds_panel
expect text odds_panel/Card/name_t Fire Chest
expect text odds_panel/Card/Note For the next chest of this kind, with the heroes you own now
dump tree $work/pass.json
tap Chest_odds.Close
wait 0.3
tap Pass_reward.Odds_free_5
wait 0.3
expect text odds_panel/Card/name_t Forest Chest
dump tree $work/pass_free.json
tap Chest_odds.Close
wait 0.3
key back
wait 0.5
tap Panel_Manager.Open_rewards_panel
wait 0.5
tap Reward.Odds_1
wait 0.3
expect visible odds_panel
expect text odds_panel/Card/name_t Forest Chest
dump tree $work/road.json
tap Chest_odds.Close
wait 0.3
expect hidden odds_panel
dump profile $work/profile.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/odds.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:07:03Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work" <<'PY'
import json, os, re, sys
work = sys.argv[1]
def nodes(objects):
    for n in objects:
        yield n
        yield from nodes(n.get("children", []))
def figures(name):
    tree = json.load(open(os.path.join(work, name)))
    shown = {n["name"]: n.get("text", "") for n in nodes(tree["objects"]) if "/odds_panel/" in n["path"]}
    values = [shown[f"odds_t_{i}"] for i in range(11)]
    for v in values:
        assert re.fullmatch(r"(\d+\.\d\d%|<0\.01%|0%)", v), values
    return values
shop, pass_paid, pass_free, road = (figures(f) for f in ("shop.json", "pass.json", "pass_free.json", "road.json"))
# Kind 0 shows the same figures from the shop, the pass and the road; kind 3 (the paid cell) its own.
assert shop == pass_free == road, (shop, pass_free, road)
assert pass_paid != shop, "kinds 3 and 0 have heroes of their own, so their figures differ"
# "No bonus" is the likeliest single figure with these weights.
as_number = lambda v: 0.0 if v in ("0%", "<0.01%") else float(v[:-1])
assert as_number(road[0]) > 40, road
profile = json.load(open(os.path.join(work, "profile.json")))
assert profile["coint_count"] == 150, "looking costs nothing"
assert not profile["pass_free_reward_add"][5] and not profile["pass_active_reward_add"][5], "nor claims"
assert not profile["reward_add"][1]
PY
echo "chest odds: the same card from the shop, the pass and the road"
