#!/usr/bin/env bash
# The review prompt through the real binary, from prepared profiles: with two heroes the closing reward
# panel (the shop's free gift) brings the question; "later" puts it off by five heroes (none at six,
# again at seven); it asks once in a run, also when the menu is rebuilt after a mini-game; "rate" ends
# it for good, across a restart; either answer holds when the game is killed right after it; the back
# key puts the question away as its close button does, leaving the shop under it; and the headless
# review flow, told to fail a step, logs that step's line.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

prepare() {  # data dir, heroes owned
  rm -rf "$1"; mkdir -p "$1"
  python3 - "$1/Save.json" "$2" <<'PY'
import json, sys
hero = lambda i: {"id": i, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
                  "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 20, "cristals_count": 10,
           "shop_free_add": False, "shop_free": 1, "shop_free_count": 9,
           "dateTime_shop_free": "1/5/2027 9:30:00 PM", "list_hero": [hero(i) for i in range(int(sys.argv[2]))]},
          open(sys.argv[1], "w"))
PY
}
heroes() {  # data dir, heroes owned: the same player with more heroes
  python3 - "$1/Save.json" "$2" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
p["list_hero"] = [dict(p["list_hero"][0], id=i) for i in range(int(sys.argv[2]))]
json.dump(p, open(sys.argv[1], "w"))
PY
}
runs=0
run() {  # data dir, script file, log; each run three hours after the one before, so the gift is back
  local at
  at=$(date -u -d "2027-01-05 21:07:03 UTC + $((3 * runs)) hours" +%Y-%m-%dT%H:%M:%SZ)
  runs=$((runs + 1))
  LANG=en_US.UTF-8 "$zelk" --headless --script "$2" --data-dir "$1" --seed 3 --clock "$at" \
    2> "$3" || { cat "$3"; exit 1; }
}
# The same, fed line by line through standard input; once the last line is done the game is killed
# with SIGKILL, so nothing is written on the way out.
run_and_kill() {  # data dir, script file, log
  local at n=0 line reply status=0
  at=$(date -u -d "2027-01-05 21:07:03 UTC + $((3 * runs)) hours" +%Y-%m-%dT%H:%M:%SZ)
  runs=$((runs + 1))
  coproc game { exec env LANG=en_US.UTF-8 "$zelk" --headless --script - --data-dir "$1" --seed 3 \
    --clock "$at" 2> "$3"; }
  while IFS= read -r line; do
    n=$((n + 1))
    printf '%s\n' "$line" >&"${game[1]}"
    IFS= read -r -t 120 reply <&"${game[0]}" || reply="nothing"
    [ "$reply" = "ok $n" ] || { cat "$3"; echo "line $n ($line) answered: $reply"; exit 1; }
  done < "$2"
  kill -KILL "$game_PID"
  wait "$game_PID" 2> /dev/null || status=$?
  [ "$status" -eq 137 ] || { cat "$3"; echo "the game was not killed (exit $status)"; exit 1; }
}

start='ads interstitial none
wait 0.5
tap Panel_Manager.Open_shop_panel
wait 0.5'
# The free gift on the reward panel, and the tap that closes the panel.
gift='tap Shop_panel.Add_Free
wait 0.8
expect visible addreward_panel
tap Add_reward.Show_open_chest
wait 0.5'
# Half an hour later the gift is there again.
renew='clock +1800
wait 1.1'
# A mini-game started and left: the menu comes back built anew.
mini_game='tap Panel_Manager.Back
wait 0.3
tap Panel_Manager.Open_event_panel
wait 0.5
tap Game_Panel.Chose_0
wait 0.3
tap Game_Panel.PlayMiniGame
wait 3
expect scene Mini_game_0
tap Base_miniGame.Close_game
wait 0.3
tap Base_miniGame.Exit
wait 3
expect scene Main
tap Panel_Manager.Open_shop_panel
wait 0.5'

# Two heroes: asked at the first closing; "later" puts it off; not again in this run.
prepare "$work/later" 2
cat > "$work/later.txt" <<SCRIPT
$start
expect hidden rate_panel
$gift
expect visible rate_panel
expect text rate_title_t Do you like Zelk?
tap Rate.No_Rate
wait 0.3
expect hidden rate_panel
expect visible shop_panel
$renew
$gift
expect hidden rate_panel
quit
SCRIPT
run "$work/later" "$work/later.txt" "$work/later.log"
python3 - "$work/later/Save.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
assert p["check_rate"] == 5 and p["rate"] is False, (p["check_rate"], p["rate"])
PY

