#!/usr/bin/env python3
"""Writes the three runner courses (assets/levels/Mini_game_{2,5,6}.json).

The courses are authored here as code so their rhythm stays readable: where the ground breaks, where
the pillars narrow, how high each wall is. Run it again after changing a course and commit the JSON.
"""
import json
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")


def item(kind, x, y, w=None, h=None):
    d = {"kind": kind, "at": [round(x, 3), round(y, 3)]}
    if w is not None:
        d["size"] = [round(w, 3), round(h, 3)]
    return d


def ground(x0, x1, top=0.0):
    """A solid block from x0 to x1 with its top at `top`, down to one unit below the ground line."""
    return item("ground", (x0 + x1) / 2, (top - 1) / 2, x1 - x0, top + 1)


def spikes(x0, x1, base=0.0):
    return item("death", (x0 + x1) / 2, base + 0.25, x1 - x0, 0.5)


def clouds(x0, x1, step, low, high):
    out, x, k = [], x0, 0
    while x < x1:
        out.append(item("cloud", x, low + (high - low) * ((k * 37) % 10) / 10, 3.2, 1.6))
        x += step
        k += 1
    return out


# --- Mini_game_2: the runner's random course ------------------------------------------------------
# Every piece is 16 units long and begins with a save point on level ground. A full jump (held 0.4 s)
# from x 3 and another from x 10 clear every piece, so a player who learns the two leaps of a piece
# runs it clean; the time bonuses float at the top of the first leap.
HERO = 0.4  # half the hero's height: where its centre stands on a surface


def runner_pieces():
    S = lambda: item("save", 1.5, HERO)  # noqa: E731
    gift = [6.3, 7.6]
    pieces = [
        # two pits
        [S(), ground(0, 4), ground(8, 11), ground(15, 16)],
        # two spike beds
        [S(), ground(0, 16), spikes(4.5, 7.5), spikes(11.5, 14.5)],
        # a block to land on, spikes after it
        [S(), ground(0, 16), ground(6, 10.5, 2), spikes(11.5, 15)],
        # a bridge that crumbles half a second after the landing
        [S(), ground(0, 4), item("crash", 9.4, -0.25, 2.8, 0.5), ground(15, 16)],
        # tall thorns
        [S(), ground(0, 16), item("pillar", 6, 2, 1, 4), item("pillar", 13, 2, 1, 4)],
        # a ledge over the pit
        [S(), ground(0, 4), item("platform", 9.5, 0.75, 3, 0.5), ground(14.5, 16)],
        # a pit with a blinking stone in it
        [S(), ground(0, 4), item("blink", 6, -0.25, 2, 0.5), ground(8.2, 11), ground(15, 16)],
        # spikes late and long
        [S(), ground(0, 16), spikes(5, 8), spikes(12, 15)],
        # a high step, then a long drop over spikes
        [S(), ground(0, 16), ground(5.5, 10.5, 3), spikes(11.5, 15.5)],
        # an island between two pits
        [S(), ground(0, 4), ground(8.2, 10.6), ground(15.2, 16)],
        # a crumbling ledge
        [S(), ground(0, 4), item("crash", 9.3, 0.25, 2.6, 0.5), ground(15, 16)],
        # low thorns and spikes
        [S(), ground(0, 16), item("pillar", 5.5, 1.5, 1, 3), spikes(11.5, 14.5)],
        # spikes nearly everywhere
        [S(), ground(0, 16), spikes(4, 8), spikes(11, 15)],
    ]
    return [{"items": p, "gift": gift} for p in pieces]


def runner_course():
    items = [ground(-8, 16), item("save", 2, HERO), ground(144, 176), item("finish", 149, HERO),
             item("death", 80, -9, 220, 2)]
    items += clouds(-4, 176, 9, 3, 8)
    return {"controller": "Runner", "start": [2, HERO], "items": items, "pieces": runner_pieces()}


