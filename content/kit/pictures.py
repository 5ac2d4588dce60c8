"""Pictures: art on a canvas, written as a PNG. The drawing's origin becomes the anchor of a sprite that shows it."""
import math
import subprocess

from . import catalog
from .art import Art, group, raw
from .catalog import ContentError
from .geometry import Box

WIDTH, HEIGHT = 1363, 768
SCREEN = (WIDTH, HEIGHT)
CENTRE = (WIDTH / 2, HEIGHT / 2)
WIDEST = 1707
LARGEST_TEXTURE = 4096

_unnamed = {}  # digest of the art -> Picture


def render(svg, target):
    subprocess.run(["rsvg-convert", "-o", target], input=svg, text=True, check=True, capture_output=True)


def png_file(path, svg):
    catalog.job(path, lambda target: render(svg, target), svg)


class Picture:
    """Art and the box of it that is shown. `path` is None for one that only lives in an atlas."""

    def __init__(self, path, art, box):
        self.path, self.art, self.box = path, art, box
        self.family = [self]  # the pictures that the game may swap for it
        self.size = self.width, self.height = round(box.width), round(box.height)
        self.anchor = (round(-box.left / box.width, 2), round(box.bottom / box.height, 2))
        if max(self.size) > LARGEST_TEXTURE:
            raise ContentError(f'"{path}" is {self.width} by {self.height}, more than a texture holds')

    def __str__(self):
        return self.path

    @property
    def shown(self):
        """The art as the file shows it."""
        left, top, _, _ = self.box
        return raw(f'<svg x="{left}" y="{top}" width="{self.width}" height="{self.height}" '
                   f'viewBox="{left} {top} {self.width} {self.height}">{self.art.markup}</svg>', self.box)


def canvas_for(arts, canvas=None, centred=False):
    """The stated canvas, (width, height) about the origin or (left, top, right, bottom); else one cropped to the arts."""
    if canvas:
        return Box(*canvas) if len(canvas) == 4 else Box(-canvas[0] / 2, -canvas[1] / 2, canvas[0] / 2, canvas[1] / 2)
    box = Box.union(art.box for art in arts)
    if not box:
        raise ContentError("an empty picture needs a canvas")
    box = box.grown(1)
    if centred:
        return canvas_for(arts, [2 * math.ceil(max(-low, high)) for low, high in (box[::2], box[1::2])])
    (left, right), (top, bottom) = _span(*box[::2]), _span(*box[1::2])
    return Box(left, top, right, bottom)


def _span(low, high):
    """The shortest whole length over low..high that starts a whole percentage of itself before 0.

    Layouts keep two decimals of an anchor, so any other would shift the picture.
    """
    length = math.ceil(high - low)
    while (start := math.floor(low / length * 100) * length / 100) + length < high:
        length += 1
    return start, start + length


def picture(path, *art, canvas=None, centred=False):
    """Declares a PNG. `centred` keeps the origin in the middle, as a sprite made by code expects."""
    art = group(art)
    result = Picture(path, art, canvas_for([art], canvas, centred))
    png_file(path, art.svg(result.box))
    catalog.declared[path] = result
    return result


def family(pattern, draw, variants, canvas=None, centred=False):
    """A picture `pattern % variant` of `draw(variant)` for each variant (a tuple is several arguments), as a dict.

    All share one canvas, so the game may swap one for another.
    """
    arts = {each: group(draw(*each) if isinstance(each, tuple) else draw(each)) for each in variants}
    shared = canvas_for(arts.values(), canvas, centred)
    members = {each: picture(pattern % each, art, canvas=shared) for each, art in arts.items()}
    for member in members.values():
        member.family = list(members.values())
    return members


def backdrop(path, *art, width=WIDEST):
    """A picture of art drawn in screen units from the top left (0, 0), with its origin in the middle of the screen."""
    return picture(path, group(art).at(-WIDTH / 2, -HEIGHT / 2), canvas=(width, HEIGHT))


def as_picture(source, name=""):
    """The picture that `source` is or names. Art is declared on the spot, once, under a name of the builder's choice."""
    if not isinstance(source, Art):
        return catalog.find(source, Picture)
    key = catalog.digest(source.markup)
    if key not in _unnamed:
        _unnamed[key] = picture(f'art/{name.replace("_", "-")}-{key[:8]}.png', source)
    return _unnamed[key]


def pack(sizes, width, gap=2):
    """Puts boxes on shelves in the order given: their top left corners, and the box that holds them all."""
    corners, x, y, right, bottom = [], gap, gap, 0, 0
    for each_width, each_height in sizes:
        if x > gap and x + each_width + gap > width:
            x, y = gap, bottom
        corners.append((x, y))
        x += math.ceil(each_width) + gap
        right, bottom = max(right, x), max(bottom, y + math.ceil(each_height) + gap)
    return corners, Box(0, 0, right, bottom)


def page(path, pictures, width=2048):
    """Declares one PNG that holds all the pictures, and returns the top left corner of each."""
    pictures = sorted(pictures, key=lambda each: -each.height)
    corners, box = pack([each.size for each in pictures], width)
    if box.height > LARGEST_TEXTURE:
        raise ContentError(f'"{path}" holds more than fits on a texture')
    png_file(path, group(each.shown.at(x - each.box.left, y - each.box.top)
                         for each, (x, y) in zip(pictures, corners)).svg(box))
    return dict(zip(pictures, corners))
