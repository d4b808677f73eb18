#!/usr/bin/env bash
# The real binary, headless, from the first scene through "Load" to "Main".
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/boot.txt" <<'SCRIPT'
# the first frame opens "Load", which opens "Main" in the background
wait 0.2
expect scene Main
dump tree TREE
SCRIPT
sed -i "s|TREE|$work/tree.json|" "$work/boot.txt"

"$zelk" --headless --script "$work/boot.txt" --data-dir "$work/data" --seed 7 2> "$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }
grep -q "Scene 'Load' opened" "$work/log.txt"
grep -q '"scene": "Main"' "$work/tree.json"

# A bad line fails with its number and says why.
printf 'wait 0.1\ntap Nobody.Home\n' > "$work/bad.txt"
if "$zelk" --headless --script "$work/bad.txt" --data-dir "$work/data" 2> "$work/bad.log"; then
  echo "a failing script exited 0"; exit 1
fi
grep -q "bad.txt:2: tap Nobody.Home: no object named 'Nobody.Home'" "$work/bad.log"
echo "boot_to_main: ok"
