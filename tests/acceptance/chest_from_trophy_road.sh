#!/usr/bin/env bash
# A chest from the trophy road through the real binary, from a prepared profile: the road shows the
# claimable chest row, the claim opens the reward panel, every tap reveals one item, and the profile
# after each tap holds exactly the items revealed so far (checked against `dump chest`); the summary
# closes back to the road, the row stays claimed and pays nothing more. A first run stopped after
# the first tap shows that the items not yet revealed are in the saved profile all the same. Seed 21
# rolls a chest with bonus crystals and a new hero.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prepare() {
  rm -rf "$1"; mkdir -p "$1"
  python3 - "$1/Save.json" <<'PY'
import json, sys
hero = lambda i: {"id": i, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
                  "statistics": [1, 1, 1, 1]}
claimed = [True] + [False] * 127
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "cristals_count": 3,
           "booty_count": 100, "token_x2_count": 0, "reward_add": claimed,
           "chest_chan\u0441e": [71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000],
           "list_hero": [hero(0), hero(4), hero(7)]}, open(sys.argv[1], "w"), ensure_ascii=False)
PY
}

opening="wait 0.5
tap Panel_Manager.Open_rewards_panel
wait 0.5
expect visible rewards_panel
expect text Total/booty_t 100
expect text Reward.Add_reward_1/name_t Forest Chest
tap Reward.Add_reward_1
wait 0.6
expect visible Add_reward.Show_open_chest
expect visible Reward_chest"

run() {  # data dir, script file, log
  LANG=en_US.UTF-8 "$zelk" --headless --script "$2" --data-dir "$1" --seed 21 2> "$3" ||
    { cat "$3"; exit 1; }
}

# First run: the chest is rolled, one tap, then the game stops.
prepare "$work/first"
cat > "$work/first.txt" <<SCRIPT
$opening
dump chest $work/chest_first.json
tap Add_reward.Show_open_chest
wait 1
quit
SCRIPT
run "$work/first" "$work/first.txt" "$work/first.log"

python3 - "$work/chest_first.json" "$work/first/Save.json" <<'PY'
import json, sys
chest = json.load(open(sys.argv[1])); saved = json.load(open(sys.argv[2]))
items = chest["main"] + chest["bonus"]
coins = 20 + sum(i["count"] for i in items if i["item"] == "coins")
crystals = 3 + sum(i["count"] for i in items if i["item"] == "cristal")
assert saved["coint_count"] == coins, ("unrevealed items lost at the stop", saved["coint_count"], coins)
assert saved["cristals_count"] == crystals, (saved["cristals_count"], crystals)
assert saved["chest_chan\u0441e"] == chest["weights_after"], "the weights moved by the roll are saved"
assert saved["reward_add"][1] is True
heroes = [0, 4, 7] + [i["hero"] for i in items if i["item"] == "hero"]
assert [h["id"] for h in saved["list_hero"]] == heroes, (saved["list_hero"], heroes)
PY

# Second run: the same chest (same seed, same taps), revealed to the end.
prepare "$work/second"
python3 - "$work/chest_first.json" "$work" "$opening" > "$work/second.txt" <<'PY'
import json, sys
chest = json.load(open(sys.argv[1])); work = sys.argv[2]
print(sys.argv[3])
print(f"dump chest {work}/chest.json")
print(f"dump profile {work}/p_start.json")
for n, code in enumerate(chest["steps"]):
    print("tap Add_reward.Show_open_chest")
    print("wait 0.05")
    print(f"dump profile {work}/p_{n}.json")
    print("expect visible count_item")
    print("wait " + ("2.1" if code == 8 else "0.9"))
print("tap Add_reward.Show_open_chest")
print("wait 0.1")
print("expect visible Reward_summary")
print(f"expect text reward_add_0/reward_add_t {chest['main'][0]['count']}")
print("wait 0.6")
print("tap Add_reward.Show_open_chest")
print("wait 0.5")
print("expect hidden addreward_panel")
print("expect visible rewards_panel")
print("expect visible Reward.Add_reward_1/reward_ok")
# With three heroes owned, the closing panel brings the review question; closing it is no answer.
print("expect visible rate_panel")
print("tap Rate.Close_Rate_panel")
print("wait 0.3")
print("tap Reward.Add_reward_1")
print("wait 0.6")
print("expect hidden addreward_panel")
print(f"dump profile {work}/p_end.json")
PY
run "$work/second" "$work/second.txt" "$work/second.log"

python3 - "$work" <<'PY'
import json, sys, os
work = sys.argv[1]
first = json.load(open(f"{work}/chest_first.json")); chest = json.load(open(f"{work}/chest.json"))
assert first == chest, "the same seed and taps roll the same chest"
items = chest["main"] + chest["bonus"]
assert 40 <= chest["main"][0]["count"] <= 70 and chest["main"][0]["item"] == "coins"
start = json.load(open(f"{work}/p_start.json"))
assert start["chest_chan\u0441e"] == chest["weights_after"]
assert start["coint_count"] == 20 and start["reward_add"][1] is True

def expected(upto):
    coins, crystals, tokens = 20, 3, 0
    power = {0: 0, 4: 0, 7: 0}; heroes = [0, 4, 7]
    for item in items[:upto]:
        kind = item["item"]
        if kind == "coins": coins += item["count"]
        elif kind == "cristal": crystals += item["count"]
        elif kind == "token": tokens += item["count"]
        elif kind == "power": power[item["hero"]] += item["count"]
        elif kind == "hero": heroes.append(item["hero"]); power[item["hero"]] = 0
    return coins, crystals, tokens, power, heroes

order = [i for i, _ in sorted(enumerate(chest["steps"]), key=lambda p: p[0])]
for n in range(len(chest["steps"])):
    p = json.load(open(f"{work}/p_{n}.json"))
    coins, crystals, tokens, power, heroes = expected(n + 1)
    if chest["steps"][n] == 0:  # the coins land 0.3 s after the chest opens
        coins -= chest["main"][0]["count"]
    got = (p["coint_count"], p["cristals_count"], p["token_x2_count"],
           {h["id"]: h["power"] for h in p["list_hero"]}, [h["id"] for h in p["list_hero"]])
    assert got == (coins, crystals, tokens, power, heroes), (n, got, (coins, crystals, tokens, power, heroes))
end = json.load(open(f"{work}/p_end.json"))
coins, crystals, tokens, power, heroes = expected(len(items))
assert (end["coint_count"], end["cristals_count"], end["token_x2_count"]) == (coins, crystals, tokens)
assert [h["id"] for h in end["list_hero"]] == heroes
assert end["reward_add"][1] is True and end["reward_add"][2] is False
PY
python3 -c "import json,sys; c=json.load(open(sys.argv[1])); print('chest:', c['main'], c['bonus'])" "$work/chest.json"
echo "chest from the trophy road: ok"
