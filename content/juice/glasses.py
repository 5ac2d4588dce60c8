"""The six glasses and the layouts in which they fill with juice."""
from typing import NamedTuple

from cups.choices import CUPS, cup_choices
from desserts.parts import eat_hit
from kit import *
from toppings.decorations import deco_box, deco_layer

from .liquid import Vessel, liquid_contents, liquid_masks

_RIM = 375
_TILT = 15  # half the height of the opening, seen a little from above


class Glass(NamedTuple):
    colour: str
    mouth: float  # half the width of the opening
    wall: str  # from the right end of the opening down to the middle of the floor
    outside: object  # foot, handle, ears
    painted: object

    @property
    def body(self):
        return symmetric(f"M0 {_TILT - _RIM}C{self.mouth * .55} {_TILT - _RIM} {self.mouth} {8 - _RIM} "
                         f"{self.mouth} {-_RIM}{self.wall}")

    @property
    def vessel(self):
        return Vessel(self.body, round(-self.body.box.bottom), _RIM - 44)

    @property
    def deco_feet(self):
        return (-self.mouth * .3, _RIM - 80, -18), (self.mouth - 14, _RIM - 12, 12)

    @property
    def straw_tip(self):
        """It leans out over the left of the opening, so that the customer sips from it with the glass below her."""
        return -self.mouth * .45 - 60, -_RIM - 75

    def straw(self):
        x, _ = self.straw_tip
        shape = path(f"M{x + 60} -60V{-_RIM - 40}Q{x + 60} {-_RIM - 75} {x + 25} {-_RIM - 75}H{x}")
        colour = SKY if self.colour == PINK else PINK
        return shape.tube(colour, 16, 3.5) + shape.stroke(WHITE, 16, .9, dash=(1, 32))

    def straw_top(self):
        """What shows above the opening, in front of the decorations, which stand in the glass."""
        return self.straw().clipped(rect(-400, -700, 800, 700 - _RIM - _TILT))

    def back(self):
        opening = ellipse(0, -_RIM, self.mouth, _TILT)
        return group(self.body.flat(pale(self.colour, .82), .72),
                     opening.flat(pale(self.colour, .55), .85),
                     opening.tube(pale(self.colour, .25), 6, 3.5, outline_of(self.colour)))

    def front(self):
        edge = outline_of(self.colour)
        lip = path(f"M{-self.mouth} {-_RIM}A{self.mouth} {_TILT} 0 0 0 {self.mouth} {-_RIM}")
        shine = self.body.at(0, -32, .84).stroke(WHITE, 11, .75).clipped(rect(-150, -310, 130, 150))
        return group(self.outside.without(self.body),
                     group(self.body.stroke(pale(self.colour, .5), 24, .55), shine, self.painted).clipped(self.body),
                     self.body.stroke(edge, 5), lip.tube(pale(self.colour, .25), 6, 3.5, edge))


def _stem(colour, top, width=170):
    half = width / 2
    return symmetric(f"M0 {-top - 30}H44Q14 {-top + 6} 16-40C20-24 {half}-28 {half}-10Q{half} 0 {half - 14} 0H0").solid(colour)


def _sole(colour, width, height=70):
    return box(0, -height / 2, width, height, 18).solid(colour, gleam(f"M{24 - width / 2}-14h36", 6), shine=False)


def _tumbler():
    spots = union(circle(x, y, 9) for x, y in [(62, -300), (20, -262), (66, -214), (-44, -92), (52, -104), (4, -66)])
    return Glass(SKY, 118, "L94-58Q92-32 66-32H0", _sole(SKY, 184), spots.flat(WHITE, .6))


def _tulip():
    frill = path("M-120-322" + "q15 20 30 0" * 8).stroke(WHITE, 6, .8)
    return Glass(PINK, 108, "C90-340 84-312 98-270C122-200 130-160 104-118C84-86 48-74 0-74", _stem(PINK, 74), frill)


def _mug():
    handle = path("M96-282H126Q166-282 166-240V-160Q166-116 126-116H96").tube(MINT, 22, 5)
    threads = path("M-90-344Q0-324 90-344M-92-326Q0-306 92-326").stroke(outline_of(MINT), 4, .7)
    return Glass(MINT, 86, "V-326C86-306 114-306 114-270V-66Q114-24 72-24H0", handle + _sole(MINT, 204, 60),
                 group(threads, star(0, -180, 40).stroke(WHITE, 6, .75)))


def _bear():
    ear = circle(116, -326, 38).solid(APRICOT, circle(122, -328, 19).flat(pale(PINK, .4)), shine=False)
    paw = ellipse(64, -24, 46, 24).solid(APRICOT, path("M54-20v18M76-20v18").stroke(outline_of(APRICOT), 4), shine=False)
    snout = group(ellipse(0, -196, 40, 31).flat(WHITE, .92), ellipse(0, -209, 13, 9).flat(INK),
                  path("M-16-191q8 11 16-2q8 13 16 2").stroke(INK, 4))
    look = group(eye(54, -238, 22).sticker(3), ellipse(82, -200, 17, 11).flat(BLUSH, .9)).mirrored()
    return Glass(APRICOT, 96, "C118-330 128-270 128-200C128-100 112-30 50-30H0", group(ear, paw).mirrored(), look + snout)


def _pineapple():
    leaves = group(leaf(30, -30, 104, degrees).solid(LEAF, shine=False) for degrees in (58, 86)).mirrored()
    lattice = group(stripes(WHITE, 4, 62, degrees, 420) for degrees in (42, -42)).at(0, -200).faded(.55)
    return Glass(LEMON, 84, "C118-330 132-270 132-204C132-110 100-44 44-44H0", leaves + _sole(LEAF, 150, 64), lattice)


def _sweetheart():
    hearts = heart(70, -236, 22).flat(WHITE, .65) + heart(40, -188, 13).flat(WHITE, .65)
    return Glass(LILAC, 70, "V-330C112-340 142-300 142-254C142-176 76-118 26-74Q14-64 0-64", _stem(LILAC, 70), hearts)


GLASSES = dict(zip(CUPS, (_tumbler(), _tulip(), _mug(), _bear(), _pineapple(), _sweetheart())))
PIECE_PLACES = {number: each.vessel.resting_places() for number, each in GLASSES.items()}


def glass(number, *contents):
    return group(GLASSES[number].back(), contents, GLASSES[number].front())


cup_choices("juice", glass)

for _number, _glass in GLASSES.items():
    layout(f"game/json/dessert/juice{_number:02}.json",
           sprite("shadow", ground_shadow(0, -2, 250)),
           sprite("cupB", _glass.back()),
           sprite("straw", _glass.straw()),
           liquid_contents("juice", _number, _glass.vessel, PIECE_PLACES[_number]),
           deco_layer(*_glass.deco_feet),
           sprite("", _glass.straw_top()),
           liquid_masks("juice", _number, _glass.vessel),
           sprite("cupA", _glass.front()),
           plain("strawEnd", (_glass.straw_tip[0], -_glass.straw_tip[1])), deco_box(), eat_hit(_glass.straw_tip))
