#!/usr/bin/env bash
# The three course games through the real binary, from the menu: each is chosen on the event panel,
# played to its finish by the presses of courses/Mini_game_N.pattern and left to the menu, and the
# profile holds the win's payout. The patterns are the in-process bots' presses by the hero's place
# (tests/minigames/course_win_test.cpp): a first run looks where the hero stands three seconds into the
# scene (dump world), and the presses become waits from there, since the heroes run at a steady speed.
# The runner's course is drawn anew on every layout, and every layout is won by the same rhythm.
# Last, the runner once more with the doubled reward through a completed rewarded ad.
source "$(dirname "$0")/lib/mini_game.sh" "$@"

run() {  # run NAME SCRIPT-FILE
  rm -rf "$work/$1"
  profile "$work/$1"
  play_script "$2" "$work/$1" 5
}

# The presses as script lines, timed from the hero's place in the world dump.
presses() {  # presses N SPEED WORLD-JSON
  python3 - "$here/courses/Mini_game_$1.pattern" "$2" "$3" <<'PY'
import json, sys
pattern, speed, world = sys.argv[1], float(sys.argv[2]), json.load(open(sys.argv[3]))
hero = next(o for o in world["objects"] if o["name"] == "Hero")
x0 = hero["position"][0]
done = 0
for line in open(pattern):
    verb, x = line.split()[:2]
    frame = round((float(x) - x0) / speed * 60)
    if frame > done:
        print("wait %.6f" % ((frame - done) / 60))
        done = frame
    print(verb + " Click_Game")
PY
}

play() {  # play N SPEED [doubled]
  local n=$1 speed=$2 doubled=${3:-}
  # The first look that finds the hero on its way (it rests for its first second), before any press.
  local look=""
  for after in 1.0 1.1 1.2 1.3 1.4 1.5 1.6 1.8 2.0; do
    { echo "ads interstitial none"; to_the_game "$n" "$after"; echo "expect scene Mini_game_$n"; echo "dump world $work/look_$n.json"; } > "$work/look_$n.txt"
    run "look_$n" "$work/look_$n.txt"
    if python3 - "$work/look_$n.json" <<'PY'
import json, sys
hero = next(o for o in json.load(open(sys.argv[1]))["objects"] if o["name"] == "Hero")
sys.exit(0 if hero["velocity"][0] > 1 else 1)
PY
    then look=$after; break; fi
  done
  [ -n "$look" ] || { echo "mini_game_runners: the hero of Mini_game_$n never started"; exit 1; }
  {
    echo "ads interstitial none"
    to_the_game "$n" "$look"
    echo "expect scene Mini_game_$n"
    # With ZELK_SCREENSHOTS set (tools/screenshots.sh), a picture mid-course and one of the result.
    presses "$n" "$speed" "$work/look_$n.json" |
      awk -v shot="${ZELK_SCREENSHOTS:+$ZELK_SCREENSHOTS/course_$n$doubled.png}" -v at="$(( n == 5 ? 75 : n == 6 ? 24 : 13 ))" \
        '{ print } /^release/ { if (++r == at && shot != "") { print "screenshot " shot } }'
    cat <<SCRIPT
wait 5
expect visible endGame_panel
expect text endGame_t You win!
expect text add_token_t +50
wait 4
expect visible Base_miniGame.Exit
$([ -n "${ZELK_SCREENSHOTS:-}" ] && echo "screenshot $ZELK_SCREENSHOTS/course_result_$n$doubled.png")
SCRIPT
    if [ -n "$doubled" ]; then
      cat <<SCRIPT
ads rewarded ready
tap Base_miniGame.Click_Ads
wait 1
ads finish complete
wait 0.5
expect visible rewardAds_panel
expect text rewardAds_0/rewardAds_t +50
dump profile $work/doubled_$n.json
tap Base_miniGame.ClickNextReward
tap Base_miniGame.ClickNextReward
tap Base_miniGame.ClickNextReward
tap Base_miniGame.ClickNextReward
tap Base_miniGame.ClickNextReward
SCRIPT
    else
      echo "dump profile $work/won_$n.json"
      echo "tap Base_miniGame.Exit"
    fi
    cat <<SCRIPT
wait 4
expect scene Main
expect visible main_panel
dump profile $work/menu_$n$doubled.json
SCRIPT
  } > "$work/play_$n.txt"
  run "play_$n$doubled" "$work/play_$n.txt"
  python3 - "$work/menu_$n$doubled.json" "$doubled" <<'PY'
import json, sys
after, doubled = json.load(open(sys.argv[1])), sys.argv[2]
k = 2 if doubled else 1
# A finished course scores 50: booty, tokens and crystals 50 each (twice with the ad), 75 to 85 coins
# for the win, 18 to 25 bubble gum; the hero's booty grew by the same. (The tokens are read on the result
# panel: the season pass turns them into its levels as they come.)
assert after["booty_count"] == 50 * k, after["booty_count"]
assert after["cristals_count"] == 50 * k, after["cristals_count"]
assert 20 + 75 * k <= after["coint_count"] <= 20 + 85 * k, after["coint_count"]
assert 18 * k <= after["food_count"] <= 25 * k, after["food_count"]
assert after["list_hero"][0]["booty"] == 10 + 50 * k, after["list_hero"][0]["booty"]
PY
  echo "mini_game_runners: Mini_game_$n ${doubled:+with the doubled reward }won from the menu"
}

play 2 4.5
play 5 4
play 6 4
play 2 4.5 doubled
