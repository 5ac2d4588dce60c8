"""The shop's puppy, who wags its tail all day and takes a nap when it is stroked."""
from kit import *

FUR, PATCH = "#fff6ea", "#d9975c"


def _fur(shape, *inside):
    return shape.solid(FUR, inside, edge=outline_of(PATCH), shine=False, line=3.5)


def _ear(side):
    return blob((26, -112), (46, -110), (60, -80), (50, -60),
                (37, -76)).scaled(side, 1).solid(PATCH, shine=False, line=3.5)


def _eyes(look):
    return eye(-17, -84, 8, look) + eye(17, -84, 8, look)


def _snore():
    return [path("M-7-7H7L-7 7H7").stroke("#6f8fe0", 4).at(x, y, size)
            for x, y, size in ((52, -104, .8), (72, -128, 1.2))]


_HEAD = group(_fur(ellipse(0, -82, 43, 36), ellipse(22, -92, 20, 22).flat(pale(PATCH, .35))),
              ellipse(29, -69, 7, 4.5).flat(BLUSH).mirrored(),
              box(0, -59, 11, 14, 5.5).flat("#ff8598"), mouth(0, -68, 22, "cat"), ellipse(0, -73, 7, 5).flat(INK))
_BODY = group(_fur(ellipse(27, -12, 17, 13)).mirrored(),
              _fur(ellipse(0, -30, 31, 30), circle(-30, -30, 14).flat(PATCH)),
              _fur(box(12, -13, 19, 28, 9)).mirrored(), path("M-22-49Q0-37 22-49").tube(BERRY, 6, 2),
              circle(0, -38, 6).solid(LEMON, line=2, shine=False))


def _nap(asleep, awake=0):
    return {0: awake, .6: asleep, 4.4: asleep, 5: awake}


PET = rig("game/skeleton/p101_main/rovev",
          bone("body", (0, 0), bone("tail", (-26, -20))),
          bone("head", (0, -52), bone("earL", (-32, -106)), bone("earR", (32, -106)), bone("eyes", (0, -84))),
          bone("snore", (52, -104)),
          slot("shadow", "root", ground_shadow(0, 0, 110)),
          slot("tail", "tail", path("M-26-20Q-54-22-56-50").tube(PATCH, 11)), slot("body", "body", _BODY),
          slot("head", "head", _HEAD),
          slot("eyes", "eyes", {"open": _eyes("open"), "shut": _eyes("shut")}),
          slot("earL", "earL", _ear(-1)), slot("earR", "earR", _ear(1)),
          slot("snore", "snore", group(_snore()), opacity=0),
          clip("aniIdle", sway("tail", 20, time=.5, times=6), sway("head", 5, time=3),
               pulse("body", (1.02, .97), time=1.5, times=2),
               sway(["earL", "earR"], 7, time=1.5, times=2), blink("eyes", 1.2)),
          clip("aniSleep", move("head", _nap((16, -44))), turn("head", _nap(14)), scale("body", _nap((1.3, .78), 1)),
               turn("tail", _nap(-50)),
               swap("eyes", {0: "open", .3: "shut", 4.7: "open"}),
               move("snore", {0: (0, -30), .8: (0, -30), 2.5: (8, 0), 2.6: (0, -30), 4.4: (8, 0)}),
               fade("snore", {0: 0, .8: 0, 1.3: 1, 2.1: 1, 2.5: 0, 2.6: 0, 3.1: 1, 4: 1, 4.4: 0})))
