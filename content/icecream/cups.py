"""The six cups: how each looks, and where its balls and decorations go."""
from typing import NamedTuple

from cups.choices import cup_choices
from kit import *

_WAFFLE = "#f6c27c"


class Ball(NamedTuple):
    x: float
    y: float  # upwards
    width: float
    behind: bool = False  # it sits behind the balls that were made before it


class Cup(NamedTuple):
    back: Art
    front: Art
    rim: float
    balls: list
    deco_feet: list

    @property
    def stacked(self):
        """Its balls from back to front, each with its number in the order of making."""
        return sorted(enumerate(self.balls, 1), key=lambda each: not each[1].behind)


def _hollow(rim, half_width, colour):
    return ellipse(0, -rim, half_width, 20).solid(darker(colour, .35), edge=outline_of(colour), shine=False)


def _lip(rim, half_width):
    """The near half of the opening, as path data from its right end to its left."""
    return f"A{half_width} 20 0 0 1-{half_width}-{rim}"


def _cone():
    waffle = [stripes(darker(BISCUIT, .5), 4, 26, degrees, 320) for degrees in (35, -35)]
    # A plain saucer holds the cone up: frosting and sprinkles on it made it read as a donut.
    saucer = ellipse(0, -28, 108, 28).solid(PINK, ellipse(0, -38, 94, 17).flat(pale(PINK, .5)), shine=False)
    front = group(saucer, ellipse(0, -46, 30, 8).flat(outline_of(PINK)),
                  path("M-82-204H82L22-46Q0-36-22-46z").solid(_WAFFLE, waffle, shine=False),
                  path(f"M-90-222L-84-192Q0-164 84-192L90-222{_lip(222, 90)}z").solid(_WAFFLE, gleam("M-70-198l30 7", 6),
                                                                                       shine=False))
    return Cup(_hollow(222, 90, _WAFFLE), front, 204, [Ball(0, 262, 216), Ball(0, 362, 184)],
               [(52, 360, 24), (0, 418, 0), (-74, 262, -24)])


def _tub():
    body = path(f"M-140-170L-112-22Q-108 0 0 0T112-22L140-170{_lip(170, 140)}z")
    bands = union(polygon((x * 1.25 - 17, -180), (x * 1.25 + 17, -180), (x + 14, 4), (x - 14, 4)) for x in (-84, -28, 28, 84))
    front = group(body.solid(IVORY, bands.flat(LEMON), edge=outline_of(APRICOT), shine=False),
                  path("M-140-170A140 20 0 0 0 140-170").tube(APRICOT, 14),
                  scalloped(0, -74, 46, bumps=12).solid(PINK, heart(0, -72, 24).flat(WHITE), shine=False, line=4))
    return Cup(_hollow(170, 140, CREAM), front, 150, [Ball(0, 222, 300)], [(62, 258, 22), (-4, 316, 0), (-84, 160, -20)])


def _sundae_dish():
    waves = "q-17 22-42 8" + "q-22 24-43 4" * 3 + "q-22 20-43-4" * 3 + "q-25 14-40-8"
    dish = path(f"M-170-215C-166-130-96-92-22-86V-48Q-84-42-90-8Q-90 0-78 0H78Q90 0 90-8Q84-42 22-48V-86C96-92 166-130 170-215{waves}z")
    pearls = union(circle(x, -140 - x * x / 600, 9) for x in range(-108, 109, 36)).flat(WHITE, .9)
    front = dish.solid("#aee3fa", pearls, gleam("M-146-180q8 24 26 38M-62-18q8-10 26-14", 8), shine=False)
    return Cup(_hollow(215, 168, SKY), front + box(0, -68, 62, 22, 11).solid(LEMON), 195,
               [Ball(-74, 246, 190), Ball(74, 246, 190), Ball(0, 340, 196, behind=True)],
               [(60, 340, 22), (0, 398, 0), (-118, 222, -22)])


def _panda_bowl():
    patch = "#6b5a73"
    body = path(f"M-156-180C-176-70-110-6 0-6S176-70 156-180{_lip(180, 156)}z")
    side = group(ellipse(64, -98, 31, 37).turned(-24, (64, -98)).flat(patch), circle(60, -102, 15).flat(WHITE),
                 eye(59, -102, 10), ellipse(112, -66, 19, 12).flat(BLUSH))
    front = group(body.solid(WHITE, side.mirrored(), ellipse(0, -76, 15, 10).flat(patch), mouth(0, -54, 42), edge=patch,
                             shine=False, fill=linear(WHITE, "#eee8f6")),
                  ellipse(74, -18, 36, 19).solid(patch, ellipse(74, -16, 14, 8).flat(PINK), shine=False).mirrored())
    ears = circle(148, -190, 36).solid(patch, circle(152, -194, 17).flat(PINK), shine=False).mirrored()
    return Cup(ears + _hollow(180, 156, "#eee8f6"), front, 160, [Ball(-66, 220, 204), Ball(66, 220, 204)],
               [(78, 240, 18), (-18, 272, -4), (-116, 180, -22)])


def _boat():
    hull_shape = path("M-190-150Q-176-30-112 0H112Q176-30 190-150Q120-106 0-106T-190-150z")
    portholes = group(circle(x, -68 - abs(x) * .07, 19).solid(SKY, edge=WHITE, line=6) for x in (-96, 0, 96))
    water = drips(-200, 200, 10, *[-30, -46] * 6).flat(pale(SKY, .2))
    front = hull_shape.solid("#f9738f", water, portholes, shine=False) + \
        path("M-190-150Q-120-106 0-106T190-150").tube(IVORY, 14)
    back = path("M-186-148Q0-172 186-148L120-90H-120z").solid(darker("#f9738f", .4), shine=False)
    return Cup(back, front, 112, [Ball(-102, 160, 160), Ball(102, 160, 160), Ball(0, 152, 176), Ball(0, 250, 200, behind=True)],
               [(64, 244, 20), (0, 310, 0), (-128, 168, -24)])


def _goblet():
    bell = path(f"M-108-262C-84-230-104-150-18-108V-44Q-72-38-76-8Q-76 0-66 0H66Q76 0 76-8Q72-38 18-44V-108C104-150 84-230 108-262{_lip(262, 108)}z")
    flutes = path("M-50-240Q-50-160-8-112M50-240Q50-160 8-112").stroke(pale(LILAC, .55), 12)
    front = group(bell.solid(LILAC, flutes, gleam("M-52-16q6-10 22-14", 7), shine=False),
                  path("M-108-262A108 20 0 0 0 108-262").tube(LEMON, 11), star(0, -186, 36).solid(LEMON, face(0, -184, 32)),
                  heart(0, -80, 25).solid(PINK))
    return Cup(_hollow(262, 108, LILAC), front, 242, [Ball(0, 316, 220)], [(50, 330, 22), (-2, 386, 0), (-72, 250, -20)])


CUPS = dict(enumerate((_cone(), _tub(), _sundae_dish(), _panda_bowl(), _boat(), _goblet()), 1))
cup_choices("icecream", lambda number: CUPS[number].back + CUPS[number].front)
