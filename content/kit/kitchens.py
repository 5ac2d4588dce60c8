"""Backdrops: a kitchen for each dessert, pale and without outlines, in screen units from the top left.

Pass one to `backdrop`. Each reaches past both sides of the screen, for the widest display.
"""
import functools
from typing import NamedTuple

from .art import group, linear
from .colours import (APRICOT, CANDY, CREAM, IVORY, LEAF, LEMON, LILAC, MINT, PINK, SHADOW, SKY, WHITE, WOOD, darker,
                      lighter, mix, pale)
from .desserts import dessert
from .details import around, cloud, glow, sparkle, sprinkles
from .pictures import HEIGHT, WIDEST, WIDTH
from .shapes import arc, box, circle, drips, ellipse, heart, leaf, line, path, polygon, rect, scalloped, star, taper, union

_LEFT, _RIGHT = (WIDTH - WIDEST) // 2 - 10, (WIDTH + WIDEST) // 2 + 10
_SPAN = _RIGHT - _LEFT
_DADO = 404  # where the lower wall begins


def _band(top, bottom=HEIGHT):
    return rect(_LEFT, top, _SPAN, bottom - top)


def _across(step, shift=0):
    """X positions `step` apart that cover the backdrop, one of them `shift` right of the screen's middle."""
    count = _SPAN // (2 * step) + 2
    return [WIDTH / 2 + shift + i * step for i in range(-count, count)]


def _grid(step, rise, top, bottom):
    """Staggered rows of (x, y)."""
    return [(x, y) for row, y in enumerate(range(top, bottom, rise)) for x in _across(step, row % 2 * step / 2)]


