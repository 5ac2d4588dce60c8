"""What the layout of every dessert needs in order to be eaten. Its origin is under the middle of its cup.

Sprinkling and decorating need `powder_parts`, `deco_layer` and `deco_box` of the toppings.
"""
from kit import *


def bite_masks(top, bottom, bites=4):
    """The layer "eatmaskLayer". Each bite takes everything above a line of tooth marks, down from the height `top` in
    even steps, so that the bite before the last still leaves a band above `bottom`, the lowest line at which what is
    eaten can be seen; the last one takes all of it, decorations too, so that the dish is empty."""
    teeth = union(circle(x, -24 - abs(x) * .1, 46) for x in range(-288, 289, 72)) + rect(-330, -420, 660, 380)
    mask = teeth.flat(WHITE)
    everything = rect(-360, -1000, 720, 1000).flat(WHITE)

    def bite(number):
        if number == bites:
            return sprite(f"eatmask{number}", everything, (0, min(bottom, 0) - 60), hidden=True)
        return sprite(f"eatmask{number}", mask, (0, top - (top - bottom) * number / bites), hidden=True)

    return layer("eatmaskLayer", [bite(number) for number in range(1, bites + 1)])


def shoulder(shape):
    """The point of the shape's outline that lies furthest up and to the left, in its drawing (y down), up counting
    twice: on a round top it lies a tenth of the radius below the top."""
    return min((point for outline in shape.outlines for point in outline), key=lambda point: point[0] + 2 * point[1])


# How the eat scene holds each dessert. The finger holds it a little above its foot, so the customer's mouth meets its
# top when the finger is EAT_REACH below the mouth, where the customer's rig puts the point that the eat scene tests.
# Each kind is scaled so that its servings reach the mouth from there; the ice creams, which differ most in height, reach
# it from a little higher or lower.
EAT_REACH = 225
EAT_SCALES = {"icecream": .64, "ice": .56, "juice": .54, "icepop": .57, "cupcake": .56, "donut": .7}
GRIP = 40  # above the foot, in the dessert's own units
_MARGIN = (60, 40)  # beside and above or below what the reach asks, in the eat scene's units


def eat_hit(kind, point):
    """The area in which the customer's feeding point must lie for a bite, from the drawn point that meets the mouth: the
    top of what is eaten, or the end of a straw. It covers the finger, where the hint leads it, and also the place of
    the finger when that point is at the mouth, which lies higher or lower for a shorter or taller serving."""
    scale = EAT_SCALES[kind]
    top = -point[1]
    low, high = min(GRIP, top - EAT_REACH / scale), max(GRIP, top - EAT_REACH / scale)
    width, margin = 2 * _MARGIN[0] / scale, _MARGIN[1] / scale
    return zone("eatHitLayer", (0, (low + high) / 2), (width, high - low + 2 * margin))
