"""The step boards' pictures for the donut."""
from kit import *

from donut.icing import cream_bag
from hint.icons import LARGE, item_icon, step_icon

DOUGH = "#ffe2a8"


def rolling_pin():
    pin = group(box(0, 0, 270, 24, 12).solid(PINK), box(0, 0, 176, 58, 20).solid(WOOD, face(0, 0, 68)))
    return group(blob((-118, 44), (-70, -4), (40, -10), (120, 36), (76, 92), (-60, 94)).solid(DOUGH), pin.at(0, -8, turn=-20))


def dough_ring(radius, colour=DOUGH):
    return (ellipse(0, 0, radius, radius * .66) - ellipse(0, -3, radius * .34, radius * .18)).solid(colour, shine=False)


def cutter():
    wall = path("M-66-20A66 26 0 0 0 66-20V22A66 26 0 0 1-66 22z").solid(SKY)
    return group(blob((-128, 84), (-84, 36), (60, 32), (128, 78), (84, 132), (-70, 134)).solid(DOUGH),
                 dough_ring(62, darker(DOUGH)).at(0, 84), wall.at(0, -40),
                 ellipse(0, -60, 66, 26).solid(pale(SKY, .4), ellipse(0, -60, 24, 9).flat(darker(SKY)), shine=False),
                 arrow(96, LEMON).at(112, -34, .7, 90))


def frying():
    steam = group(path("M0 0q-14-16 0-30t0-30").tube(WHITE, 8, 2.5, SKY).at(x, -56 - abs(x) * -.2) for x in (-52, 0, 52))
    return group(box(126, 8, 50, 20, 10).solid(WOOD, shine=False).mirrored(),
                 path("M-112-8V48Q-112 96-64 96H64Q112 96 112 48V-8z").solid(MINT, face(0, 62, 84, "joy")),
                 ellipse(0, -8, 112, 40).solid("#ffd45e", edge=outline_of(MINT), shine=False),
                 dough_ring(58, "#eaa24e").at(0, -14), steam)


for n in FRUITS:
    item_icon(f"creambag{n}", cream_bag(n, 60))

step_icon(20, [dessert("donut", 110).at(-14, 56), cream_bag(1).at(30, -30, .68, 32)])
for number, draw in {22: frying, 29: rolling_pin, 34: cutter}.items():
    step_icon(number, draw(), LARGE)
