#!/usr/bin/env bash
# A course file that is missing, damaged or whose finish cannot be reached, through the real binary
# from the menu, for each of the three course games: the game is chosen and played, its scene says the
# course cannot be played, the player is back on the main menu, and the tickets and currencies are
# what they were. The game reads its courses from an asset folder made here: the real assets, with
# levels/ replaced by the bad files.
source "$(dirname "$0")/lib/mini_game.sh" "$@"

# bad_levels CASE DIR: the real courses, each turned into the bad kind named.
bad_levels() {
  mkdir -p "$2"
  python3 - "$1" "$assets/levels" "$2" <<'PY'
import json, os, sys
case, real, out = sys.argv[1:4]
for n in (2, 5, 6):
    name = "Mini_game_%d.json" % n
    text = open(os.path.join(real, name)).read()
    course = json.loads(text)
    if case == "missing":
        continue
    if case == "malformed":
        # Cut short, a wrong type where a point belongs, and more pieces than the game will keep.
        if n == 2:
            course["pieces"] = course["pieces"] * 3
        elif n == 5:
            course["items"][3]["at"] = "far"
        else:
            open(os.path.join(out, name), "w").write(text[: len(text) // 2])
            continue
    if case == "unreachable":
        finish = next(i for i in course["items"] if i["kind"] == "finish")
        if n == 5:
            # A pillar from the floor to the sky just before the finish.
            course["items"].append({"kind": "pillar", "at": [finish["at"][0] - 3, 0], "size": [1.4, 30]})
        else:
            # The finish far beyond the end of the ground, over the pit below.
            finish["at"][0] += 60
    json.dump(course, open(os.path.join(out, name), "w"))
PY
}

expected_reason() {  # expected_reason CASE N: what the log says of it
  case "$1" in
    missing) echo "levels/Mini_game_$2.json is missing" ;;
    malformed) case "$2" in
        2) echo "\"pieces\" is not a list of at most" ;;
        5) echo "\"at\" is not [x, y]" ;;
        6) echo "it is not a JSON object" ;;
      esac ;;
    unreachable) case "$2" in
        5) echo "the way is closed at x" ;;
        *) echo "the finish cannot be reached from the start" ;;
      esac ;;
  esac
}

for case in missing malformed unreachable; do
  spoilable_assets "$work/$case/assets" levels
  rm "$work/$case/assets/levels"/Mini_game_{2,5,6}.json
  bad_levels "$case" "$work/$case/assets/levels"
  profile "$work/$case/data"
  {
    echo "ads interstitial none"
    echo "wait 1"
    echo "expect scene Main"
    echo "dump profile $work/$case/before.json"
    for n in 2 5 6; do
      refused_from_the_menu "$n" "This course cannot be played. Back to the menu…" "$work/$case/after_$n.json"
    done
  } > "$work/$case/play.txt"
  play_script "$work/$case/play.txt" "$work/$case/data" 5 --assets "$work/$case/assets"
  for n in 2 5 6; do
    refused_for "$work/$case/play.txt.log" "$n" course "$(expected_reason "$case" "$n")"
    nothing_lost "$work/$case/before.json" "$work/$case/after_$n.json"
  done
  echo "mini_game_course_refused: $case courses refused, back on the menu with nothing lost"
done
