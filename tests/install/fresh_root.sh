#!/usr/bin/env bash
# The Debian package on a machine that has never seen the game: a minimal Debian 12 root made by
# debootstrap, the .deb installed there by apt (its declared dependencies must bring in SDL2 and the
# rest; a missing one fails the install or the start), then the installed game started headless, as a
# plain user, from a directory of its own: it must reach the main menu, take a language and a name,
# and save them into the user's default data dir.
#   fresh_root.sh DEB
# Needs root (debootstrap, installed if missing; chroot; a /proc mount) and Debian's mirror, so CI does
# not run it: it is run by hand before a release. The bootstrapped root is kept as
# a tarball in ZELK_FRESH_ROOT_CACHE (default /var/cache/zelk-fresh-root), so a rerun skips the
# bootstrap; each run unpacks a clean copy. ZELK_DEBIAN_MIRROR picks the mirror (default: the one this
# machine's apt uses, else deb.debian.org).
set -euo pipefail
deb=$(realpath "$1")
[ -s "$deb" ] || { echo "no package at $1"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "fresh_root.sh needs root"; exit 1; }
if ! command -v debootstrap > /dev/null; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi

cache=${ZELK_FRESH_ROOT_CACHE:-/var/cache/zelk-fresh-root}
mirror=${ZELK_DEBIAN_MIRROR:-$(sed -n 's/^URIs: *\(http[^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}
pristine="$cache/bookworm-minbase.tar"

if [ ! -s "$pristine" ]; then
  echo "bootstrapping Debian 12 from $mirror into $cache (once)"
  mkdir -p "$cache"
  rm -rf --one-file-system "$cache/root"
  debootstrap --variant=minbase bookworm "$cache/root" "$mirror" > "$cache/debootstrap.log" 2>&1 ||
    { tail -n 30 "$cache/debootstrap.log"; exit 1; }
  tar -C "$cache/root" -cf "$pristine.part" . && mv "$pristine.part" "$pristine"
  rm -rf --one-file-system "$cache/root"
fi

work=$(mktemp -d /tmp/zelk-fresh-root.XXXXXX)
root="$work/root"
cleanup() {
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  # Never follow a mount out of the root, should one be left.
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mkdir "$root"
tar -C "$root" -xf "$pristine"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# Nothing of the game's libraries is there before the install.
if in_root sh -c 'ls /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0' > /dev/null 2>&1; then
  echo "the fresh root already holds SDL2"; exit 1
fi
echo "installing $(basename "$deb") with apt in the fresh root"
in_root apt-get update > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" \
  >> "$work/apt.log" 2>&1 || { tail -n 40 "$work/apt.log"; exit 1; }
grep -E '^Setting up (zelk|libsdl2-2|libbox2d|fonts-noto-cjk)' "$work/apt.log" || true
in_root dpkg -s zelk | grep -E '^(Version|Depends):'
# The package links its faces into the font packages instead of copying them: each link must land.
broken=$(in_root find /usr/share/zelk -xtype l)
[ -z "$broken" ] || { echo "links of the package that lead nowhere:"; echo "$broken"; exit 1; }

# A plain user, starting the game from a directory that is not the game's.
in_root useradd --create-home --shell /bin/sh player
mkdir "$root/home/player/elsewhere"
cat > "$root/home/player/first_run.txt" <<'SCRIPT'
wait 0.5
expect scene Main
expect visible gdrp_panel
tap GDRP.Close_GDRP
wait 0.2
tap language_panel.New_Language_0
wait 0.2
expect visible name_panel
tap inputField
type Fresh
tap Name_panel.Ok
wait 0.2
expect visible main_panel
expect text name_main Fresh
SCRIPT
in_root chown -R player:player /home/player
echo "starting the installed game headless as a plain user"
status=0
chroot --userspec=player:player "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/player LANG=C.UTF-8 \
  sh -c 'cd /home/player/elsewhere && zelk --headless --script /home/player/first_run.txt' \
  > "$work/game.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "the installed game failed (exit $status)"; cat "$work/game.log"; exit 1; }

save="$root/home/player/.local/share/Zelk/Zelk/Save.json"
[ -s "$save" ] || { echo "no save in ~/.local/share/Zelk/Zelk/"; find "$root/home/player" -newer "$deb"; exit 1; }
python3 - "$save" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1], encoding="utf-8"))
assert profile["name_hero"] == "Fresh", profile["name_hero"]
assert profile["language_n"] == 0, profile["language_n"]
assert profile["new_game"] is True, "the first-run setup is not marked done"
PY
[ -s "$root/home/player/.local/share/Zelk/Zelk/preferences.dat" ] || { echo "no preferences.dat beside the save"; exit 1; }
[ -z "$(ls -A "$root/home/player/elsewhere")" ] || { echo "the game wrote into the directory it was started from"; exit 1; }
echo "fresh_root: ok"
