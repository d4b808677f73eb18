#!/usr/bin/env bash
# The asset generator makes the same bytes on every run.
#   deterministic.sh GENERATOR [ARGUMENTS AFTER THE OUTPUT FOLDER...]
set -euo pipefail
generator=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" "$work/first" "$@" > /dev/null
"$generator" "$work/second" "$@" > /dev/null
[ -s "$work/first/manifest.txt" ] || { echo "the generator listed nothing"; exit 1; }
count=$(find "$work/first" -type f | wc -l)
if ! diff -r -q "$work/first" "$work/second"; then
  echo "two runs of the asset generator differ"
  exit 1
fi
echo "deterministic: ok ($count files, identical)"
