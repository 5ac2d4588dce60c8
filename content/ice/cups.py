"""The six cups of the shaved ice. All have the same opening, so that one heap of ice fits each of them."""
import functools
from typing import NamedTuple

from cups.choices import cup_choices
from kit import *

_RX, _RY = 148, 24


class Cup(NamedTuple):
    rim: int  # the height of the opening's middle
    back: object  # what is behind the ice
    front: object


def _opening(rim, colour, edge=None):
    return ellipse(0, -rim, _RX, _RY).solid(colour, edge=edge, shine=False)


def _belly(rim, side):
    """From the opening's near edge, down the right `side` (path data that ends at x = 0), and mirrored."""
    return symmetric(f"M0 {_RY - rim}C82 {_RY - rim} {_RX} {_RY * .55 - rim} {_RX} {-rim}{side}")


def _lip(rim, drop=0):
    return path(f"M{-_RX} {drop - rim}A{_RX} {_RY} 0 0 0 {_RX} {drop - rim}")


def _snowflake_dish():
    rim = 176
    flake = around(path("M0 0V-24M-7-20L0-13 7-20").stroke(WHITE, 4.5), 6)
    foot = symmetric("M0-60H24C20-30 36-24 66-18Q84-14 82 0H0")
    return Cup(rim, _opening(rim, darker(SKY, .3), outline_of(SKY)),
               group(foot.solid(SKY, shine=False),
                     _belly(rim, "C148-96 84-46 0-46").solid(SKY, flake.at(0, -100, 1.15), flake.at(80, -114, .75).mirrored(),
                                                             shine=False),
                     _lip(rim).tube(pale(SKY, .7), 11, 3.5)))


def _watermelon():
    rim, green = 150, "#7fd36a"
    stripe = "M{0} -140q{1} 18 {2} 36t{2} 36t{3} 36t{3} 36"
    bands = union(path(stripe.format(x, 12, -x * .09, -x * .24)) for x in (-118, -62, 0, 62, 118))
    seeds = group(drop(x, y - rim, 5).flat(INK) for x, y in ((-84, -2), (-30, -8), (30, 4), (82, -4)))
    return Cup(rim, _opening(rim, "#ff7b8c", outline_of(green)) + seeds,
               group(_belly(rim, "C152-60 90 0 0 0").solid(green, bands.stroke(darker(green, .7), 17), shine=False),
                     gleam("M-126-104q8 26 26 44"), _lip(rim).tube("#e6f8c8", 12, 3.5)))


def _polar_bear():
    rim, fur, edge = 160, "#f7fbff", "#8aa6cc"
    ear = circle(136, -rim - 16, 32).solid(fur, circle(140, -rim - 20, 17).flat(pale(PINK, .4)), edge=edge, shine=False)
    paw = ellipse(84, -17, 36, 19).solid(fur, path("M76-2v-10M94-2v-10").stroke(edge, 3), edge=edge, shine=False)
    features = group(group(eye(58, -94, 15), ellipse(96, -70, 18, 12).flat(BLUSH)).mirrored(),
                     ellipse(0, -62, 38, 31).flat("#e1edfa"), ellipse(0, -76, 15, 11).flat(INK), mouth(0, -58, 34, "cat"))
    return Cup(rim, ear.mirrored() + _opening(rim, "#cfe0f3", edge),
               group(_belly(rim, "C160-70 120-6 0-6").solid(fur, features, edge=edge, shine=False), paw.mirrored()))


def _tulip():
    rim = 190

    def petal(x, degrees, colour):
        shape = path("M0 0C-66-14-70-84-34-112Q-14-124 0-136Q14-124 34-112C70-84 66-14 0 0z")
        return shape.at(x, -56, turn=degrees).solid(colour, shine=False)

    stem = symmetric("M0-70H15C12-30 26-20 58-15Q74-12 72 0H0")
    return Cup(rim, _opening(rim, darker(PINK, .3), outline_of(PINK)),
               group(leaf(8, -22, 92, 70).solid(LEAF).mirrored(), stem.solid(LEAF, shine=False),
                     _belly(rim, "C140-104 80-56 0-56").solid(darker(PINK, .1), shine=False),
                     petal(50, 30, PINK).mirrored(), petal(0, 0, pale(PINK, .25)), gleam("M-34-130q2-16 14-26")))


def _bucket():
    rim = 180
    waves = drips(-160, 160, 20, *[-70, -86] * 6).flat(SKY)
    starfish = star(0, -92, 46).turned(10, (0, -92)).solid("#ff8f7a", face(0, -91, 40))
    return Cup(rim, _opening(rim, darker(LEMON, .35), outline_of(LEMON)),
               group(_belly(rim, "L116-20Q112-8 96-6Q50 0 0 0").solid(LEMON, waves, starfish, shine=False),
                     gleam("M-118-136l8 40"), _lip(rim).tube(BERRY, 15, 3.5), circle(136, -rim + 34, 11).solid(BERRY).mirrored()))


def _whale():
    rim = 146
    tail = path("M110-40C150-44 170-80 164-126C140-132 128-152 132-176Q156-172 168-154Q176-176 192-180"
                "C200-150 194-134 186-126C194-60 160-14 90-10z")
    tummy = group(ellipse(-20, 6, 150, 46).flat(pale(LILAC, .75)),
                  path("M-90-34l10 30M-45-40l5 38M0-40v38M45-36l-5 34").stroke(pale(LILAC, .3), 3.5))
    return Cup(rim, tail.solid(LILAC, shine=False) + _opening(rim, darker(LILAC, .3), outline_of(LILAC)),
               group(_belly(rim, "C176-70 140 0 0 0").solid(LILAC, tummy, face(-44, -80, 130), shine=False),
                     path("M62-70Q112-70 108-30Q70-30 62-70z").solid(darker(LILAC, .2), edge=outline_of(LILAC), shine=False)))


@functools.cache
def parts_of(number):
    return (_snowflake_dish, _watermelon, _polar_bear, _tulip, _bucket, _whale)[number - 1]()


def cup(number):
    return parts_of(number).back + parts_of(number).front


CUPS = cup_choices("ice", cup)
