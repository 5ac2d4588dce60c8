"""The thought bubble: a cloud over two little puffs. Its origin is the lowest puff."""
from kit import *

MIDDLE_OF_CLOUD = (0, -200)
ICON_FIT = .8  # so that a recipe's icon stays within the cloud
EDGE = "#8fb8e0"
CLOUD = scalloped(*MIDDLE_OF_CLOUD, 146, 124, 9, .5)


def puffy(shape):
    return shape.solid(WHITE, edge=EDGE, line=6, shine=False, fill=radial(WHITE, (WHITE, 1, .7), "#e4f2fd", centre=(.45, .4), radius=.62))


def clips(suffix, side):
    """`side` is -1 for the mirrored ones, whose tail swings the other way."""
    parts, tail = ["small", "big", "cloud"], [scale("tail", (side, 1)), scale("fit", ICON_FIT)]
    return [clip("aniStart" + suffix, tail, stagger(pop_in, parts, .1)),
            clip("aniIdle" + suffix, tail, bob("cloud", 9, time=2), pulse("cloud", (1.03, .98), time=2),
                 pulse("icon", 1.06, time=2, times=2), bob("big", 4, time=2)),
            clip("aniEnd" + suffix, tail, stagger(pop_out, parts[::-1], .05, time=.22))]


rig("game/skeleton/bubble/bubble",
    bone("tail", (0, 0), bone("small", (0, -8)), bone("big", (20, -42))),
    bone("cloud", (0, -90), bone("fit", MIDDLE_OF_CLOUD, bone("icon", MIDDLE_OF_CLOUD))),
    slot("small", "small", puffy(circle(0, -8, 11))),
    slot("big", "big", puffy(circle(20, -42, 18))),
    slot("cloud", "cloud", puffy(CLOUD)),
    hit_box("clickBox", "cloud", ellipse(*MIDDLE_OF_CLOUD, 148, 126)),
    clip("aniStart00", scale(["small", "big", "cloud"], 0), length=.1),
    clips("", 1), clips("F", -1))
