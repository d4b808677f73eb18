#!/usr/bin/env python3
"""SIGKILLs the real game at random moments of a session that changes the profile, COUNT times.

    kill_during_saves.py ZELK COUNT [SEED]

Each round starts from the same prepared profile and plays the same session (levels the starter up,
buys chests with coins and opens them, plays a mini-game from the menu, levels again) under strace, which records every byte the game
writes and every rename it completes. The game is killed either after a random time or by strace at
the entry of a random fsync or rename, so kills land both between saves and inside them. Then:

  * Save.json is whole JSON and preferences.dat a whole store;
  * each file holds the last document the game completed saving to it, or the one it was writing
    when it died (the change in flight): nothing older, nothing torn;
  * the next start of the game loads a profile that its own `dump profile` shows equal to one of
    those two documents, so no currency, hero or claim is lost or counted twice.

The first round runs the session to its end without a kill, and checks there that every save
flushes the file, renames it and then flushes its folder.
"""
import atexit
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ZELK, COUNT = sys.argv[1], int(sys.argv[2])
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else random.randrange(1 << 30)
rng = random.Random(SEED)
CLOCK = "2027-01-05T21:07:03Z"
work = tempfile.mkdtemp(prefix="zelk-kill-")
atexit.register(shutil.rmtree, work, True)


def seed_profile(path):
    hero = {"id": 0, "booty": 615, "power_lv": 1, "power": 4000, "rarity": 0, "class_n": 0,
            "chest_n": 0, "statistics": [1, 1, 1, 1]}
    with open(path, "w") as f:
        json.dump({"new_game": True, "language_n": 0, "name_hero": "Mia", "coint_count": 90000,
                   "cristals_count": 500, "hero_active_n": 0, "list_hero": [hero]}, f)


# LeakSanitizer cannot work under ptrace; the runs under strace leave leaks to the rest of the suite.
os.environ["ASAN_OPTIONS"] = (os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")


def run(script_lines, data, extra=(), check=True):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(script_lines) + "\n")
    done = subprocess.run([*extra, ZELK, "--headless", "--script", script, "--data-dir", data,
                           "--seed", "3", "--clock", CLOCK], stderr=subprocess.PIPE, text=True)
    if check and done.returncode != 0:
        sys.exit(f"the game failed:\n{done.stderr[-3000:]}")
    return done


def level_up(times):
    lines = ["tap Panel_Manager.Open_hero_panel", "wait 0.3", "tap Hero_info_chose.Chose_0", "wait 0.3"]
    for _ in range(times):
        lines += ["tap Hero_full_info.Up_LV", "wait 0.3"]
    return lines + ["key back", "wait 0.3", "key back", "wait 0.3"]


def buy_chest(steps):
    lines = ["tap Panel_Manager.Open_shop_panel", "wait 0.5", "tap Shop_panel.Buy_chest_0", "wait 1"]
    lines += ["tap Add_reward.Show_open_chest", "wait 2.2"] * steps
    return lines + ["tap Add_reward.Show_open_chest", "wait 1", "expect visible Reward_summary",
                    "tap Add_reward.Show_open_chest", "wait 0.5", "key back", "wait 0.5"]


def chest_steps(prefix):
    """How many taps the next chest takes, found by a probe run of the same deterministic session."""
    probe = os.path.join(work, "probe")
    shutil.rmtree(probe, ignore_errors=True)
    os.makedirs(probe)
    seed_profile(os.path.join(probe, "Save.json"))
    dump = os.path.join(work, "probe_chest.json")
    run(prefix + ["tap Panel_Manager.Open_shop_panel", "wait 0.5", "tap Shop_panel.Buy_chest_0",
                  "wait 1", f"dump chest {dump}"], probe)
    return len(json.load(open(dump))["steps"])


def planet_defence():
    """A mini-game from the menu and back: planet defence, left alone, is lost within 15 s and pays its
    coins and the hero's trophies, saved as the game ends."""
    return ["tap Panel_Manager.Open_event_panel", "wait 0.5", "tap Game_Panel.ClickScroll_1", "wait 1",
            "tap Game_Panel.Chose_4", "wait 0.3", "tap Game_Panel.PlayMiniGame", "wait 2.2",
            "expect scene Mini_game_4", "wait 15", "expect visible endGame_panel",
            "tap Base_miniGame.Exit", "wait 3", "expect scene Main", "wait 0.5"]


