#!/usr/bin/env bash
# The connectivity check through the real binary: `net offline` closes the loopback server the probes
# ask, so the real requests fail and the no-connection panel covers the menu; `net online` brings it
# back and the panel goes at the next probe.
set -euo pipefail
zelk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/net.txt" <<'SCRIPT'
wait 1
expect scene Main
expect hidden no_connect_panel
net offline
wait 11
expect visible no_connect_panel
tap GDRP.Close_GDRP
SCRIPT
"$zelk" --headless --script "$work/net.txt" --data-dir "$work/data" --seed 3 2> "$work/log.txt" && {
  echo "a tap under the no-connection panel went through"; cat "$work/log.txt"; exit 1; }
grep -q "net.txt:7: tap GDRP.Close_GDRP: covered by .*no_connect_panel" "$work/log.txt" || {
  cat "$work/log.txt"; exit 1; }

cat > "$work/back.txt" <<'SCRIPT'
wait 1
net offline
wait 11
expect visible no_connect_panel
net online
wait 11
expect hidden no_connect_panel
tap GDRP.Close_GDRP
SCRIPT
"$zelk" --headless --script "$work/back.txt" --data-dir "$work/data2" --seed 3 2> "$work/back.log" || {
  cat "$work/back.log"; exit 1; }

printf 'net sideways\n' > "$work/bad.txt"
if "$zelk" --headless --script "$work/bad.txt" --data-dir "$work/data3" 2> "$work/bad.log"; then
  echo "a bad net line exited 0"; exit 1
fi
grep -q "net needs online or offline" "$work/bad.log"
echo "connectivity: ok"
