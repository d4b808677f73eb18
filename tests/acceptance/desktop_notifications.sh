#!/usr/bin/env bash
# The reminders on a real desktop: the game in a window under a virtual X server, a private session
# bus (dbus-daemon) and a notification daemon of our own on it (tests/support/notification_server.py,
# the freedesktop interface), the real libnotify in between. A reminder reaches the daemon at its fire
# time while the game is away and not before, with its texts, icons and channel; coming back closes
# it; without a daemon, or without a bus, each reminder logs one line and the game plays on; a daemon
# that never answers in time holds up no frame.
set -euo pipefail
zelk=$1
here=$2
work=$(mktemp -d)
bus_pid=
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install -y xvfb xauth)"; exit 1; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon is needed (apt-get install -y dbus-daemon)"; exit 1; }
# Debian's interpreter, which has python3-dbus and python3-gi, whatever python3 comes first on PATH.
py=/usr/bin/python3
server=$here/../support/notification_server.py
assets=${ZELK_ASSET_DIR:?}

dbus-daemon --config-file="$here/../support/session_bus.conf" --fork --print-address=1 --print-pid=1 \
  > "$work/bus.txt"
bus_pid=$(sed -n 2p "$work/bus.txt")
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/bus.txt")

start_server() {  # LOG [--delay S]
  stop_server
  coproc SERVER { exec "$py" "$server" "$@"; }
  server_pid=$SERVER_PID
  local line
  read -r -t 10 line <&"${SERVER[0]}" && [ "$line" = ready ] || { echo "the notification server did not start"; exit 1; }
}
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
  fi
}

profile() {  # DIR: the ad prizes end at 21:10:03, the free offer at 21:30:03
  rm -rf "$1"
  mkdir -p "$1"
  "$py" - "$1/Save.json" <<'PY'
import json, sys
hero = {"id": 0, "booty": 0, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
        "statistics": [1, 1, 1, 1]}
json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 5, "list_hero": [hero],
           "start_ads_timer": True, "dateTime_ads_reward": "1/5/2027 9:10:03 PM",
           "ads_reward_show": [True, False, False], "shop_free_add": True,
           "dateTime_shop_free": "1/5/2027 9:30:03 PM"}, open(sys.argv[1], "w"))
PY
}

play() {  # NAME SCRIPT_LINES...: plays them in a window from a fresh profile; log in NAME.log
  local name=$1
  shift
  profile "$work/$name"
  { printf 'ads interstitial none\nwait 0.6\nexpect scene Main\n'; printf '%s\n' "$@"; } > "$work/$name.txt"
  local began=$SECONDS
  xvfb-run -a -s "-screen 0 1080x1920x24" "$zelk" --script "$work/$name.txt" --data-dir "$work/$name" \
    --seed 3 --clock 2027-01-05T21:07:03Z --report-startup 2> "$work/$name.log" || { cat "$work/$name.log"; exit 1; }
  echo $((SECONDS - began)) > "$work/$name.seconds"
}

# 1. Away, the clock short of the first end: nothing reaches the daemon. Then past it: the ad
#    prizes' reminder comes; back in the game it is closed.
start_server "$work/early.jsonl"
play early pause "wait 1" "clock +170" "wait 0.5" resume
start_server "$work/due.jsonl"
play due pause "wait 0.5" "clock +180" "wait 0.5" "dump notifications $work/due.json" resume "wait 0.5" \
  "expect scene Main"
# 2. Both ends passed while away: two reminders, and both closed on return.
start_server "$work/both.jsonl"
play both pause "clock +1400" "wait 0.5" resume "wait 0.5"
# 3. A daemon that answers only after 20 s: the frames go on meanwhile, and closing the game does
#    not wait for it.
start_server "$work/slow.jsonl" --delay 20
play slow pause "clock +180" "wait 2" resume "wait 0.5"
# 4. No daemon on the bus, then no bus at all: one line per reminder, and the game plays on.
stop_server
play none pause "clock +1400" "wait 1" resume "wait 0.3" "expect scene Main"
DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus play nobus pause "clock +180" "wait 1" resume "wait 0.3" \
  "expect scene Main"

"$py" - "$work" "$assets" <<'PY'
import json, os, re, sys
work, assets = sys.argv[1], sys.argv[2]
def calls(name):
    path = os.path.join(work, name + ".jsonl")
    return [json.loads(l) for l in open(path, encoding="utf-8")] if os.path.exists(path) else []
def log(name):
    return open(os.path.join(work, name + ".log"), encoding="utf-8").read()
icon = lambda n: "file://" + os.path.abspath(os.path.join(assets, "Notification", f"icon_{n}.png"))

assert calls("early") == [], ("nothing before its time", calls("early"))

due = calls("due")
assert [c["call"] for c in due] == ["Notify", "CloseNotification"], due
shown = due[0]
assert shown["app_name"] == "Zelk", shown
assert shown["summary"] == "Free prizes are back!", shown
assert shown["body"] == "Your ad prizes are ready again. Come and grab them!", shown
assert shown["app_icon"] == icon(0), shown
assert shown["hints"]["image-path"] == icon(1), shown
assert shown["hints"]["category"] == "x-zelk.channel_id", shown
assert shown["hints"]["urgency"] == 1, ("a channel of high importance pops up", shown)
for n in (0, 1):
    assert open(icon(n)[len("file://"):], "rb").read(8) == b"\x89PNG\r\n\x1a\n"
assert due[1]["id"] == shown["id"], ("the shown one is closed on return", due)
# Shown, it is still scheduled until the game comes back.
assert [n["title"] for n in json.load(open(os.path.join(work, "due.json")))] == \
    ["Free prizes are back!", "A new free gift!"]

both = calls("both")
assert [c["call"] for c in both] == ["Notify", "Notify", "CloseNotification", "CloseNotification"], both
assert [c["summary"] for c in both[:2]] == ["Free prizes are back!", "A new free gift!"], both
assert sorted(c["id"] for c in both[2:]) == sorted(c["id"] for c in both[:2]), both

slow = log("slow")
assert [c["call"] for c in calls("slow")][:1] == ["Notify"], calls("slow")
longest = float(re.search(r"longest_frame_ms=([0-9.]+)", slow).group(1))
# A frame that waited for the answer would last 20 s; a busy machine (the sanitizer build) makes the
# start-up's frames slow, so the bound is far below that and far above them.
assert longest < 3000, ("a frame waited on the daemon", longest)
seconds = int(open(os.path.join(work, "slow.seconds")).read())
assert seconds < 18, ("closing the game waited on the daemon", seconds)

for name, count in (("none", 2), ("nobus", 1)):
    lines = [l for l in log(name).splitlines() if "not shown: no notification service on the desktop" in l]
    assert len(lines) == count, (name, lines)
    assert all(l.startswith("[warning] Notification '") for l in lines), lines
PY
echo "desktop_notifications: ok"
