"""The nine outfits. A body is drawn in its place; a sleeve hangs from the origin, and a shoe stands on it."""
from typing import NamedTuple

from kit import *

from .figure import TORSO
from .headwear import GOLD, NAVY, PURPLE, RED, anchor_badge, bow

BLUE, DENIM, KHAKI = "#3f9be8", "#6aa5dd", "#8fcf6a"
SKIRT = symmetric("M0-208H44C58-186 62-160 62-138 84-112 100-80 104-52Q60-32 0-32")
ROBE = symmetric("M0-208H44C70-170 84-100 92-38Q50-24 0-24")


class Outfit(NamedTuple):
    body: object
    sleeve: object
    shoe: object
    extras: dict = {}  # by slot


def cloth(shape, colour, *inside):
    return shape.solid(colour, *inside, shine=False, line=4.5)


def below(y):
    return path(f"M-120 {y - 8}Q0 {y + 12} 120 {y - 8}V0H-120z")


def short_sleeve(colour, *inside):
    return cloth(symmetric("M0-22C16-22 24-10 25 30Q12 35 0 35"), colour, *inside)


def puffed_sleeve(colour, cuff):
    return cloth(box(0, 28, 46, 14, 7), cuff) + cloth(ellipse(0, 3, 27, 26), colour)


def long_sleeve(colour, cuff, *inside, flare=24):
    return cloth(symmetric(f"M0-22C15-22 22-10 22 4L{flare} 70Q12 74 0 74"), colour, *inside,
                 rect(-50, 58, 100, 30).flat(cuff))


def boot(colour, cuff=None, top=-40):
    shape = path(f"M-21 {top}H21V-27C46-27 48-1 28-1H-10Q-21-1-21-13z")
    return group(cloth(shape, colour, gleam("M18-20q10-1 14 5", 4)), cuff and cloth(box(0, top + 2, 50, 14, 7), cuff))


def trouser(colour, *inside, hem=-30):
    return cloth(rect(-24, -88, 48, 88 + hem, 10), colour, *inside)


def buttons(colour, *heights, radius=7):
    return [circle(0, y, radius).solid(colour, line=2.5) for y in heights]


def chef():
    apron = symmetric("M0-172H32L38-142C60-124 68-92 66-58Q36-42 0-42")
    return Outfit(group(cloth(TORSO, IVORY), path("M26-170l6-34").mirrored().tube(MINT, 7, line=3),
                        apron.solid(MINT, heart(0, -108, 23).flat(WHITE), shine=False, line=4.5)),
                  short_sleeve(IVORY), boot(CHOCOLATE))


def princess():
    petticoat = path("M0-136L-46-30H46z").flat("#ffe3ee")
    hem = [circle(x, -36 - (x / 100) ** 2 * 16, 13).solid(WHITE, shine=False) for x in range(-96, 97, 24)]
    return Outfit(group(hem, cloth(SKIRT.at(0, -5), PINK, petticoat, sparkle(-62, -80, 10), sparkle(62, -80, 10)),
                        path("M-60-140q60 14 120 0").tube(GOLD, 8, line=3), heart(0, -134, 16).solid(BERRY)),
                  puffed_sleeve("#ffc4d6", WHITE), boot("#f2609a", top=-30))


def strawberry():
    seeds = [drop(x, y, 5).flat("#ffe9a8") for x, y in ((-30, -122), (28, -124), (0, -100), (-58, -88), (56, -90),
                                                          (-28, -66), (28, -66), (-78, -60), (78, -62))]
    collar = [leaf(0, -204, 66, turn, .55).solid(LEAF, shine=False, line=4) for turn in (-132, 132, 180)]
    return Outfit(group(cloth(SKIRT, RED, seeds), collar), puffed_sleeve(RED, LEAF), boot(LEAF, WHITE))