session = ["wait 0.5"] + level_up(2)
for _ in range(2):
    session += buy_chest(chest_steps(session))
session += planet_defence()
session += buy_chest(chest_steps(session))
session += level_up(1)

LINE = re.compile(r'^(\d+) +(\w+)\((.*)\) += (-?\d+|\?)')
UNFINISHED = re.compile(r'^(\d+) +(\w+)\((.*) <unfinished \.\.\.>')
RESUMED = re.compile(r'^(\d+) +<\.\.\. (\w+) resumed>(.*)\) += (-?\d+|\?)')
FD_PATH = re.compile(r'^(\d+)<([^>]*)>')
STRING = re.compile(r'"((?:\\x[0-9a-f]{2})*)"')


def unhex(s):
    return bytes.fromhex(s.replace("\\x", ""))


def saves_in(log_path):
    """From strace's log: per target file, the documents whose rename completed, in order, and the
    document in flight (written to the temporary file, rename not completed) if any; the fsyncs."""
    pending, committed, in_flight, events = {}, {}, {}, []
    # The game's worker threads (pictures decoded ahead) make strace split a call of the main thread
    # into "<unfinished ...>" and "<... resumed>": each call is taken where it began, with its result
    # once it resumed, or none if it never did (the game was killed inside it).
    calls, open_call = [], {}
    for line in open(log_path, errors="replace"):
        m = LINE.match(line)
        if m:
            calls.append([m.group(2), m.group(3), int(m.group(4)) if m.group(4) != "?" else None])
            continue
        m = UNFINISHED.match(line)
        if m:
            open_call[m.group(1)] = len(calls)
            calls.append([m.group(2), m.group(3), None])
            continue
        m = RESUMED.match(line)
        if m and m.group(1) in open_call:
            call = calls[open_call.pop(m.group(1))]
            call[1] += m.group(3)
            call[2] = int(m.group(4)) if m.group(4) != "?" else None
    for call, args, result in calls:
        if call == "openat" and "O_TRUNC" in args:
            path = STRING.search(args)
            if path:
                target = unhex(path.group(1)).decode()
                if target.endswith(".tmp"):
                    pending[target[:-4]] = b""
        elif call == "write":
            fd = FD_PATH.match(args)
            data = STRING.search(args)
            path = unhex(fd.group(2)).decode() if fd else ""
            if data and path.endswith(".tmp"):
                # An unfinished write may or may not have reached the file: either way the document
                # can only be the whole one, which is what the game was writing.
                pending[path[:-4]] = pending.get(path[:-4], b"") + unhex(data.group(1))
        elif call in ("rename", "renameat", "renameat2"):
            names = [unhex(s).decode() for s in STRING.findall(args)]
            if len(names) == 2 and names[0] == names[1] + ".tmp":
                target = names[1]
                events.append(("rename", target))
                if result == 0:
                    committed.setdefault(target, []).append(pending.pop(target, b""))
                    in_flight.pop(target, None)
                else:
                    in_flight[target] = pending.pop(target, b"")
        elif call == "fsync" and result == 0:
            fd = FD_PATH.match(args)
            if fd:
                events.append(("fsync", unhex(fd.group(2)).decode()))
    for target, doc in pending.items():
        in_flight.setdefault(target, doc)
    return committed, in_flight, events


def strace_cmd(log, inject=None):
    # -xx writes every string, paths too, as hex escapes: nothing in them can confuse the reading.
    cmd = ["strace", "-f", "-qq", "-y", "-xx", "-s", "4000000", "-o", log,
           "-e", "trace=openat,write,rename,renameat,renameat2,fsync"]
    if inject:
        cmd += ["-e", f"inject={inject[0]}:signal=KILL:when={inject[1]}"]
    return cmd


def preference_value(raw, key=b"Save"):
    """The value under `key` of a whole preference store, failing on a torn one."""
    head, rest = raw.split(b"\n", 1)
    assert head == b"zelk-preferences 1", "preferences.dat has a wrong head"
    values = {}
    while rest:
        sizes, rest = rest.split(b"\n", 1)
        k, v = map(int, sizes.split())
        values[rest[:k]] = rest[k:k + v]
        assert rest[k + v:k + v + 1] == b"\n", "preferences.dat is torn"
        rest = rest[k + v + 1:]
    return values.get(key)


