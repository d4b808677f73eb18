#!/usr/bin/env bash
# Pausing and the leave question, through the real binary in the memory-cards game: the pause button
# stops the clock (its text stands still for 5 s) and the panel's play button lets it run on; "leave?" answered
# "no" goes back to the game with nothing changed, and the game then plays on. (The panel's buttons act
# at once while the game is paused: their release animation runs on game time, which stands still.)
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 7 3)
expect scene Mini_game_7
tap Base_miniGame.Button
wait 0.1
expect visible pause_panel
dump tree $work/paused.json
wait 5
dump tree $work/still.json
tap Base_miniGame.Play
wait 0.1
expect hidden pause_panel
tap Base_miniGame.Close_game
wait 0.1
expect visible question_panel
tap Base_miniGame.No_Close_game
wait 0.1
expect hidden question_panel
wait 2
expect scene Mini_game_7
dump tree $work/running.json
SCRIPT

play_script "$work/play.txt" "$work/data" 3

python3 - "$work/paused.json" "$work/still.json" "$work/running.json" <<'PY'
import json, sys

def timer(path):
    def walk(node):
        if isinstance(node, dict):
            if node.get("name") == "timer_t" and "text" in node:
                return node["text"]
            for v in node.values():
                found = walk(v)
                if found is not None:
                    return found
        elif isinstance(node, list):
            for v in node:
                found = walk(v)
                if found is not None:
                    return found
        return None
    return walk(json.load(open(path)))

paused, still, running = (timer(p) for p in sys.argv[1:4])
assert paused is not None, "no timer text"
assert paused == still, ("the clock ran while paused", paused, still)
assert running != still, ("the clock did not run on", still, running)
PY
echo "mini_game_pause_and_leave: ok"
