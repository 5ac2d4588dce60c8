"""The heap of crushed ice with its jam and mist, drawn about the middle of the cup's opening, and the six layouts."""
import functools

from desserts.parts import bite_masks, eat_hit, shoulder
from kit import *
from toppings.decorations import deco_box, deco_layer, decorated
from toppings.powder import powder_parts, sprinkled

from .cups import CUPS, parts_of

PORTIONS = (1, 2, 3)
# The right half of each portion's outline, from its top to its foot.
_OUTLINES = {1: ((0, -112), (52, -108), (98, -92), (124, -62), (139, -26), (138, 4), (110, 20), (56, 28), (0, 30)),
             2: ((0, -186), (42, -180), (78, -162), (101, -132), (115, -100), (108, -72), (74, -60), (38, -54), (0, -54)),
             3: ((0, -252), (30, -244), (54, -222), (72, -194), (83, -166), (72, -144), (38, -134), (0, -132))}
_FRUIT_PLACES = {1: (-84, -26, -20), 2: (66, -100, 20), 3: (-36, -164, -12)}
_TOP = 252


@functools.cache
def _shape(portion):
    """Its edge is a row of small lumps."""
    right = _OUTLINES[portion]
    corners = [*right, *((-x, y) for x, y in reversed(right[:-1]))]
    data = "M%d %d" % corners[0]
    for index, ((x0, y0), (x1, y1)) in enumerate(zip(corners, corners[1:])):
        bulge = .2 + index * 7 % 3 * .05
        data += f"Q{(x0 + x1) / 2 + (y1 - y0) * bulge} {(y0 + y1) / 2 - (x1 - x0) * bulge} {x1} {y1}"
    return path(data + "z")


def _foot(portion):
    return _OUTLINES[portion][-1][1]


@functools.cache
def portion_of(flavour, portion):
    colour, shape = FLAVOURS[flavour], _shape(portion)
    chips = group(polygon((-6, 0), (0, -4), (7, 0), (0, 5), round=1).at(x, y, .7 + index % 3 * .25, degrees)
                  .flat(WHITE if index % 3 else darker(colour, .2), .85 if index % 3 else .5)
                  for index, (x, y, degrees) in enumerate(scatter(shape, 64 - portion * 14, portion)))
    x, y, degrees = _FRUIT_PLACES[portion]
    return shape.solid(colour, chips, sparkle(-x * .8, y + 2, 11), fruit_piece(flavour, 42).at(x, y, turn=degrees),
                       fill=linear(pale(colour, .78), pale(colour, .12)), shine=False, line=4)


@functools.cache
def jam(flavour):
    cap = path("M0-260C34-260 56-236 68-212C76-198 74-184 64-186C58-188 56-194 52-190C48-184 54-150 38-150"
               "C22-150 30-192 18-194C8-194 12-176-2-176C-16-176-10-200-22-200C-32-200-28-186-40-188"
               "C-48-190-46-200-52-198C-58-196-56-166-70-168C-84-170-76-196-68-212C-56-236-34-260 0-260z")
    return cap.solid(FLAVOURS[flavour], gleam("M-44-224q12-20 32-24", 7), gleam("M36-172v6", 5), shine=False, line=4)


def _deco_feet(rim):
    return (-66, rim + 140, -24), (6, rim + _TOP - 12, 6)


def shaved_ice(cup, syrups, jam_flavour=None, powders=(), decorations=()):
    """A finished dessert, as one drawing."""
    rim, back, front = parts_of(cup)
    strewn = powders and sprinkled(ellipse(0, -90, 96, 92), powders, 16)
    heap = group((portion_of(*each) for each in zip(syrups, PORTIONS)), jam_flavour and jam(jam_flavour), strewn or None)
    return group(back, heap.at(0, -rim), decorated(_deco_feet(rim), decorations), front)


def _portion_pictures(portion):
    def draw(flavour):
        return portion_of(flavour, portion).at(0, -_foot(portion))

    return family(f"game/step_makeice/ice/ice%d_{portion}.png", draw, FRUITS)


_ICE = {portion: _portion_pictures(portion) for portion in PORTIONS}
JAMS = family("game/step_jammachine/p002/jam%d.png", jam, FRUITS)

particles("particles/iceEffect2.plist", glow(0, 0, 40) + sparkle(0, 0, 9), rate=5, duration=-1, life=(1.6, 2.4),
          x=(-130, 130), y=(-10, 70), angle=(70, 110), speed=(14, 34), size=(50, 80), endScale=1.5, opacity=(.35, .6),
          fadeIn=.3, fadeOut=.5)


def _dessert_layout(number):
    rim, back, front = parts_of(number)
    heap = union(_shape(portion) for portion in PORTIONS)
    in_sight = ellipse(0, -36, 126, 50) + ellipse(0, -116, 100, 62) + ellipse(0, -190, 60, 56)
    layout(f"game/json/dessert/ice{number}.json",
           sprite("shadow", ground_shadow(0, 0, 270)),
           sprite("cupBack", back),
           layer("ice", [sprite(f"ice{portion}", _ICE[portion][1], (0, rim - _foot(portion))) for portion in PORTIONS]),
           layer("jamLayer", sprite("jam", JAMS[1], (0, rim))),
           powder_parts(in_sight.at(0, -rim)),
           deco_layer(*_deco_feet(rim)),
           sprite("cupFront", front),
           layer("iceparticle_pos", (0, rim)),
           bite_masks(rim - heap.box.top + 20, rim), eat_hit(shoulder(in_sight.at(0, -rim))), deco_box())


for _number in CUPS:
    _dessert_layout(_number)
