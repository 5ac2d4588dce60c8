"""What Nuba does. An arm's angle is how far it is raised sideways from rest; below 0 it swings across the chest."""
from kit import *

from .figure import LEFT, RIGHT

ARMS, EARS, LEGS = ({LEFT: f"{part}L", RIGHT: f"{part}R"} for part in ("arm", "ear", "leg"))
CLAP_OPEN, CLAP_SHUT = 22, -76
GIVING = -62


def keyed(keys):
    return keys if isinstance(keys, dict) else {0: keys}


def outwards(bones, side, keys, ease="smooth"):
    return turn(bones[side], {time: -side * degrees for time, degrees in keyed(keys).items()}, ease)


def arm(side, keys, ease="smooth"):
    """The left paw's toy stays nearly upright."""
    grip = side == LEFT and turn("grip", {time: -1.12 * degrees for time, degrees in keyed(keys).items()}, ease)
    return [outwards(ARMS, side, keys, ease), grip]


def arms(keys, ease="smooth"):
    return [arm(side, keys, ease) for side in ARMS]


def ears(keys):
    """Above 0 they droop."""
    return [outwards(EARS, side, {time: -degrees for time, degrees in keys.items()}) for side in EARS]


def wag(time, times, degrees=9):
    return sway("tail", degrees, time=time, times=times)


def breathe(time, times=1):
    return [pulse("body", (1.015, 1.025), time=time, times=times), bob("head", -2.5, time=time, times=times)]


def jump(at, height, time=.6):
    """A crouch, a leap and a soft landing."""
    start, leave, top, land, end = (at + time * share for share in (0, .2, .5, .8, 1))
    return [move("hips", {leave: 0, top: (0, height), land: 0}, ["out", "in"]),
            scale("hips", {start: 1, leave - .04: (1.07, .9), leave + .06: (.96, 1.05), land: 1,
                           land + .05: (1.06, .92), end: 1}),
            scale("shadow", {leave: 1, top: .7, land: 1}, ["out", "in"]),
            [outwards(LEGS, side, {leave: 0, top: 20, land: 0}) for side in LEGS],
            ears({start: 0, leave + .06: 13, land: -5, end: 0})]


def beaming(start, end):
    return [swap("eyes", {start: "happy", end: "open"}), swap("mouth", {start: "cheer", end: "laugh"})]


def stride(time, reach, bounce):
    """Two steps to the left."""
    lifted = {LEFT: [0, (-4, 13), 0, 0], RIGHT: [0, 0, 0, (-4, 13)]}
    return [[turn(LEGS[side], cycle([side * reach, -side * reach], time=time)) for side in LEGS],
            [move(LEGS[side], cycle(lifted[side], time=time)) for side in LEGS],
            hop("hips", bounce, time=time, times=2), ears(cycle([0, 7], time=time, times=2)), wag(time, 1, 7),
            move("face", (-11, 0)), scale(LEGS[RIGHT], (-1, 1))]  # both toes point the way


def chatter(until):
    shapes = ("laugh", "smile", "oh", "cheer", "smile", "laugh", "oh", "smile")
    return swap("mouth", {**{i * .12: shapes[i % len(shapes)] for i in range(int(until / .12))}, until: "laugh"})


def carrying():
    """Both paws under the dish, and the head leaning back to see past it."""
    return [arm(LEFT, 46), arm(RIGHT, -100), move("armL", (-10, 0)), move("armR", (-22, -8)), turn("head", 5)]


