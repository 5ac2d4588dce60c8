"""What a batter is made of. Each thing is centred, for it is tipped about its middle."""
from kit import *

DOUGH = "#ffe2a8"
YOLK = "#ffc22e"
_SHELL = "#ffe9d2"
_EGG = path("M0-62C32-62 50-12 50 16 50 46 28 62 0 62S-50 46-50 16C-50-12-32-62 0-62z")
_CRACK = ((-70, 4), (-36, -6), (-22, 12), (-6, -8), (10, 12), (26, -6), (40, 10), (70, 0))


def batter_colour(flavour):
    return mix(DOUGH, FLAVOURS[flavour], .62)


def sugar_cube(size=30):
    return box(0, 0, size, size, size / 5).solid(WHITE, edge="#a9b4d8", line=3, shine=False)


def sugar_pot():
    cubes = ((-30, -50, -16), (28, -52, 20), (0, -62, 6))
    belly = symmetric("M0-34H48C48-24 66-12 66 20 66 52 46 66 30 66H0")
    return group((sugar_cube(34).at(x, y, turn=degrees) for x, y, degrees in cubes),
                 belly.solid(PINK, dots(pale(PINK, .5), 5, 26), circle(0, 22, 32).flat(IVORY),
                             sugar_cube(24).at(-10, 28, turn=-10), sugar_cube(24).at(11, 16, turn=16)),
                 box(0, -34, 114, 20, 10).solid(pale(PINK, .5), edge=outline_of(PINK), line=4))


def egg():
    freckles = union(circle(x, y, r) for x, y, r in ((22, 26, 4), (30, 10, 3), (10, 40, 3)))
    return _EGG.solid(_SHELL, freckles.flat("#eec39a"), edge="#c98f5c")


def yolk():
    return circle(0, 0, 25).solid(YOLK)


def flour_sack():
    sack = symmetric("M0-70H70C66-40 86 20 84 78Q96 104 66 102Q30 106 0 104")
    grains = group(leaf(0, y, 24, 38).solid(LEMON, line=2.5, shine=False).mirrored() for y in (14, 32, 50))
    wheat = group(path("M0 0V66").stroke(outline_of(LEMON), 4), leaf(0, 4, 26, 0).solid(LEMON, line=2.5, shine=False), grains)
    return group(blob((-64, -70), (-40, -98), (0, -112), (40, -98), (64, -70)).solid(WHITE, edge="#c9b79c", shine=False),
                 sack.solid("#f3d3a0", ellipse(0, 22, 50, 56).solid(IVORY, edge=BERRY, line=4, shine=False), wheat),
                 box(0, -66, 160, 32, 16).solid("#f9e3bd", edge=outline_of("#f3d3a0")))


def flavour_jar(flavour):
    colour = FLAVOURS[flavour]
    body = symmetric("M0-54H38C40-42 66-40 66-8V52Q66 80 38 80H0")
    holes = union(circle(x, -71, 3.5) for x in (-18, 0, 18)).flat(outline_of(colour))
    return group(body.solid(colour, circle(0, 20, 48).solid(IVORY, edge=outline_of(colour), line=3, shine=False),
                            fruit(flavour, 76).at(0, 20), shine=False), gleam("M-54-10q2-16 16-24"),
                 path("M-42-50V-62Q-40-84 0-84T42-62V-50z").solid(IVORY, holes, edge=outline_of(colour), shine=False))


def _half_shell(side):
    cut = polygon(*_CRACK, (70, 80 * side), (-70, 80 * side))
    return group(egg().clipped(cut), line(*_CRACK).stroke("#c98f5c", 5).clipped(_EGG))


YOLK_FALL = 262
_OPEN = .35
rig("game/skeleton/p006_donut/egg/egg",
    bone("yolk", (0, 0)), bone("egg", (0, 0), bone("top", (0, 0)), bone("bottom", (0, 0))),
    slot("yolk", "yolk", drop(0, 0, 34).solid("#fffaf0", edge="#e8d5b0", shine=False) + yolk(), hidden=True),
    slot("top", "top", _half_shell(-1), hidden=True), slot("bottom", "bottom", _half_shell(1), hidden=True),
    slot("whole", "egg", {"whole": egg(), "cracked": egg() + line(*_CRACK).stroke("#c98f5c", 5).clipped(_EGG)}),
    clip("aniEggout01", turn("egg", {0: 0, .2: -60, .9: -90}),
         move("egg", {0: 0, .2: (10, 40), .32: (0, -14), .5: (12, 52), .62: (0, -14), .9: (0, 0)},
              ["out", "in", "out", "in", "out"]), swap("whole", {.62: "cracked"})),
    clip("aniEggout02", turn("egg", -90), hide("whole"), show(["top", "bottom"]),
         move("top", {0: 0, _OPEN: (14, 44)}, "overshoot"), turn("top", {0: 0, _OPEN: 42}),
         move("bottom", {0: 0, _OPEN: (14, -44)}, "overshoot"), turn("bottom", {0: 0, _OPEN: -42}),
         show("yolk", {.12: True, .7: False}), move("yolk", {.12: 0, .7: (0, -YOLK_FALL)}, "in"),
         fade_out(["top", "bottom"], .8)))
