"""The six ice pops, their moulds and their jam.

A pop is drawn upright, with the origin where its stick goes in. It is made upside down, and turned over about _PIVOT.
"""
from typing import NamedTuple

from cups.choices import CUPS, cup_choices
from desserts.parts import bite_masks, eat_hit, shoulder
from juice.liquid import Vessel, liquid_contents, liquid_masks
from kit import *
from toppings.powder import powder_parts

_LENGTH = 300
_PIVOT = 240  # above the ground
_HEEL = 110  # from the pivot to where the stick goes in
_COLLAR = 36
_RIND = "#8a5578"  # half see-through, it darkens whatever colour the pop has


def in_mould(drawing):
    """Upside down, about the pivot."""
    return drawing.at(0, _HEEL).turned(180)


def upright(drawing):
    return drawing.turned(180).at(0, -_HEEL)


class Pop(NamedTuple):
    colour: str  # of its mould
    heel: float  # half its width at the stick
    half: str
    relief: object

    @property
    def shape(self):
        return symmetric(self.half)

    @property
    def vessel(self):
        return Vessel(in_mould(self.shape), _HEEL - _LENGTH, _HEEL)

    def _gloss(self):
        return self.shape.at(0, -26, .82).stroke(WHITE, 11, .75).clipped(rect(-150, -250, 120, 130))

    def ice(self):
        """The frosty skin over the frozen juice."""
        frost = group(self.shape.stroke(WHITE, 26, .35), self._gloss(), self.relief, sparkle(42, -46, 12),
                      sparkle(-46, -84, 8))
        return frost.clipped(self.shape) + self.shape.stroke(_RIND, 5, .85)

    def jam(self, flavour):
        coat = drips(-160, 160, -320, 96, 84, 124, 80, 108, 76, 132, 84, 100)
        colour = FLAVOURS[flavour]
        return group(self.shape.at(0, -2, 1.015).solid(colour, shine=False).clipped(coat),
                     coat.stroke(outline_of(colour), 4).clipped(self.shape),
                     self.shape.at(0, -22, .86).stroke(WHITE, 8, .8).clipped(rect(-110, -300, 92, 56)))

    def mould_back(self):
        opening = ellipse(0, _COLLAR, self.heel + 20, 12)
        return group(self.shape.flat(pale(self.colour, .82), .72),
                     opening.solid(pale(self.colour, .55), edge=outline_of(self.colour), line=4, shine=False))

    def mould_front(self):
        edge, wide = outline_of(self.colour), self.heel + 20
        collar = path(f"M{-self.heel}-2H{self.heel}L{wide} {_COLLAR}A{wide} 12 0 0 0 {-wide} {_COLLAR}z")
        return group(self.shape.tube(pale(self.colour, .2), 20, 4.5, edge).without(self.shape),
                     self.shape.flat(WHITE, .1), self._gloss().clipped(self.shape), self.shape.stroke(edge, 3, .6),
                     collar.solid(self.colour, shine=False, line=4))

    def cradle(self):
        """What the mould stands in, about the pivot."""
        block = symmetric(f"M0 {_PIVOT - 130}H56C60 {_PIVOT - 50} 110 {_PIVOT - 56} 110 {_PIVOT - 16}"
                          f"Q110 {_PIVOT} 92 {_PIVOT}H0")
        return block.solid(self.colour, gleam(f"M-90 {_PIVOT - 18}q4-12 20-18", 6), shine=False).without(in_mould(self.shape))


def _groove(data):
    return path(data).stroke(_RIND, 13, .16) + path(data).at(3, 2).stroke(WHITE, 4, .45)


def _smile(y):
    return face(0, y, 128).sticker(2.5)


