#!/usr/bin/env bash
# `type` as a player types, through the real binary: a Latin name on the Russian interface goes
# through the layout switch, and every key of the symbol page is typed, spaces around a name included.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Deletes the stored name from the field, key by key.
clear_field() { for _ in $(seq "$1"); do echo "tap CustomKeyboard.Delete"; done; }
# Opens the name panel from the player card, types the quoted name into the emptied field, confirms.
rename() {
  cat <<SCRIPT
tap Panel_Manager.Open_name_panel
wait 0.2
tap inputField
$(clear_field "$1")
expect text inputField
type "$2"
tap Name_panel.Ok
wait 0.2
expect visible name_stats
dump profile $work/$3.json
SCRIPT
}

{
  cat <<SCRIPT
wait 0.5
tap GDRP.Close_GDRP
wait 0.2
tap language_panel.New_Language_1
wait 0.2
tap inputField
expect visible keyboard_1
type Alex Ёж
expect visible keyboard_1
expect text languageName ENG
expect text inputField Alex Ёж
tap Name_panel.Ok
wait 0.2
expect visible main_panel
dump profile $work/latin.json
tap Panel_Manager.Open_statistics_panel
wait 0.2
SCRIPT
  rename 7 " 1234567890 " digits
  rename 12 "  -_.,!?@*()  " symbols
  rename 14 " '’+=:;&%~ " more_symbols
} > "$work/typing.txt"

env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$zelk" --headless --script "$work/typing.txt" --data-dir "$work/data" --seed 5 2> "$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }

field() { python3 -c "import json,sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]], ensure_ascii=False))" "$1" "$2"; }
check() {
  local got; got=$(field "$1" "$2")
  [ "$got" = "$3" ] || { echo "$(basename "$1") $2: expected $3, got $got"; exit 1; }
}
check "$work/latin.json" language_n 1
check "$work/latin.json" name_hero '"Alex Ёж"'
check "$work/digits.json" name_hero '" 1234567890 "'
check "$work/symbols.json" name_hero '"  -_.,!?@*()  "'
check "$work/more_symbols.json" name_hero "\" '’+=:;&%~ \""
echo "typing_names: ok"
