#!/usr/bin/env bash
# The season pass through the real binary: tokens from the profile turn into levels at start, a
# reached free reward is claimed through the reward panel (once), a paid one is refused until the
# pass is bought with crystals, then claimed.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

python3 - "$work/data/Save.json" <<'PY'
import json, sys
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "pass_5": True, "language_n": 0, "name_hero": "Mia", "cristals_count": 420,
           "price_pass": 50, "pass_count": 775, "lv_pass_count": 0, "list_hero": [hero]},
          open(sys.argv[1], "w"))
PY

cat > "$work/play.txt" <<SCRIPT
wait 0.5
expect text Panel_Manager.Open_pass_panel/Level/lv_pass_t 6
expect text Panel_Manager.Open_pass_panel/pass_t 100/200
expect text reward_main_count_t 14
tap Panel_Manager.Open_pass_panel
wait 0.5
expect text pass_t_2 100/200
tap Pass_reward.Add_reward_free_6
wait 0.8
expect visible Reward_coins
tap Add_reward.Show_open_chest
wait 0.6
expect visible pass_panel
expect visible Pass_reward.Add_reward_free_6/add
tap Pass_reward.Add_reward_free_6
wait 0.5
expect visible pass_panel
tap Pass_reward.Add_reward_paid_6
wait 0.3
expect text info_t Get the Season Pass first!
wait 2
tap Pass_panel.Buy_pass
wait 0.8
expect visible Reward_pass
tap Add_reward.Show_open_chest
wait 0.6
expect visible pass_panel
expect visible buy_pass
expect hidden Pass_reward.Add_reward_paid_6/block
tap Pass_reward.Add_reward_paid_6
wait 0.8
tap Hero_info_chose.ChosePower_0
wait 1
tap Add_reward.Show_open_chest
wait 0.6
expect visible pass_panel
dump profile $work/after.json
SCRIPT
LANG=en_US.UTF-8 "$zelk" --headless --script "$work/play.txt" --data-dir "$work/data" --seed 3 \
  2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work/after.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
assert (p["lv_pass_count"], p["pass_count"], p["price_pass"]) == (6, 100, 200), p
assert p["pass_free_reward_add"][6] is True and sum(p["pass_free_reward_add"]) == 1
assert p["pass_active_reward_add"][6] is True and sum(p["pass_active_reward_add"]) == 1
assert p["buy_pass"] is True
assert p["cristals_count"] == 20, p["cristals_count"]
assert p["coint_count"] == 76, ("the free reward of level 6 is paid once", p["coint_count"])
assert p["list_hero"][0]["power"] == 42, p["list_hero"][0]
PY
echo "pass: ok"
