#!/usr/bin/env bash
# Runs a fuzzer for a short while (20 s by default) from its corpus in tests/fuzz/corpus; the corpus
# is copied, so a run never changes the repository.
# Usage: run_briefly.sh FUZZER CORPUS_DIR [SECONDS] [DICT]. Fails when the fuzzer finds a crash, a
# broken invariant, a time-out or a memory blow-up.
set -euo pipefail
fuzzer=$(realpath "$1")
corpus=$(realpath "$2")
seconds=${3:-20}
dict=${4:+$(realpath "$4")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$corpus"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  ${dict:+-dict="$dict"} -artifact_prefix="$work/" corpus 2> fuzz.log || {
  tail -n 60 fuzz.log
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && { echo "input: $crash"; head -c 2000 "$crash" | od -c | head -n 40; }
  done
  exit 1
}
tail -n 3 fuzz.log
echo "$(basename "$fuzzer"): ok (${seconds}s)"
