#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed copy from an unrelated directory with
# no asset path given: it must reach the main menu and draw it exactly as the build tree's program does
# (same pictures, same faces), and the prefix must hold the desktop entry and the icon.
#   installed_run.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset ZELK_ASSET_DIR

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }
for f in bin/zelk share/zelk/assets/data/heroes.json share/zelk/assets/localization/Localization.csv \
         share/zelk/assets/fonts/NotoSansCJK-Regular.ttc share/zelk/assets/fonts/NotoSans-Bold.ttf \
         share/zelk/assets/Hero/Hero_0.png share/applications/zelk.desktop \
         share/icons/hicolor/256x256/apps/zelk.png; do
  [ -s "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
python3 - "$work/prefix/share/icons/hicolor/256x256/apps/zelk.png" <<'PY'
import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n", "the icon is not a PNG"
w, h = struct.unpack(">II", head[16:24])
assert (w, h) == (256, 256), f"the icon is {w}x{h}, installed as 256x256"
PY
grep -qx 'Exec=zelk' "$work/prefix/share/applications/zelk.desktop"
grep -qx 'Icon=zelk' "$work/prefix/share/applications/zelk.desktop"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$work/prefix/share/applications/zelk.desktop"
fi

mkdir "$work/elsewhere"
cat > "$work/play.txt" <<SCRIPT
wait 0.5
expect scene Main
screenshot $work/SHOT
dump profile $work/PROFILE
SCRIPT
run() {  # run PROGRAM NAME
  sed "s/SHOT/$2.png/; s/PROFILE/$2.json/" "$work/play.txt" > "$work/$2.txt"
  (cd "$work/elsewhere" && "$1" --headless --script "$work/$2.txt" --data-dir "$work/data-$2" --seed 5 \
    --clock 2027-01-05T21:07:03Z 2> "$work/$2.log") || { echo "$2 run failed"; cat "$work/$2.log"; exit 1; }
}
run "$work/prefix/bin/zelk" installed
run "$build/zelk" built
cmp "$work/installed.png" "$work/built.png" || { echo "the installed copy draws the menu differently"; exit 1; }
cmp "$work/installed.json" "$work/built.json"
[ -s "$work/data-installed/Save.json" ]

# The installed copy reads the prefix's assets, not the build tree's: a damaged installed table stops it.
table="$work/prefix/share/zelk/assets/data/heroes.json"
sed 's/{"id": 12, "rarity": 1/{"id": 12, "rarity": 8/' "$table" > "$work/heroes.json"
cmp -s "$table" "$work/heroes.json" && { echo "the hero table's row 12 was not found to damage"; exit 1; }
cp "$work/heroes.json" "$table"
status=0
(cd "$work/elsewhere" && "$work/prefix/bin/zelk" --headless --script "$work/installed.txt" \
  --data-dir "$work/data-damaged" 2> "$work/damaged.log") || status=$?
[ "$status" -ne 0 ] || { echo "the installed copy did not read its own hero table"; exit 1; }
grep -q 'the hero table is damaged: row 12' "$work/damaged.log" || { cat "$work/damaged.log"; exit 1; }
echo "installed_run: ok"
