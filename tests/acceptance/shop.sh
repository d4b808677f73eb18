#!/usr/bin/env bash
# The shop through the real binary, on a set device clock: a chest bought with coins (the price taken
# at once), a refusal with its notice, the free gift taken, and after a restart 31 minutes later a new
# gift; then the clock moved on while the shop is open renews the taken gift in front of the player.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/data"

python3 - "$work/data/Save.json" <<'PY'
import json, sys
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 150, "cristals_count": 10,
           "shop_free_add": False, "shop_free": 1, "shop_free_count": 9,
           "dateTime_shop_free": "1/5/2027 9:30:00 PM", "list_hero": [hero]},
          open(sys.argv[1], "w"))
PY

cat > "$work/first.txt" <<SCRIPT
wait 0.5
expect visible free
expect text count_add_free_t 1
tap Panel_Manager.Open_shop_panel
wait 0.5
expect text count_free_t 9
expect visible icon_2
expect text Shop_panel.Add_Free/timer_t FREE!
tap Shop_panel.Open_Panel_1
wait 0.3
tap Shop_panel.Buy_power
wait 0.3
expect text info_t Not enough crystals!
dump profile $work/refused.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/first.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:07:03Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

# A chest bought and opened to its summary. Its content follows the seed: a first run up to the
# purchase tells how many items it holds, on a copy of the profile, so the second knows how many taps
# reveal them (one each, then the summary, then back to the shop).
buy='wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5
tap Shop_panel.Buy_chest_0
wait 0.2'
cp -r "$work/data" "$work/probe"
printf '%s\nwait 0.8\ndump chest %s\n' "$buy" "$work/probe_chest.json" > "$work/probe.txt"
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/probe.txt" --data-dir "$work/probe" --seed 3 \
  --clock 2027-01-05T21:08:00Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }
steps=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["steps"]))' "$work/probe_chest.json")
{
  printf '%s\ndump profile %s\nwait 0.8\ndump chest %s\n' "$buy" "$work/bought.json" "$work/chest.json"
  for _ in $(seq "$steps"); do printf 'tap Add_reward.Show_open_chest\nwait 2.2\n'; done
  printf 'tap Add_reward.Show_open_chest\nwait 1\nexpect visible Reward_summary\ndump profile %s\n' "$work/opened.json"
  printf 'tap Add_reward.Show_open_chest\nwait 0.5\nexpect visible shop_panel\n'
} > "$work/second.txt"
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/second.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:08:00Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

cat > "$work/take.txt" <<SCRIPT
wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5
tap Shop_panel.Add_Free
wait 0.8
expect visible Reward_cristal
tap Add_reward.Show_open_chest
wait 0.5
expect visible Shop_panel.Add_Free/block
expect text Shop_panel.Add_Free/timer_t 00:29:59
expect hidden free
dump profile $work/taken.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/take.txt" --data-dir "$work/data" --seed 3 \
  --clock 2027-01-05T21:10:00Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

# 31 minutes later the taken gift has run out while the game was closed: a new one at start.
cat > "$work/later.txt" <<SCRIPT
wait 0.5
expect visible free
tap Panel_Manager.Open_shop_panel
wait 0.5
expect hidden Shop_panel.Add_Free/block
expect text Shop_panel.Add_Free/timer_t FREE!
dump profile $work/renewed.json
tap Shop_panel.Add_Free
wait 0.8
tap Add_reward.Show_open_chest
wait 0.5
expect visible Shop_panel.Add_Free/block
clock +1800
wait 1.1
expect hidden Shop_panel.Add_Free/block
expect text Shop_panel.Add_Free/timer_t FREE!
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/later.txt" --data-dir "$work/data" --seed 4 \
  --clock 2027-01-05T21:41:05Z 2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work" <<'PY'
import json, sys
w = sys.argv[1]
refused, bought, opened, chest, taken, renewed = (json.load(open(f"{w}/{n}.json")) for n in (
    "refused", "bought", "opened", "chest", "taken", "renewed"))
assert refused["cristals_count"] == 10, "a refused purchase took crystals"
assert refused["coint_count"] == 150
assert bought["coint_count"] == 0, ("the chest's price is taken at the tap", bought["coint_count"])
assert bought["statistics"][0] == 1, ("the chest is counted", bought["statistics"])
assert chest == json.load(open(f"{w}/probe_chest.json")), "the same seed rolls the same chest"
coins = next(i["count"] for i in chest["main"] if i["item"] == "coins")
assert opened["coint_count"] == coins, ("the chest's coins on top of what was left", opened["coint_count"], coins)
assert taken["shop_free_add"] is True
assert taken["dateTime_shop_free"] == "1/5/2027 9:40:01 PM", taken["dateTime_shop_free"]
assert renewed["shop_free_add"] is False
assert renewed["dateTime_shop_free"] == "1/5/2027 10:11:05 PM", renewed["dateTime_shop_free"]
kind, count = renewed["shop_free"], renewed["shop_free_count"]
assert (kind == 1 and 5 <= count <= 15) or (kind == 0 and 15 <= count <= 55), (kind, count)
PY
echo "shop: ok"
