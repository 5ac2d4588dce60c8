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


# How much the eat scene shrinks each kind on the table.
EAT_SCALES = {"icecream": .64, "ice": .56, "juice": .54, "icepop": .57, "cupcake": .56, "donut": .7}
GRIP = 40  # how far above the place where it is bitten the finger holds a dessert in the eat scene, in its own units


def eat_hit(point):
    """The area that the customer's mouth must reach for a bite: the dessert from its foot up to the drawn point that
    meets the mouth, the top of what is eaten or the end of a straw, and on up to the finger. The eat scene fits it to
    the dessert as drawn when it is picked up."""
    top = -point[1]
    return zone("eatHitLayer", (0, (top + GRIP) / 2), (2 * abs(point[0]) + 40, top + GRIP))
