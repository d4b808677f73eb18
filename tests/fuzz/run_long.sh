#!/usr/bin/env bash
# The long fuzzing run: every fuzzer of a build, side by side, SECONDS each (600 by default), each on
# a copy of its corpus in tests/fuzz/corpus. Prints the inputs each one tried and the total; stops
# with the failing input when one finds a fault. With --merge, the inputs that reach new code are
# merged back into tests/fuzz/corpus (minimized by libFuzzer), to be committed. A failing input is
# kept in ./fuzz-findings.
# Usage: tests/fuzz/run_long.sh BUILD_DIR [SECONDS] [--merge]
set -euo pipefail
build=$(realpath "$1")
seconds=${2:-600}
merge=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=()
for fuzzer in "$build"/tests/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  names+=("$name")
  mkdir -p "$work/$name/corpus"
  cp "$here/corpus/$name"/* "$work/$name/corpus/"
  dict=()
  [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
  (cd "$work/$name" && nice -n 19 "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=65536 -print_final_stats=1 "${dict[@]}" -artifact_prefix="$work/$name/" corpus \
     > log 2>&1 && echo 0 > rc || echo $? > rc) &
done
wait

total=0
failed=0
for name in "${names[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -n 1)
  runs=${runs:-0}
  total=$((total + runs))
  status=ok
  if [ "$(cat "$work/$name/rc")" != 0 ]; then
    status=FAILED
    failed=1
    tail -n 40 "$work/$name/log"
    ls "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/oom-* 2>/dev/null || true
    mkdir -p fuzz-findings
    cp "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/oom-* fuzz-findings/ 2>/dev/null || true
  fi
  printf '%-18s %12s inputs  %s\n' "$name" "$runs" "$status"
  if [ "$merge" = --merge ] && [ "$status" = ok ]; then
    "$build/tests/fuzz/${name}_fuzzer" -merge=1 -max_len=65536 "$here/corpus/$name" "$work/$name/corpus" \
      > "$work/$name/merge.log" 2>&1
  fi
done
printf '%-18s %12s inputs in %s s each\n' total "$total" "$seconds"
exit "$failed"