def pirate():
    hoops = stripes(RED, 13, turn=90)
    waistcoat = path("M30-210Q22-150 40-96H90V-210z").mirrored().solid(NAVY, shine=False, line=2)
    belt = path("M-80-92q80 16 160 0").stroke(CHOCOLATE, 20) + box(0, -84, 26, 22, 5).stroke(GOLD, 6)
    return Outfit(cloth(TORSO, WHITE, hoops, waistcoat, below(-84).flat(NAVY), belt), short_sleeve(WHITE, hoops),
                  trouser(NAVY) + boot("#5b4038", BISCUIT))


def wizard():
    stars = [star(x, y, r).flat(LEMON) for x, y, r in ((-36, -132, 13), (40, -110, 15), (-52, -70, 16), (50, -60, 10))]
    trim = path("M0-200V-20M-100-42Q0-14 100-42").stroke(LEMON, 11)
    return Outfit(cloth(ROBE, PURPLE, stars, trim) + star(0, -168, 17).solid(GOLD, shine=False),
                  long_sleeve(PURPLE, LEMON, flare=32), boot(GOLD, top=-32))


def gardener():
    dungarees = symmetric("M0-160H34V-122Q50-104 90-104V-30H0").solid(DENIM, shine=False, line=4)
    straps = path("M26-156l8-50").mirrored().tube(DENIM, 9, line=3) + circle(24, -150, 6).mirrored().flat(GOLD)
    satchel = group(path("M-40-192Q-10-130 46-96").tube(BISCUIT, 8, line=3), cloth(box(48, -76, 58, 48, 14), BISCUIT),
                    cloth(path("M19-96q0-6 8-6h42q8 0 8 6C77-66 19-66 19-96z"), "#c97f3e"), circle(48, -76, 5).flat(GOLD))
    return Outfit(cloth(TORSO, LEMON, dungarees, straps), short_sleeve(LEMON), trouser(DENIM) + boot(KHAKI, top=-36),
                  {"bag": satchel})


def clown():
    suit = symmetric("M0-208H44C76-170 98-100 80-62Q66-40 0-40")
    spots = dots(WHITE, 6, 28)
    ruff = scalloped(0, -186, 62, 18, 12).solid(WHITE, shine=False, line=4)
    return Outfit(group(cloth(suit, LEMON, rect(0, -220, 110, 200).soft(SKY), spots), ruff,
                        buttons(RED, -140, -106, -72, radius=11)),
                  long_sleeve(PINK, WHITE, spots), trouser(MINT, hem=-22) + ellipse(14, -17, 38, 17).solid(RED, line=4))


def hero():
    belt = path("M-80-88q80 16 160 0").stroke(GOLD, 15)
    badge = circle(0, -128, 29).solid(GOLD, shine=False, line=3) + star(0, -127, 23).flat(RED)
    cape = symmetric("M0-200H50C96-160 122-90 132-34Q104-44 86-24 44-40 0-26")
    clasp = path("M-52-196Q0-156 52-196").tube(RED, 13, line=3) + circle(0, -175, 10).solid(GOLD)
    return Outfit(cloth(TORSO, BLUE, below(-80).flat(RED), belt, badge), long_sleeve(BLUE, GOLD),
                  trouser(BLUE) + boot(RED, GOLD), {"body03": clasp, "body04": cloth(cape, RED)})


def sailor():
    collar = path("M-70-210V-176L0-138 70-176V-210H26L0-170-26-210z").flat(NAVY)
    piping = path("M-64-182L0-150 64-182").stroke(WHITE, 4)
    shirt = TORSO.solid(WHITE, collar, piping, below(-72).flat(NAVY), anchor_badge(NAVY).at(0, -94), edge="#7f93c4",
                        shine=False, line=4.5)
    return Outfit(shirt + bow(62, RED).at(0, -140), short_sleeve(WHITE, rect(-30, 16, 60, 8).flat(NAVY)),
                  trouser(NAVY, hem=-36) + boot(SKY, WHITE, top=-30))


OUTFITS = (chef, princess, strawberry, pirate, wizard, gardener, clown, hero, sailor)
