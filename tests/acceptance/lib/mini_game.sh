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