def _papered(colour, motif, step=130):
    return _band(0).flat(colour) + group(motif.at(x, y) for x, y in _grid(step, step * 3 // 5, 40, _DADO + 30))


def _tiled(colour, width, height, corner, staggered=False):
    tiles = union(box(x, y, width - 5, height - 5, corner)
                  for row, y in enumerate(range(_DADO + height // 2, HEIGHT, height))
                  for x in _across(width, staggered * row % 2 * width / 2))
    return _band(_DADO).flat(WHITE) + tiles.flat(colour)


def _window(pane, sky, *view):
    """Centred, as `view` is."""
    outside = group(pane.flat(linear(*sky)), view).clipped(pane)
    return group(pane.at(0, 7).stroke(SHADOW, 18, .08), outside, pane.stroke(WHITE, 16))


def _hills(far, near):
    return ellipse(-110, 130, 190, 90).flat(far) + ellipse(130, 140, 210, 86).flat(near)


def _hung(shape):
    return shape.at(0, 11).flat(SHADOW, .1)


def _swags(step, top, sag):
    """A cord that hangs in curves, and points along it with their slope."""
    starts = _across(step)
    cord = path("".join(f"M{x} {top}q{step / 2} {sag * 2} {step} 0" for x in starts))
    return cord, [(x + step * t, top + 4 * sag * t * (1 - t), (.5 - t) * 440 * sag / step) for x in starts
                  for t in (.1, .3, .5, .7, .9)]


def _sea_window():
    """The fridge hides all of it."""
    sea = group(cloud(-70, -45), cloud(90, -70, 84), path("M10 55q70-70 190-30v40z").flat("#a5e0a0"),
                rect(-200, 50, 400, 80).flat(linear("#5cc6e4", "#9be6e6")),
                path("M-120 75h50m40 18h70m30-20h50").stroke(WHITE, 5, .6),
                polygon((-40, 50), (-40, 6), (-12, 50)).flat(WHITE), taper(-32, 53, 64, 52, 34, 3).flat(PINK))
    return _window(box(0, 0, 280, 216, 60), (SKY, "#e2f8ff"), sea).at(930, 298, .82)


def _ice_cream_parlour():
    flaps = [path(f"M{x} 0h76v46a38 34 0 0 1-76 0z") for x in _across(76)]
    return group(_band(0).flat(CREAM), union(rect(x, 0, 45, _DADO) for x in _across(90)).flat("#ffe7d3"),
                 _tiled("#d8f3ef", 64, 64, 9),
                 _hung(union(flaps)), union(flaps[::2]).flat("#ff9db8"), union(flaps[1::2]).flat(IVORY))


def _snow_hut():
    flake = around(path("M0 0V-17M-5-14L0-9 5-14").stroke(WHITE, 3), 6).faded(.8)
    peak = polygon((-150, 20), (0, -190), (150, 20), round=20)
    mountain = peak.flat("#c2d8f7") + drips(-80, 80, -200, 80, 100, 78, 102, 80).flat(WHITE, .85).clipped(peak)
    mural = group(mountain.at(x, _DADO, size) for step, size in ((150, .62), (-30, .95)) for x in _across(370, step))
    icicles = union(polygon((x - 24, 30), (x + 24, 30), (x, 84 + i * 37 % 46), round=9)
                    for i, x in enumerate(_across(58)))
    snow = drips(_LEFT, _RIGHT, 0, *[38, 56, 42, 60] * 7)
    return group(_papered("#d3eefb", flake), mural, _tiled("#c3e4f8", 124, 58, 12, True),
                 _hung(snow), icicles.flat("#f0faff"), snow.flat(WHITE))


def _orchard_window():
    """Between the juicer and the edge of a narrow screen."""
    tree = group(box(0, 40, 14, 70, 5).flat("#cf9f70"), scalloped(0, -10, 46, 42, 8).flat("#8fd67c"),
                 union(circle(x, y, 8) for x, y in [(-22, -18), (12, -32), (26, 2), (-6, 8)]).flat("#ffb257"))
    view = group(glow(-80, -50, 70, WHITE), circle(-80, -50, 28).flat(LEMON), _hills("#c6eca0", "#aee290"),
                 tree.at(60, 26), tree.at(-56, 52, .6))
    return _window(path("M-150 116V10a150 118 0 0 1 300 0V116z"), ("#a5e2f7", "#f1fcff"), view).at(1040, 250, .82)


def _orchard_bar():
    segment = polygon((0, -2), (-6, -14), (6, -14), round=2).flat("#ffe99a")
    wheel = circle(0, 0, 19).stroke("#ffe99a", 4) + around(segment, 6)
    canes = group(_band(_DADO).flat("#c9e6a2"),
                  union(rect(x, _DADO, 39, HEIGHT, 10) for x in _across(44)).flat("#def2bd"),
                  union(box(x + 19, _DADO + 56 + i % 3 * 34, 39, 5, 2)
                        for i, x in enumerate(_across(44))).flat("#c9e6a2"))
    leaves = [union(leaf(x, -24, length + i % 3 * 9, 180 + (i % 2 - .5) * 16, .56)
                    for i, x in enumerate(_across(56, shift)))
              for shift, length in ((0, 100), (28, 76))]
    oranges = group(circle(x, 80 + i % 2 * 10, 19).soft(pale(colour, .15))
                    for i, (x, colour) in enumerate(zip(_across(168, 28), [APRICOT, LEMON] * 9)))
    return group(_papered("#fff6c9", wheel), canes,
                 _hung(leaves[0]), leaves[0].flat("#93d681"), oranges, leaves[1].flat("#b4e697"))


def _rainbow_stand():
    rainbow = group(arc(0, 150, 420 - i * 24, -75, 75).stroke(pale(colour, .55), 25) for i, colour in enumerate(CANDY))
    mural = group(rainbow, [cloud(x, -16, 220) for x in (-340, 340)]).at(WIDTH / 2, _DADO)
    waves = [drips(_LEFT, _RIGHT, HEIGHT, *[top - HEIGHT, top + 18 - HEIGHT] * 16).flat(colour)
             for top, colour in ((_DADO + 44, "#e6dbfd"), (_DADO + 100, "#f3edff"))]
    cord, pegs = _swags(420, 12, 36)
    flags = group(polygon((-32, 0), (32, 0), (0, 62), round=6).at(x, y, turn=slope).flat(pale(CANDY[i % 5], .15))
                  for i, (x, y, slope) in enumerate(pegs))
    return group(_papered("#eee6ff", star(0, 0, 13).flat(WHITE, .85), 110), mural, _band(_DADO).flat("#d9cafa"), waves,
                 flags, cord.stroke(WHITE, 5))


def _tea_room():
    def flower(index):
        height, colour = (92, 58, 120, 70)[index % 4], pale((PINK, LILAC, APRICOT)[index % 3], .5)
        stalk = group(line((0, 0), (0, -height)).stroke("#cdeac4", 6), leaf(0, -8, 40, 48).mirrored().flat("#cdeac4"))
        return group(stalk, scalloped(0, -height, 25, bumps=6).flat(colour), circle(0, -height, 10).flat("#fff6c9"))

    mural = group(flower(i).at(x, _DADO - 6) for i, x in enumerate(_across(88)))
    panels = group(_band(_DADO).flat("#fff7f2"),
                   union(box(x, _DADO + 150, 128, 240, 16) for x in _across(160)).flat("#ffe9e6"))
    icing = drips(_LEFT, _RIGHT, 0, *[46, 92, 50, 72, 44, 104, 52, 78] * 4)
    return group(_papered("#ffe2ea", heart(0, 0, 12).flat("#ffcfdc"), 110), mural, panels,
                 _hung(icing), icing.flat(IVORY),
                 sprinkles(_band(8, 42), 70, 1, tuple(pale(each, .2) for each in CANDY), 13))


def _diner():
    def house(index):
        height = (96, 150, 78, 124, 66, 138, 104)[index % 7]
        panes = union(box(x, y - height, 13, 17, 4) for x in (-15, 15) for y in range(26, height - 16, 32))
        return rect(-38, -height, 76, height + 12, 12).flat(("#b9e9d8", "#c9e3ef")[index % 2]) + panes.flat("#fffbe0")

    mural = group(house(i).at(x, _DADO - 10) for i, x in enumerate(_across(80)))
    checks = union(box(x, y, 44, 44) for x, y in _grid(88, 44, _DADO + 22, HEIGHT))
    cord, pegs = _swags(340, 20, 30)
    bulbs = group(group(glow(0, 24, 40, "#fffbe0"), box(0, 5, 12, 14, 3).flat(darker(MINT)),
                        circle(0, 24, 14).soft(pale((LEMON, PINK, APRICOT)[i % 3], .25))).at(x, y)
                  for i, (x, y, _) in enumerate(pegs))
    return group(_papered("#d5f5e8", circle(0, 0, 13).stroke("#c0eedb", 11)), mural, _band(_DADO).flat(IVORY),
                 checks.flat("#ffdfc9"), _band(0, 22).flat(pale(MINT, .2)), cord.stroke(darker(MINT), 4), bulbs)


class _Theme(NamedTuple):
    wall: object
    trim: str
    counter: str
    front: str
    window: object = None  # where machines leave no place for one, the wall has a mural
    poster_x: float = 240
    poster_scale: float = 1


_THEMES = {
    # Left of what a 4:3 screen shows, and clear of the 67 that a 16:10 one crops.
    "icecream": _Theme(_ice_cream_parlour, MINT, WOOD, "#dc9f62", _sea_window, poster_x=124, poster_scale=.85),
    "ice": _Theme(_snow_hut, SKY, "#f7dfba", "#7fc3e8"),
    "juice": _Theme(_orchard_bar, LEAF, "#f4cb90", "#f7ac5c", _orchard_window),
    "icepop": _Theme(_rainbow_stand, LILAC, "#ffe6b0", "#b79ff0"),
    "cupcake": _Theme(_tea_room, PINK, "#f6d3ab", "#f79bb6"),
    "donut": _Theme(_diner, MINT, "#edbd8a", "#6fcdb3"),
}


def _poster(name, trim):
    """The dessert on a nail, washed out so that nobody tries to touch it."""
    frame = box(0, 0, 104, 124, 16)
    return group(line((-28, -60), (0, -84), (28, -60)).stroke(WHITE, 4), circle(0, -84, 6).flat(trim), _hung(frame),
                 frame.flat(WHITE), box(0, 0, 88, 108, 10).stroke(pale(trim, .5), 4), dessert(name, 80).faded(.55))


def _grain(colour, top, bottom):
    rows = range(top + 40, bottom - 10, 42)
    streaks = "".join(f"M{x} {y}h{120 + (i * 53 + row * 31) % 130}" for row, y in enumerate(rows)
                      for i, x in enumerate(_across(620, row * 270 % 620)))
    return streaks and path(streaks).stroke(darker(colour, .2), 4, .55) or None


@functools.cache
def kitchen(name, counter=574, furnished=True):
    """The kitchen of one of DESSERTS. The counter's top runs from y = `counter` to 716, counted from the top.

    Unless `furnished`, it has no window or poster for things to stand half over.
    """
    theme = _THEMES[name]
    return group(theme.wall(), _band(_DADO - 10, _DADO + 4).flat(pale(theme.trim, .45)),
                 furnished and [theme.window and theme.window(), _poster(name, theme.trim).at(theme.poster_x, 226, theme.poster_scale)],
                 _band(counter - 26, counter).flat(linear((SHADOW, 0), (SHADOW, .1))),
                 _band(counter).flat(linear(mix(lighter(theme.counter), theme.counter, .2), theme.counter)),
                 _grain(theme.counter, counter, 716),
                 _band(720).flat(theme.front), _band(724, 734).flat(SHADOW, .12),
                 _band(716, 724).flat(pale(theme.counter, .55)))


@functools.cache
def table_top(name):
    """The same kitchen's counter from above, with a checked cloth."""
    theme = _THEMES[name]
    cloth = box(WIDTH / 2, HEIGHT / 2, 1180, 660, 46)
    checks = [union(rect(x, 0, 48, HEIGHT) for x in _across(96, -24)),
              union(_band(y, y + 48) for y in range(-24, HEIGHT, 96))]
    return group(_band(0).flat(mix(lighter(theme.counter), theme.counter)), _grain(theme.counter, -20, HEIGHT),
                 _hung(cloth),
                 group(cloth.flat(IVORY), (each.flat(theme.trim, .17) for each in checks)).clipped(cloth),
                 cloth.stroke(WHITE, 12))
