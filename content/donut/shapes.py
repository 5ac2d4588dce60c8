"""The donut's six shapes, and each of them as a cutter, as raw dough, fried and iced. The origin is in the hole."""
import functools
import math
from typing import NamedTuple

from kit import *
from stir.ingredients import batter_colour

SHAPES = range(1, 7)
RADIUS = 186  # of the finished donut, at most
RAW_SCALE = .6
_CRUST = "#eca650"


class _Shape(NamedTuple):
    body: object
    hole: object
    cutter_colour: str
    features: object = None


def _eyes(y):
    return group(eye(-72, y, 17), eye(72, y, 17), ellipse(112, y + 46, 21, 13).flat(BLUSH, .8).mirrored())


def _flower():
    notches = ["%.1f %.1f" % polar(140, petal * 60) for petal in range(7)]
    return path("M" + "A71 71 0 0 1 ".join(notches) + "z")


def _bear():
    head = symmetric("M0-150Q34-150 62-142A58 58 0 1 1 154-72C208 30 150 166 0 166")
    features = group(_eyes(-48), circle(118, -124, 21).flat(BLUSH, .8).mirrored(),
                     ellipse(0, -32, 22, 15).solid(CHOCOLATE, line=3))
    return _Shape(head, ellipse(0, 36, 42, 36), APRICOT, features)


def _cat():
    head = symmetric("M0-138Q34-138 58-130Q100-166 134-174Q152-176 155-156Q160-110 152-72C206 30 170 158 0 158")
    features = group(_eyes(-46), polygon((134, -146), (96, -116), (134, -96), round=6).flat(BLUSH, .8).mirrored(),
                     polygon((-17, -38), (17, -38), (0, -18), round=6).solid(BERRY, line=3, shine=False),
                     path("M84 28l52-4M82 48l48 14").stroke(CHOCOLATE, 5).mirrored())
    return _Shape(head, ellipse(0, 34, 42, 34), LILAC, features)


_SHAPES = {
    1: _Shape(circle(0, 0, 174), circle(0, 0, 52), SKY),
    2: _Shape(symmetric("M0-116C40-190 182-178 182-52C182 42 84 120 20 166Q10 173 0 173"), heart(0, 0, 54), PINK),
    3: _Shape(blob(*(polar(radius, point * 72 + side) for point in range(5)
                     for radius, side in ((178, -7), (178, 7), (124, 36)))), circle(0, 0, 42), LEMON),
    4: _Shape(_flower(), circle(0, 0, 48), MINT),
    5: _bear(),
    6: _cat(),
}


def foot_of(shape):
    """How far its lowest point lies below the origin."""
    return round(_SHAPES[shape].body.box.bottom)


def body(shape, scale=1):
    return _SHAPES[shape].body.scaled(scale)


def ring(shape, scale=1):
    return body(shape, scale) - _SHAPES[shape].hole.scaled(scale)


def _reach(shape, degrees):
    """How far the edge lies from the origin in that direction."""
    dx, dy = polar(1, degrees)
    distances = []
    for outline in body(shape).outlines:
        for (x1, y1), (x2, y2) in zip(outline, [*outline[1:], outline[0]]):
            side1, side2 = x1 * dy - y1 * dx, x2 * dy - y2 * dx
            if side1 != side2 and side1 * side2 <= 0:
                share = side1 / (side1 - side2)
                distances.append((x1 + (x2 - x1) * share) * dx + (y1 + (y2 - y1) * share) * dy)
    return max(distances)


@functools.cache
def _inset(shape, margin, drip=0):
    """The body less a margin. With `drip`, its lower edge runs in waves."""
    def point(degrees):
        lowness = (1 - math.cos(math.radians(degrees))) / 2
        wave = drip * lowness * (1 + math.cos(math.radians(degrees * 12)))
        return polar(_reach(shape, degrees) - margin - wave, degrees)

    return blob(*map(point, range(0, 360, 5)))


def _wider_hole(shape, margin):
    hole = _SHAPES[shape].hole
    return hole.centred().scaled(1 + 2 * margin / hole.box.width).at(0, (hole.box.top + hole.box.bottom) / 2)


def top_of(shape):
    """Where sprinkles stay."""
    return _inset(shape, 20) - _wider_hole(shape, 16)


def dough_colour(batter):
    return pale(batter_colour(batter), .38)


def flecks(area, batter, count, size=1):
    """Bits of the fruit that flavours the dough."""
    bits = union(ellipse(0, 0, 6 * size, 3.6 * size).at(x, y, turn=degrees) for x, y, degrees in scatter(area, count, 3))
    return bits.flat(darker(FLAVOURS[batter], .1), .75)


def _puffed(shape, colour, batter, scale):
    """Lighter along the crest of the ring, so that it looks round."""
    crest = (_inset(shape, 30) - _wider_hole(shape, 22)).at(0, -6).scaled(scale)
    features = _SHAPES[shape].features
    return group(ring(shape, scale).solid(colour, crest.flat(pale(colour, .4)).blurred(11 * scale),
                                          flecks(top_of(shape).scaled(scale), batter, 22, scale ** .5), shine=False,
                                          edge=outline_of(_CRUST)),
                 features and features.scaled(scale))


def raw(shape, batter):
    return _puffed(shape, dough_colour(batter), batter, RAW_SCALE)


@functools.cache
def fried(shape, batter):
    return _puffed(shape, mix(_CRUST, FLAVOURS[batter], .08), batter, 1)


@functools.cache
def icing(shape, flavour):
    colour = pale(FLAVOURS[flavour], .18)
    glaze = _inset(shape, 11, 11) - _wider_hole(shape, 9)
    crest = (_inset(shape, 38) - _wider_hole(shape, 28)).at(0, -8).flat(WHITE, .3).blurred(10)

    def shine(first, last):
        return curve(*(polar(_reach(shape, degrees) - 30, degrees) for degrees in range(first, last + 1, 4))).stroke(WHITE, 9, .8)

    return group(glaze.at(0, 5).flat(SHADOW, .3).clipped(ring(shape)),
                 glaze.solid(colour, crest, shine(280, 304), shine(312, 316), shine=False, line=4), _SHAPES[shape].features)


def cutter(shape):
    """A little larger than what it cuts, and seen a little from the front, so that its wall shows."""
    colour, scale = _SHAPES[shape].cutter_colour, RAW_SCALE * 1.08
    rim, features = ring(shape, scale), _SHAPES[shape].features
    well = (_inset(shape, 24) - _wider_hole(shape, 18)).scaled(scale)
    wall = [rim.at(0, depth) for depth in range(-8, 11, 2)]
    return group((each.stroke(outline_of(STEEL), 8) for each in wall), (each.flat(STEEL) for each in wall),
                 group(rim.solid(colour, well.flat(pale(colour, .55)), well.stroke(darker(colour, .12), 3), shine=False),
                       features and features.scaled(scale), sparkle(-62, -44 + bool(features) * 92, 13)).at(0, -10))
