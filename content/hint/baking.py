"""The step boards' pictures for the donut."""
from kit import *

from donut.dough import cutting, rolling
from donut.frying import frying
from donut.icing import cream_bag
from donut.shapes import fried, icing
from hint.icons import LARGE, item_icon, step_icon

for n in FRUITS:
    item_icon(f"creambag{n}", cream_bag(n, 60))



def icing_half():
    """The fried donut of the step, half iced where the bag has been."""
    return group(fried(1, 1), icing(1, 1).clipped(rect(0, -200, 200, 400)))


step_icon(20, [icing_half().at(-14, 56, .34), cream_bag(1).at(30, -30, .68, 32)])
for number, draw in {22: frying, 29: rolling, 34: cutting}.items():
    step_icon(number, draw(), LARGE)
