"""The ten flavours as things a child can name: whole, and as a piece. All are centred on the origin."""
import functools

from .art import group, linear, radial
from .colours import BERRY, CHOCOLATE, FLAVOURS, INK, IVORY, LEAF, SKY, WHITE, darker, outline_of, pale
from .details import around, gleam
from .shapes import blob, box, circle, drop, ellipse, leaf, line, path, polygon, rect, star, symmetric, union

_WHOLE, _PIECE = 120, 70  # the sizes that they are drawn at
_STRAWBERRY, _ORANGE, _KIWI, _LEMON, _BANANA, _PEACH, _APPLE, _GRAPE, _COLA, _MILK = FLAVOURS.values()
_KIWI_SKIN, _BANANA_SKIN, _STALK = "#b0824f", "#ffd84a", "#9a6238"
_GRAPES = [(0, 42), (-15, 20), (16, 19), (-29, -4), (30, -5), (0, -2), (-16, -25), (17, -26)]

_SHAPES = {
    1: symmetric("M0-36C26-48 56-34 49-2 43 26 18 57 0 57"),
    2: ellipse(0, 6, 53, 51),
    3: path("M-22-43C20-52 58-36 58 0S20 52-22 43C-62 36-62-36-22-43z").turned(-14),
    4: path("M-50-11C-36-50 36-50 50-11Q62-7 62 0T50 11C36 50-36 50-50 11Q-62 7-62 0T-50-11z").at(0, 5, turn=-24),
    5: path("M36-44L50-42C72 10 26 62-34 48Q-56 42-61 26Q-60 18-48 19C0 22 30 0 36-44z"),
    6: symmetric("M0-57C14-42 54-36 54 7 54 38 28 53 0 52"),
    7: symmetric("M0-31C24-50 58-36 55 4 52 36 32 60 14 55Q6 52 0 52"),
    8: union(circle(x, y, 18) for x, y in _GRAPES),
    9: symmetric("M0-52H9C9-30 27-28 27-6V48Q27 60 15 60H0"),
    10: symmetric("M0-50H17V-38C17-26 33-24 33-4V48Q33 60 21 60H0"),
}


def _leaf(x, y, length, turn, pen):
    vein = line((0, -length * .1), (0, -length * .62)).stroke(outline_of(LEAF), pen * .5, .6).at(x, y, turn=turn)
    return leaf(x, y, length, turn, .56).solid(LEAF, vein, line=pen * .8, shine=False)


def _stalk(data, pen):
    return path(data).tube(_STALK, 5, pen * .6)


def _pores(colour, *points):
    return union(circle(x, y, 1.9) for x, y in points).flat(darker(colour, .6))


def _strawberry(pen):
    seeds = [(-29, -10), (-10, -3), (11, -3), (30, -10), (-21, 14), (0, 17), (21, 14), (-10, 34), (10, 34)]
    calyx = polygon((0, -30), (-15, -17), (-16, -30), (-38, -30), (-22, -42), (-27, -54), (-8, -46), (8, -46),
                    (27, -54),
                    (22, -42), (38, -30), (16, -30), (15, -17), round=4)
    return group(_SHAPES[1].solid(_STRAWBERRY, union(drop(x, y, 2.7) for x, y in seeds).flat("#ffe9a8"), line=pen,
                                  shine=False),
                 gleam("M-38-15q-3 8-1 17", 6), path("M0-44q-1-9 4-14").tube(LEAF, 5, pen * .6),
                 calyx.solid(LEAF, line=pen * .8, shine=False))


def _orange(pen):
    pores = _pores(_ORANGE, (24, 26), (34, 14), (14, 38), (36, 28), (26, 38), (22, 12))
    return group(_SHAPES[2].solid(_ORANGE, pores, line=pen), _leaf(2, -41, 42, 68, pen),
                 star(0, -39, 10).solid(darker(LEAF), line=pen * .6))


def _kiwi_heart():
    """The cut face, of radius 30."""
    return group(circle(0, 0, 30).flat(radial((pale(_KIWI, .75), 1, .2), (pale(_KIWI, .2), 1, .6), _KIWI)),
                 around(line((0, 0), (0, -6)).stroke(pale(_KIWI, .6), 1.5), 10, 20, 18),
                 around(ellipse(0, 0, 1.6, 2.8).flat(INK), 10, 15), ellipse(0, 0, 8, 9).flat("#fbfbd8"))