# --- Mini_game_5: the flying course -----------------------------------------------------------------
# Pairs of pillars; the gaps narrow and come closer together and swing further up and down as the
# course goes on. A good flight takes a little under a minute (the bird flies 4 units a second). Eight
# save points stand in the open air between pairs, every two or three pairs, so the progress reads
# 0 % at the start and 88 % at the last one.
SAVES_AFTER_PAIR = (1, 4, 6, 9, 11, 13, 15, 17)


def flappy_course():
    floor, sky = -5.0, 5.0
    centres = [0.0, 1.5, -1.5, 2.0, -1.0, 2.0, -2.0, 1.0, -2.0, 2.0, 0.0,
               -2.0, 1.5, -1.0, 2.0, -1.5, 0.5, -2.0, 2.0, -1.0, 1.5]
    pillars, x = [], 10.0
    for n, c in enumerate(centres):
        t = n / (len(centres) - 1)
        gap = 3.6 - 1.0 * t       # 3.6 units wide at first, 2.6 at the end
        spacing = 11.0 - 3.0 * t  # 11 units apart at first, 8 at the end
        low, high = c - gap / 2, c + gap / 2
        pillars.append(item("pillar", x, (floor + low) / 2, 1.4, low - floor))
        pillars.append(item("pillar", x, (high + sky + 2) / 2, 1.4, sky + 2 - high))
        if n in SAVES_AFTER_PAIR:
            pillars.append(item("save", x + spacing / 2, (c + centres[n + 1]) / 2))
        x += spacing
    end = x + 30
    items = [item("death", (end - 20) / 2, floor - 0.5, end + 20, 1.0),  # spikes along the floor
             item("death", (end - 20) / 2, sky + 2.0, end + 20, 4.0),     # the sky above the score bar
             item("save", 0, 0)] + pillars
    items.append(item("finish", x + 2, 0))
    items += clouds(-4, x + 12, 7, -3, 4)
    return {"controller": "FlappyBird", "start": [0, 0], "items": items}


# --- Mini_game_6: the crate climb -------------------------------------------------------------------
# Walls to climb over with crates, higher as the course goes on; low ceilings before some of them
# leave only a short stretch to build the stack in. Thirteen walls make a good climb a little under a
# minute (the climber walks 4 units a second); save points after nine of them, so near the end two
# walls stand between one save point and the next.
def crates_course():
    items = [item("save", 0, HERO), item("death", 130, -9, 300, 2)]
    # (wall height, wall width, ceiling: (from, to) before the wall in units, or None, save after it)
    walls = [(1.5, 2, None, True), (1.5, 3, (-8, -4), True), (2.5, 2, None, True), (2.5, 4, (-7, -3.5), True),
             (3.5, 2, None, True), (2.5, 6, (-8, -3), False), (3.5, 3, (-9, -4), True), (4.5, 2, None, False),
             (3.5, 4, (-8, -4), True), (4.5, 3, (-8, -4.5), False), (3.5, 5, (-9.5, -4.5), True),
             (4.5, 2, None, False), (4.5, 3, (-8, -4.5), True)]
    x = 12.0
    start = -6.0
    for h, w, ceiling, save in walls:
        items.append(item("wall", x + w / 2, h / 2, w, h))
        if ceiling:
            c0, c1 = ceiling
            items.append(item("ceiling", x + (c0 + c1) / 2, 1.13, c1 - c0, 0.5))  # just over the head
        after = x + w
        if save:
            items.append(item("save", after + 3, HERO))
        x = after + 13
    items.append(ground(start, x + 20))
    items.append(item("finish", x - 6, HERO))
    items += clouds(-4, x + 16, 8, 3, 8)
    return {"controller": "HeroBox", "start": [0, HERO], "items": items}


def write(name, course):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(course, f, indent=1)
        f.write("\n")


write("Mini_game_2", runner_course())
write("Mini_game_5", flappy_course())
write("Mini_game_6", crates_course())
