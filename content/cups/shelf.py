"""The long counter on which the cups wait to be chosen, before a shop wall that scrolls half as fast."""
import itertools

from kit import *

from .choices import FOOT_ROOM

_LEFT, _WALL_END, _COUNTER_END = -260, 2800, 3800
# Near the front of the counter's top, so that the tallest moulds stay below the posters.
_CUP_FOOT = 130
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


_POSTER_LEANS = ((-90, -5), (90, 4))  # beside each window: (x from the window's, degrees)
_POSTER_PAPERS = ("#fff3f6", "#eefbf6")
# Between the awning and the tops of the tallest jars and moulds, which stand 440 high.
_POSTER_MIDDLE = 614


def _poster(kind, design):
    """The dessert being made, so that the shop's wall says what it sells; two designs take turns along it."""
    paper = _POSTER_PAPERS[design - 1]
    tilt = 6 - 12 * (design - 1)
    return group(box(0, 6, 124, 132, 16).flat(SHADOW, .07), box(0, 0, 124, 132, 16).flat(WHITE),
                 box(0, 0, 106, 114, 11).flat(paper), dessert(DESSERTS[kind - 1], 98).at(0, 2, 1, tilt),
                 circle(0, -62, 7).flat(pale(PINK, .2)))


POSTERS = family("game/cup/p%03d/poster%d.png", _poster, itertools.product(range(1, len(DESSERTS) + 1), (1, 2)),
                 centred=True)
_POSTER_PLACES = [(x + 480 + dx, _POSTER_MIDDLE - lean, lean) for x in _WINDOWS for dx, lean in _POSTER_LEANS]


def _wall():
    flaps = [path(f"M{x} 0h76v46a38 34 0 0 1-76 0z") for x in range(_LEFT, _WALL_END, 76)]
    tiles = union(box(x, y, 59, 59, 9) for x in range(_LEFT, _WALL_END + 64, 64) for y in range(452, 600, 64))
    return group(_band(0, HEIGHT, _WALL_END).flat(CREAM),
                 union(rect(x, 0, 45, 420) for x in range(_LEFT, _WALL_END, 90)).flat("#ffe7d3"),
                 _band(420, HEIGHT, _WALL_END).flat(WHITE), tiles.flat("#ebe3fd"),
                 _band(408, 422, _WALL_END).flat(pale(LILAC, .5)),
                 (_window(x) for x in _WINDOWS),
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


# The layout stands 100 to the left of what shows. The arrows lie on the counter's front, below every cup, so that
# wherever the shelf brings a cup, no arrow lies on it.
_SIGN_FROM_EDGE, _SIGN_Y = 100 + 58, 52


def _more_sign(turn):
    """Two chevrons that nod the way to go."""
    chevron = path("M-10-24L12 0-10 24")
    return group(chevron.at(-12).tube(PINK, 15, line=4), chevron.at(12).tube(PINK, 15, line=4)).turned(turn).sticker(5)


picture("game/cup/shadow.png", ellipse(0, _ABOVE_PICTURE - FOOT_ROOM - 4, 340, 20).flat(SHADOW, .2), centred=True)

layout("game/json/step_p901_selectcup.json",
       layer("bottom",
             sprite("", picture("game/cup/wall.png", _wall(), canvas=(_LEFT, 0, _WALL_END, 600)), (_LEFT, HEIGHT),
                    anchor=(0, 1)),
             [sprite(name, cloud(0, 0, 120), (x - 50, 530)) for name, x in zip(_CLOUDS, _WINDOWS)],
             # The game puts up the posters of the dessert being made.
             layer("posters", [sprite(f"poster{n}", POSTERS[1, 2 - n % 2], (x, y), turn=lean)
                               for n, (x, y, lean) in enumerate(_POSTER_PLACES, 1)])),
       layer("middle",
             sprite("", picture("game/cup/counter.png", _counter(), canvas=(_LEFT, 528, _COUNTER_END, HEIGHT)), (_LEFT, 0),
                    anchor=(0, 0))),
       layer("top", layer("item1", (230, _CUP_FOOT - FOOT_ROOM + _ABOVE_PICTURE))),
       # At the edges of what shows, where more cups lie beyond; the game places the right one and shows each.
       [layer(f"more{side}", (_SIGN_FROM_EDGE, _SIGN_Y), sprite(f"more{side}Arrow", _more_sign(turn), hidden=True))
        for side, turn in (("Left", 180), ("Right", 0))],
       clip("bg1Idle", move(_CLOUDS, {0: 0, 4: (50, 8), 8: 0})),
       clip("moreIdle", [move(f"more{side}Arrow", {0: 0, .4: (14 * way, 0), .8: 0}, "smooth")
                         for side, way in (("Left", -1), ("Right", 1))]))

sound("P003:vo_selectcup", voice("Nuba", "ask", syllables=6, seed=3))
sound("P006:vo_01", voice("Nuba", "ask", syllables=7, seed=4))
