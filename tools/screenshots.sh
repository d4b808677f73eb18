#!/usr/bin/env bash
# Regenerates the screenshots of the loading scene and of every screen built so far, through the
# script runner, as small PNGs (270 x 480) in docs/screenshots/.
#
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# Each screen is played from a fresh first run, so they do not depend on each other. To add a
# screen, add a `screen NAME <<LINES ... LINES` block below: the lines reach the screen, and the
# picture is taken after the last one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${ZELK_BUILD_DIR:-$root/build}}
out=${2:-$root/docs/screenshots}
zelk=$build/zelk
[ -x "$zelk" ] || { echo "no zelk in $build: build first (bash scripts/setup.sh)" >&2; exit 1; }
command -v convert >/dev/null || { echo "ImageMagick's convert is needed (apt-get install -y imagemagick)" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays the script on standard input, then writes NAME.png into OUT_DIR. With window=1 the game runs
# in a real window under a virtual X server (xvfb-run) rather than headless.
screen() {
  local name=$1
  local run=("$zelk" --headless)
  [ "${window:-0}" = 1 ] && run=(xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk")
  { cat; echo "screenshot $work/$name.png"; } > "$work/$name.txt"
  "${run[@]}" --script "$work/$name.txt" --data-dir "$work/data-$name" --seed "${seed:-7}" \
    --clock 2027-01-05T21:07:03Z 2> "$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
  convert "$work/$name.png" -resize 270x480 -strip -colors 256 -define png:compression-level=9 "PNG8:$out/$name.png"
  echo "$out/$name.png"
}

# The first run: Start and Load pass in two frames, then the menu opens on the consent panel and the
# locked language panel.
screen load <<'LINES'
wait 0.034
LINES
screen consent <<'LINES'
wait 0.5
LINES
screen language <<'LINES'
wait 0.5
tap GDRP.Close_GDRP
wait 0.3
LINES

# The name panel with the keyboard, and the main panel, in every language: 0 English, 1 Russian,
# 2 Korean, 3 Ukrainian, 4 Turkish, 5 Deutsch.
names=(Mia Миша 김철수 Оля Ayla Lena)
# The first run up to the main panel, in language $1.
first_run_setup() {
  cat <<LINES
wait 0.5
tap GDRP.Close_GDRP
wait 0.2
tap language_panel.New_Language_$1
wait 0.3
tap inputField
type ${names[$1]}
tap CustomKeyboard.Close
tap Name_panel.Ok
wait 0.5
LINES
}
for n in 0 1 2 3 4 5; do
  screen "name_$n" <<LINES
wait 0.5
tap GDRP.Close_GDRP
wait 0.2
tap language_panel.New_Language_$n
wait 0.3
tap inputField
type ${names[$n]}
wait 0.3
LINES
  first_run_setup "$n" | screen "main_$n"
done

# Every menu panel in English, Russian and Korean: the setup is done, then the panel's buttons are
# tapped in order. A panel that is reached through another lists both buttons.
panels=(
  "menu:Panel_Manager.Open_menu_panel"
  "statistics:Panel_Manager.Open_statistics_panel"
  "color_name:Panel_Manager.Open_statistics_panel Panel_Manager.Open_color_name_panel"
  "heroes:Panel_Manager.Open_hero_panel"
  "mini_games:Panel_Manager.Open_event_panel"
  "rules:Panel_Manager.Open_menu_panel Panel_Manager.Open_rules_panel"
  "feedback:Panel_Manager.Open_menu_panel Panel_Manager.Open_Send_panel"
)
# The shop, a chest's odds, the background shop, the season pass and the ad offers are taken in the
# real window.
window_panels=(
  "shop:Panel_Manager.Open_shop_panel"
  "odds:Panel_Manager.Open_shop_panel Shop_panel.Odds_0"
  "backgrounds:Panel_Manager.Open_shop_panel Panel_Manager.Open_Shop_Backgound_panel"
  "pass:Panel_Manager.Open_pass_panel"
  "free_prizes:Panel_Manager.Open_ads_panel"
)
panel_screens() {  # LANGUAGE ENTRY...
  local n=$1
  shift
  for entry in "$@"; do
    panel=${entry%%:*}
    taps=""
    for button in ${entry#*:}; do taps+=$'tap '"$button"$'\nwait 0.6\n'; done
    { first_run_setup "$n"; printf '%s' "$taps"; } | screen "${panel}_$n"
  done
}
for n in 0 1 2; do
  panel_screens "$n" "${panels[@]}"
  window=1 panel_screens "$n" "${window_panels[@]}"
done

# The hero screens in English, Russian and Korean, from a prepared collection: the list, an owned hero
# ready to level up, a hero not owned yet, and the active hero on the main panel.
hero_collection() {
  mkdir -p "$work/data-$2"
  python3 - "$work/data-$2/Save.json" "$1" "${names[$1]}" "$root/assets/data/heroes.json" <<'PY'
import json, sys
path, language, name, table = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
rows = {r["id"]: r for r in json.load(open(table))["Hero_list"]}
def hero(i, lv, power, booty):
    r = rows[i]
    return {"id": i, "booty": booty, "power_lv": lv, "power": power, "rarity": r["rarity"],
            "class_n": r["class_n"], "chest_n": r["chest"],
            "statistics": [r["statistics_%d" % k] for k in range(1, 5)]}
owned = [hero(0, 4, 30, 215), hero(3, 2, 12, 40), hero(14, 5, 95, 380), hero(27, 3, 8, 95),
         hero(45, 7, 240, 610), hero(70, 2, 5, 20), hero(88, 9, 120, 980), hero(101, 11, 60, 1500)]
json.dump({"new_game": True, "language_n": language, "name_hero": name, "icon_hero_n": 4,
           "coint_count": 1250, "cristals_count": 85, "food_count": 12, "hero_active_n": 2,
           "color_name": {"r": 1, "g": 0.85, "b": 0.3, "a": 1},
           "list_hero": owned}, open(path, "w"), ensure_ascii=False)
PY
}
for n in 0 1 2; do
  hero_collection "$n" "hero_list_$n"
  screen "hero_list_$n" <<'LINES'
wait 0.5
tap Panel_Manager.Open_hero_panel
wait 0.8
LINES
  hero_collection "$n" "hero_detail_$n"
  screen "hero_detail_$n" <<'LINES'
wait 0.5
tap Panel_Manager.Open_hero_panel
wait 0.6
tap Hero_info_chose.Chose_45
wait 0.6
LINES
  hero_collection "$n" "hero_locked_$n"
  screen "hero_locked_$n" <<'LINES'
wait 0.5
tap Panel_Manager.Open_hero_panel
wait 0.6
tap Hero_info_chose.Chose_1
wait 0.6
LINES
  hero_collection "$n" "hero_card_$n"
  screen "hero_card_$n" <<'LINES'
wait 0.8
LINES
done

# The trophy road and a chest opened from it, in English, Russian and Korean: a player at 300 booty
# who claimed three rows; the chest of row 1 (seed 1 rolls four main items and a new hero) as it
# bursts open, its new hero, and its summary.
reward_collection() {
  mkdir -p "$work/data-$2"
  python3 - "$work/data-$2/Save.json" "$1" "${names[$1]}" "$root/assets/data/heroes.json" <<'PY'
import json, sys
path, language, name, table = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
rows = {r["id"]: r for r in json.load(open(table))["Hero_list"]}
def hero(i, lv, power, booty):
    r = rows[i]
    return {"id": i, "booty": booty, "power_lv": lv, "power": power, "rarity": r["rarity"],
            "class_n": r["class_n"], "chest_n": r["chest"],
            "statistics": [r["statistics_%d" % k] for k in range(1, 5)]}
json.dump({"new_game": True, "language_n": language, "name_hero": name, "icon_hero_n": 4,
           "coint_count": 1250, "cristals_count": 85, "booty_count": 300,
           "reward_add": [True, False, True, True] + [False] * 124,
           "chest_chan\u0441e": [71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000],
           "list_hero": [hero(0, 4, 30, 215), hero(3, 2, 12, 40), hero(14, 5, 95, 380), hero(27, 3, 8, 95)]},
          open(path, "w"), ensure_ascii=False)
PY
}
road_lines='wait 0.5
tap Panel_Manager.Open_rewards_panel
wait 0.8'
chest_lines="$road_lines
tap Reward.Add_reward_1
wait 0.8"
reveal='tap Add_reward.Show_open_chest
wait 0.9'
for n in 0 1 2; do
  reward_collection "$n" "trophy_road_$n"
  echo "$road_lines" | seed=1 screen "trophy_road_$n"
  reward_collection "$n" "chest_burst_$n"
  printf '%s\ntap Add_reward.Show_open_chest\nwait 0.15\n' "$chest_lines" | seed=1 screen "chest_burst_$n"
  reward_collection "$n" "chest_hero_$n"
  printf '%s\n%s\n%s\n%s\n%s\ntap Add_reward.Show_open_chest\nwait 0.6\n' "$chest_lines" "$reveal" "$reveal" \
    "$reveal" "$reveal" | seed=1 screen "chest_hero_$n"
  reward_collection "$n" "chest_summary_$n"
  printf '%s\n%s\n%s\n%s\n%s\ntap Add_reward.Show_open_chest\nwait 2.1\ntap Add_reward.Show_open_chest\nwait 0.8\n' \
    "$chest_lines" "$reveal" "$reveal" "$reveal" "$reveal" | seed=1 screen "chest_summary_$n"
done

# The course games mid-course and their result panels, from the acceptance script that wins them from
# the menu (it takes the pictures where ZELK_SCREENSHOTS points), played in the real window under a
# virtual X server (about five minutes, in real time).
mkdir -p "$work/courses"
ZELK_WINDOW=1 ZELK_SCREENSHOTS="$work/courses" bash "$root/tests/acceptance/mini_game_runners.sh" "$zelk" "$root/tests/acceptance" >/dev/null 2>&1 ||
  { echo "the course games did not play through" >&2; exit 1; }
for n in 2 5 6; do
  for name in "course_$n" "course_result_$n"; do
    convert "$work/courses/$name.png" -resize 270x480 -strip -colors 256 -define png:compression-level=9 "PNG8:$out/$name.png"
    echo "$out/$name.png"
  done
done

# Balloons, tower jump, crossbow, planet defence and memory cards mid-play, from the acceptance script
# that plays them from the menu in the real window under a virtual X server (about 15 seconds), each at
# a moment with something happening.
mkdir -p "$work/games"
ZELK_SCREENSHOTS="$work/games" bash "$root/tests/acceptance/window_mini_games.sh" "$zelk" "$root/tests/acceptance" >/dev/null 2>&1 ||
  { echo "the five games did not play in the window" >&2; exit 1; }
for n in 0 1 3 4 7; do
  convert "$work/games/game_$n.png" -resize 270x480 -strip -colors 256 -define png:compression-level=9 "PNG8:$out/game_$n.png"
  echo "$out/game_$n.png"
done
