#!/usr/bin/env bash
# Crossbow through the real binary, from the menu: a draw of 0.2 s shoots nothing, one of 0.35 s an
# arrow straight up; then the clock runs out and the profile is paid twice the score the bar showed.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 3 2.2)
expect scene Mini_game_3
hold Click_Game 0.2
wait 0.05
dump world $work/short.json
hold Click_Game 0.35
wait 0.05
dump world $work/full.json
wait 55.5
dump tree $work/last.json
wait 3
expect visible endGame_panel
dump profile $work/profile.json
SCRIPT

play_script "$work/play.txt" "$work/data" 3

python3 - "$work/short.json" "$work/full.json" "$work/last.json" "$work/profile.json" <<'PY'
import json, sys
short, full, last, profile = (json.load(open(p)) for p in sys.argv[1:5])
arrows = lambda w: [o for o in w["objects"] if o["name"].startswith("Arrow_") and o["visible"]]
assert not arrows(short), "a short draw shot"
flying = arrows(full)
assert len(flying) == 1, flying
vx, vy = flying[0]["velocity"]
assert abs(vx) < 1e-3 and abs(vy - 20) < 0.5, (vx, vy)
def find(node, name, out):
    if node.get("name") == name: out.append(node)
    for ch in node.get("children", []): find(ch, name, out)
found = []
for root in last["objects"]: find(root, "score_t", found)
score = int(found[0]["text"].split("/")[0])
assert profile["coint_count"] == 20 + 2 * max(1, score), (profile["coint_count"], score)
PY
echo "mini_game_crossbow: ok"