POPS = dict(zip(CUPS, (
    Pop(SKY, 90, "M0-300C62-300 98-256 98-196V-26Q98 0 72 0H0", _groove("M-34-220V-56M34-220V-56")),
    Pop(BERRY, 66, "M0-300C44-280 78-228 78-150V-118Q126-88 126-34Q126-16 108-22L74-36Q72 0 50 0H0",
        group(circle(0, -160, 32).stroke(WHITE, 8, .8), _groove("M-76-112V-40M76-112V-40M0-84V-30"))),
    Pop(APRICOT, 90, "M0-274Q28-274 48-266C56-314 132-308 124-256Q120-236 104-226C128-190 128-146 112-116"
                     "C100-92 100-60 100-28Q100 0 72 0H0",
        group(circle(88, -264, 15).flat(WHITE, .5).mirrored(), ellipse(0, -136, 30, 23).flat(WHITE, .7), _smile(-156))),
    Pop(PINK, 58, "M0-248C20-320 138-316 138-208C138-130 80-82 64-20Q58 0 40 0H0", heart(0, -140, 44).stroke(WHITE, 6, .6)),
    Pop(LEMON, 92, "M0-300Q12-300 20-284L50-218 124-208Q148-204 132-184L82-126 104-28Q108 0 80 0H0", _smile(-150)),
    Pop(MINT, 66, "M0-300C34-300 52-280 54-256C96-276 138-236 116-192C150-168 144-112 104-104C112-70 96-50 72-44V-22"
                  "Q72 0 52 0H0", circle(0, -164, 68).flat(WHITE, .4) + face(0, -164, 104).sticker(2.5)))))

PIECE_PLACES = {number: pop.vessel.resting_places() for number, pop in POPS.items()}  # in the mould, from the pivot
JAMS = {number: family(f"game/step_jammachine/p004/jam%d{'ABCDEF'[number - 1]}.png", pop.jam, FRUITS)
        for number, pop in POPS.items()}

_STICK = box(0, -36, 40, 284, 20)


def _wood():
    return _STICK.solid(WOOD, path("M-7 20v50M8-120v70").stroke(darker(WOOD, .4), 3), shine=False)


def handle():
    """The part of the stick that sticks out."""
    return _wood().clipped(rect(-30, 2, 60, 120))


def stand():
    """What the frozen pop's stick stands in, with its origin on the ground."""
    dome = symmetric("M0-52Q24-52 30-62C76-58 104-36 104-14Q104 0 88 0H0")
    return dome.solid(LILAC, union(star(x, y, 10) for x, y in [(-52, -24), (0, -22), (52, -24)]).flat(WHITE, .9),
                      shine=False)


def stand_hole():
    """Where the stick goes into the stand, seen behind the stick."""
    return ellipse(0, -60, 32, 10).solid(darker(LILAC, .6), shine=False)


STAND = picture("game/icepop/stand.png", group(ground_shadow(0, -2, 250), stand()))


def mould(number):
    """Upright and with a stick, so that the child sees which pop it makes."""
    pop = POPS[number]
    return group(handle(), pop.shape.soft(pale(pop.colour, .55), pop.relief), pop.mould_front()).at(0, -106, .95)


cup_choices("icepop", mould, "D")


def _layout(number, pop):
    heel = (0, _HEEL)
    frozen = pop.shape.at(0, _HEEL - _PIVOT)
    _, powder_mask, powder_hit = powder_parts(frozen)
    # Bites take the ice from behind the "stick", so that is only the handle; the rest of it is "baseB", which stands
    # behind the pop. The stand is the frozen pop's shadow, which goes when the pop is lifted and leaves only the stick.
    layout(f"game/json/dessert/icepop{number:02}.json",
           sprite("shadow", ground_shadow(0, -2, 270)),
           sprite("baseB", _wood().at(0, _HEEL - _PIVOT), hidden=True),
           layer("p004a", (0, _PIVOT),
                 sprite("cupB", in_mould(pop.mould_back())),
                 liquid_contents("icepop", number, pop.vessel, PIECE_PLACES[number]),
                 sprite("ice", pop.ice(), heel, turn=180, hidden=True),
                 sprite("stick", handle(), heel, turn=180, hidden=True),
                 liquid_masks("icepop", number, pop.vessel),
                 layer("jamLayer", sprite("jam", JAMS[number][1], heel, turn=180), hidden=True),
                 layer("powderLayer", turn=180),
                 layer("eatmaskLayer", bite_masks(_LENGTH - _HEEL, -_HEEL - 12).children, turn=180),
                 sprite("cupA", pop.cradle() + in_mould(pop.mould_front()))),
           layer("p004b", (0, _PIVOT), turn=180),
           sprite("shadow_turn", STAND, sprite("baseA", None), hidden=True),
           powder_mask, powder_hit, eat_hit(shoulder(frozen)))


for _each in POPS.items():
    _layout(*_each)
