"""The six desserts as emblems for menus, posters and icons, and the parts that they share."""
import functools

from .art import group
from .colours import (BERRY, BISCUIT, CHOCOLATE, FLAVOURS, IVORY, LEAF, LEMON, LILAC, MINT, PINK, SKY, WHITE, WOOD,
                      darker, pale)
from .details import gleam, sprinkles, stripes
from .fruit import fruit_piece
from .shapes import blob, box, circle, drips, ellipse, line, path, polygon, symmetric, taper, union


def scoop_shape(width=140):
    shape = path("M-62 14C-72-74 72-74 62 14c14 14 0 32-16 24-6 16-26 16-32 4-8 14-26 14-32 0-8 12-26 10-29-4-17 7-29-11-15-24z")
    return shape.scaled(width / 140)


def scoop(colour, *inside, width=140):
    """A ball of ice cream with a ruffled foot, centred on the origin."""
    return scoop_shape(width).solid(colour, *inside)


def swirl(colour, *inside, width=140):
    """Piped cream; the origin is the middle of its foot."""
    k = width / 140
    shape = path("M-50 0C-78 0-76-36-50-40-60-62-42-72-28-73-28-94-4-90 0-112 22-104 34-88 29-73 48-70 58-56 50-40 76-36 78 0 50 0z")
    folds = path("M-50-40C-20-28 24-30 50-40M-28-73C-10-63 14-65 29-73").scaled(k).stroke(darker(colour, .75), 4)
    return shape.scaled(k).solid(colour, inside, folds, gleam("M-56-20q2-8 10-10M-38-52q2-7 9-9", 5.5).scaled(k),
                                 shine=False)


def cherry(radius=16):
    return path("M0-10Q2-28 15-36").scaled(radius / 16).tube(LEAF, radius / 5, 2) + circle(0, 0, radius).solid(BERRY)


def _ice_cream():
    waffle = [stripes(darker(BISCUIT, .5), 3, 17, degrees, 130) for degrees in (35, -35)]
    return group(polygon((-46, 0), (46, 0), (0, 118), round=12).solid("#f6c27c", waffle, shine=False),
                 scoop(MINT, width=118).at(0, -12),
                 scoop(PINK, sprinkles(ellipse(6, -2, 32, 22), 8, 3, (WHITE, LEMON, SKY), 8), width=104).at(0, -62),
                 cherry(13).at(0, -106))


def _shaved_ice():
    mound = blob((-72, 10), (-66, -26), (-44, -62), (0, -90), (44, -62), (66, -26), (72, 10))
    syrup = drips(-76, 76, -100, 44, 72, 50, 82, 52, 70, 46).soft(FLAVOURS[1])
    crystals = path("M-46-8l6-4M-20-16l5 4M14-6l6-3M42-14l5 4M-4-2h1").stroke(SKY, 4)
    dish = symmetric("M0 6H84C82 50 50 68 20 72V78Q40 80 42 92H0")
    return group(line((30, -40), (66, -92)).tube(LEMON, 10), mound.solid("#eef9ff", syrup, crystals),
                 fruit_piece(3, 46).at(-8, -90),
                 dish.solid(SKY, union(circle(x, 34 - abs(x) * .08, 7) for x in (-48, -16, 16, 48)).flat(WHITE),
                            shine=False))


def _juice():
    drink = group(drips(-60, 60, 110, -152, -160, -152, -158).soft(FLAVOURS[2]),
                  union(circle(*each) for each in [(16, 10, 6), (-8, 44, 4), (20, 60, 5)]).flat(WHITE, .6))
    straw = line((4, 40), (20, -98), (56, -112))
    return group(straw.tube(PINK, 10), straw.stroke(WHITE, 10, dash=(1, 24)),
                 taper(0, -66, 96, 112, 82, 14).glass(drink),
                 fruit_piece(2, 64).at(-52, -62))


def _ice_pop():
    bands = [drips(-60, 60, 70, -52, -44, -52, -44).soft(MINT),
             drips(-60, 60, -110, 62, 72, 60, 74, 62).soft(FLAVOURS[1])]
    return group(box(0, 76, 26, 76, 13).solid(WOOD, shine=False),
                 path("M-52-52a52 52 0 0 1 104 0V40q0 18-18 18H-34q-18 0-18-18z").solid(LEMON, bands, edge="#cf5a58")).turned(10)


def _cupcake():
    pleats = path("M-36 20l8 76M0 20v76M36 20l-8 76").stroke(pale(LILAC), 12)
    return group(ellipse(0, 12, 70, 26).solid(BISCUIT, shine=False),
                 taper(0, 22, 94, 134, 96, 12).solid(LILAC, pleats, shine=False),
                 swirl(pale(PINK, .35), sprinkles(ellipse(4, -38, 42, 34), 10, 2, (WHITE, LEMON, SKY), 8),
                       width=132).at(0, 10), cherry(15).at(2, -88))


def _donut():
    icing = blob((0, -74), (46, -62), (76, -22), (72, 20), (54, 30), (42, 52), (18, 48), (-4, 60), (-28, 46), (-52, 46),
                 (-62, 22),
                 (-77, 0), (-68, -38), (-40, -65)) - ellipse(0, -8, 31, 27)
    spread = ellipse(0, -9, 64, 54) - ellipse(0, -8, 40, 36)
    return group((ellipse(0, 0, 86, 80) - ellipse(0, -4, 23, 19)).solid("#f3bb72", shine=False),
                 icing.solid(CHOCOLATE, sprinkles(spread, 22, 4, (IVORY, PINK, LEMON, MINT, SKY)), line=4))


_EMBLEMS = {"icecream": _ice_cream, "ice": _shaved_ice, "juice": _juice, "icepop": _ice_pop, "cupcake": _cupcake,
            "donut": _donut}
DESSERTS = tuple(_EMBLEMS)  # in the order of their numbers, from 1


@functools.cache
def dessert(name, size=200):
    """One of DESSERTS, centred and fitted to the size."""
    return _EMBLEMS[name]().fitted(size)