# After a restart with two heroes, and with six: put off. With seven: asked again.
cat > "$work/not_yet.txt" <<SCRIPT
$start
$gift
expect hidden rate_panel
SCRIPT
run "$work/later" "$work/not_yet.txt" "$work/restart.log"
heroes "$work/later" 6
run "$work/later" "$work/not_yet.txt" "$work/six.log"
heroes "$work/later" 7
# Asked at seven; "rate" with the review request told to fail: its line, and the answer stands.
cat > "$work/seven.txt" <<SCRIPT
$start
review request fail
$gift
expect visible rate_panel
tap Rate.Rate_show
wait 0.3
expect hidden rate_panel
quit
SCRIPT
run "$work/later" "$work/seven.txt" "$work/seven.log"
grep -qx '\[warning\] Error Review internal_error' "$work/seven.log" || { cat "$work/seven.log"; exit 1; }
! grep -q 'Error Review2\|Review flow launched' "$work/seven.log" || { cat "$work/seven.log"; exit 1; }
python3 -c 'import json,sys; assert json.load(open(sys.argv[1]))["rate"] is True' "$work/later/Save.json"

# Rated: never asked again, after a restart, with many more heroes.
heroes "$work/later" 20
run "$work/later" "$work/not_yet.txt" "$work/rated.log"

# Once in a run across rebuilt menus: a mini-game before the first closing, the question at it, closed
# (no answer), then neither at a second closing nor after another mini-game.
prepare "$work/rebuilt" 2
cat > "$work/rebuilt.txt" <<SCRIPT
$start
$mini_game
$gift
expect visible rate_panel
tap Rate.Close_Rate_panel
wait 0.3
expect hidden rate_panel
$renew
$gift
expect hidden rate_panel
$mini_game
$renew
$gift
expect hidden rate_panel
quit
SCRIPT
run "$work/rebuilt" "$work/rebuilt.txt" "$work/rebuilt.log"
python3 - "$work/rebuilt/Save.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
assert p["check_rate"] == 0 and p["rate"] is False, (p["check_rate"], p["rate"])
PY

# An answer is saved when it is given: killed right after "later", the next start holds it and does not
# ask at the next closing; killed right after "rate", it never asks again.
for answer in No_Rate Rate_show; do
  prepare "$work/kill_$answer" 2
  cat > "$work/kill_$answer.txt" <<SCRIPT
$start
$gift
expect visible rate_panel
tap Rate.$answer
wait 0.3
expect hidden rate_panel
SCRIPT
  run_and_kill "$work/kill_$answer" "$work/kill_$answer.txt" "$work/kill_$answer.log"
done
python3 - "$work/kill_No_Rate/Save.json" "$work/kill_Rate_show/Save.json" <<'PY'
import json, sys
later, rated = (json.load(open(path)) for path in sys.argv[1:])
assert later["check_rate"] == 5 and later["rate"] is False, (later["check_rate"], later["rate"])
assert rated["check_rate"] == 0 and rated["rate"] is True, (rated["check_rate"], rated["rate"])
PY
run "$work/kill_No_Rate" "$work/not_yet.txt" "$work/kill_later_again.log"
heroes "$work/kill_Rate_show" 20
run "$work/kill_Rate_show" "$work/not_yet.txt" "$work/kill_rated_again.log"

# The back key over the shop: the question goes and is no answer, the shop stays; the next back key
# goes back from the shop to the main panel.
prepare "$work/back" 2
cat > "$work/back.txt" <<SCRIPT
$start
$gift
expect visible rate_panel
key back
wait 0.3
expect hidden rate_panel
expect visible shop_panel
key back
wait 0.3
expect visible main_panel
expect hidden shop_panel
quit
SCRIPT
run "$work/back" "$work/back.txt" "$work/back.log"
python3 - "$work/back/Save.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
assert p["check_rate"] == 0 and p["rate"] is False, (p["check_rate"], p["rate"])
PY

# "Rate" with the launch told to fail: the second step's line only; with nothing failing, the flow is
# launched and no line is written.
for case in launch_fails works; do
  prepare "$work/$case" 2
  steer=$([ "$case" = launch_fails ] && echo "review launch fail" || echo "review launch ok")
  cat > "$work/$case.txt" <<SCRIPT
$start
$steer
$gift
tap Rate.Rate_show
wait 0.3
expect hidden rate_panel
SCRIPT
  run "$work/$case" "$work/$case.txt" "$work/$case.log"
done
grep -qx '\[warning\] Error Review2 internal_error' "$work/launch_fails.log" || { cat "$work/launch_fails.log"; exit 1; }
! grep -q 'Error Review \|Review flow launched' "$work/launch_fails.log" || { cat "$work/launch_fails.log"; exit 1; }
grep -qx '\[log\] Review flow launched' "$work/works.log" || { cat "$work/works.log"; exit 1; }
! grep -q 'Error Review' "$work/works.log" || { cat "$work/works.log"; exit 1; }

printf 'review sideways\n' > "$work/bad.txt"
if "$zelk" --headless --script "$work/bad.txt" --data-dir "$work/bad" 2> "$work/bad.log"; then
  echo "a bad review line exited 0"; exit 1
fi
grep -q "review needs request or launch, then fail or ok" "$work/bad.log"
echo "rate_prompt: ok"
