#!/usr/bin/env python3
"""Prints the table of one bench/run.sh run: each figure, and each ratio between two figures of it.

    report.py DIR     (DIR holds NAME.json of every benchmark program, startup.txt and headless.txt)

A row names its benchmark by base name, optionally followed by leading arguments ("roll_a_chest/0"):
every variant that matches gets a row, labelled by its arguments when there are several. A row whose
benchmark is missing from the results, or whose figure is not above zero, is named on standard error
and the report exits non-zero after printing what it has.
"""
import glob
import json
import os
import re
import statistics
import sys

work = sys.argv[1]
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# What Google Benchmark appends to a run's name that is no argument of the benchmark.
NOT_AN_ARGUMENT = re.compile(r"^(iterations|repeats|threads|min_time|min_warmup_time):|^(real_time|manual_time)$")


def split_name(run_name):
    parts = run_name.split("/")
    return parts[0], tuple(p for p in parts[1:] if not NOT_AN_ARGUMENT.match(p))


median = {}  # run name -> seconds of real time per iteration, median of the repetitions
median_entry = {}  # run name -> its median aggregate, counters and all
by_base = {}  # base name -> {arguments: run name}
for path in sorted(glob.glob(os.path.join(work, "*.json"))):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median" and not b.get("error_occurred"):
            median[b["run_name"]] = b["real_time"] * UNIT[b["time_unit"]]
            median_entry[b["run_name"]] = b
            base, args = split_name(b["run_name"])
            by_base.setdefault(base, {})[args] = b["run_name"]

startup = {}
startup_note = ""
for line in open(os.path.join(work, "startup.txt")):
    m = re.match(r"(first frame|main menu|bare window|peak memory): +(\d+) (ms|MB)", line)
    if m:
        startup[m.group(1)] = int(m.group(2))
    elif line.startswith("runs:"):
        startup_note = line.strip()

rows = []
problems = []


