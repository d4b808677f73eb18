#!/usr/bin/env python3
"""The real game headless on its main menu: the wall time of one minute of game time, in one process.

    headless_minute.py ZELK RUNS

Each run starts the game fresh with its script on standard input, waits until it stands on the main
menu, and only then times the line "wait 60" from its sending to its answer, so the start-up, which
costs more than the minute on a loaded machine, stays out of the figure. Prints one figure in seconds
per run.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

zelk, runs = sys.argv[1], int(sys.argv[2])
work = tempfile.mkdtemp(prefix="zelk-headless-minute-")
try:
    for _ in range(runs):
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)
        game = subprocess.Popen([zelk, "--headless", "--script", "-", "--data-dir", data, "--seed", "7"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True)
        seconds = None
        for number, line in enumerate(["wait 0.5", "expect scene Main", "wait 60", "quit"], 1):
            started = time.perf_counter()
            game.stdin.write(line + "\n")
            game.stdin.flush()
            answer = game.stdout.readline().strip()
            if answer != f"ok {number}":
                game.kill()
                sys.exit(f"headless_minute.py: '{line}' answered {answer or 'nothing'}")
            if line == "wait 60":
                seconds = time.perf_counter() - started
        game.stdin.close()
        if game.wait(timeout=60) != 0:
            sys.exit(f"headless_minute.py: the game exited {game.returncode}")
        print(f"{seconds:.6f}")
finally:
    shutil.rmtree(work, ignore_errors=True)
