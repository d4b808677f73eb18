#!/usr/bin/env bash
# Planet defence through the real binary, from the menu: a tap above the gun turns it there and fires
# one bullet (a second tap within the reload fires none); then no more shots, a meteorite reaches the
# unshielded planet, the game is lost and pays twice its survival score.
source "$(dirname "$0")/lib/mini_game.sh" "$@"
profile "$work/data"

cat > "$work/play.txt" <<SCRIPT
$(to_the_game 4 2.2)
expect scene Mini_game_4
dump world $work/before.json
tap at 200 700
tap at 900 700
wait 0.05
dump world $work/shot.json
wait 15
expect visible endGame_panel
expect text endGame_t Nice try!
dump profile $work/profile.json
SCRIPT

play_script "$work/play.txt" "$work/data" 3

python3 - "$work/before.json" "$work/shot.json" "$work/profile.json" <<'PY'
import json, math, sys
before, shot, profile = (json.load(open(p)) for p in sys.argv[1:4])
objs = lambda w: {o["path"]: o for o in w["objects"]}
b, s = objs(before), objs(shot)
gun = b["Gun"]
# The aim is taken on the screen, y down: from the gun's point to the first tap.
gx, gy = gun["canvas"]
want = math.degrees(math.atan2(-(700 - gy), 200 - gx))
assert abs(s["Gun/gun"]["rotation"] - want) < 0.5, (s["Gun/gun"]["rotation"], want)
flying = [o for o in shot["objects"] if o["name"].startswith("Bullet_") and o["visible"]]
assert len(flying) == 1, "one bullet within the reload: %d" % len(flying)
vx, vy = flying[0]["velocity"]
assert abs(math.hypot(vx, vy) - 30) < 0.5 and abs(math.degrees(math.atan2(vy, vx)) - want) < 1, (vx, vy)
assert 20 < profile["coint_count"] <= 20 + 2 * 50 and (profile["coint_count"] - 20) % 2 == 0, profile["coint_count"]
PY
echo "mini_game_planet_defence: ok"
