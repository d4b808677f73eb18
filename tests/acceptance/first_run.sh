#!/usr/bin/env bash
# The first run, end to end, through the real binary: the language panel (locked) -> a language ->
# the name panel without a back button -> a name typed on the game's keyboard -> OK -> the main panel.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/first.txt" <<SCRIPT
wait 0.5
expect scene Main
# the language panel, locked: no close, no back button, the back key does nothing
expect visible language_panel_
expect hidden close_b
expect hidden Panel_Manager.Back
expect text language_panel_/Card/Title Choose a language
key back
wait 0.2
expect visible language_panel_
# the consent panel comes after the menu's start-up while the setup is not done
expect visible gdrp_panel
tap GDRP.Close_GDRP
wait 0.2
expect hidden gdrp_panel

# Korean: the panel moves on to the name, still without a way back
tap language_panel.New_Language_2
wait 0.2
expect hidden language_panel_
expect visible name_panel
expect hidden Panel_Manager.Back
expect visible text_new_game
expect hidden text_next_game
expect text text_new_game 이름이 뭐예요?
key back
wait 0.2
expect visible name_panel

# an empty name is refused with a notice
tap Name_panel.Ok
wait 0.2
expect visible info_t
expect text info_t 이름을 입력하세요!
dump profile $work/refused.json

# the field opens the keyboard on the Korean layout; jamo compose into syllables
tap inputField
expect visible keyboard_2
type 김철수
expect text inputField 김철수
tap CustomKeyboard.Delete
expect text inputField 김철
type 수
tap Click_Icon.Click_12
wait 0.2
tap Name_panel.Ok
wait 0.2
expect visible main_panel
expect hidden name_panel
expect hidden Panel_Manager.Back
expect visible score
expect text name_main 김철수
expect text Panel_Manager.Open_hero_panel_slot/Label 영웅
dump profile $work/profile.json

# the setup is done: the back key works from now on
tap Panel_Manager.Open_shop_panel
wait 0.2
expect visible shop_panel
key back
wait 0.2
expect visible main_panel
SCRIPT

# An English device: the first run starts in English until the player picks.
env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$zelk" --headless --script "$work/first.txt" --data-dir "$work/data" --seed 11 2> "$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }

field() { python3 -c "import json,sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]], ensure_ascii=False))" "$1" "$2"; }
check() {
  local got; got=$(field "$1" "$2")
  [ "$got" = "$3" ] || { echo "$(basename "$1") $2: expected $3, got $got"; exit 1; }
}
check "$work/refused.json" new_game false
check "$work/refused.json" name_hero '""'
check "$work/profile.json" new_game true
check "$work/profile.json" language_n 2
check "$work/profile.json" name_hero '"김철수"'
check "$work/profile.json" icon_hero_n 12
echo "first_run: ok"
