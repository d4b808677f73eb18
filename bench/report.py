#!/usr/bin/env python3
"""Prints the table of one bench/run.sh run: each figure, and each ratio between two figures of it.

    report.py DIR     (DIR holds NAME.json of every benchmark program and startup.txt)
"""
import glob
import json
import os
import re
import sys

work = sys.argv[1]
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
median = {}  # benchmark name -> seconds of real time per iteration, median of the repetitions
counters = {}  # benchmark name -> its user counters, from the median row
median_entry = {}  # benchmark name -> its median aggregate, counters and all
for path in sorted(glob.glob(os.path.join(work, "*.json"))):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            median[b["run_name"]] = b["real_time"] * UNIT[b["time_unit"]]
            counters[b["run_name"]] = {k: v for k, v in b.items() if isinstance(v, (int, float))}
            median_entry[b["run_name"]] = b
startup = {}
for line in open(os.path.join(work, "startup.txt")):
    m = re.match(r"(first frame|main menu|bare window|peak memory): +(\d+) (ms|MB)", line)
    if m:
        startup[m.group(1)] = int(m.group(2))
    elif line.startswith("runs:"):
        startup_note = line.strip()


def show(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


rows = []


def figure(what, name, note=""):
    if name in median:
        rows.append((what, show(median[name]), note))


def frame_spread(what, name, note="", prefix=""):
    """A frame benchmark's median, 99th percentile and worst frame (its counters, in ms)."""
    b = median_entry.get(name)
    if b and prefix + "median_ms" in b:
        spread = " / ".join(f"{b[prefix + k]:.3g}" for k in ("median_ms", "p99_ms", "worst_ms"))
        rows.append((what, spread + " ms", note))


def ratio(what, name, base, note):
    if name in median and base in median:
        rows.append((what, f"{median[name] / median[base]:.2f} ×", note))


if startup:
    rows.append(("start-up: first frame", f"{startup['first frame']} ms", startup_note))
    rows.append(("start-up: bare SDL window's first frame", f"{startup['bare window']} ms", "same X server, same run"))
    rows.append(("start-up: main menu", f"{startup['main menu']} ms", "from launch"))
    rows.append(("main menu ÷ bare window", f"{startup['main menu'] / startup['bare window']:.2f} ×", ""))
    rows.append(("peak memory (windowed start-up)", f"{startup['peak memory']} MB", "largest of the runs"))
for name in sorted(median):
    if name.startswith("draw_menu_frame"):
        figure(f"frame: main menu drawn, {name.split('/', 1)[1].replace('/', ' × ')}", name, "offscreen renderer")
figure("frame: main menu standing still", "main_menu_standing_still")
figure("frame: reward panel, chest bursting", "reward_panel_chest_bursting")
ratio("chest bursting ÷ idle menu", "reward_panel_chest_bursting", "main_menu_standing_still", "per frame")
figure("frame: hero list scrolled", "hero_list_frames/iterations:482")
figure("frame: season pass scrolled 0 to 70", "pass_panel_scrolled/1/iterations:482", "mean; its counters give the worst")
for name in ("pass_panel_scrolled/1/iterations:482",):
    if name in counters:
        c = counters[name]
        rows.append(("season pass: worst frame, main-thread CPU", show(c["worst_cpu_ms"] / 1e3),
                     f"{c['over_8ms_cpu'] * 100:.1f}% of frames over 8 ms of CPU, {c['over_8ms'] * 100:.1f}% over 8 ms on the wall clock"))
figure("frame: 1000 objects, engine only", "frame_of_a_scene/1000/0")
idle_menu = "menu_frames_with_nothing_pending/iterations:1200"
busy_menu = "menu_frames_with_a_report_mailing_and_a_probe_hanging/iterations:1200"
frame_spread("frame: menu, nothing pending (median / p99 / worst)", idle_menu, "real time")
frame_spread("frame: menu, report mailing + probe hanging", busy_menu,
             "real time; relay greets after 5 s, web server never answers")
frame_spread("frame: menu, nothing pending, main thread's CPU", idle_menu, "", "cpu_")
frame_spread("frame: menu, report mailing + probe hanging, CPU", busy_menu, "", "cpu_")
if idle_menu in median_entry and busy_menu in median_entry:
    rows.append(("mailing + probing ÷ nothing pending, median frame",
                 f"{median_entry[busy_menu]['median_ms'] / median_entry[idle_menu]['median_ms']:.2f} ×", "same run"))
menu_us, minute_us = map(int, open(os.path.join(work, "headless.txt")).read().split())
rows.append(("headless game on the main menu", f"{60e6 / (minute_us - menu_us):.0f} × real time",
             f"60 s of game time in {(minute_us - menu_us) / 1e6:.2f} s"))
if "sixty_seconds_of_frames" in median:
    rows.append(("headless engine, empty scene", f"{60 / median['sixty_seconds_of_frames']:.0f} × real time",
                 "60 s of frames in " + show(median["sixty_seconds_of_frames"])))
figure("save: the whole profile, both copies", "save_game_full_profile/real_time")
figure("raw write of the same bytes, flushed", "raw_write_same_bytes/flushed:1/real_time")
ratio("save ÷ raw flushed write", "save_game_full_profile/real_time", "raw_write_same_bytes/flushed:1/real_time",
      "two files, each flushed, renamed, folder flushed")
figure("load: the whole profile", "load_game_full_profile/real_time")
figure("chest roll, the new-game odds", "roll_a_chest/0", "kinds 0-4 in turn")
figure("chest roll, odds moving with each roll", "roll_a_chest/1", "the weights after each roll kept")
figure("chest odds, a new player", "odds_of_a_chest/0", "every way a chest of kind 1 can go")
figure("chest odds, after 300 chests", "odds_of_a_chest/2", "rarities 5 and 6 owned")
figure("chest odds, every hero owned", "odds_of_a_chest/4", "over the work budget: ways rarer than a bound left out")
figure("physics: step of 300 bodies, ours", "scene_step_300_bodies")
figure("physics: step of 300 bodies, raw Box2D", "raw_box2d_step_300_bodies")
ratio("ours ÷ raw Box2D", "scene_step_300_bodies", "raw_box2d_step_300_bodies", "per step")
figure("pointer: press on the main menu", "press_on_the_main_menu_through_the_engine_pointer")
ratio("engine pointer ÷ full tree walk", "press_on_the_main_menu_through_the_engine_pointer",
      "press_on_the_main_menu_through_the_full_walk", "per press")
figure("event bus: raise to ten listeners", "raise_to_ten_listeners")
listed = sorted(median)

width = max(len(r[0]) for r in rows)
print(f"| {'what':<{width}} | figure | note |")
print(f"|{'-' * (width + 2)}|---|---|")
for what, value, note in rows:
    print(f"| {what:<{width}} | {value} | {note} |")
print()
print("Every benchmark (median real time of three repetitions):")
for name in listed:
    print(f"  {name}: {show(median[name])}")
