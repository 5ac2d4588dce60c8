"""The palette, and the shades that the house style derives from any colour. A colour is a "#rrggbb" text."""
import colorsys
import functools

from .catalog import ContentError

CREAM, MINT, PINK, LEMON, LILAC = "#fff1e0", "#7fdcc2", "#fb87ab", "#ffd45e", "#ad8fee"
SKY, WOOD, BERRY, INK = "#8fd8f5", "#f2c488", "#e63e56", "#4a2a22"
WHITE, IVORY, STEEL, LEAF, APRICOT = "#ffffff", "#fffaf3", "#c5cfe3", "#6fcb5a", "#f79549"
CHOCOLATE, BISCUIT, GLASS, BLUSH, SHADOW = "#8a4a2b", "#e8a95e", "#bdeafb", "#ff9aa2", "#a5622e"
CANDY = (PINK, LEMON, MINT, SKY, LILAC)

# 1 strawberry, 2 orange, 3 kiwi, 4 lemon, 5 banana, 6 peach, 7 green apple, 8 grape; 9 cola, 10 milk.
# Close to the colours that the game pours as juice, softened a little.
FLAVOURS = {1: "#fa4f68", 2: "#fda039", 3: "#66c63c", 4: "#fee63e", 5: "#fdefae", 6: "#ffa8b0", 7: "#baec55",
            8: "#a075f2", 9: "#6e3622", 10: "#f2faff"}
FRUITS = range(1, 9)


def rgb(colour):
    digits = colour[1:] if len(colour) != 4 else "".join(digit * 2 for digit in colour[1:])
    if not colour.startswith("#") or len(digits) != 6:
        raise ContentError(f'"{colour}" is not a colour')
    return tuple(bytes.fromhex(digits))


def hex_colour(channels):
    return "#" + bytes(max(0, min(255, round(channel))) for channel in channels).hex()


def _hsv(colour):
    return colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))


def _from_hsv(hue, saturation, value):
    return hex_colour(channel * 255 for channel in colorsys.hsv_to_rgb(hue % 1, saturation, value))


@functools.cache
def mix(first, second, amount=.5):
    return hex_colour(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def pale(colour, amount=.6):
    """Towards white: for backdrops, and for cream of a flavour."""
    return mix(colour, WHITE, amount)


@functools.cache
def lighter(colour):
    """The lit side of a thing of this colour."""
    hue, saturation, value = _hsv(colour)
    towards_yellow = .02 if hue < .13 else -.04 if .2 < hue < .4 else 0
    return _from_hsv(hue + towards_yellow, saturation * .62, min(1, value + .13))


@functools.cache
def outline_of(colour):
    """The darker, richer shade that outlines a thing of this colour. White gets a soft lilac."""
    hue, saturation, value = _hsv(colour)
    if saturation < .02:
        return _from_hsv(.77, .19, value * .77)
    towards_orange = min(hue - .05, .025) if .05 < hue < .18 else 0
    richer = min(1, saturation * .78 + .28) if hue < .2 or saturation > .2 else saturation * 1.3 + .1
    return _from_hsv(hue - towards_orange, richer, value * max(.66, .8 * value))


def darker(colour, amount=.35):
    """The shaded side of a thing of this colour; 1 gives its outline."""
    return mix(colour, outline_of(colour), amount)
