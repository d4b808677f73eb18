#!/usr/bin/env bash
# Balloons, tower jump, crossbow, planet defence and memory cards in the real window under a virtual X
# server: each opened from the menu as a player does, played a few seconds, and taken mid-play by the
# script runner's screenshot, which must show a drawn frame (not a blank or one-colour one). The five
# runs go side by side, each in its own X server.
set -euo pipefail
zelk=$1
here=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install -y xvfb xauth)"; exit 1; }

# game | what the player does once it is running
games=(
  "0|wait 1.5;tap Ball_1;wait 0.12"
  "1|tap Jumper.Jump_false;wait 0.6;tap Jumper.Jump_true;wait 0.25"
  "3|wait 1;hold Click_Game 0.35;wait 0.12"
  "4|tap at 330 700;wait 0.1"
  "7|tap Game_8.ClickCard_4;wait 0.6;tap Game_8.ClickCard_13;wait 0.1"
)

play() {  # NUMBER LINES: from a fresh profile (hero 9) into game NUMBER, then LINES, then a screenshot
  local n=$1 lines=$2 page=""
  [ "$n" -ge 4 ] && page=$'tap Game_Panel.ClickScroll_1\nwait 1'
  mkdir -p "$work/data-$n"
  python3 - "$work/data-$n/Save.json" <<'PY'
import json, sys
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "hero_active_n": 0,
           "list_hero": [{"id": 9, "booty": 10, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0,
                          "chest_n": 0, "statistics": [1, 1, 1, 1]}]}, open(sys.argv[1], "w"))
PY
  { printf 'wait 0.5\ntap Panel_Manager.Open_event_panel\nwait 0.5\n%s\ntap Game_Panel.Chose_%s\nwait 0.3\n' "$page" "$n"
    printf 'tap Game_Panel.PlayMiniGame\nwait 2.5\nexpect scene Mini_game_%s\n' "$n"
    tr ';' '\n' <<< "$lines"
    printf '\nscreenshot %s\n' "$work/game_$n.png"; } > "$work/game_$n.txt"
  xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk" --script "$work/game_$n.txt" --data-dir "$work/data-$n" \
    --seed 7 2> "$work/game_$n.log"
}

pids=()
for row in "${games[@]}"; do
  play "${row%%|*}" "${row#*|}" &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  n=${games[$i]%%|*}
  if ! wait "${pids[$i]}"; then
    echo "game $n did not play in the window:"; cat "$work/game_$n.log"; status=1
    continue
  fi
  grep -q "Window 540x960" "$work/game_$n.log" || { echo "game $n: no window was opened"; status=1; continue; }
  python3 "$here/png_check.py" busy "$work/game_$n.png" || status=1
done
exit $status