def summary(doc):
    d = json.loads(doc)
    return (f"coins {d.get('coint_count')}, crystals {d.get('cristals_count')}, "
            f"heroes {[(h['id'], h['power_lv'], h['power']) for h in d.get('list_hero', [])]}")


def load_and_dump(data, name):
    dump = os.path.join(work, name)
    run(["wait 0.3", f"dump profile {dump}"], data)
    return open(dump, "rb").read().rstrip(b"\n")


def fresh(name):
    data = os.path.join(work, name)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    seed_profile(os.path.join(data, "Save.json"))
    return data


# The untouched session: every save is flushed, renamed and its folder flushed, in that order.
data = fresh("whole")
log = os.path.join(work, "whole.strace")
started = time.monotonic()
run(session, data, strace_cmd(log))
session_seconds = time.monotonic() - started
committed, _, events = saves_in(log)
saves = len(committed.get(os.path.join(data, "Save.json"), []))
assert saves >= 6, f"the session saved the profile only {saves} times"
for i, (kind, target) in enumerate(events):
    if kind == "rename":
        assert events[i - 1] == ("fsync", target + ".tmp"), f"{target} renamed before its bytes were flushed"
        assert i + 1 < len(events) and events[i + 1] == ("fsync", os.path.dirname(target)), \
            f"the folder of {target} was not flushed after the rename"
fsyncs = sum(1 for kind, _ in events if kind == "fsync")
renames = sum(1 for kind, _ in events if kind == "rename")
prepared = open(os.path.join(fresh("initial"), "Save.json"), "rb").read()
initial = load_and_dump(os.path.join(work, "initial"), "initial.json")

kinds = {"timer": 0, "fsync": 0, "rename": 0}
in_flight_seen = 0
for round_n in range(COUNT):
    data = fresh("round")
    log = os.path.join(work, "round.strace")
    way = rng.choice(["timer", "timer", "fsync", "rename"])
    kinds[way] += 1
    inject = None
    if way == "fsync":
        inject = ("fsync", rng.randint(1, fsyncs))
    elif way == "rename":
        inject = ("rename,renameat,renameat2", rng.randint(1, renames))
    script = os.path.join(work, "session.txt")
    with open(script, "w") as f:
        f.write("\n".join(session) + "\n")
    game = subprocess.Popen([*strace_cmd(log, inject), ZELK, "--headless", "--script", script,
                             "--data-dir", data, "--seed", "3", "--clock", CLOCK],
                            stderr=subprocess.DEVNULL)
    if way == "timer":
        time.sleep(rng.uniform(0.05, session_seconds))
        children = open(f"/proc/{game.pid}/task/{game.pid}/children").read().split()
        for child in children:  # the game, traced by strace
            os.kill(int(child), signal.SIGKILL)
    game.wait()

    committed, in_flight, _ = saves_in(log)
    where = f"round {round_n} (killed by {way}{' ' + str(inject[1]) if inject else ''}, seed {SEED})"
    save_path, prefs = os.path.join(data, "Save.json"), os.path.join(data, "preferences.dat")
    documents = []  # the profiles the next start may load
    for target in (save_path, prefs):
        last = committed.get(target, [])[-1:]
        options = last + ([in_flight[target]] if target in in_flight else [])
        if not os.path.exists(target):
            assert not last, f"{where}: {target} is gone after a completed save"
            continue
        raw = open(target, "rb").read()
        if not last and target == save_path:
            options.append(prepared)  # no save completed: the prepared profile may still be there
        assert raw in options, f"{where}: {target} is neither the last save nor the one in flight"
        # What is on the disk must be whole: a store that reads, JSON that parses.
        text = preference_value(raw) if target == prefs else raw
        if raw == prepared:
            documents.append(json.loads(initial))  # as the game reads the prepared profile
        elif text is not None:
            documents.append(json.loads(text))
    in_flight_seen += save_path in in_flight or prefs in in_flight
    loaded = load_and_dump(data, "loaded.json")
    if json.loads(loaded) not in documents:
        sys.exit(f"{where}: the next start loaded {summary(loaded)}; the last save or the one in flight "
                 f"had {[summary(json.dumps(d)) for d in documents]}")

print(f"kill_during_saves: {COUNT} kills (timer {kinds['timer']}, at fsync {kinds['fsync']}, "
      f"at rename {kinds['rename']}), {in_flight_seen} with a save in flight, seed {SEED}; "
      f"session {session_seconds:.1f} s with {saves} saves: every next start loaded the last save or the one in flight")
