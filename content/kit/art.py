"""Art: a finished piece of drawing that can be placed, grouped, clipped and turned into SVG. In a drawing y points down."""
import functools
import math
import re
from xml.sax.saxutils import escape

from .catalog import ContentError, digest, flatten
from .colours import INK, rgb
from .geometry import Box, Matrix, number, pair
from .typeface import FONT_FAMILY, check_glyphs

_definitions = {}
_REFERENCE = re.compile(r"url\(#(k\w+)\)")


@functools.cache
def define(tag, attributes, body):
    """A gradient, clip or filter, named after its content; any document that refers to it gets it."""
    name = "k" + digest(tag, attributes, body)[:10]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


class Placeable:
    """The transforms that shapes and art share. Each gives a new object."""

    def at(self, x=0, y=0, scale=1, turn=0):
        """Scales and turns (degrees clockwise) about the origin, then puts the origin at (x, y)."""
        return self.transformed(Matrix.placing(x, y, turn, scale))

    def scaled(self, x, y=None):
        return self.at(scale=(x, x if y is None else y))

    def turned(self, degrees, about=(0, 0)):
        return self.transformed(Matrix.placing(*about, degrees) @ Matrix(x=-about[0], y=-about[1]))

    def flipped(self):
        """Mirrored about x = 0."""
        return self.scaled(-1, 1)

    def centred(self):
        x, y = self.box.centre
        return self.at(-x, -y)

    def fitted(self, width, height=None):
        """Centred on the origin, as large as fits in this size."""
        return self.centred().scaled(min(width / self.box.width, (height or width) / self.box.height))


class Art(Placeable):
    def __init__(self, markup, measure):
        """`measure(matrix)` gives the box of the art under that matrix, or None when it shows nothing."""
        self.markup, self.measure = markup, measure

    @functools.cached_property
    def box(self):
        return self.measure(Matrix())

    def __add__(self, above):
        return group(self, above)

    def __radd__(self, below):
        return group(below, self)

    def transformed(self, matrix):
        return Art(f'<g transform="{matrix}">{self.markup}</g>', lambda outer: self.measure(outer @ matrix))

    def mirrored(self):
        """Itself and its mirror image about x = 0: ears, eyes, handles."""
        return self + self.flipped()

    def faded(self, opacity):
        return self._within(f'opacity="{number(opacity)}"')

    def clipped(self, shape):
        def measure(matrix):
            box = self.measure(matrix)
            return box and box.within(shape.measure(matrix))
        return Art(f"<g {shape.clip}>{self.markup}</g>", measure)

    def without(self, shape):
        """With this shape cut out: a bite, a window."""
        everything = raw(f'<rect {_region(self.box.grown(2))} fill="#fff"/>', self.box)
        return self._within(mask(self.box, everything + shape.flat("#000")))

    def tinted(self, colour):
        """Multiplied by the colour, as the engine tints a sprite."""
        red, green, blue = (channel / 255 for channel in rgb(colour))
        return self._filtered(f'<feColorMatrix values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/>')

    def silhouette(self, colour="#ffffff"):
        """All in one colour: masks, locked items."""
        return self._filtered(f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>')

    def blurred(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{number(radius / 2.5)}"/>', radius)

    def sticker(self, width=6, colour="#ffffff"):
        """On a border that follows its outline."""
        spread = (f'<feGaussianBlur in="SourceAlpha" stdDeviation="{number(width / 1.6)}"/>'
                  '<feComponentTransfer result="grown"><feFuncA type="linear" slope="22" intercept="-.8"/></feComponentTransfer>'
                  f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in"/>')
        return self._filtered(spread, width + 2) + self

    def svg(self, box, zoom=1):
        """A document that shows `box`."""
        needed, text = {}, self.markup
        while found := [name for name in dict.fromkeys(_REFERENCE.findall(text)) if name not in needed]:
            needed.update((name, _definitions[name]) for name in found)
            text = "".join(_definitions[name] for name in found)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{round(box.width * zoom)}" height="{round(box.height * zoom)}" '
                f'viewBox="{box.left:g} {box.top:g} {box.width:g} {box.height:g}" stroke-linejoin="round" '
                f'stroke-linecap="round"><defs>{"".join(needed.values())}</defs>{self.markup}</svg>')

    def _within(self, attributes):
        return Art(f"<g {attributes}>{self.markup}</g>", self.measure)

    def _filtered(self, primitives, margin=0):
        if not self.box:
            return self
        box = self.box.grown(margin)
        effect = define("filter",
                        f'filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {_region(box.grown(2))}',
                        primitives)
        return raw(f'<g filter="{effect}">{self.markup}</g>', box)


def _region(box):
    return f'x="{number(box.left)}" y="{number(box.top)}" width="{number(box.width)}" height="{number(box.height)}"'


def mask(box, art):
    """The attribute that shows an element only where the art is white."""
    return 'mask="%s"' % define("mask", f'maskUnits="userSpaceOnUse" {_region(box.grown(2))}', art.markup)


def group(*parts):
    """The parts, back to front. Lists and generators are opened; None and False are left out."""
    parts = list(flatten(parts))
    for part in parts:
        if not isinstance(part, Art):
            raise ContentError(f"a {type(part).__name__} is not art; a shape needs paint: solid, soft, flat or stroke")
    if len(parts) == 1:
        return parts[0]
    return Art("".join(part.markup for part in parts), lambda matrix: Box.union(part.measure(matrix) for part in parts))


def raw(markup, box):
    """SVG elements as they stand, which fill the box (left, top, right, bottom)."""
    return Art(markup, lambda matrix: Box.around(map(matrix, Box(*box).corners)))


def lettering(text, size, colour=INK, align="middle"):
    """A line of text in the bundled font, its middle at y = 0. For previews and signs: pictures hold no words."""
    check_glyphs(text)
    width = sum(size * (1 if ord(letter) > 0x2e80 else .62) for letter in text)
    left = {"start": 0, "middle": -width / 2, "end": -width}[align]
    return raw(f'<text y="{number(size * .35)}" font-family="{FONT_FAMILY}" font-size="{size}" fill="{colour}" '
               f'text-anchor="{align}">{escape(text)}</text>', (left, -size * .7, left + width, size * .7))


def _stops(stops):
    """A stop is a colour, or (colour, opacity), or (colour, opacity, offset); offsets are even unless given."""
    text = ""
    for i, stop in enumerate(stops):
        stop = (stop,) if isinstance(stop, str) else tuple(stop)
        colour, opacity, offset = stop + (None, 1, i / (len(stops) - 1))[len(stop):]
        text += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    return text


def linear(*stops, angle=0):
    """A fill that runs from top to bottom, or at angle 90 from left to right."""
    x, y = math.sin(math.radians(angle)) / 2, math.cos(math.radians(angle)) / 2
    return define("linearGradient", f'x1="{.5 - x:.3f}" y1="{.5 - y:.3f}" x2="{.5 + x:.3f}" y2="{.5 + y:.3f}"',
                  _stops(stops))


def radial(*stops, centre=(.5, .5), radius=.5):
    """A fill that runs outwards; centre and radius are fractions of the shape's box."""
    x, y = pair(centre)
    return define("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', _stops(stops))
