"""What the layout of every dessert needs in order to be eaten. Its origin is under the middle of its cup.

Sprinkling and decorating need `powder_parts`, `deco_layer` and `deco_box` of the toppings.
"""
from kit import *


def bite_masks(top, bottom, bites=4):
    """The layer "eatmaskLayer". Each bite takes everything above a line of tooth marks, down from the height `top`,
    and the last one all that lies above `bottom`."""
    teeth = union(circle(x, -24 - abs(x) * .1, 46) for x in range(-288, 289, 72)) + rect(-330, -420, 660, 380)
    mask = teeth.flat(WHITE)

    def bite(number):
        last = number == bites
        art = rect(-330, -420, 660, 420).flat(WHITE) if last else mask
        return sprite(f"eatmask{number}", art, (0, top - (top - bottom) * number / bites), hidden=True)

    return layer("eatmaskLayer", [bite(number) for number in range(1, bites + 1)])


def shoulder(shape):
    """The point of the shape's outline that lies furthest up and to the left, in its drawing (y down), up counting
    twice: on a round top it lies a tenth of the radius below the top."""
    return min((point for outline in shape.outlines for point in outline), key=lambda point: point[0] + 2 * point[1])


def eat_hit(point, size=(140, 100)):
    """The area that the customer's mouth must reach, around a point of the dessert's drawing: the upper left of what is
    eaten, or the end of a straw. Beside it the dessert comes up from her right and below her eyes."""
    x, y = point
    return zone("eatHitLayer", (x + 30, -y + 10), size)
