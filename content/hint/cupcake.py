"""The step boards' pictures of the batter and the cupcake."""
from kit import *

from cupcake.cream_machine import cream_machine
from cupcake.cake import cupcake
from cupcake.creams import CREAMS
from cupcake.oven import oven
from cupcake.pouring import pouring
from desserts.milk import milk_bottle
from hint.icons import LARGE, item_icon, step_icon
from stir.blender import blender
from stir.ingredients import DOUGH, batter_colour, egg, flavour_jar, flour_sack, sugar_pot

for n in FRUITS:
    item_icon(f"colorpour{n}", flavour_jar(n))
for n in CREAMS:  # on a cupcake, as the cream machine's keys show it
    item_icon(f"cream{n:02}", cupcake(1, 1, n))
item_icon("stir", [flour_sack().at(-56, -50), milk_bottle().at(76, -44), sugar_pot().at(-50, 66), egg().at(66, 74, .9)])

step_icon(27, blender(DOUGH))
step_icon(28, [blender(batter_colour(1)), flavour_jar(1).at(130, -560, 1.5, -125)])
step_icon(18, cream_machine())
step_icon(23, oven(), LARGE)
step_icon(33, pouring(1), LARGE)
