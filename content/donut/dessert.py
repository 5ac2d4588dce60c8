"""The finished donut: its pictures, its six layouts, and the cutters by which its shape is chosen."""
import itertools

from cups.choices import cup_choices
from desserts.parts import bite_masks, eat_hit, shoulder
from kit import *
from toppings.powder import powder_parts

from .shapes import RADIUS, SHAPES, body, cutter, foot_of, fried, icing, top_of

_CANVAS = (2 * RADIUS + 8, 2 * RADIUS + 8)
FRIED = family("game/step_fry/donut/dount%d_%d.png", fried, itertools.product(SHAPES, FRUITS), canvas=_CANVAS)
ICINGS = family("game/step_donutdeco/cream/donutcream%d_%d.png", icing, itertools.product(SHAPES, FRUITS), canvas=_CANVAS)


def _paper_back():
    return symmetric("M0-170H170Q186-170 182-154L140-8H0").solid(pale(MINT, .6), edge=outline_of(MINT), shine=False)


# How high the front of the paper reaches in its middle, where it hides the lower part of the donut.
_PAPER_TOP = 62


def _paper_front():
    sleeve = symmetric("M0-62C70-62 130-84 164-112Q176-118 173-104L146-12Q142 4 124 4H0")
    return sleeve.solid(IVORY, stripes(pale(MINT, .3), 22, reach=200), edge=outline_of(MINT), shine=False) + red_heart(22).at(0, -29)


def _layout(shape):
    foot = foot_of(shape)
    layout(f"game/json/dessert/donut{shape:02}.json",
           sprite("paperA", _paper_back()),
           sprite("dount", FRIED[shape, 1], (0, foot)),
           layer("creamLayer", (0, foot), sprite("cream", ICINGS[shape, 1])),
           powder_parts(top_of(shape).at(0, -foot)),
           sprite("paperB", _paper_front()),
           bite_masks(foot + RADIUS, _PAPER_TOP),
           eat_hit(shoulder(body(shape).at(0, -foot))))


def _standing_cutter(shape):
    art = cutter(shape).scaled(1.25)
    return art.at(0, -art.box.bottom)


for _shape in SHAPES:
    _layout(_shape)
cup_choices("donut", _standing_cutter)