def _kiwi(pen):
    fuzz = path("M26-26l5-2M40-10l5 0M28 0l5 1M38 16l5 3M22 24l5 3M14-34l5-2").stroke(darker(_KIWI_SKIN, .8), 2.2)
    face = ellipse(-22, 0, 35, 43)
    return group(_SHAPES[3].solid(_KIWI_SKIN, fuzz, line=pen, shine=False),
                 face.solid(_KIWI, _kiwi_heart().at(-22, 0, (1.1, 1.38)), line=pen, edge=outline_of(_KIWI_SKIN),
                            shine=False).turned(-14),
                 gleam("M10-39q14-4 26 0", 5))


def _lemon(pen):
    return group(_leaf(30, -26, 38, -38, pen),
                 _SHAPES[4].solid(_LEMON, _pores(_LEMON, (22, 22), (32, 10), (10, 32), (18, 10), (32, 22)), line=pen))


def _banana(pen):
    ridge = path("M44-36C50 10 10 46-54 28").stroke(darker(_BANANA_SKIN, .6), 2.6)
    return group(polygon((37, -38), (37, -58), (50, -58), (50, -38), round=3).solid(_STALK, line=pen * .8),
                 _SHAPES[5].solid(_BANANA_SKIN, ridge, circle(-62, 24, 9).flat(_STALK), line=pen, shine=False),
                 gleam("M-24 27q26-1 44-16", 4.5))


def _peach(pen):
    cheek = circle(8, -34, 66).flat(radial(("#ff7391", .9), ("#ff7391", 0)))
    crease = path("M3-48C24-32 32-8 27 12").stroke(outline_of(_PEACH), pen * .65, .7)
    return group(_SHAPES[6].solid(_PEACH, cheek, crease, line=pen, fill=linear(_PEACH, "#ffe0b8")),
                 _leaf(0, 50, 48, -80, pen), _leaf(0, 50, 48, 80, pen))


def _apple(pen):
    dimple = path("M-13-27q13 9 26 0").stroke(outline_of(_APPLE), pen * .7)
    return group(_SHAPES[7].solid(_APPLE, dimple, line=pen), _stalk("M0-27q0-17-8-28", pen), _leaf(1, -42, 38, 66, pen))


def _berry(x, y, radius, pen):
    return circle(x, y, radius).solid(_GRAPE, gleam("M-10-3q2-6 8-7", 3.6).at(x, y, radius / 18), line=pen * .85,
                                      shine=False)


def _grapes(pen):
    return group(_stalk("M0-30q0-17-9-27", pen), _leaf(0, -42, 42, 72, pen),
                 (_berry(x, y, 18, pen) for x, y in _GRAPES))


def _cola(pen):
    fizz = union(circle(*each) for each in [(8, -14, 3), (-2, -26, 2), (12, 48, 3), (-6, 51, 2)]).flat(pale(_COLA, .55))
    band = rect(-30, 2, 60, 36).soft(BERRY) + group(circle(*each).solid(IVORY, line=2)
                                                    for each in [(-6, 23, 8), (9, 13, 5), (11, 28, 3.5)])
    return group(_SHAPES[9].solid(_COLA, rect(-20, -60, 40, 24).flat(pale(SKY)), fizz, band, line=pen, shine=False),
                 gleam("M-18-5q0-9 7-16", 4.5), box(0, -55, 26, 12, 4).solid(BERRY, line=pen * .8))


def _milk(pen):
    spots = blob((-36, 8), (-16, 10), (-12, 22), (-24, 30),
                 (-38, 26)) + blob((8, 30), (18, 20), (36, 24), (34, 46), (14, 46)) + ellipse(10, 8, 8, 6)
    band = rect(-36, 2, 72, 42)
    return group(_SHAPES[10].solid(_MILK, band.flat(WHITE), spots.flat(INK).clipped(band), band.stroke(SKY, 4),
                                   line=pen,
                                   edge=outline_of(SKY), shine=False,
                                   fill=radial(WHITE, "#e6f1fa", centre=(.35, .3), radius=.9)),
                 box(0, -52, 44, 16, 6).solid(SKY, line=pen * .8))


def _strawberry_half(pen):
    outline = symmetric("M0-26C16-36 35-24 31-3 27 16 12 35 0 35")
    core = symmetric("M0-19C7-20 10-10 8 0 6 10 3 19 0 21")
    rays = path("M12-12l8-3M12 0l9 1M9 11l6 4").stroke("#ffe3e0", 2.6).mirrored()
    return outline.solid(_STRAWBERRY, outline.scaled(.76).flat(pale(_STRAWBERRY, .36)), core.flat("#fff0ea"), rays,
                         line=pen, shine=False)


