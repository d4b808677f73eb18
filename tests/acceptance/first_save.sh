#!/usr/bin/env bash
# A first run on a clean device: the real binary goes through "Load" to "Main" and quits; the written
# Save.json, read by an independent JSON reader, holds the new-game defaults. Then a damaged hero table
# stops the start with the row named and a failing exit code.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/first.txt" <<SCRIPT
wait 0.3
expect scene Main
dump profile $work/dump.json
quit
SCRIPT

"$zelk" --headless --script "$work/first.txt" --data-dir "$work/data" --seed 3 --clock 2027-01-05T21:07:03Z \
  2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
raw = open(f"{work}/data/Save.json", "rb").read()
doc = json.loads(raw.decode("utf-8"), object_pairs_hook=lambda pairs: pairs)
keys = [k for k, _ in doc]
expected_keys = ["new_game", "shop_free_add", "buy_pass", "music", "sound", "start_ads_timer", "rate", "pass_5",
    "icon_hero_n", "miniGame_n", "hero_n", "cristals_count", "coint_count", "booty_count", "pass_count",
    "lv_pass_count", "hero_active_n", "token_x2_count", "shop_free", "shop_free_count", "language_n", "price_pass",
    "check_rate", "chest_1_count", "chest_2_count", "background_n", "food_count", "chestGame", "multiplier",
    "name_hero", "dateTime_shop_free", "dateTime_ads_reward", "statistics", "open_chest", "chest_chan\u0441e",
    "reward_add", "pass_free_reward_add", "pass_active_reward_add", "ads_reward_show", "buyBackground",
    "list_hero", "color_name"]
assert keys == expected_keys, keys
assert "chest_chan\u0441e".encode("utf-8") in raw and b'"chest_chance"' not in raw
s = dict(doc)
def check(name, value):
    assert s[name] == value, f"{name} = {s[name]!r}, expected {value!r}"
check("new_game", False)
check("music", True)
check("sound", True)
check("pass_5", True)
check("background_n", 15)
check("miniGame_n", 7)
check("price_pass", 50)
check("hero_active_n", 0)
check("multiplier", 0)
check("name_hero", "")
check("dateTime_ads_reward", "1/5/2027 9:12:03 PM")
check("dateTime_shop_free", "1/5/2027 9:37:03 PM")
check("chest_chan\u0441e", [71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000])
check("buyBackground", [i in (0, 1, 2, 3, 15) for i in range(17)])
for name, length in [("statistics", 5), ("open_chest", 3), ("reward_add", 128), ("pass_free_reward_add", 71),
                     ("pass_active_reward_add", 71), ("ads_reward_show", 3)]:
    assert len(s[name]) == length, name
assert s["reward_add"] == [False] * 128
heroes = s["list_hero"]
assert len(heroes) == 1, heroes
hero = heroes[0]
assert [k for k, _ in hero] == ["id", "booty", "power_lv", "power", "rarity", "class_n", "chest_n", "statistics"]
hero = dict(hero)
assert hero["id"] == 0 and hero["power_lv"] == 1 and hero["power"] == 0 and hero["booty"] == 0, hero
assert len(hero["statistics"]) == 4
color = s["color_name"]
assert [k for k, _ in color] == ["r", "g", "b", "a"] and [v for _, v in color] == [1, 1, 1, 1], color
dump = open(f"{work}/dump.json", "rb").read().rstrip(b"\n")
assert dump == raw, "the profile dump differs from the saved file"
PY

# The preference copy holds the same document.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
prefs = open(f"{work}/data/preferences.dat", "rb").read()
saved = open(f"{work}/data/Save.json", "rb").read()
head, rest = prefs.split(b"\n", 1)
assert head == b"zelk-preferences 1", head
sizes, rest = rest.split(b"\n", 1)
key_size, value_size = map(int, sizes.split())
assert rest[:key_size] == b"Save" and rest[key_size:key_size + value_size] == saved
PY

# A second start with a broken Save.json logs the plain line and keeps the preference copy.
echo '{"booty_count": 5' > "$work/data/Save.json"
printf 'wait 0.3\ndump profile %s/again.json\n' "$work" > "$work/again.txt"
"$zelk" --headless --script "$work/again.txt" --data-dir "$work/data" 2> "$work/again.log" || {
  cat "$work/again.log"; exit 1; }
grep -q '^\[log\] Error Load File$' "$work/again.log"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["list_hero"][0]["id"] == 0 and d["music"]' \
  "$work/again.json"

# A damaged hero table stops the start, names the row and fails.
assets=${ZELK_ASSET_DIR:-$(dirname "$zelk")/assets}
mkdir -p "$work/assets"
for entry in "$assets"/*; do ln -s "$entry" "$work/assets/"; done
rm "$work/assets/data"
mkdir "$work/assets/data"
cp "$assets/data/trophy_road.json" "$work/assets/data/"
sed 's/{"id": 12, "rarity": 1/{"id": 12, "rarity": 8/' "$assets/data/heroes.json" > "$work/assets/data/heroes.json"
printf 'wait 0.3\n' > "$work/short.txt"
status=0
"$zelk" --headless --script "$work/short.txt" --data-dir "$work/bad" --assets "$work/assets" 2> "$work/bad.log" || status=$?
if [ "$status" -eq 0 ]; then echo "a damaged table did not stop the start"; cat "$work/bad.log"; exit 1; fi
grep -q 'the hero table is damaged: row 12: rarity is 8, not 0 to 6' "$work/bad.log" || { cat "$work/bad.log"; exit 1; }
[ ! -e "$work/bad/Save.json" ] || { echo "a stopped start wrote a profile"; exit 1; }
echo "first_save: ok"
