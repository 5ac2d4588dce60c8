"""The six cups of the cupcake. All have the same opening, so that one cake fits each of them."""
import functools
from typing import NamedTuple

from cups.choices import cup_choices
from kit import *

RIM, RX, RY = 172, 140, 32
_NEAR_EDGE = f"M0 {RY - RIM}C77 {RY - RIM} {RX} {RY * .55 - RIM} {RX} {-RIM}"
_CASE = symmetric(f"{_NEAR_EDGE}L106-26Q102-10 84-6Q46 0 0 0")
_ROUND = symmetric(f"{_NEAR_EDGE}C150-80 124-2 50-2H0")


class Cup(NamedTuple):
    back: object  # what is behind the cake
    front: object


def _opening(colour):
    folds = stripes(darker(colour, .38), 4, 24).at(0, -RIM)
    return ellipse(0, -RIM, RX, RY).solid(darker(colour, .22), folds, edge=outline_of(colour), shine=False)


def _along_edge(count):
    """Points spread over the opening's near edge."""
    return [(polar(RX, degrees)[0], polar(RY, degrees)[1] - RIM)
            for degrees in (95 + 170 * i / (count - 1) for i in range(count))]


def _lip(colour, width=12):
    return path(f"M{-RX} {-RIM}A{RX} {RY} 0 0 0 {RX} {-RIM}").tube(colour, width, 3.5)


def _pleats(colour, width):
    return union(line((x, -RIM), (x * .7, 0)) for x in range(-120, 121, 40)).stroke(colour, width)


def _frilly():
    frill = union(circle(x, y + 6, 17) for x, y in _along_edge(15))
    return Cup(_opening(PINK), group(_CASE.solid(PINK, _pleats(pale(PINK, .45), 16), shine=False),
                                     frill.solid(WHITE, edge=outline_of(PINK), line=3.5, shine=False),
                                     heart(0, -66, 36).solid(BERRY)))


def _dotted():
    loop = path("M0 0C20-34 62-36 62 0S20 30 0 0z").solid(LEMON, line=4, shine=False)
    bow = group(loop.mirrored(), circle(0, 0, 14).solid(LEMON, line=4))
    return Cup(_opening(SKY), group(_CASE.solid(SKY, dots(WHITE, 10, 46), shine=False), _lip(pale(SKY, .7)), bow.at(0, -76)))


def _chick():
    wing = path("M122-116C160-136 186-122 180-104Q186-86 168-80Q164-58 124-62z").solid(LEMON, shine=False)
    foot = union(ellipse(x, -9, 13, 10) for x in (38, 56, 74)).solid(APRICOT, line=3, shine=False)
    features = group(group(eye(52, -90, 17), ellipse(90, -64, 19, 12).flat(BLUSH)).mirrored(),
                     polygon((-24, -72), (0, -88), (24, -72), (0, -50), round=6).solid(APRICOT, line=3.5, shine=False))
    return Cup(wing.mirrored() + _opening(LEMON),
               group(_ROUND.solid(LEMON, features, shine=False), foot.mirrored(), _lip(pale(LEMON, .6))))


def _teacup():
    flower = around(ellipse(0, 0, 11, 14).flat(WHITE), 5, 16) + circle(0, 0, 9).flat(LEMON)
    body = symmetric(f"{_NEAR_EDGE}C140-80 110-16 50-14H0")
    return Cup(group(ellipse(0, -18, 156, 19).solid(pale(MINT, .55), edge=outline_of(MINT), shine=False),
                     path("M130-140C206-160 202-56 108-60").tube(MINT, 18), _opening(MINT)),
               group(body.solid(MINT, flower.at(0, -76, 1.25), flower.at(80, -96, .8).mirrored(), shine=False), _lip(LEMON)))


def _kitten():
    ear = polygon((96, -150), (170, -212), (146, -110), round=10).solid(
        LILAC, polygon((120, -146), (158, -186), (146, -130), round=5).flat(pale(PINK, .4)), shine=False)
    whiskers = path("M92-72l40-8M92-58l34 8").stroke(outline_of(LILAC), 4)
    features = group(ellipse(0, -50, 52, 36).flat(pale(LILAC, .8)), group(eye(56, -92, 17), whiskers).mirrored(),
                     heart(0, -68, 11).flat(BERRY), mouth(0, -52, 38, "cat"))
    paw = ellipse(72, -15, 32, 16).solid(pale(LILAC, .8), edge=outline_of(LILAC), shine=False)
    return Cup(_opening(LILAC), group(ear.mirrored(), _ROUND.solid(LILAC, features, shine=False), paw.mirrored()))


def _crown():
    tips = ((0, -150), (72, -158), (136, -184))
    points = symmetric("M0-146L38-88 72-154 100-96 136-180 108-26Q102-10 84-6Q46 0 0 0")
    band = path("M-124-46Q0-16 124-46").stroke(darker(LEMON, .4), 5)
    jewels = group(polygon((0, -96), (18, -70), (0, -44), (-18, -70), round=4).solid(SKY, line=3),
                   circle(66, -72, 12).solid(MINT, line=3).mirrored())
    return Cup(_opening(BERRY), group(_CASE.solid(BERRY, _pleats(darker(BERRY, .3), 4), shine=False),
                                      points.solid(LEMON, band, jewels, shine=False),
                                      group(circle(x, y, 12).solid(WHITE, edge=outline_of(LEMON)) for x, y in tips).mirrored()))


@functools.cache
def parts_of(number):
    return (_frilly, _dotted, _chick, _teacup, _kitten, _crown)[number - 1]()


def cup(number):
    return parts_of(number).back + parts_of(number).front


CUPS = cup_choices("cupcake", cup)
