"""What the step boards show of the kitchen. They are the steps' own drawings, so a child finds the very same things.

Cups get their pictures where they are declared, in cups/choices.py.
"""
from kit import *

from desserts.milk import milk_bottle
from fruit.choice import stocked_fridge
from hint.icons import LARGE, item_icon, step_icon
from ice.crusher import crusher, ice_cup
from icecream.machine import icecream_machine
from icepop.freezer import fridge
from jam.machine import jam_machine
from juice.juicer import cola_bottle, juicer
from toppings.decorations import DECORATIONS, decoration, slot_of
from toppings.powder import BOTTLES, shaker

for n in BOTTLES:
    item_icon(f"powder{n}", shaker(n))
for n in DECORATIONS:
    item_icon(f"deco{n}", decoration(n).turned(18 if slot_of(n) == 1 else 0))


def onto_scoop(thing, *topping):
    """The work of putting something on a dessert."""
    return group(bowl(SKY, scoop(IVORY, *topping, width=104).at(0, -16), width=124).at(0, 84), thing)


def falling(*things):
    return group(thing.at(x, y, turn=x) for thing, (x, y) in zip(things, ((-44, -62), (4, -78), (48, -56))))


def cutting():
    blade = path("M-84 0C-70 30-30 36 30 36V0z").solid(STEEL, line=4) + box(58, 10, 62, 22, 10).solid(PINK, line=4)
    return group(box(0, 62, 170, 24, 12).solid(WOOD, shine=False), fruit(7, 104).at(-4, 6), blade.at(8, -44, turn=-24))


def tumbler(*drink):
    return taper(0, -34, 76, 98, 74, 12).glass(*drink)


def sprinkling():
    """A shaker at work and nothing under it, for the board serves every dessert that is sprinkled."""
    shower = sprinkles(polygon((-10, -30), (22, -30), (2, 56), (-58, 56)), 13, seed=3, size=11)
    return group(shower, shaker(8).at(34, -74, 1.2, -145))


step_icon(6, sprinkling())
step_icon(11, onto_scoop(falling(*(fruit_piece(n, 44) for n in (3, 1, 2)))))
step_icon(24, [dessert("icecream", 150), decoration(1).at(-14, -22, .5, -35), sparkle(52, -44, 15, LEMON)])
step_icon(13, [dessert("ice", 140), decoration(1).at(-16, -20, .5, -35), sparkle(60, -52, 15, LEMON)])
step_icon(9, crusher())
step_icon(17, [bottle(LILAC, drop(0, 0, 20).solid(PINK)).at(0, 85).turned(-125), drop(-84, 78, 13).solid(PINK)])
item_icon("ice", ice_cup())
step_icon(15, stocked_fridge())
step_icon(2, cutting())
step_icon(4, [falling(*(fruit_piece(n, 46) for n in (3, 1, 2))), tumbler()])
step_icon(3, juicer())
step_icon(14, [tumbler(rect(-50, 20, 100, 60).soft(PINK)), drop(0, -58, 17).solid(PINK), drop(0, -8, 12).solid(PINK)])
item_icon("fruit2_9", cola_bottle())
item_icon("fruit2_10", milk_bottle())
step_icon(16, fridge(), LARGE)
step_icon(26, jam_machine())
step_icon(30, icecream_machine())
