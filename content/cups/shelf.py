"""The long counter on which the cups wait to be chosen, before a shop wall that scrolls half as fast."""
from kit import *

from .choices import FOOT_ROOM

_LEFT, _WALL_END, _COUNTER_END = -260, 2800, 3800
_CUP_FOOT = 150
_ABOVE_PICTURE = 50  # the game puts a shadow's middle this far above the bottom of its cup's picture
_WINDOWS = range(420, _WALL_END, 960)
_CLOUDS = [f"cloud{number}" for number in range(len(_WINDOWS))]


def _band(top, bottom, end):
    return rect(_LEFT, top, end - _LEFT, bottom - top)


def _window(x):
    pane = path("M-170 110V-10a170 110 0 0 1 340 0V110z")
    view = group(pane.flat(linear(SKY, "#e6f9ff")), circle(96, -36, 30).flat(pale(LEMON, .3)),
                 rect(-170, 56, 340, 60).flat(linear("#7fd3ea", "#b2eeee")), ellipse(-130, 62, 110, 34).flat("#b4e6ad"))
    return group(pane.at(0, 7).stroke(SHADOW, 18, .08), view.clipped(pane), pane.stroke(WHITE, 16)).at(x, 262)


def _posters(x, names):
    def poster(name, dx, lean):
        return group(box(0, 7, 150, 170, 18).flat(SHADOW, .07), box(0, 0, 150, 170, 18).flat(WHITE),
                     box(0, 0, 128, 148, 12).flat("#fff3f6"), dessert(name, 116).faded(.55),
                     circle(0, -84, 8).flat(pale(PINK, .2))).at(x + dx, 240 + lean * 3, turn=lean)

    return poster(names[0], -104, -5) + poster(names[1], 104, 4)


def _wall():
    flaps = [path(f"M{x} 0h76v46a38 34 0 0 1-76 0z") for x in range(_LEFT, _WALL_END, 76)]
    tiles = union(box(x, y, 59, 59, 9) for x in range(_LEFT, _WALL_END + 64, 64) for y in range(452, 600, 64))
    return group(_band(0, HEIGHT, _WALL_END).flat(CREAM),
                 union(rect(x, 0, 45, 420) for x in range(_LEFT, _WALL_END, 90)).flat("#ffe7d3"),
                 _band(420, HEIGHT, _WALL_END).flat(WHITE), tiles.flat("#ebe3fd"),
                 _band(408, 422, _WALL_END).flat(pale(LILAC, .5)),
                 (_window(x) + _posters(x + 480, DESSERTS[2 * i:]) for i, x in enumerate(_WINDOWS)),
                 union(flaps).at(0, 11).flat(SHADOW, .1), union(flaps[::2]).flat(pale(MINT, .15)),
                 union(flaps[1::2]).flat(IVORY))


def _counter():
    frill = union(circle(x, 690, 27) for x in range(_LEFT, _COUNTER_END, 50)) + _band(664, 690, _COUNTER_END)
    checks = union(polygon((x, 556), (x + 50, 556), (x + 30, 668), (x - 20, 668)) for x in range(_LEFT, _COUNTER_END, 100))
    return group(_band(530, 556, _COUNTER_END).flat(linear((SHADOW, 0), (SHADOW, .1))),
                 _band(664, HEIGHT, _COUNTER_END).flat("#dc9f62"), frill.at(0, 10).flat(SHADOW, .15),
                 frill.flat(pale(PINK, .3)),
                 union(heart(x, 694, 8) for x in range(_LEFT, _COUNTER_END, 50)).flat(WHITE, .85),
                 _band(556, 668, _COUNTER_END).flat(linear("#fff3f5", IVORY)), checks.flat(PINK, .14),
                 _band(584, 610, _COUNTER_END).flat(PINK, .14), _band(636, 664, _COUNTER_END).flat(PINK, .14),
                 _band(664, 672, _COUNTER_END).flat(WHITE))


picture("game/cup/shadow.png", ellipse(0, _ABOVE_PICTURE - FOOT_ROOM - 4, 340, 20).flat(SHADOW, .2), centred=True)

layout("game/json/step_p901_selectcup.json",
       layer("bottom",
             sprite("", picture("game/cup/wall.png", _wall(), canvas=(_LEFT, 0, _WALL_END, 600)), (_LEFT, HEIGHT),
                    anchor=(0, 1)),
             [sprite(name, cloud(0, 0, 120), (x - 50, 530)) for name, x in zip(_CLOUDS, _WINDOWS)]),
       layer("middle",
             sprite("", picture("game/cup/counter.png", _counter(), canvas=(_LEFT, 528, _COUNTER_END, HEIGHT)), (_LEFT, 0),
                    anchor=(0, 0))),
       layer("top", layer("item1", (230, _CUP_FOOT - FOOT_ROOM + _ABOVE_PICTURE))),
       clip("bg1Idle", move(_CLOUDS, {0: 0, 4: (50, 8), 8: 0})))

sound("P003:vo_selectcup", voice("Nuba", "ask", syllables=6, seed=3))
sound("P006:vo_01", voice("Nuba", "ask", syllables=7, seed=4))
