"""The step boards' pictures for the two baked desserts."""
from kit import *

from donut.icing import cream_bag
from hint.icons import LARGE, item_icon, step_icon

DOUGH = "#ffe2a8"
CREAMS = dict(enumerate((IVORY, PINK, LEMON, MINT, LILAC, "#b9805a"), 1))


def flavour_jar(flavour):
    return jar(FLAVOURS[flavour], fruit(flavour), lid=IVORY)


def whisk():
    wires = union(ellipse(0, -34, rx, 38) for rx in (9, 23))
    return wires.tube(STEEL, 4, 2) + box(0, -96, 18, 60, 9).solid(PINK, line=4)


def mixing_bowl(*tools, colour=DOUGH):
    return bowl(SKY, ellipse(0, 1, 62, 13).soft(colour), *tools)


def paper_case(*contents):
    pleats = path("M-34-60l8 60M0-60v60M34-60l-8 60").stroke(pale(LILAC), 11)
    return group(contents, taper(0, -62, 0, 124, 88, 11).solid(LILAC, pleats, shine=False))


def pouring_batter():
    jug = path("M-44-46H40L62-58 44-18V34Q44 50 28 50H-28Q-44 50-44 34z")
    handle = path("M-42-26C-84-30-84 26-42 24").tube(PINK, 11)
    return group(paper_case(ellipse(0, -62, 54, 12).solid(DOUGH, shine=False)),
                 path("M-8-146Q4-120 0-68").tube(DOUGH, 14), group(handle, jug.solid(PINK, face(0, 4, 62))).at(-84, -172, turn=62))


def oven():
    window = box(0, 28, 164, 112, 24).solid("#ffcf70", glow(0, 30, 90, "#fff3c4"), dessert("cupcake", 88).at(0, 32), shine=False)
    return group(box(70, 108, 34, 22, 8).solid(STEEL, shine=False).mirrored(), box(0, 0, 216, 212, 40).solid(PINK), window,
                 face(0, -66, 96, "joy"), circle(78, -66, 13).solid(LEMON, line=3).mirrored())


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


def piping():
    nozzle = group(taper(0, -150, -120, 44, 20, 4).solid(STEEL, line=4), box(0, -176, 128, 62, 24).solid(MINT, face(0, -176, 72)))
    return group(paper_case(swirl(IVORY, width=104).at(0, -56)).scaled(.74), nozzle)


for n in FRUITS:
    item_icon(f"colorpour{n}", flavour_jar(n))
    item_icon(f"creambag{n}", cream_bag(n, 60))
for n, colour in CREAMS.items():
    item_icon(f"cream{n:02}", paper_case(swirl(colour, width=128).at(0, -58)))
item_icon("stir", [turn_arrow(62, -110, 150), whisk().at(-14, 44, .8, 18)])

step_icon(27, mixing_bowl(whisk().at(4, 22, .8, 26)))
step_icon(28, mixing_bowl(jar(PINK, sparkle(radius=20, colour=PINK), lid=IVORY).at(86, -86, .6, -112), dots(BERRY, 3.5, 13).clipped(ellipse(4, -24, 15, 24)),
                          colour=pale(PINK, .3)))
step_icon(18, piping())
step_icon(20, [dessert("donut", 110).at(-14, 56), cream_bag(1).at(30, -30, .68, 32)])
for number, draw in {22: frying, 23: oven, 29: rolling_pin, 33: pouring_batter, 34: cutter}.items():
    step_icon(number, draw(), LARGE)
