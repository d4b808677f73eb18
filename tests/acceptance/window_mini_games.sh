#!/usr/bin/env bash
# Balloons, tower jump, crossbow, planet defence and memory cards in the real window: each opened from
# the menu as a player does, played a few seconds, and taken mid-play by the script runner's
# screenshot. The window's frame must be the frame the same script shows headless at that moment (a
# blank, black or half-drawn window fails), and busy (no one colour over 90 % of it). The five windows
# play side by side on one virtual X server, which picks its own free display. With ZELK_SCREENSHOTS
# set to a folder, the window's pictures are kept there as game_N.png (tools/screenshots.sh).
source "$(dirname "$0")/lib/mini_game.sh" "$@"
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install -y xvfb)"; exit 1; }

# game | seconds from Play to the game's first moments | what the player does then, at a moment with
# something happening (lines split at ';')
games=(
  "0|3|wait 2.5;tap Ball_2;wait 0.12"
  "1|3|tap Jumper.Jump_false;wait 0.6;tap Jumper.Jump_true;wait 0.6;tap Jumper.Jump_false;wait 0.25"
  "3|3|wait 2;hold Click_Game 0.35;wait 0.12"
  "4|1.7|tap at 330 700;wait 0.1"
  "7|3|tap Game_8.ClickCard_4;wait 0.6;tap Game_8.ClickCard_13;wait 0.1"
)
holder=([0]=Game_1 [1]=Game_2 [3]=Game_4 [4]=Game_5 [7]=Game_8)

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "window_mini_games: Xvfb did not start"; exit 1; }
display=:$(head -n1 "$work/display")

run() {  # run N MODE [zelk options...]: game N's script played in MODE (headless or window)
  local n=$1 mode=$2
  shift 2
  LANG=en_US.UTF-8 DISPLAY=$display "$zelk" "$@" --script "$work/game_$n.$mode.txt" --data-dir "$work/data-$n-$mode" \
    --seed 7 2> "$work/game_$n.$mode.log"
}

for row in "${games[@]}"; do
  IFS='|' read -r n loaded lines <<< "$row"
  for mode in headless window; do
    profile "$work/data-$n-$mode"
    { echo "ads interstitial none"
      to_the_game "$n" "$loaded"
      echo "expect scene Mini_game_$n"
      echo "expect visible ${holder[$n]}"
      tr ';' '\n' <<< "$lines"
      echo
      echo "screenshot $work/game_$n.$mode.png"; } > "$work/game_$n.$mode.txt"
  done
done

pids=()
for row in "${games[@]}"; do
  n=${row%%|*}
  run "$n" headless --headless &
  pids+=($!)
  run "$n" window &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for row in "${games[@]}"; do
  n=${row%%|*}
  for mode in headless window; do
    [ -s "$work/game_$n.$mode.png" ] || { cat "$work/game_$n.$mode.log"; echo "game $n did not play ($mode)"; status=1; }
  done
  [ -s "$work/game_$n.window.png" ] && [ -s "$work/game_$n.headless.png" ] || continue
  grep -q "Window 540x960" "$work/game_$n.window.log" || { echo "game $n: no window was opened"; status=1; continue; }
  python3 "$here/png_check.py" busy "$work/game_$n.window.png" || status=1
  python3 "$here/png_check.py" same "$work/game_$n.headless.png" "$work/game_$n.window.png" 1.0 || status=1
  [ -n "${ZELK_SCREENSHOTS:-}" ] && cp "$work/game_$n.window.png" "$ZELK_SCREENSHOTS/game_$n.png"
done
[ "$status" = 0 ] && echo "window_mini_games: the five games drawn in the window as headless"
exit $status
