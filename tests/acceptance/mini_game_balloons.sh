#!/usr/bin/env bash
# Balloons through the real binary, from the menu: five balloons of the first wave popped by name as
# they come up, the rest let go; the clock runs out, the game is lost and pays twice its score.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 0 3)
expect scene Mini_game_0
expect text score_t 0/50
# About 2.9 s into the game: balloon n is launched n + 1 seconds after the start.
tap Ball_0
tap Ball_1
dump world $work/world.json
wait 1
tap Ball_2
wait 1
tap Ball_3
wait 0.7
tap Ball_4
expect hidden Ball_14
wait 60
expect visible endGame_panel
dump profile $work/after.json
SCRIPT

play_script "$work/play.txt" "$work/data" 3

python3 - "$work/world.json" "$work/after.json" <<'PY'
import json, sys
world, after = (json.load(open(p)) for p in sys.argv[1:3])
assert world["scene"] == "Mini_game_0", world["scene"]
balls = {o["name"]: o for o in world["objects"] if o["name"].startswith("Ball_")}
assert len(balls) == 15, sorted(balls)
assert all(not balls["Ball_%d" % i]["visible"] for i in range(3, 15)), "launched too early"
# Balloon 3 carries an authored gift: 1 + 1 + 1 + 3 + 1.
assert after["coint_count"] == 20 + 2 * 7, after["coint_count"]
assert after["booty_count"] >= 7, after["booty_count"]
PY
echo "mini_game_balloons: ok"
