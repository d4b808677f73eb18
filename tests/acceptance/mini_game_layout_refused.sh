#!/usr/bin/env bash
# Balloons, crossbow, planet defence and memory cards with a bad layout file or a missing picture,
# through the real binary from the menu: each game is chosen and played, its scene says the game
# cannot be played, the player is back on the main menu, and the tickets, currencies and trophies are
# what they were. The game reads from an asset folder made here for each kind of fault: the real
# assets, with the four layout files (or a picture each game shows) spoiled in that way.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
games=(0 3 4 7)

# spoil CASE DIR: the four layout files in DIR/levels, or the pictures, turned into the bad kind named.
spoil() {
  rm "$2"/levels/Mini_game_{0,3,4,7}.json
  python3 - "$1" "$assets" "$2" <<'PY'
import json, os, sys
case, real, out = sys.argv[1:4]
spoils = {
    # A piece the game cannot do without left out.
    "missing_piece": {0: lambda j: j.pop("balloons"), 3: lambda j: j.pop("bomb"),
                      4: lambda j: j["launchers"].pop(), 7: lambda j: j.pop("tables")},
    # A pool with nothing in it.
    "empty_pool": {0: lambda j: j.update(balloons=[]), 3: lambda j: j.update(arrows=0),
                   4: lambda j: j.update(bullets=0), 7: lambda j: j.update(rows=0)},
    # A pool far larger than a game could use.
    "huge_pool": {0: lambda j: j.update(balloons=j["balloons"] * 100), 3: lambda j: j.update(gift_pool=100000),
                  4: lambda j: j["launchers"][2].update(meteorites=1000000), 7: lambda j: j.update(columns=1000)},
    # A place off the field.
    "off_the_field": {0: lambda j: j["balloons"][6].update(x=40), 3: lambda j: j["target"].update(at=[0, 30]),
                      4: lambda j: j["launchers"][0].update(at=[0, 300]), 7: lambda j: j.update(top=1800)},
}
for n in (0, 3, 4, 7):
    name = "Mini_game_%d.json" % n
    text = open(os.path.join(real, "levels", name)).read()
    if case == "missing":
        continue
    if case == "damaged":
        open(os.path.join(out, "levels", name), "w").write(text[: len(text) // 2])
        continue
    layout = json.loads(text)
    if case in spoils:
        spoils[case][n](layout)
    json.dump(layout, open(os.path.join(out, "levels", name), "w"))
if case == "missing_picture":
    for picture in ("MiniGame/Balloon_red", "MiniGame/Gift_green", "MiniGame/Shield", "Hero/Hero_103"):
        os.remove(os.path.join(out, picture + ".png"))
PY
}

expected_reason() {  # expected_reason CASE N: what the log says of it
  local file="levels/Mini_game_$2.json"
  case "$1" in
    missing) echo "$file is missing" ;;
    damaged) echo "$file: it is not a JSON object" ;;
    missing_piece) case "$2" in
        0) echo "$file: \"balloons\" is missing" ;;
        3) echo "$file: \"bomb\" is missing" ;;
        4) echo "$file: \"launchers\" is not a list of 5" ;;
        7) echo "$file: \"tables\" is missing" ;;
      esac ;;
    empty_pool) case "$2" in
        0) echo "$file: \"balloons\" is not a list of 15" ;;
        3) echo "$file: \"arrows\" is not a whole number from 1 to 64" ;;
        4) echo "$file: \"bullets\" is not a whole number from 1 to 64" ;;
        7) echo "$file: \"rows\" is not a whole number from 1 to 20" ;;
      esac ;;
    huge_pool) case "$2" in
        0) echo "$file: \"balloons\" is not a list of 15" ;;
        3) echo "$file: \"gift_pool\" is not a whole number from 1 to 64" ;;
        4) echo "$file: launcher 2: \"meteorites\" is not a whole number from 1 to 64" ;;
        7) echo "$file: \"columns\" is not a whole number from 2 to 20" ;;
      esac ;;
    off_the_field) case "$2" in
        0) echo "$file: balloon 6: \"x\" 40 is off the field" ;;
        3) echo "$file: target: \"at\" [0, 30] is off the field" ;;
        4) echo "$file: launcher 0: \"at\" [0, 300] is off the field" ;;
        7) echo "$file: the grid, 912 x 1496 from 1800, is off the field below the score bar" ;;
      esac ;;
    missing_picture) case "$2" in
        0) echo "the picture MiniGame/Balloon_red is missing" ;;
        3) echo "the picture MiniGame/Gift_green is missing" ;;
        4) echo "the picture MiniGame/Shield is missing" ;;
        7) echo "the picture Hero/Hero_103 is missing" ;;
      esac ;;
  esac
}

for case in missing damaged missing_piece empty_pool huge_pool off_the_field missing_picture; do
  spoilable_assets "$work/$case/assets" levels MiniGame Hero
  spoil "$case" "$work/$case/assets"
  profile "$work/$case/data"
  {
    echo "ads interstitial none"
    echo "wait 1"
    echo "expect scene Main"
    echo "dump profile $work/$case/before.json"
    for n in "${games[@]}"; do
      refused_from_the_menu "$n" "This game cannot be played. Back to the menu…" "$work/$case/after_$n.json"
    done
  } > "$work/$case/play.txt"
  play_script "$work/$case/play.txt" "$work/$case/data" 5 --assets "$work/$case/assets"
  for n in "${games[@]}"; do
    refused_for "$work/$case/play.txt.log" "$n" game "$(expected_reason "$case" "$n")"
    nothing_lost "$work/$case/before.json" "$work/$case/after_$n.json"
  done
  echo "mini_game_layout_refused: $case: the four games refused, back on the menu with nothing lost"
done
