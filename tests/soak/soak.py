#!/usr/bin/env python3
"""The soak: one long-lived headless game played by a bot through the real menus.

    soak.py ZELK [--games N] [--chests N] [--check-every N] [--seed N] [--rss-limit P] [--work DIR]

It plays N mini-games (the eight in turn, each chosen on the event panel, played by its bot to the end
and its result collected) and opens N chests through the reward panel, taking in turn each way a chest
comes that has one due: a chest row of the trophy road, a chest cell of the season pass (free or paid,
the pass bought with crystals in its panel at the start), a chest bought in the shop with coins, one
sent by the chest mini-game button; all in one process fed line by line through `--script -`. After
every --check-every games and at the end it reads the process's resident memory, dumps the profile and
checks it: currencies never negative, owned heroes unique and in the hero table, claim flags never
unset, set only for what the bot claimed, and paying once; each chest must pay exactly what it rolled.
It fails on the first broken line, a dead process, a sanitizer report or a broken invariant, and prints
the memory curve; with --rss-limit P it also fails when the resident memory after the last game is more
than P % above the one after game 50 (after the first check, in a shorter run).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
COURSES = os.path.join(HERE, "..", "acceptance", "courses")
ROAD = os.path.join(HERE, "..", "..", "assets", "data", "trophy_road.json")
SEASON = os.path.join(HERE, "..", "..", "assets", "data", "season_pass.json")
PASS_PRICE = 400  # crystals
# The tokens for level 10 of the pass (50 for the first level, 25 more for each of the next nine), so
# that its first chest cells of both rows are due from the start.
PASS_START_TOKENS = sum(50 + 25 * i for i in range(10))
COURSE_SPEED = {2: 4.5, 5: 4.0, 6: 4.0}
CHEST_PRICE = 150
HERO_COUNT = 119
CURRENCIES = ["cristals_count", "coint_count", "booty_count", "pass_count", "lv_pass_count",
              "token_x2_count", "food_count", "chestGame"]
CLAIM_FLAGS = {"reward_add": 128, "pass_free_reward_add": 71, "pass_active_reward_add": 71,
               "buyBackground": 17}
PASS_FLAGS = {"free": "pass_free_reward_add", "paid": "pass_active_reward_add"}
WEIGHTS = "chest_chan\u0441e"
VERBOSE = False


class Failure(Exception):
    pass


class Game:
    """The game process: a line goes in, its answer comes back once its frames have run."""

    def __init__(self, zelk, data, seed, work):
        self.work = work
        self.log_path = os.path.join(work, "zelk.log")
        self.log = open(self.log_path, "w")
        env = dict(os.environ, LANG="en_US.UTF-8")
        self.proc = subprocess.Popen(
            [zelk, "--headless", "--script", "-", "--data-dir", data, "--seed", str(seed),
             "--clock", "2027-01-05T21:07:03Z"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1, env=env)
        self.dumps = 0

    def line(self, text):
        if self.proc.poll() is not None:
            raise Failure(f"the game is gone (exit {self.proc.returncode}) before: {text}")
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer.startswith("ok "):
            self.proc.wait(timeout=60)
            raise Failure(f"'{text}' answered {answer.strip() or 'nothing'} (exit {self.proc.returncode})\n"
                          + self.log_tail())

    def wait(self, seconds):
        self.line("wait %.4f" % seconds)

    def dump(self, what):
        path = os.path.join(self.work, f"{what}.json")
        self.line(f"dump {what} {path}")
        self.dumps += 1
        with open(path) as f:
            return json.load(f)

    def tree(self):
        return Tree(self.dump("tree"))

    def rss_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for row in f:
                if row.startswith("VmRSS:"):
                    return int(row.split()[1])
        raise Failure("no VmRSS")

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game died (exit {self.proc.returncode})\n" + self.log_tail())

    def finish(self):
        try:
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        code = self.proc.wait(timeout=600)
        self.log.close()
        return code

    def log_tail(self, lines=40):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])


class Tree:
    """The visible interface, by name."""

    def __init__(self, doc):
        self.scene = doc["scene"]
        self.by_name = {}

        def walk(node):
            self.by_name.setdefault(node["name"], []).append(node)
            for child in node.get("children", []):
                walk(child)
        for root in doc["objects"]:
            walk(root)

    def has(self, name):
        return name in self.by_name

    def node(self, name):
        found = self.by_name.get(name)
        return found[0] if found else None

    def text(self, name):
        n = self.node(name)
        return n.get("text") if n else None


def prepared_profile(path, chest_tickets):
    """A player well into the game: coins for every chest, crystals for the season pass, tokens for its
    first levels (this season's: pass_5 set, or the start would begin a new one), a few chest tickets,
    one hero."""
    hero = {"id": 4, "booty": 10, "power_lv": 1, "power": 0, "rarity": 0, "class_n": 0, "chest_n": 0,
            "statistics": [1, 1, 1, 1]}
    profile = {"new_game": True, "language_n": 0, "name_hero": "Soak", "rate": True,
               "coint_count": 200000, "cristals_count": 500, "chestGame": chest_tickets,
               "pass_5": True, "price_pass": 50, "pass_count": PASS_START_TOKENS, "lv_pass_count": 0,
               "hero_active_n": 0, WEIGHTS: [71979, 4000, 2000, 1000, 500, 352, 174, 3000, 8000, 9000],
               "list_hero": [hero]}
    with open(path, "w") as f:
        json.dump(profile, f, ensure_ascii=False)


# --- the mini-games ------------------------------------------------------------------------------

def on_canvas(o):
    c = o.get("canvas")
    return c is not None and 40 < c[0] < 1040 and 200 < c[1] < 1800


def until_ended(game, act, limit=75):
    """Calls act(world, tree) until the result panel shows; act answers the game seconds it ran."""
    played = 0.0
    while played < limit:
        tree = game.tree()
        if tree.has("endGame_panel"):
            return
        played += act(game.dump("world"), tree)
    raise Failure(f"no result after {limit} s of play")


def play_balloons(game):
    tapped = {}  # balloon -> the game second it was popped (it shows its burst a moment longer)
    clock = [0.0]

    def act(world, tree):
        bombs = {o["path"].rsplit("/", 1)[0] for o in world["objects"] if o["name"] == "bomb" and o["visible"]}
        for o in world["objects"]:
            if (o["name"].startswith("Ball_") and o["visible"] and on_canvas(o) and o["path"] not in bombs
                    and clock[0] - tapped.get(o["name"], -9) > 1.5):
                game.line("tap " + o["name"])
                tapped[o["name"]] = clock[0]
        game.wait(0.25)
        clock[0] += 0.25
        return 0.25
    until_ended(game, act)


def play_tower(game):
    def act(world, tree):
        hero = next((o for o in world["objects"] if o["path"] == "Hero" and o["visible"]), None)
        if hero:
            # A hop goes one row (2.5) up and half a column (0.5) to the side of its button.
            hx, hy = hero["position"]
            landing = lambda dx: any(o["tag"] == "Platform" and o["visible"] and abs(o["position"][0] - hx - dx) < 0.1
                                     and abs(o["position"][1] - hy - 2.5) < 0.3 for o in world["objects"])
            game.line("tap Jumper.Jump_true" if landing(-0.5) and not landing(0.5) else "tap Jumper.Jump_false")
        game.wait(0.6)
        return 0.6
    until_ended(game, act)


def play_crossbow(game):
    def act(world, tree):
        game.line("hold Click_Game 0.35")
        game.wait(0.8)
        return 1.15
    until_ended(game, act)


def play_planet(game):
    def act(world, tree):
        rocks = [o for o in world["objects"] if o["name"].startswith("Meteorite_") and o["visible"]
                 and on_canvas(o)]
        if rocks:
            x, y = rocks[0]["canvas"]
            game.line("tap at %d %d" % (x, y))
        game.wait(0.35)
        return 0.35
    until_ended(game, act)


def play_cards(game):
    seen = {}  # card -> the picture it showed when turned
    matched = set()

    def face(tree, n):
        node = tree.node(f"Game_8.ClickCard_{n}")
        if not node:
            return None, False
        kids = {c["name"]: c for c in node.get("children", [])}
        return kids.get("hero", {}).get("picture"), node.get("interactable", False)

    def turn(n):
        game.line(f"tap Game_8.ClickCard_{n}")
        game.wait(0.6)  # the second card takes taps once the first has turned
        tree = game.tree()
        seen[n] = face(tree, n)[0]
        return tree

    def act(world, tree):
        cards = sorted(int(k.rsplit("_", 1)[1]) for k in tree.by_name if k.startswith("Game_8.ClickCard_"))
        playable = [n for n in cards if face(tree, n)[1] and n not in matched]
        if len(playable) < 2:
            game.wait(0.5)
            return 0.5
        known = {}
        pair = next(((known[seen[n]], n) for n in playable if n in seen and known.setdefault(seen[n], n) != n), None)
        first = pair[0] if pair else next((n for n in playable if n not in seen), playable[0])
        if turn(first).has("endGame_panel"):
            return 0.6
        second = pair[1] if pair else next((n for n in playable if n != first and seen.get(n) == seen[first]),
                                           next((n for n in playable if n != first and n not in seen),
                                                next(n for n in playable if n != first)))
        turn(second)
        if seen[second] == seen[first]:
            matched.update((first, second))
            return 1.2
        game.wait(1.0)  # a wrong pair turns back and takes taps again
        return 2.2
    until_ended(game, act)


def play_course(game, n):
    # The hero rests for its first second; the presses are timed from where it is seen running.
    for _ in range(180):
        world = game.dump("world")
        hero = next(o for o in world["objects"] if o["name"] == "Hero")
        if hero["velocity"][0] > 1:
            break
        game.wait(1 / 60)
    else:
        raise Failure(f"the hero of Mini_game_{n} never started")
    x0, speed, done = hero["position"][0], COURSE_SPEED[n], 0
    with open(os.path.join(COURSES, f"Mini_game_{n}.pattern")) as f:
        pattern = [row.split()[:2] for row in f if row.strip()]
    for verb, x in pattern:
        frame = round((float(x) - x0) / speed * 60)
        if frame > done:
            if verb == "press" and game.tree().has("endGame_panel"):
                return  # lost on the way: nothing left to press
            game.wait((frame - done) / 60)
            done = frame
        game.line(verb + " Click_Game")
    until_ended(game, lambda world, tree: (game.wait(0.5), 0.5)[1])


BOTS = {0: play_balloons, 1: play_tower, 3: play_crossbow, 4: play_planet, 7: play_cards}


def wait_for(game, test, what, limit=10, step=0.25):
    waited = 0.0
    while waited <= limit:
        tree = game.tree()
        if test(tree):
            return tree
        game.wait(step)
        waited += step
    raise Failure(f"{what} did not come within {limit} s")


def on_main_menu(tree):
    return tree.scene == "Main" and tree.has("main_panel") and not tree.has("addreward_panel")


def play_mini_game(game, n, doubled):
    game.line("tap Panel_Manager.Open_event_panel")
    game.wait(0.5)
    game.line(f"tap Game_Panel.ClickScroll_{n // 4}")
    game.wait(1)
    game.line(f"tap Game_Panel.Chose_{n}")
    game.wait(0.3)
    game.line("tap Game_Panel.PlayMiniGame")
    wait_for(game, lambda t: t.scene == f"Mini_game_{n}", f"Mini_game_{n}", step=0.1)
    if n in COURSE_SPEED:
        play_course(game, n)
    else:
        BOTS[n](game)
    result = wait_for(game, lambda t: t.has("Base_miniGame.Exit"), "the result's exit", limit=15)
    won = result.text("endGame_t") == "You win!"
    if VERBOSE:
        print(f"  Mini_game_{n}: {result.text('endGame_t')} {result.text('add_MainBooty_t')} trophies", flush=True)
    if doubled:
        game.line("ads rewarded ready")
        game.line("tap Base_miniGame.Click_Ads")
        game.wait(1)
        game.line("ads finish complete")
        game.wait(0.5)
        game.line("expect visible rewardAds_panel")
        for _ in range(5):
            game.line("tap Base_miniGame.ClickNextReward")
    else:
        game.line("tap Base_miniGame.Exit")
    wait_for(game, on_main_menu, "the main menu after a game")
    return won


# --- the chests ----------------------------------------------------------------------------------

def reveal(game, claim):
    """Runs the claim, taps the reward panel through to its close; answers the chest as rolled."""
    claim()
    game.wait(0.8)
    chest = game.dump("chest")
    for code in chest["steps"]:
        game.line("tap Add_reward.Show_open_chest")
        game.wait(2.1 if code == 8 else 0.9)
    game.line("tap Add_reward.Show_open_chest")
    game.wait(0.6)
    game.line("expect visible Reward_summary")
    game.line("tap Add_reward.Show_open_chest")
    game.wait(0.5)
    game.line("expect hidden addreward_panel")
    return chest


def expect_chest_paid(before, after, chest, price):
    items = chest["main"] + chest["bonus"]
    total = lambda kind: sum(i["count"] for i in items if i["item"] == kind)
    new = [i["hero"] for i in items if i["item"] == "hero"]
    got = (after["coint_count"] - before["coint_count"], after["cristals_count"] - before["cristals_count"],
           after["token_x2_count"] - before["token_x2_count"])
    want = (total("coins") - price, total("cristal"), total("token"))
    if got != want:
        raise Failure(f"a chest paid {got} (coins, crystals, x2 tokens), it rolled {want}: {chest}")
    ids_before = [h["id"] for h in before["list_hero"]]
    ids_after = [h["id"] for h in after["list_hero"]]
    if ids_after != ids_before + new:
        raise Failure(f"a chest's heroes: {ids_before} + {new} became {ids_after}")
    power = {h["id"]: h["power"] for h in before["list_hero"]}
    power.update({h: 0 for h in new})
    for i in items:
        if i["item"] == "power":
            power[i["hero"]] += i["count"]
    got_power = {h["id"]: h["power"] for h in after["list_hero"]}
    if got_power != power:
        raise Failure(f"a chest's power: {got_power}, rolled {power}")
    if after[WEIGHTS] != chest["weights_after"]:
        raise Failure("the profile's chest weights are not the roll's")


class Chests:
    """Opens the next chest, taking in turn each way a chest comes that has one due: a chest row of the
    trophy road the trophies have reached, a chest cell of the season pass at a level reached, a chest
    bought in the shop (always), one sent by the chest mini-game button (while its tickets last)."""

    def __init__(self, game, stats):
        self.game, self.stats = game, stats
        with open(ROAD) as f:
            self.road = json.load(f)["reward_list"]
        with open(SEASON) as f:
            season = json.load(f)
        # (row, level, chest kind) of each chest cell of the pass
        self.pass_chests = [(row, level, cell["reward_count"]) for row in PASS_FLAGS
                            for level, cell in enumerate(season[row]) if cell["reward_type"] == "chest"]
        self.claimed = set()  # trophy-road rows the bot claimed
        self.pass_claimed = {"free": set(), "paid": set()}  # pass cells the bot claimed, by level
        self.turn = 0

    def due_road_row(self, p):
        return next((r for r in self.road if r["reward_type"] == "chest"
                     and r["booty_count"] <= p["booty_count"] and not p["reward_add"][r["id"]]), None)

    def due_pass_cell(self, p):
        due = [(level, row, kind) for row, level, kind in self.pass_chests
               if level <= p["lv_pass_count"] and not p[PASS_FLAGS[row]][level] and (row == "free" or p["buy_pass"])]
        return min(due) if due else None

    def open_one(self):
        game = self.game
        before = game.dump("profile")
        ways = [("road", self.due_road_row(before)), ("pass", self.due_pass_cell(before)), ("shop", True),
                ("chest_game", before["chestGame"] > 0 or None)]
        start = self.turn % len(ways)
        self.turn += 1
        way, due = next(w for w in ways[start:] + ways[:start] if w[1] is not None)
        if way == "road":
            self.from_road(before, due)
        elif way == "pass":
            self.from_pass(before, *due)
        elif way == "chest_game":
            self.from_chest_game(before)
        else:
            self.from_shop(before)
        wait_for(game, on_main_menu, "the main menu after a chest")

    def from_chest_game(self, before):
        chest = reveal(self.game, lambda: self.game.line("tap ChestGame.ClickChest"))
        after = self.game.dump("profile")
        if after["chestGame"] != before["chestGame"] - 1:
            raise Failure("the chest mini-game spent %d tickets" % (before["chestGame"] - after["chestGame"]))
        if chest["chest_kind"] not in range(4):
            raise Failure(f"the chest mini-game sent kind {chest['chest_kind']}")
        expect_chest_paid(before, after, chest, 0)
        self.stats["chest_game"] += 1

    def from_shop(self, before):
        game, kind = self.game, self.stats["shop"] % 5
        game.line("tap Panel_Manager.Open_shop_panel")
        game.wait(0.5)
        bring_into_view(game, f"Shop_panel.Buy_chest_{kind}", "Shop_list", vertical=False)
        chest = reveal(game, lambda: game.line(f"tap Shop_panel.Buy_chest_{kind}"))
        game.line("expect visible shop_panel")
        after = game.dump("profile")
        if chest["chest_kind"] != kind:
            raise Failure(f"bought chest {kind}, opened {chest['chest_kind']}")
        expect_chest_paid(before, after, chest, CHEST_PRICE)
        game.line("key back")
        game.wait(0.5)
        self.stats["shop"] += 1

    def claim_twice(self, before, name, show, kind, flags, index, what):
        """Claims the chest behind `name` through the reward panel, checks it paid what it rolled and
        marked flag `index` of `flags`, then taps it again, which must pay nothing. `show` brings it
        into view before each tap (the panel comes back from the reward panel as it opens)."""
        game = self.game
        show()
        chest = reveal(game, lambda: game.line("tap " + name))
        after = game.dump("profile")
        if not after[flags][index]:
            raise Failure(f"{what} paid but is not marked")
        if chest["chest_kind"] != kind:
            raise Failure(f"{what} gave chest {chest['chest_kind']}, not {kind}")
        expect_chest_paid(before, after, chest, 0)
        show()
        game.line("tap " + name)
        game.wait(0.8)
        game.line("expect hidden addreward_panel")
        again = game.dump("profile")
        for key in CURRENCIES + ["list_hero", WEIGHTS] + list(CLAIM_FLAGS):
            if again[key] != after[key]:
                raise Failure(f"{what} paid again: {key}")
        game.line("key back")
        game.wait(0.5)

    def from_road(self, before, row):
        """A chest row of the road: claimed, then tapped again."""
        name = "Reward.Add_reward_%d" % row["id"]
        self.game.line("tap Panel_Manager.Open_rewards_panel")
        self.game.wait(0.5)
        self.claimed.add(row["id"])
        self.claim_twice(before, name, lambda: bring_into_view(self.game, name, "Road", vertical=True),
                         row["reward_count"], "reward_add", row["id"], f"road row {row['id']}")
        self.stats["road"] += 1

    def from_pass(self, before, level, row, kind):
        """A chest cell of the season pass: claimed, then tapped again. The track opens at the level
        reached; a cell further back is slid into view."""
        name = f"Pass_reward.Add_reward_{row}_{level}"
        self.game.line("tap Panel_Manager.Open_pass_panel")
        self.game.wait(0.5)
        self.pass_claimed[row].add(level)
        show = lambda: bring_into_view(self.game, name, "reward_panel", vertical=False, absent_before=True)
        self.claim_twice(before, name, show, kind, PASS_FLAGS[row], level, f"pass cell {row} {level}")
        self.stats["pass"] += 1


def buy_the_pass(game):
    """Buys the season pass in its panel, with the prepared crystals."""
    before = game.dump("profile")
    game.line("tap Panel_Manager.Open_pass_panel")
    game.wait(0.5)
    game.line("tap Pass_panel.Buy_pass")
    game.wait(0.8)
    game.line("expect visible Reward_pass")
    game.line("tap Add_reward.Show_open_chest")
    game.wait(0.6)
    game.line("expect visible buy_pass")
    after = game.dump("profile")
    if not after["buy_pass"] or after["cristals_count"] != before["cristals_count"] - PASS_PRICE:
        raise Failure(f"the pass: bought {after['buy_pass']}, crystals {before['cristals_count']} -> "
                      f"{after['cristals_count']}")
    game.line("key back")
    game.wait(0.5)
    wait_for(game, on_main_menu, "the main menu after buying the pass")


def bring_into_view(game, name, view, vertical, absent_before=False):
    """Slides the list `view` with a finger until `name` lies wholly inside it. A row not in the tree
    lies further on (a long list makes its rows live as it nears them), or further back with
    `absent_before` (the season pass keeps only the cells around the slid-to level live)."""
    axis = 1 if vertical else 0
    for _ in range(80):
        tree = game.tree()
        box = tree.node(view)["rect"]
        node = tree.node(name)
        rect = node.get("rect") if node else None
        if rect and box[axis] <= rect[axis] and rect[axis] + rect[axis + 2] <= box[axis] + box[axis + 2]:
            return
        if rect:
            away = (rect[axis] + rect[axis + 2] / 2) - (box[axis] + box[axis + 2] / 2)
        else:
            away = -box[axis + 2] if absent_before else box[axis + 2]
        # The list glides on after the finger lifts, about half as far again.
        slide = -max(-box[axis + 2] * 0.6, min(box[axis + 2] * 0.6, away / 1.5))
        game.line("drag %s %d %d 1" % (view, 0 if vertical else slide, slide if vertical else 0))
        game.wait(1.5)
    raise Failure(f"{name} never came into view in {view}")


# --- the checks ----------------------------------------------------------------------------------

def check_profile(p, previous, chests):
    for key in CURRENCIES:
        if not isinstance(p.get(key), int) or p[key] < 0:
            raise Failure(f"{key} is {p.get(key)}")
    ids = [h["id"] for h in p["list_hero"]]
    if len(set(ids)) != len(ids):
        raise Failure(f"a hero owned twice: {sorted(ids)}")
    if any(not (0 <= i < HERO_COUNT) for i in ids):
        raise Failure(f"a hero outside the table: {ids}")
    for h in p["list_hero"]:
        if not (1 <= h["power_lv"] <= 11) or h["power"] < 0 or h["booty"] < 0:
            raise Failure(f"a hero out of its ranges: {h}")
    if not (0 <= p["hero_active_n"] < len(ids)):
        raise Failure(f"the active hero {p['hero_active_n']} of {len(ids)}")
    weights = p[WEIGHTS]
    if len(weights) != 10 or any(w < 0 for w in weights) or sum(weights) > 100005:
        raise Failure(f"chest weights {weights}")
    for key, length in CLAIM_FLAGS.items():
        if len(p[key]) != length:
            raise Failure(f"{key} has {len(p[key])} flags")
        if previous:
            unset = [i for i, (a, b) in enumerate(zip(previous[key], p[key])) if a and not b]
            if unset:
                raise Failure(f"{key} flags went back to unset: {unset}")
    marked = [("trophy-road rows", "reward_add", chests.claimed)] + [
        (f"{row} pass cells", flags, chests.pass_claimed[row]) for row, flags in PASS_FLAGS.items()]
    for what, key, claimed in marked:
        wrong = [i for i, f in enumerate(p[key]) if f and i not in claimed]
        if wrong:
            raise Failure(f"{what} marked that the bot never claimed: {wrong}")
        missing = sorted(i for i in claimed if not p[key][i])
        if missing:
            raise Failure(f"{what} the bot claimed are not marked: {missing}")


def check_all(game, previous, chests, curve, done):
    game.alive()
    curve.append((done, game.rss_kb()))
    profile = game.dump("profile")
    check_profile(profile, previous, chests)
    return profile


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("zelk")
    ap.add_argument("--games", type=int, default=500)
    ap.add_argument("--chests", type=int, default=500)
    ap.add_argument("--check-every", type=int, default=50)
    ap.add_argument("--seed", type=int, default=11)
    ap.add_argument("--rss-limit", type=float, help="percent of growth allowed after game 50")
    ap.add_argument("--work", help="keep the run's files here")
    ap.add_argument("--verbose", action="store_true", help="print each game's result")
    args = ap.parse_args()
    global VERBOSE
    VERBOSE = args.verbose

    work = args.work or tempfile.mkdtemp(prefix="zelk-soak-")
    os.makedirs(os.path.join(work, "data"), exist_ok=True)
    prepared_profile(os.path.join(work, "data", "Save.json"), chest_tickets=args.chests // 4)
    started = time.monotonic()
    game = Game(args.zelk, os.path.join(work, "data"), args.seed, work)
    stats = {"shop": 0, "road": 0, "pass": 0, "chest_game": 0, "won": 0}
    opened = lambda: stats["shop"] + stats["road"] + stats["pass"] + stats["chest_game"]
    curve = []
    ok = False
    try:
        game.line("ads interstitial none")
        wait_for(game, on_main_menu, "the main menu at start", step=0.5)
        buy_the_pass(game)
        chests = Chests(game, stats)
        previous = check_all(game, None, chests, curve, 0)
        for i in range(args.games):
            if play_mini_game(game, i % 8, doubled=(i % 16 == 10)):
                stats["won"] += 1
            while opened() < args.chests * (i + 1) // args.games:
                chests.open_one()
            game.alive()
            done = i + 1
            if done % args.check_every == 0 or done == 50 or done == args.games:
                previous = check_all(game, previous, chests, curve, done)
                print("game %4d: rss %7d kB, %5.0f s, %d chests" %
                      (done, curve[-1][1], time.monotonic() - started, opened()), flush=True)
        while opened() < args.chests:
            chests.open_one()
        previous = check_all(game, previous, chests, curve, args.games)
        ok = True
    except Failure as e:
        print("soak: FAILED: %s" % e, file=sys.stderr)
    finally:
        code = game.finish()
    elapsed = time.monotonic() - started
    with open(game.log_path, errors="replace") as f:
        log = f.read()
    findings = [row for row in log.splitlines() if "Sanitizer" in row or "runtime error:" in row]
    print(f"soak: {args.games} games ({stats['won']} won), {opened()} chests ({stats['shop']} shop, "
          f"{stats['road']} trophy road, {stats['pass']} season pass, {stats['chest_game']} chest mini-game); {elapsed:.0f} s wall, {game.dumps} dumps, exit {code}")
    print("soak: rss (game:kB) " + " ".join(f"{g}:{kb}" for g, kb in curve))
    if code != 0 or findings:
        print("soak: FAILED: the game ended with %d\n%s" % (code, "\n".join(findings[:20]) or log[-3000:]),
              file=sys.stderr)
        ok = False
    if ok and args.rss_limit is not None and len(curve) > 2:
        base_game, base = next(((g, kb) for g, kb in curve if g >= 50), curve[1])
        ratio = curve[-1][1] / base
        print("soak: rss after game %d / after game %d: %.3f" % (curve[-1][0], base_game, ratio))
        if ratio > 1 + args.rss_limit / 100:
            print("soak: FAILED: resident memory grew by %.1f %%" % ((ratio - 1) * 100), file=sys.stderr)
            ok = False
    if ok and not args.work:
        shutil.rmtree(work, ignore_errors=True)
    elif not ok:
        print("soak: files kept in " + work, file=sys.stderr)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
