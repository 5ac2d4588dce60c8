"""The game's name in sweet letters, with a donut for its O and ice pops for its Ls. They bounce in one by one."""
from kit import *

_STROKE = 30


def _piped(data, colour):
    """A letter about 130 high, standing on its origin."""
    shape = path(data)
    return group(shape.stroke(outline_of(colour), _STROKE + 9), shape.stroke(darker(colour, .3), _STROKE),
                 shape.stroke(colour, _STROKE - 7).at(-1.5, -2.5), shape.stroke(lighter(colour), 7).at(-5, -6))


def _ice_pop(colour, icing):
    return group(box(0, 0, 15, 50, 7).solid(WOOD, shine=False),
                 path("M-22-122a22 22 0 0 1 44 0V-16q0 12-12 12H-10q-12 0-12-12z").solid(colour, drips(-26, 26, -150, 42, 58, 40).soft(icing)))


def _donut():
    icing = scalloped(0, -48, 43, 41, 9) - circle(0, -47, 18)
    return group((circle(0, -45, 51) - circle(0, -45, 13)).solid("#f3bb72", shine=False),
                 icing.solid(PINK, sprinkles(circle(0, -48, 38) - circle(0, -48, 22), 12, 4, (WHITE, LEMON, SKY, MINT),
                                             8), shine=False, line=3))


# Each with its place along the line.
_LETTERS = [
    (-258, _piped("M-28-10V-140H2C58-140 58-62 2-62H-28", "#ff6f91") + cherry(15).at(8, -168, turn=12)),
    (-158, _piped("M-30-46H32C34-94-34-94-34-46-34-8 6-4 26-18", "#ffb340")),
    (-73, _ice_pop(MINT, CHOCOLATE)),
    (-15, _ice_pop(LEMON, FLAVOURS[1])),
    (70, _donut()),
    (162, _piped("M-18-10V-80M-18-48Q-10-84 22-78", "#58bdee")),
    (252, _piped("M30-46C30-92-34-92-34-46S30 0 30-46M31-80V-10", LILAC)),
]


def _foot(x):
    """The line is an arch."""
    return x, x * x / 1900


def _placed(x, art):
    return art.at(*_foot(x), turn=x / 26)


def _cloud():
    puffs = union(circle(x, _foot(x)[1] - 58, radius) for x, radius in
                  ((-268, 92), (-170, 90), (-50, 108), (66, 88), (170, 82), (262, 80)))
    return puffs.flat("#bfe2f7").at(0, 10) + puffs.flat(WHITE)


_NAMES = [f"letter{i}" for i in range(len(_LETTERS))]

TITLE = rig("game/skeleton/p201_home/title",
            bone("cloud", (0, -50)), [bone(name, _foot(x)) for name, (x, _) in zip(_NAMES, _LETTERS)],
            slot("cloud", "cloud", _cloud()),
            [slot(name, name, _placed(x, art)) for name, (x, art) in zip(_NAMES, _LETTERS)],
            clip("aniWait", scale(["cloud", *_NAMES], 0), length=.1),
            clip("aniIn", pop_in("cloud", time=.4),
                 [delayed(.2 + i * .09, drop_in(name, 360, time=.6)) for i, name in enumerate(_NAMES)]),
            clip("aniIdle", pulse("cloud", 1.015, time=4),
                 [hop(name, 16, at=.4 + i * .12, time=.45) for i, name in enumerate(_NAMES)]))