def show(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def raw_arguments(args):
    return "[" + "/".join(args) + "]"


def shortcuts(args):
    """The software renderer's shortcuts as the last argument (1 on, 0 off), after a size if any."""
    if not args or args[-1] not in ("0", "1"):
        return raw_arguments(args)
    on = "shortcuts on" if args[-1] == "1" else "shortcuts off"
    return " × ".join(args[:-1]) + ", " + on if len(args) > 1 else on


def variants(what, wanted):
    """{arguments: run name} of every variant of `wanted`; a missing one is a problem of row `what`."""
    base, lead = split_name(wanted)
    found = {args: name for args, name in by_base.get(base, {}).items() if args[: len(lead)] == lead}
    if not found:
        problems.append(f"row '{what}': no result of benchmark {wanted}")
    return found


def add(what, value, figure, note):
    if not figure > 0:
        problems.append(f"row '{what}': figure {figure!r} is not above zero")
    rows.append((what, value, note))


def labelled(what, args, count, label):
    return f"{what}, {label(args)}" if count > 1 else what


def figure(what, wanted, note="", label=raw_arguments):
    found = variants(what, wanted)
    for args, name in sorted(found.items()):
        add(labelled(what, args, len(found), label), show(median[name]), median[name], note)


def ratio(what, wanted, base, note, label=raw_arguments):
    """Each variant of `wanted` over the variant of `base` with the same arguments (or its only one)."""
    top, bottom = variants(what, wanted), variants(what, base)
    for args, name in sorted(top.items()):
        under = bottom.get(args) or (next(iter(bottom.values())) if len(bottom) == 1 else None)
        if under is None:
            if bottom:
                problems.append(f"row '{what}': no {base} with the arguments {raw_arguments(args)}")
            continue
        value = median[name] / median[under]
        add(labelled(what, args, len(top), label), f"{value:.2f} ×", value, note)


def frame_spread(what, wanted, note="", prefix="", counters=("median_ms", "p99_ms", "worst_ms")):
    """A frame benchmark's counters, in ms: by default its median, 99th percentile and worst frame."""
    for args, name in sorted(variants(what, wanted).items()):
        b = median_entry[name]
        keys = [prefix + k for k in counters]
        if not all(k in b for k in keys):
            problems.append(f"row '{what}': {name} has no counters {', '.join(keys)}")
            continue
        add(what, " / ".join(f"{b[k]:.3g}" for k in keys) + " ms", min(b[k] for k in keys), note)


for key in ("first frame", "bare window", "main menu", "peak memory"):
    if key not in startup:
        problems.append(f"row 'start-up: {key}': not in startup.txt")
if len(startup) == 4:
    add("start-up: first frame", f"{startup['first frame']} ms", startup["first frame"], startup_note)
    add("start-up: bare SDL window's first frame", f"{startup['bare window']} ms", startup["bare window"],
        "same X server, same run")
    add("start-up: main menu", f"{startup['main menu']} ms", startup["main menu"], "from launch")
    menu_over_bare = startup["main menu"] / startup["bare window"] if startup["bare window"] > 0 else 0
    add("main menu ÷ bare window", f"{menu_over_bare:.2f} ×", menu_over_bare, "")
    add("peak memory (windowed start-up)", f"{startup['peak memory']} MB", startup["peak memory"],
        "largest of the runs")
# The headless boot to the menu and out (bench/boot_bench): its CPU time, and what it decodes.
for args, name in variants("headless boot to the main menu, CPU", "headless_boot_cpu/this_build").items():
    longest = median_entry[name].get("longest_frame_ms", 0)
    add("headless boot to the main menu, CPU", show(median[name]), median[name], f"longest frame {longest:.3g} ms")
for args, name in variants("PNG decodes: a boot / a second Main", "picture_decodes").items():
    c = median_entry[name]
    if not all(k in c for k in ("decodes_boot", "decodes_second_main")):
        problems.append(f"row 'PNG decodes: a boot / a second Main': {name} has no decodes_boot, decodes_second_main")
        continue
    add("PNG decodes: a boot / a second Main", f"{c['decodes_boot']:.0f} / {c['decodes_second_main']:.0f}",
        c["decodes_boot"], "a first run, in-process")
figure("frame: main menu drawn", "draw_menu_frame", "offscreen renderer", shortcuts)
figure("frame: main menu standing still", "main_menu_standing_still", "", shortcuts)
figure("frame: reward panel, chest bursting", "reward_panel_chest_bursting", "", shortcuts)
ratio("chest bursting ÷ idle menu", "reward_panel_chest_bursting", "main_menu_standing_still", "per frame",
      shortcuts)
figure("frame: hero list scrolled", "hero_list_frames", "", shortcuts)
pass_scrolled = "pass_panel_scrolled/1"
figure("frame: season pass scrolled 0 to 70", pass_scrolled, "mean; its counters give the worst")
for args, name in variants("season pass: worst frame, main-thread CPU", pass_scrolled).items():
    c = median_entry[name]
    if not all(k in c for k in ("worst_cpu_ms", "over_8ms_cpu", "over_8ms")):
        problems.append(f"row 'season pass: worst frame, main-thread CPU': {name} has no worst_cpu_ms, over_8ms")
        continue
    add("season pass: worst frame, main-thread CPU", show(c["worst_cpu_ms"] / 1e3), c["worst_cpu_ms"],
        f"{c['over_8ms_cpu'] * 100:.1f}% of frames over 8 ms of CPU, {c['over_8ms'] * 100:.1f}% over 8 ms on the wall clock")
# The shop opened and scrolled through its whole catalogue (bench/shop_panel_bench).
shop_scrolled = "shop_panel_scrolled/1"
frame_spread("frame: shop scrolled (mean / worst)", shop_scrolled, "the whole catalogue, real time, 540 × 960",
             counters=("mean_ms", "worst_ms"))
frame_spread("frame: shop scrolled, CPU (mean / worst)", shop_scrolled, "the main thread's CPU clock",
             counters=("mean_cpu_ms", "worst_cpu_ms"))
figure("frame: 1000 objects, engine only", "frame_of_a_scene/1000/0")
idle_menu = "menu_frames_with_nothing_pending"
busy_menu = "menu_frames_with_a_report_mailing_and_a_probe_hanging"
frame_spread("frame: menu, nothing pending (median / p99 / worst)", idle_menu, "real time")
frame_spread("frame: menu, report mailing + probe hanging", busy_menu,
             "real time; relay greets after 5 s, web server never answers")
frame_spread("frame: menu, nothing pending, main thread's CPU", idle_menu, "", "cpu_")
frame_spread("frame: menu, report mailing + probe hanging, CPU", busy_menu, "", "cpu_")
spread_ratio = "mailing + probing ÷ nothing pending, median frame"
idle, busy = variants(spread_ratio, idle_menu), variants(spread_ratio, busy_menu)
if idle and busy:
    idle_ms = median_entry[next(iter(idle.values()))].get("median_ms", 0)
    busy_ms = median_entry[next(iter(busy.values()))].get("median_ms", 0)
    add(spread_ratio, f"{busy_ms / idle_ms:.2f} ×" if idle_ms > 0 else "?", busy_ms / idle_ms if idle_ms > 0 else 0,
        "same run")
# Every mini-game scene: a frame left to itself, and a fixed step played (bench/minigame_bench and
# bench/runner_bench); a scene missing from either is named.
MINI_GAMES = ["balloons", "tower jump", "runner", "crossbow", "planet defence", "flapping course", "crate climb",
              "memory cards"]
COURSES = (2, 5, 6)
for n, game in enumerate(MINI_GAMES):
    figure(f"frame: Mini_game_{n}, {game}", f"mini_game_frame/scene:{n}", "540 × 960, update and drawing")
for n, game in enumerate(MINI_GAMES):
    step = f"mini_game_step/scene:{n}"
    paused = median.get(step + "/paused:1")  # the course scenes' baseline: the frame without game time
    figure(f"logic step: Mini_game_{n}, {game}", step + ("/paused:0" if n in COURSES else ""),
           "one fixed step, played" + (f"; paused {show(paused)}" if paused else ""))
# A minute of game time timed inside each process once its menu stands (bench/headless_minute.py).
minutes = [float(x) for x in open(os.path.join(work, "headless.txt")).read().split()]
if minutes:
    minute = statistics.median(minutes)
    add("headless game on the main menu", f"{60 / minute:.0f} × real time" if minute > 0 else "?", minute,
        f"60 s of game time in {minute:.3g} s, median of {len(minutes)} runs")
else:
    problems.append("row 'headless game on the main menu': headless.txt holds no run")
for args, name in variants("headless engine, empty scene", "sixty_seconds_of_frames").items():
    add("headless engine, empty scene", f"{60 / median[name]:.0f} × real time", median[name],
        "60 s of frames in " + show(median[name]))
figure("save: the whole profile, both copies", "save_game_full_profile")
figure("raw write of the same bytes, flushed", "raw_write_same_bytes/flushed:1")
ratio("save ÷ raw flushed write", "save_game_full_profile", "raw_write_same_bytes/flushed:1",
      "two files, each flushed, renamed, folder flushed")
figure("load: the whole profile", "load_game_full_profile")
figure("analytics: an event recorded", "BM_log_event", "main thread; written by the pump")
figure("analytics: an event recorded and written", "BM_log_event_and_write", "one event a frame, the worst case")
figure("fprintf and flush of the same line", "BM_baseline_fprintf_flush")
ratio("analytics event and write ÷ fprintf and flush", "BM_log_event_and_write", "BM_baseline_fprintf_flush",
      "per event")
figure("chest roll, the new-game odds", "roll_a_chest/0", "kinds 0-4 in turn")
figure("chest roll, odds moving with each roll", "roll_a_chest/1", "the weights after each roll kept")
figure("chest odds, a new player", "odds_of_a_chest/0", "every way a chest of kind 1 can go")
figure("chest odds, after 300 chests", "odds_of_a_chest/2", "rarities 5 and 6 owned")
figure("chest odds, every hero owned", "odds_of_a_chest/4", "over the work budget: rare ways settled at once")
figure("chest odds, every hero owned for 800 chests", "odds_of_a_chest/6", "the hard case: rare ways settled at once, some figures shown as ranges")
figure("physics: step of 300 bodies, ours", "scene_step_300_bodies")
figure("physics: step of 300 bodies, raw Box2D", "raw_box2d_step_300_bodies")
ratio("ours ÷ raw Box2D", "scene_step_300_bodies", "raw_box2d_step_300_bodies", "per step")
figure("pointer: press on the main menu", "press_on_the_main_menu_through_the_engine_pointer")
ratio("engine pointer ÷ full tree walk", "press_on_the_main_menu_through_the_engine_pointer",
      "press_on_the_main_menu_through_the_full_walk", "per press")
figure("event bus: raise to ten listeners", "raise_to_ten_listeners")

width = max((len(r[0]) for r in rows), default=4)
print(f"| {'what':<{width}} | figure | note |")
print(f"|{'-' * (width + 2)}|---|---|")
for what, value, note in rows:
    print(f"| {what:<{width}} | {value} | {note} |")
print()
print("Every benchmark (median real time of three repetitions):")
for name in sorted(median):
    print(f"  {name}: {show(median[name])}")
if problems:
    for p in problems:
        print(f"report.py: {p}", file=sys.stderr)
    sys.exit(1)
