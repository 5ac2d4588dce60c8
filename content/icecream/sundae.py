"""The ice cream itself: balls in three stripes, jam for each cup, and the six layouts that put them together."""
import functools

from desserts.parts import bite_masks, eat_hit, shoulder
from kit import *
from toppings.decorations import deco_box, deco_layer
from toppings.powder import powder_parts

from .cups import CUPS

_BALL_WIDTH = 260
_STRIPE_STARTS = {"a": None, "b": -44, "c": 36}


@functools.cache
def _plain_ball(flavour):
    colour = mix(pale(FLAVOURS[flavour], .42), LEMON, .25 if flavour == 5 else 0)
    flecks = group(ellipse(x, y, 6, 4).turned(degrees, (x, y)).flat(darker(FLAVOURS[flavour], .15), .7)
                   for x, y, degrees in scatter(ellipse(4, -22, 92, 58), 11, flavour))
    fold = path("M-108 32Q-84 48-58 40Q-30 58 0 46Q30 58 58 40Q84 48 108 32").stroke(darker(colour, .45), 4, .7)
    return scoop(colour, flecks, fold, width=_BALL_WIDTH)


def _stripe(flavour, letter):
    """All of a ball from a wavy line to its right edge: laid over one another, three of them stripe it."""
    x = _STRIPE_STARTS[letter]
    if x is None:
        return _plain_ball(flavour)
    return _plain_ball(flavour).clipped(path(f"M{x + 24}-110C{x - 50}-50 {x + 44} 0 {x - 12} 110H150V-110z"))


def ball(flavours, width):
    """Of one to three fruits."""
    fruits = [*flavours, *[flavours[-1]] * 2]
    return group(_stripe(each, letter) for each, letter in zip(fruits, _STRIPE_STARTS)).scaled(width / _BALL_WIDTH)


def _sauce(flavour, width):
    colour, k = mix(FLAVOURS[flavour], LEMON, .45 if flavour == 5 else 0), width / 140
    dome = scoop_shape(width).at(0, -2)
    runs = drips(-70, 70, -70, 44, 66, 42, 78, 46, 62, 42, 70, 44).scaled(k)
    return group(dome.solid(colour, gleam("M-34-32q10-11 26-13M6-45h4", 4.5).scaled(k), shine=False).clipped(runs),
                 runs.stroke(outline_of(colour), 4).clipped(dome))


def jam(cup, flavour):
    """Over every ball, but not over those in front of it."""
    poured = None
    for _, each in cup.stacked:
        poured = group(poured and poured.without(scoop_shape(each.width).at(each.x, -each.y)),
                       _sauce(flavour, each.width).at(each.x, -each.y))
    return poured


def surface(cup):
    """Where powder stays."""
    return union(ellipse(each.x, -each.y - each.width * .06, each.width * .4, each.width * .28) for each in cup.balls)


_STRIPES = family("game/icecream/ball%d%s.png", _stripe, [(n, letter) for n in FRUITS for letter in _STRIPE_STARTS])


# Bands of a ball, where a piece stays when let go: (low, high, width) in fractions of the ball's width, up from its
# middle, each as wide as the ball at its widest within the band, from the tips of its ruffled foot to the top of its
# dome. The zones reach a little further all round, so that a piece stays wherever it is seen to land on the ball and
# none is left in the air beside it. Below the cup's rim the cup hides the ball, and would hide the piece: they stop there.
_FRUIT_BANDS = ((-.375, -.3, .66), (-.3, -.27, .88), (-.27, .06, .98), (.06, .15, .88), (.15, .23, .81), (.23, .29, .7),
                (.29, .34, .56), (.34, .372, .37))
_FRUIT_REACH = 12


def _fruit_zones(ball, rim):
    zones = []
    for number, (low, high, width) in enumerate(_FRUIT_BANDS):
        bottom = ball.y + low * ball.width - (_FRUIT_REACH if number == 0 else 0)
        top = ball.y + high * ball.width + (_FRUIT_REACH if number == len(_FRUIT_BANDS) - 1 else 0)
        bottom = max(bottom, rim)
        if top > bottom:
            zones.append(zone("", (ball.x, (bottom + top) / 2), (width * ball.width + 2 * _FRUIT_REACH, top - bottom)))
    return zones


def _declare(number, cup):
    jams = family(f"game/icecream/jam{number}-%d{'ABCD'[len(cup.balls) - 1]}.png", lambda n: jam(cup, n), FRUITS)
    top = max(each.y + each.width * .37 for each in cup.balls)
    powder, *powder_areas = powder_parts(surface(cup))
    layout(f"game/json/dessert/icecream{number:02}.json",
           sprite("shadow", ground_shadow(0, -3, cup.front.box.width * .8)),
           sprite("cupA", cup.back),
           layer("icecream", [layer(f"ball{n:02}", (each.x, each.y),
                                    [sprite("", _STRIPES[1, letter], scale=each.width / _BALL_WIDTH)
                                     for letter in _STRIPE_STARTS]) for n, each in cup.stacked]),
           layer("jamLayer", sprite("jam", jams[1])),
           layer("fruitLayer", [_fruit_zones(each, cup.rim) for each in cup.balls]),
           powder, deco_layer(*cup.deco_feet), sprite("cupB", cup.front), powder_areas, deco_box(),
           eat_hit(shoulder(union(scoop_shape(each.width).at(each.x, -each.y) for each in cup.balls))),
           bite_masks(top, -10, 5) if number == 1 else bite_masks(top, cup.rim, 4))


for _number, _cup in CUPS.items():
    _declare(_number, _cup)
