#!/usr/bin/env bash
# A later run, through the real binary: what the first run stored (language, name, badge, colour)
# comes back, no setup is asked for, and the back key works.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first run on a Russian device: German, the name "Jana" (a capital by shift), badge 7, and a
# name colour chosen on the player card.
cat > "$work/setup.txt" <<SCRIPT
wait 0.5
expect text language_panel_/Card/Title Выбери язык
tap GDRP.Close_GDRP
tap language_panel.New_Language_5
wait 0.2
tap inputField
type Jana
tap Click_Icon.Click_7
wait 0.2
tap Name_panel.Ok
wait 0.2
expect visible main_panel
tap Panel_Manager.Open_statistics_panel
wait 0.2
tap Panel_Manager.Open_color_name_panel
wait 0.2
tap Color_Name_Panel.New_Color_3
wait 0.2
dump profile $work/first.json
quit
SCRIPT

# The next run on an English device: the stored German wins over the device's language.
cat > "$work/later.txt" <<SCRIPT
wait 0.5
expect scene Main
expect visible main_panel
expect hidden language_panel_
expect hidden gdrp_panel
expect text name_main Jana
expect text Panel_Manager.Open_hero_panel_slot/Label Helden
dump profile $work/later.json

# the back key works: from the shop, the player card, the name panel
tap Panel_Manager.Open_shop_panel
wait 0.2
expect visible shop_panel
key back
wait 0.2
expect visible main_panel
tap Panel_Manager.Open_statistics_panel
wait 0.2
expect text name_stats Jana
expect text name_stats_2 Jana
tap Panel_Manager.Open_name_panel
wait 0.2
expect visible Panel_Manager.Back
expect visible text_next_game
expect text text_next_game Namen ändern
expect text inputField Jana
expect visible Click_Icon.Click_7/chose
key back
wait 0.2
expect visible statistics_panel
key back
wait 0.2
expect visible main_panel
SCRIPT

run() {
  local device=$1 script=$2
  env -u LC_ALL -u LC_MESSAGES LANG="$device" "$zelk" --headless --script "$script" --data-dir "$work/data" --seed 5 \
    2> "$work/log.txt" || { cat "$work/log.txt"; exit 1; }
}
run ru_RU.UTF-8 "$work/setup.txt"
run en_US.UTF-8 "$work/later.txt"

same() {
  python3 - "$work/first.json" "$work/later.json" <<'PY'
import json, sys
first, later = (json.load(open(p)) for p in sys.argv[1:3])
for key in ("new_game", "language_n", "name_hero", "icon_hero_n", "color_name"):
    if first[key] != later[key]:
        sys.exit(f"{key}: stored {first[key]!r}, read back {later[key]!r}")
want = {"new_game": True, "language_n": 5, "name_hero": "Jana", "icon_hero_n": 7}
for key, value in want.items():
    if later[key] != value:
        sys.exit(f"{key}: expected {value!r}, got {later[key]!r}")
if later["color_name"] == {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}:
    sys.exit("the chosen name colour was not kept")
PY
}
same
echo "later_run: ok"
