# What the mini-game acceptance scripts share, sourced by each: the two arguments every acceptance
# script is given, a scratch folder gone at the end (kept and printed with KEEP=1), a known profile to
# start from, and the menu's way to a mini-game as script lines.
#   source "$(dirname "$0")/lib/mini_game.sh" "$@"
set -euo pipefail
zelk=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${KEEP:-}" ]; then trap - EXIT; echo "$work"; fi

# A player with 20 coins and one hero of their own (id 4, 10 trophies), in the folder given.
profile() {  # profile DATA-DIR
  mkdir -p "$1"
  python3 - "$1/Save.json" <<'PY'
import json, sys
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "hero_active_n": 0,
           "list_hero": [{"id": 4, "booty": 10, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
                          "chest_n": 0, "statistics": [1, 1, 1, 1]}]}, open(sys.argv[1], "w"))
PY
}

# From the main menu to mini-game N: the event panel, its chooser (games 4 to 7 on the second page),
# Play, then SECONDS (default 3) for the loading scene and the game's first moments.
to_the_game() {  # to_the_game N [SECONDS-AFTER-PLAY]
  echo "wait 0.5"
  echo "tap Panel_Manager.Open_event_panel"
  echo "wait 0.5"
  if [ "$1" -ge 4 ]; then
    echo "tap Game_Panel.ClickScroll_1"
    echo "wait 1"
  fi
  echo "tap Game_Panel.Chose_$1"
  echo "wait 0.3"
  echo "tap Game_Panel.PlayMiniGame"
  echo "wait ${2:-3}"
}

# Runs a script on the real binary headless in English; on a failure shows its log and stops. With
# ZELK_WINDOW set it plays in the real window under a virtual X server instead, paced in real time
# (tools/screenshots.sh takes the course games' pictures so).
play_script() {  # play_script SCRIPT DATA-DIR SEED [more arguments of zelk]
  local script=$1 data=$2 seed=$3
  shift 3
  local game=("$zelk" --headless)
  [ -n "${ZELK_WINDOW:-}" ] && game=(xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk")
  LANG=en_US.UTF-8 "${game[@]}" --script "$script" --data-dir "$data" --seed "$seed" "$@" \
    2> "$script.log" || { cat "$script.log"; echo "$(basename "$0"): $script failed"; exit 1; }
}

# An asset folder in DIR made of the real assets (ZELK_ASSET_DIR, or beside the binary), each entry
# linked, but for the folders named after DIR, which are real folders holding links to every file of
# the real ones: a script then removes or rewrites the files it spoils there.
assets=$(cd "${ZELK_ASSET_DIR:-$(dirname "$zelk")/assets}" && pwd)
spoilable_assets() {  # spoilable_assets DIR FOLDER...
  local dir=$1 entry folder
  shift
  mkdir -p "$dir"
  for entry in "$assets"/*; do ln -s "$entry" "$dir/"; done
  for folder in "$@"; do
    rm "$dir/$folder"
    mkdir -p "$dir/$folder"
    for entry in "$assets/$folder"/*; do ln -s "$entry" "$dir/$folder/"; done
  done
}

# Script lines: mini-game N chosen from the menu and refused with NOTICE on the screen, then back on
# the menu, where the profile is dumped to FILE.
refused_from_the_menu() {  # refused_from_the_menu N NOTICE FILE
  to_the_game "$1" 0.8
  echo "expect scene Mini_game_$1"
  echo "expect visible refused_t"
  echo "expect text refused_t $2"
  # The notice stays a second and a half, then the menu is built again.
  echo "wait 4"
  echo "expect scene Main"
  echo "expect visible main_panel"
  echo "dump profile $3"
}

# The two profiles hold the same tickets, currencies and trophies.
nothing_lost() {  # nothing_lost BEFORE AFTER
  python3 - "$1" "$2" <<'PY'
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:3])
kept = ["chestGame", "coint_count", "cristals_count", "food_count", "booty_count", "pass_count",
        "token_x2_count", "multiplier"]
changed = {k: (before.get(k), after.get(k)) for k in kept if before.get(k) != after.get(k)}
assert not changed, changed
assert before["list_hero"][0]["booty"] == after["list_hero"][0]["booty"], "the hero's trophies moved"
assert before["coint_count"] == 20, before["coint_count"]
PY
}

# The game's log says that mini-game N's PART (course, tower or game) was refused for REASON.
refused_for() {  # refused_for LOG N PART REASON
  grep -F "Mini_game_$2: the $3 cannot be played: " "$1" | grep -qF "$4" ||
    { cat "$1"; echo "$(basename "$0"): Mini_game_$2 was not refused for: $4"; exit 1; }
}
