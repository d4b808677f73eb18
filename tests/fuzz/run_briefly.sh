#!/usr/bin/env bash
# Runs the profile reader fuzzer for a short while (20 s by default) from the seed documents.
# Usage: run_briefly.sh FUZZER [SECONDS]. Fails when the fuzzer finds a crash or a broken invariant.
set -euo pipefail
fuzzer=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$here"/seeds/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -dict="$here/profile.dict" -artifact_prefix="$work/" corpus 2> fuzz.log || {
  tail -n 60 fuzz.log
  for crash in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && { echo "input: $crash"; head -c 2000 "$crash" | od -c | head -n 40; }
  done
  exit 1
}
tail -n 3 fuzz.log
echo "profile reader fuzzer: ok (${seconds}s)"
