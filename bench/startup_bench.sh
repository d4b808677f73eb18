#!/usr/bin/env bash
# Start-up of the real game in a real window under a virtual X server: the time from launching the
# process to its first presented frame and to the main menu's first frame, and its peak resident
# memory, as the median of several fresh first runs; beside it, in the same X server, a bare SDL window's
# first frame (bench/bare_window), the floor any SDL game starts from.
#   bench/startup_bench.sh [ZELK] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zelk=${1:-${ZELK_BUILD_DIR:-$root/build}/zelk}
runs=${2:-9}
bare=$(dirname "$zelk")/bench/bare_window
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\nexpect scene Main\n' > "$work/start.txt"

cat > "$work/runs.sh" <<RUNS
set -euo pipefail
for i in \$(seq $runs); do
  rm -rf "$work/data"
  launched=\$(date +%s%6N)
  "$zelk" --script "$work/start.txt" --data-dir "$work/data" --seed 7 --report-startup 2> "$work/log" \
    || { cat "$work/log"; exit 1; }
  first=\$(sed -n 's/.*first_frame_epoch_us=\([0-9]*\).*/\1/p' "$work/log")
  menu=\$(sed -n 's/.*main_menu_epoch_us=\([0-9]*\).*/\1/p' "$work/log")
  rss=\$(sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' "$work/log")
  game="\$(( (first - launched) / 1000 )) \$(( (menu - launched) / 1000 )) \$(( rss / 1024 ))"
  launched=\$(date +%s%6N)
  "$bare" 2> "$work/bare.log" || { cat "$work/bare.log"; exit 1; }
  bare_first=\$(sed -n 's/.*first_frame_epoch_us=\([0-9]*\).*/\1/p' "$work/bare.log")
  echo "\$game \$(( (bare_first - launched) / 1000 ))"
done
RUNS
# One X server for every run: its own start-up is not the game's.
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$work/runs.sh" > "$work/results"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $runs, window 540x960 under Xvfb, $(grep -m1 -o 'renderer [a-z0-9]*' "$work/log" || echo renderer ?)"
echo "first frame:  $(cut -d' ' -f1 "$work/results" | median) ms (median; aim 300)"
echo "main menu:    $(cut -d' ' -f2 "$work/results" | median) ms (median; aim 1000)"
echo "bare window:  $(cut -d' ' -f4 "$work/results" | median) ms (median; a bare SDL window's first frame)"
echo "peak memory:  $(cut -d' ' -f3 "$work/results" | sort -n | tail -1) MB (largest; aim under 150)"
