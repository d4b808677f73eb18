#!/usr/bin/env python3
"""bench/report.py over the raw results of one recorded bench/run.sh run (tests/bench/recorded_run,
kept with KEEP=DIR and cut down to the median aggregates; shop_panel_bench.json, which that run did not
have yet, from a later one): every row is found, its variants labelled,
and a benchmark gone from the results or a figure not above zero fails the report, naming the row.

    report_test.py REPORT_PY
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPORT = sys.argv.pop(1)
RECORDED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "recorded_run")
MINI_GAMES = ["balloons", "tower jump", "runner", "crossbow", "planet defence", "flapping course", "crate climb",
              "memory cards"]


def report(directory):
    return subprocess.run([sys.executable, REPORT, directory], capture_output=True, text=True)


class report_test(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="zelk-report-test-")
        self.run_dir = os.path.join(self.work, "run")
        shutil.copytree(RECORDED, self.run_dir)

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def rows(self, stdout):
        return {line.split("|")[1].strip(): line.split("|")[2].strip()
                for line in stdout.splitlines() if line.startswith("| ")}

    def test_every_row_of_the_recorded_run_with_its_variants(self):
        done = report(self.run_dir)
        self.assertEqual(done.returncode, 0, done.stderr)
        rows = self.rows(done.stdout)
        # Benchmarks whose names carry an argument (the renderer's shortcuts off or on).
        for what in ("frame: main menu standing still", "frame: reward panel, chest bursting",
                     "chest bursting ÷ idle menu", "frame: hero list scrolled"):
            for variant in ("shortcuts off", "shortcuts on"):
                self.assertIn(f"{what}, {variant}", rows)
        self.assertIn("frame: main menu drawn, 540 × 960, shortcuts on", rows)
        # Every mini-game scene has its frame and its logic step, whichever program measured it.
        for n, game in enumerate(MINI_GAMES):
            for what in (f"frame: Mini_game_{n}, {game}", f"logic step: Mini_game_{n}, {game}"):
                self.assertRegex(rows.get(what, ""), r"^\d[\d.]* (ms|µs|ns)$", what)
        self.assertRegex(rows["analytics event and write ÷ fprintf and flush"], r"^\d+\.\d\d ×$")
        for what in ("frame: shop scrolled (mean / worst)",
                     "frame: shop scrolled, CPU (mean / worst)"):
            self.assertRegex(rows.get(what, ""), r"^\d[\d.]* / \d[\d.]* ms$", what)
        self.assertRegex(rows["headless boot to the main menu, CPU"], r"^\d[\d.]* ms$")
        self.assertRegex(rows["PNG decodes: a boot / a second Main"], r"^[1-9]\d* / \d+$")
        headless = rows["headless game on the main menu"]
        self.assertRegex(headless, r"^[1-9]\d* × real time$")

    def test_a_missing_benchmark_fails_naming_its_row(self):
        os.remove(os.path.join(self.run_dir, "hero_bench.json"))
        os.remove(os.path.join(self.run_dir, "shop_panel_bench.json"))
        done = report(self.run_dir)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("row 'frame: hero list scrolled'", done.stderr)
        self.assertIn("row 'frame: shop scrolled (mean / worst)'", done.stderr)
        self.assertIn("frame: main menu standing still, shortcuts on", done.stdout)  # the rest still shows

    def test_one_mini_game_scene_missing_fails_naming_its_row(self):
        path = os.path.join(self.run_dir, "runner_bench.json")
        with open(path) as f:
            results = json.load(f)
        results["benchmarks"] = [b for b in results["benchmarks"]
                                 if not b["run_name"].startswith("mini_game_frame/scene:5")]
        with open(path, "w") as f:
            json.dump(results, f)
        done = report(self.run_dir)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("row 'frame: Mini_game_5, flapping course'", done.stderr)
        self.assertIn("frame: Mini_game_6, crate climb", done.stdout)

    def test_a_figure_not_above_zero_fails_naming_its_row(self):
        path = os.path.join(self.run_dir, "chest_bench.json")
        with open(path) as f:
            results = json.load(f)
        for b in results["benchmarks"]:
            if b["run_name"].startswith("roll_a_chest/0"):
                b["real_time"] = 0
        with open(path, "w") as f:
            json.dump(results, f)
        with open(os.path.join(self.run_dir, "headless.txt"), "w") as f:
            f.write("-0.2\n-0.3\n-0.1\n")
        done = report(self.run_dir)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("row 'chest roll, the new-game odds'", done.stderr)
        self.assertIn("row 'headless game on the main menu'", done.stderr)


if __name__ == "__main__":
    unittest.main()
