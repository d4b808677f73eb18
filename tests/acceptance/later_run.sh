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
# the close runs after the button's 0.1 s press animation: until then the consent card covers the list
wait 0.2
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
dump tree $work/shop_tree.json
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
# the music switch in the slide-in menu silences the menu's music at once
tap Panel_Manager.Open_menu_panel
wait 0.5
tap Menu_panel.Music
wait 0.3
dump tree $work/silent_tree.json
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

# What the player sees and hears, from the tree dumps: the shop is the open panel over the menu's
# music, and the switch stops that music and shows its off picture (the cross).
python3 - "$work/shop_tree.json" "$work/silent_tree.json" <<'PY'
import json, sys
def nodes(doc):
    stack = list(doc["objects"])
    while stack:
        n = stack.pop()
        yield n
        stack.extend(n.get("children", []))
def one(doc, path_tail):
    found = [n for n in nodes(doc) if n["path"] == path_tail or n["path"].endswith("/" + path_tail)]
    if len(found) != 1:
        sys.exit(f"{path_tail}: {len(found)} visible objects")
    return found[0]
shop, silent = (json.load(open(p)) for p in sys.argv[1:3])
if one(shop, "Panel_Manager").get("open_panel") != "shop":
    sys.exit(f"open_panel: {one(shop, 'Panel_Manager').get('open_panel')!r}")
music = one(shop, "Music_manager/main_").get("audio")
if music != {"clip": "Music/Music_0", "state": "playing", "loop": True}:
    sys.exit(f"menu music: {music!r}")
panel = one(shop, "shop_panel")
if panel.get("rect") != [0, 0, 1080, 1920]:
    sys.exit(f"shop_panel rect: {panel.get('rect')!r}")
buttons = [n for n in nodes(shop) if n["name"].startswith("Panel_Manager.") and "interactable" in n]
if not buttons or not all(b["interactable"] for b in buttons):
    sys.exit("the visible Panel_Manager buttons should all take taps")
if one(silent, "Panel_Manager").get("open_panel") != "menu":
    sys.exit(f"open_panel after opening the menu: {one(silent, 'Panel_Manager').get('open_panel')!r}")
if one(silent, "Music_manager/main_")["audio"]["state"] != "stopped":
    sys.exit(f"music after the switch: {one(silent, 'Music_manager/main_')['audio']!r}")
switch = one(silent, "Menu_panel.Music")
pictures = [n.get("picture") for n in nodes({"objects": [switch]})]
if "UI/Close" not in pictures or "UI/Check" in pictures:
    sys.exit(f"the music switch shows {pictures!r}")
PY
echo "later_run: ok"
