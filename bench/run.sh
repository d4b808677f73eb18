#!/usr/bin/env bash
# Every benchmark of the project in one run, and one table of what they measured (bench/report.py).
#   bench/run.sh [BUILD_DIR] [STARTUP_RUNS]
# BUILD_DIR (default build) must hold a build with the benchmarks (ZELK_BUILD_BENCH, the default),
# best a Release or RelWithDebInfo one. Each Google Benchmark program runs with three repetitions;
# the table gives their medians, and each ratio is taken between figures of this same run.
# slow_relay_bench starts its own peers on 127.0.0.1 (a relay that greets after 5 s, a web server that
# never answers), so it needs no network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
startup_runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every program, bench/pass_panel_bench (the season pass scrolled), bench/shop_panel_bench (the
# shop's catalogue scrolled) and bench/odds_bench among them;
# bench/software_frames.h is the frame benchmarks' shared set-up, not a program.
for program in "$root"/bench/*.cpp; do
  name=$(basename "$program" .cpp)
  echo "running $name" >&2
  "$build/bench/$name" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/$name.json" --benchmark_out_format=json > /dev/null
done
echo "running startup_bench" >&2
ZELK_ASSET_DIR="$build/assets" bash "$root/bench/startup_bench.sh" "$build/zelk" "$startup_runs" > "$work/startup.txt"
# The real game headless on its main menu: a minute of game time timed inside each of three fresh
# processes, once the menu stands (a warm-up run first fills the file cache).
echo "running the headless game" >&2
ZELK_ASSET_DIR="$build/assets" python3 "$root/bench/headless_minute.py" "$build/zelk" 1 > /dev/null
ZELK_ASSET_DIR="$build/assets" python3 "$root/bench/headless_minute.py" "$build/zelk" 3 > "$work/headless.txt"
# KEEP=DIR keeps the raw results there (the report's test fixture was recorded so).
[ -z "${KEEP:-}" ] || { mkdir -p "$KEEP" && cp "$work"/*.json "$work"/*.txt "$KEEP"/; }
python3 "$root/bench/report.py" "$work"