def _citrus(colour, count):
    """The cut face, of radius 33."""
    segment = polygon((0, -2), (-80 / count, -23), (0, -26), (80 / count, -23), round=4).soft(colour)
    return circle(0, 0, 28).flat("#fffbe6") + around(segment, count, 1, 180 / count)


def _orange_wheel(pen):
    return circle(0, 0, 33).solid(_ORANGE, _citrus(_ORANGE, 8), line=pen, shine=False)


def _kiwi_slice(pen):
    return ellipse(0, 0, 34, 30).solid(_KIWI_SKIN, _kiwi_heart().scaled(1, .87), line=pen, shine=False)


def _lemon_wedge(pen):
    return path("M-37 0H37A37 37 0 0 1-37 0z").solid(_LEMON, _citrus(_LEMON, 8).at(0, 1, 1.1), line=pen,
                                                     shine=False).at(-5, -14, turn=-20)


def _banana_coin(pen):
    seeds = around(drop(0, 0, 2.1).flipped().flat("#b98a4e"), 6, 9).scaled(1, .8)
    top = ellipse(0, -5, 31, 24).solid(_BANANA, ellipse(0, -5, 21, 16).flat(pale(_BANANA, .55)), seeds.at(0, -5),
                                       line=pen * .8, shine=False)
    return group(path("M-31-5v10a31 24 0 0 0 62 0v-10z").solid("#f6d06a", line=pen, shine=False), top).turned(-12)


def _peach_half(pen):
    stone = drop(0, 6, 10).solid("#b5623c", path("M-3-1q-3 5 0 11M3 1q3 4 1 8").stroke("#8a4026", 1.6), line=2,
                                 shine=False)
    flesh = _SHAPES[6].scaled(.5).flat(radial(("#ff9a80", 1, .3), ("#ffdfb0", 1, .62), "#ffd6a0", centre=(.5, .56)))
    return _SHAPES[6].scaled(.61).solid("#ff8d9c", flesh, stone, line=pen, edge=outline_of(_PEACH), shine=False)


def _apple_half(pen):
    outline = _SHAPES[7].at(0, -3, .58)
    pips = drop(6, 5, 3.2).turned(-12).flat(CHOCOLATE).mirrored()
    return group(_stalk("M0-20q0-8-4-13", pen), outline.solid(_APPLE, _SHAPES[7].at(0, -2, .49).flat("#fffbdc"),
                                                             ellipse(0, 3, 14, 14).flat("#f3f0b8"), pips, line=pen,
                                                              shine=False))


def _grape_pair(pen):
    return _berry(13, -9, 21, pen) + _berry(-12, 9, 22, pen)


def _cola_drop(pen):
    fizz = union(circle(*each) for each in [(7, 16, 4.5), (10, 3, 2.6), (-3, 23, 2.4)]).flat(pale(_COLA, .55))
    return drop(0, 11, 23).solid(_COLA, fizz, line=pen)


def _milk_drop(pen):
    return drop(0, 11, 23).solid(IVORY, line=pen, edge=outline_of(SKY),
                                 fill=radial(WHITE, "#e0eefa", centre=(.35, .4), radius=.8))


_WHOLES = dict(zip(FLAVOURS, (_strawberry, _orange, _kiwi, _lemon, _banana, _peach, _apple, _grapes, _cola, _milk)))
_PIECES = dict(zip(FLAVOURS, (_strawberry_half, _orange_wheel, _kiwi_slice, _lemon_wedge, _banana_coin, _peach_half,
                              _apple_half, _grape_pair, _cola_drop, _milk_drop)))


def _sized(draw, factor, pen):
    """The outline grows far less than the fruit does."""
    return draw(pen / factor ** .7).scaled(factor)


@functools.cache
def fruit(flavour, size=_WHOLE):
    """Flavours 1 to 8 whole; 9 and 10 are a bottle of cola and of milk."""
    return _sized(_WHOLES[flavour], size / _WHOLE, 4.4)


def fruit_shape(flavour, size=_WHOLE):
    """The outline of `fruit`, without stalk and leaves."""
    return _SHAPES[flavour].scaled(size / _WHOLE)


@functools.cache
def fruit_piece(flavour, size=_PIECE):
    """A slice, wedge or half; 9 and 10 are a drop."""
    return _sized(_PIECES[flavour], size / _PIECE, 3.4)
