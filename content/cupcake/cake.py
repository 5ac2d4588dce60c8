"""The cupcake itself: batter, cake and cream in each of the cups."""
from desserts.parts import bite_masks, eat_hit, shoulder
from kit import *
from stir.ingredients import batter_colour
from toppings.decorations import deco_box, deco_layer, decorated
from toppings.powder import powder_parts, sprinkled

from .creams import CREAMS, cream
from .cups import CUPS, RIM, RX, RY, parts_of

_CREAM_FOOT = RIM + 58
_CREAM_AREA = polygon((-128, -14), (128, -14), (30, -190), (-30, -190)).at(0, -_CREAM_FOOT)
_DECO_FEET = ((-66, _CREAM_FOOT + 108, -22), (4, _CREAM_FOOT + 186, 4), (96, _CREAM_FOOT + 62, 32))


def batter(flavour):
    """About the middle of the cup's opening, as is the cake."""
    colour = batter_colour(flavour)
    ripples = path("M-70-6q70 26 140 0M-34-16q34 12 68 0").stroke(lighter(colour), 6)
    return ellipse(0, 6, RX - 8, RY).solid(colour, ripples, line=3.5, shine=False)


def cake(flavour):
    colour = mix(batter_colour(flavour), BISCUIT, .18)
    dome = symmetric("M0-100C70-100 148-70 150-20Q150-2 134 6Q90 44 0 44")
    crumbs = group(ellipse(x, y, 5, 3.5).flat(darker(colour, .4)) for x, y, _ in scatter(dome, 22, flavour))
    return dome.solid(colour, crumbs)


def _jam(flavour):
    """Flavour 0 is no jam at all."""
    return scalloped(0, -68, 104, 34, 9).solid(FLAVOURS[flavour or 1]).faded(1 if flavour else 0)


def cupcake(cup, flavour, topping=None, powders=(), decorations=()):
    back, front = parts_of(cup)
    return group(back, cake(flavour).at(0, -RIM), front, topping and cream(topping).at(0, -_CREAM_FOOT),
                 sprinkled(_CREAM_AREA, powders, 14) if powders else None, decorated(_DECO_FEET, decorations))


BATTERS = family("game/cupcake/cakeliquid%d.png", batter, FRUITS)
CAKES = family("game/cupcake/cakesolid%d.png", cake, FRUITS)
JAMS = family("game/cupcake/jam%dA.png", _jam, (0, *FRUITS))


def _layout(number):
    back, front = parts_of(number)
    _, _, powder_hit = powder_parts(_CREAM_AREA)
    # To be bitten, "deco" goes to the back of the cake and the cream. So the decorations stand among the powder, above
    # its grains, and "deco" is left empty.
    powder_layer = layer("powderLayer", deco_layer(*_DECO_FEET).children)
    # The cupcake is picked up by this picture, so it reaches up over the cake.
    cup_back = picture(f"game/cupcake/back{number}.png", back, canvas=(-200, -300, 200, 100))
    layout(f"game/json/dessert/cupcake{number:02}.json",
           sprite("shadow", ground_shadow(0, -4, 290)), sprite("cupA", cup_back),
           layer("cakeLayer", (0, RIM), sprite("cakeliquid", BATTERS[1]), sprite("cakesolid", CAKES[1])),
           layer("jamLayer", (0, RIM), sprite("jam", JAMS[0])),
           sprite("cupB", front),
           layer("creamLayer", (0, _CREAM_FOOT), sprite("cream", CREAMS[1])),
           powder_layer, layer("deco"),
           sprite("powdermask", CREAMS[1], (0, _CREAM_FOOT), hidden=True), powder_hit, deco_box(),
           eat_hit(shoulder(_CREAM_AREA)),
           bite_masks(_CREAM_FOOT + 300, RIM - 60),
           clip("liquidUp", move("cakeliquid", {0: (0, -70), .6: (0, -70), 1: (0, -48), 2.3: 0}, "linear"),
                scale("cakeliquid", {0: .7, .6: .7, 2.3: 1})),
           clip("bake", scale("cakesolid", {0: (.8, .2), 1.6: (.86, .5), 2: (.87, .46), 3.4: (.94, .82), 3.8: (.95, .76),
                                            5.2: (1, 1.08), 5.6: 1}), fade("cakesolid", {0: 0, .8: 1})))


for n in CUPS:
    _layout(n)
