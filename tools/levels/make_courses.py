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
# Game_3 puts eight of the thirteen pieces 16 units apart, from x 16 to x 144. Every piece is 16 units
# long and begins with a save point on level ground. A full jump (held 0.4 s) from x 3 and another
# from x 10 of the piece clear it, so a player who learns the rhythm runs it clean; the time bonuses
# float at the top of the first leap. Each obstacle is laid out around its leap so that a take-off up
# to MARGIN units early or late still clears it; the random course shows a piece's easy version first
# and its harder ones farther along, where the margins are narrower: the pits wider, the spikes
# longer, the thorns taller, the bridges and stones shorter. After the eighth piece a closing stretch
# of our own, the same every time, on the same rhythm and harder still, carries the run on to the
# finish, so a clean run takes most of the minute.
HERO = 0.4  # half the hero's height: where its centre stands on a surface
FOOT = 0.32  # half the runner's flat sole (its bottom corners are cut off)
PIECE = 16   # Game_3's spacing: each piece fits from x 0 to x 16 of its own frame
LEAPS = (3.0, 10.0)
MARGINS = (1.1, 0.8, 0.55)  # units either side of the leap, by version: ±0.24 s, ±0.18 s, ±0.12 s
CLOSING_MARGIN = 0.45       # the closing stretch: ±0.1 s
SLACK = 0.05                # kept between the hero's box and what it clears


def full_leap():
    """The runner's full jump as the game steps it (0.02 s): 4.5 units a second forward, five boosts of
    16 up, 0.1 s apart, gravity 9.81 x 5. The hero's centre, from its take-off, until it is back down."""
    g, dt, y, vy, x, n, arc = 9.81 * 5, 0.02, 0.0, 0.0, 0.0, 0, []
    while True:
        if n % 5 == 0 and n // 5 < 5:
            vy = 16.0
        vy -= g * dt
        y += vy * dt
        x += 4.5 * dt
        n += 1
        arc.append((x, y))
        if y <= 0:
            return arc


ARC = full_leap()
LAND = ARC[-1][0]  # where the centre comes down on level ground


def above(h):
    """From where to where (after the take-off) the hero's feet are higher than h."""
    xs = [x for x, y in ARC if y > h]
    return xs[0], xs[-1]


def pit(L, m):
    """The ground breaks: taking off by L + m the hero still stands on it; from L - m it lands beyond."""
    return L + m - FOOT, L - m + LAND + FOOT - SLACK


def spikes_for(L, m):
    up, down = above(0.5)
    return spikes(L + m + up + HERO + SLACK, L - m + down - HERO - SLACK)


def thorn_for(L, m, width=1.0):
    """A deadly pillar as tall as leaves the leap its margin: the wider the margin, the lower."""
    lo, hi = 0.0, 7.0
    for _ in range(40):
        h = (lo + hi) / 2
        up, down = above(h)
        if (down - HERO - SLACK) - (up + HERO + SLACK) - width >= 2 * m:
            lo = h
        else:
            hi = h
    up, down = above(lo)
    return item("pillar", L + (up + down) / 2, lo / 2, width, lo)


def grounds(breaks):
    """Level ground over the whole piece, broken at the given (from, to) pits."""
    out, x = [], 0.0
    for a, b in sorted(breaks):
        out.append(ground(x, a))
        x = b
    out.append(ground(x, PIECE))
    return out


def bridge(kind, L1, L2, m):
    """A leap from L1 onto a short `kind` platform over a pit and a leap from L2 off it: the bridge
    reaches from where an early first leap lands to where a late second one leaves."""
    a, _ = pit(L1, m)
    _, b = pit(L2, m)
    c0 = L1 - m + LAND + FOOT - SLACK
    c1 = L2 + m - FOOT + SLACK
    return (a, b), item(kind, (c0 + c1) / 2, -0.25, c1 - c0, 0.5)


def runner_piece(kind, m, stone=1.2):
    """One 16-unit stretch in its own frame: a save point, then an obstacle at each of the two leaps."""
    L1, L2 = LEAPS
    S = item("save", 1.5, HERO)
    one = {
        "pit": lambda L: ([pit(L, m)], []),
        "spikes": lambda L: ([], [spikes_for(L, m)]),
        "thorn": lambda L: ([], [thorn_for(L, m)]),
        "wide_thorn": lambda L: ([], [thorn_for(L, m, 1.6)]),
    }
    if kind in ("crash", "ledge"):
        span, deck = bridge("crash" if kind == "crash" else "platform", L1, L2, m)
        return [S] + grounds([span]) + [deck]
    if kind == "blink":
        # Pits with a blinking stone in each: the leap clears them; the stone is there to tempt.
        out = [S] + grounds([pit(L1, m), pit(L2, m)])
        for L in LEAPS:
            a, b = pit(L, m)
            out.append(item("blink", (a + b) / 2, -0.25, stone, 0.5))
        return out
    first, second = kind.split("+")
    breaks, things = [], []
    for name, L in ((first, L1), (second, L2)):
        b, t = one[name](L)
        breaks += b
        things += t
    return [S] + grounds(breaks) + things


RUNNER_PIECES = ["pit+pit", "spikes+spikes", "thorn+thorn", "thorn+spikes", "spikes+pit", "pit+thorn",
                 "crash", "ledge", "thorn+pit", "blink", "wide_thorn+wide_thorn", "pit+spikes",
                 "spikes+thorn"]
STONES = (2.0, 1.6, 1.2)
PLACED = 8  # Game_3 lays out eight pieces
# The closing stretch after the random part, from x 144: six stretches of our own, every one at the
# closing margin, each opening with a save point as the pieces do.
CLOSING = ["thorn+pit", "crash", "spikes+thorn", "pit+wide_thorn", "ledge", "thorn+thorn"]


def runner_pieces():
    gift = [6.3, 7.6]
    pieces = []
    for kind in RUNNER_PIECES:
        versions = [runner_piece(kind, m, stone) for m, stone in zip(MARGINS, STONES)]
        pieces.append({"items": versions[0], "harder": versions[1:], "gift": gift})
    return pieces


def shifted(items, dx):
    return [dict(it, at=[round(it["at"][0] + dx, 3), it["at"][1]]) for it in items]


def runner_course():
    closing_at = PIECE * (PLACED + 1)  # x 144, where the eighth piece ends
    end = closing_at + PIECE * len(CLOSING)
    items = [ground(-8, PIECE), item("save", 2, HERO)]
    for n, kind in enumerate(CLOSING):
        items += shifted(runner_piece(kind, CLOSING_MARGIN), closing_at + PIECE * n)
    items += [ground(end, end + 32), item("finish", end + 5, HERO), item("death", end / 2, -9, end + 60, 2)]
    items += clouds(-4, end + 32, 9, 3, 8)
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
