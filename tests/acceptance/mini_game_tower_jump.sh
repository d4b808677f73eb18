#!/usr/bin/env bash
# Tower jump through the real binary, from the menu: the hero lands on its first platform (6 %), a
# few hops by the two buttons change its place, then the clock runs out and the profile is paid twice
# the score, half the last height reported.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 1 3)
expect scene Mini_game_1
expect text score_t 6%
dump world $work/start.json
tap Jumper.Jump_false
wait 0.6
tap Jumper.Jump_true
wait 0.6
tap Jumper.Jump_false
wait 0.6
dump world $work/hops.json
wait 53
dump tree $work/last.json
wait 3
expect visible endGame_panel
dump profile $work/profile.json
SCRIPT

play_script "$work/play.txt" "$work/data" 3

python3 - "$work/start.json" "$work/hops.json" "$work/last.json" "$work/profile.json" <<'PY'
import json, sys
start, hops, last, profile = (json.load(open(p)) for p in sys.argv[1:5])
hero = lambda w: next(o for o in w["objects"] if o["path"] == "Hero")
a, b = hero(start), hero(hops)
assert abs(a["position"][1]) < 0.1, a["position"]
assert a["position"] != b["position"], "the hops moved nothing"
# Wherever the hops led, the hero stands on a platform: half-unit columns, rows 2.5 apart.
x, y = b["position"]
assert abs(x * 2 - round(x * 2)) < 0.05 and abs(y / 2.5 - round(y / 2.5)) < 0.05, b["position"]
def find(node, name, out):
    if node.get("name") == name: out.append(node)
    for ch in node.get("children", []): find(ch, name, out)
found = []
for root in last["objects"]: find(root, "score_t", found)
percent = int(found[0]["text"].rstrip("%"))
assert profile["coint_count"] == 20 + 2 * max(1, percent // 2), (profile["coint_count"], percent)
PY
echo "mini_game_tower_jump: ok"
