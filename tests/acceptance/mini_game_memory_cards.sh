#!/usr/bin/env bash
# Memory cards through the real binary, from the menu (the chooser's second page): two cards turned,
# their faces read from the tree; a pair stays open and scores 5, two different heroes turn back
# within 1.5 s. Then the clock runs out and the profile is paid twice the score.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 7 3)
expect scene Mini_game_7
tap Game_8.ClickCard_0
expect hidden Game_8.ClickCard_0/back
wait 0.6
tap Game_8.ClickCard_11
dump tree $work/open.json
wait 1.6
dump tree $work/after.json
wait 60
expect visible endGame_panel
dump profile $work/profile.json
SCRIPT

play_script "$work/play.txt" "$work/data" 5

python3 - "$work/open.json" "$work/after.json" "$work/profile.json" <<'PY'
import json, sys
opened, after, profile = (json.load(open(p)) for p in sys.argv[1:4])
def find(node, name, out):
    if node.get("name") == name: out.append(node)
    for ch in node.get("children", []): find(ch, name, out)
def card(tree, n):
    found = []
    for root in tree["objects"]: find(root, "Game_8.ClickCard_%d" % n, found)
    assert len(found) == 1, n
    kids = {c["name"]: c for c in found[0].get("children", [])}
    return kids["hero"]["picture"], "back" in kids, found[0]["interactable"]
def score(tree):
    found = []
    for root in tree["objects"]: find(root, "score_t", found)
    return found[0]["text"] if found else None
(a, a_back, _), (b, b_back, _) = card(opened, 0), card(opened, 11)
assert a.startswith("Hero/Hero_") and b.startswith("Hero/Hero_"), (a, b)
assert not a_back and not b_back, "turned cards show their backs"
_, a_back, a_play = card(after, 0)
_, b_back, b_play = card(after, 11)
if a == b:
    assert not a_back and not b_back and not a_play and not b_play, "a pair stays open"
    points = 5
else:
    assert a_back and b_back and a_play and b_play, "a wrong pair turns back and is playable at 1.5 s"
    points = 0
assert score(after) == "%d/50" % points, score(after)
assert profile["coint_count"] == 20 + 2 * max(1, points), profile["coint_count"]
PY
echo "mini_game_memory_cards: ok"