EVERYDAY = [
    clip("aniIdle", breathe(3.6, 2), wag(3.6, 2), sway("head", 2, time=3.6), blink("eyes", 1), blink("eyes", 2.9),
         arms(cycle([0, 4], time=3.6, times=2)), outwards(EARS, RIGHT, cycle([0, -10], 2, .4, 2))),
    clip("aniTalk", breathe(4.2, 2), wag(4.2, 3), chatter(1.7), blink("eyes", 2.1), blink("eyes", 3.7),
         turn("head", {0: 0, .4: -4, 1: 3, 1.6: -3, 2.4: 0}), bob("brows", 5, time=1.6, times=2),
         arm(LEFT, {0: 0, .35: 58, .8: 40, 1.2: 60, 1.8: 48, 2.4: 0}), arm(RIGHT, cycle([0, 12], time=2.4))),
    clip("aniHello", arm(RIGHT, {0: 0, .25: 102, .45: 72, .65: 102, .85: 72, 1.05: 102, 1.25: 76, 1.6: 0}),
         move("armR", {0: 0, .25: (12, 0), 1.25: (12, 0), 1.6: 0}), turn("tail", {0: 0, .3: 30, .8: 22, 1.25: 30, 1.8: 0}),
         move("tail", {0: 0, .3: (-26, 4), 1.25: (-26, 4), 1.8: 0}),
         turn("head", {0: 0, .3: -8, 1.25: -6, 1.6: 0}), turn("body", {0: 0, .3: -3, 1.25: -3, 1.6: 0}),
         move("brows", {0: 0, .25: (0, 6), 1.3: (0, 6), 1.6: 0}), swap("eyes", {.6: "wink", 1.1: "open"}),
         swap("mouth", {.15: "cheer", 1.3: "laugh"})),
    clip("aniRun", stride(.4, 30, 16), turn("body", -7), turn("head", cycle([1, 4], time=.4, times=2)),
         arm(LEFT, cycle([45, -35], time=.4)), arm(RIGHT, cycle([35, -45], time=.4))),
]

HAPPY = [
    clip("aniHappy", jump(0, 60), jump(.6, 75), beaming(.1, 1.2), wag(1.3, 4, 13),
         arms({0: 0, .1: -12, .3: 85, .6: 30, .9: 90, 1.3: 0})),
    clip("aniHappy1", sway("body", 7, time=1.4, times=2), sway("head", 7, time=1.4, times=2), beaming(.1, 1.3),
         hop("hips", 14, time=1.4, times=4), wag(1.4, 2, 16),
         arm(LEFT, {0: 0, .18: 80, .52: 5, .88: 80, 1.22: 5, 1.4: 0}),
         arm(RIGHT, {0: 0, .18: 5, .52: 80, .88: 5, 1.15: 80, 1.4: 0})),
    clip("aniHappy2", jump(0, 70, .7), arms({0: 0, .12: -14, .35: 88, .7: 55, 1.25: 60, 1.5: 0}), wag(1.5, 3, 13),
         turn("head", {.6: 0, .8: 10, 1.25: 9, 1.5: 0}), swap("eyes", {.1: "happy", .7: "wink", 1.35: "open"}),
         swap("mouth", {.1: "cheer", .7: "laugh"})),
]

APPLAUSE = [
    clip("aniClapstart", arms({0: 0, .25: 70, .5: CLAP_OPEN}), jump(0, 26, .5), swap("mouth", {.15: "cheer"})),
    clip("aniClapidle", arms(cycle([CLAP_OPEN, CLAP_SHUT], time=1.2, times=3), ["in", "out"] * 3), wag(1.2, 2, 13),
         sway("head", 5, time=1.2), bob("hips", 6, time=1.2, times=3), swap("eyes", "happy"), swap("mouth", "cheer")),
    clip("aniClapend", arms({0: CLAP_OPEN, .35: 90, .8: 0}), jump(0, 70, .7), beaming(0, .7)),
]

GIFT = [
    clip("aniGivestart", arms({0: 0, .3: 70, .6: 75, .85: GIVING}), jump(.1, 34), event("give", .85), wag(1, 2),
         swap("eyes", {.2: "happy", .8: "open"}), swap("mouth", {.2: "oh", .8: "cheer"})),
    clip("aniGiveidle", arms(cycle([GIVING, GIVING + 5], time=2, times=2)), sway("head", 5, time=2), wag(2, 3),
         blink("eyes", 1.4), move("brows", (0, 5)), swap("mouth", "cheer")),
    clip("aniGiveend", arms({0: GIVING, .35: 85, .8: 0}), jump(0, 50, .7), beaming(0, .7)),
]

SERVING = [
    clip("aniDishwalk", carrying(), stride(.6, 22, 8)),
    clip("aniDishidle", carrying(), breathe(3, 2), wag(3, 2), blink("eyes", 1.9), move("face", (-8, 0))),
    clip("aniDishhappy", carrying(), jump(0, 28, .55), jump(.55, 28, .55), beaming(.05, 1.1), wag(1.2, 3, 14),
         move("face", (-8, 0))),
]

CLIPS = EVERYDAY + HAPPY + APPLAUSE + GIFT + SERVING
