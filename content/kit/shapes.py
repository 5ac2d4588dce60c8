"""Shapes, and the ways to paint them. `solid` gives the house style in one call."""
import functools
import math
import random

from .art import Art, Placeable, define, group, mask, radial
from .catalog import ContentError
from .colours import GLASS, SHADOW, WHITE, darker, lighter, outline_of
from .geometry import Box, Contour, Matrix, between, ellipse_arc, number, parse_path, polar, quadratic, smooth, straight

LINE = 5
_SMALLEST_WITH_SHINE = 24


class Shape(Placeable):
    """Unpainted geometry. Moving or scaling a shape leaves the outline that it later gets as wide as ever."""

    def __init__(self, *pieces):
        """A piece is a list of contours, filled even-odd; the shape is the union of its pieces."""
        self.pieces = pieces

    def __add__(self, other):
        """One silhouette with one outline."""
        return Shape(*self.pieces, *other.pieces)

    def __sub__(self, hole):
        """With a hole, which must lie inside a single-piece shape."""
        return Shape([contour for piece in self.pieces + hole.pieces for contour in piece])

    def transformed(self, matrix):
        return Shape(*([Contour(tuple(map(matrix, each.points)), each.closed) for each in piece]
                       for piece in self.pieces))

    def mirrored(self):
        return self + self.flipped()

    @functools.cached_property
    def outlines(self):
        """Each contour as a list of points."""
        return [contour.flattened() for piece in self.pieces for contour in piece]

    @functools.cached_property
    def box(self):
        return Box.around(point for outline in self.outlines for point in outline)

    @functools.cached_property
    def paths(self):
        return "".join(f'<path d="{"".join(map(str, piece))}"/>' for piece in self.pieces)

    @functools.cached_property
    def clip(self):
        """The attribute that confines an element to this shape. As a clip path, pieces that overlap would cancel out."""
        if len(self.pieces) > 1:
            return mask(self.box, self.flat(WHITE))
        return 'clip-path="%s"' % define("clipPath", 'clip-rule="evenodd"', self.paths)

    def measure(self, matrix, margin=0):
        points = (point for outline in self.outlines for point in outline) if matrix.b or matrix.c else self.box.corners
        return Box.around(map(matrix, points)).grown(margin * max(math.hypot(*matrix[:2]), math.hypot(*matrix[2:4])))

    def contains(self, x, y):
        crossings = iter(len(_crossings(outline, (x, y), (1, 1e-4))) for outline in self.outlines)
        return any([sum(next(crossings) for _ in piece) % 2 for piece in self.pieces])

    def flat(self, fill, opacity=1):
        """One colour or gradient, no outline."""
        if len(self.pieces) > 1 and not fill.startswith("#"):
            return rect(*self.box[:2], self.box.width, self.box.height).flat(fill, opacity).clipped(self)
        return self._painted(f'fill="{fill}" fill-rule="evenodd"', opacity)

    def stroke(self, colour, width=LINE, opacity=1, dash=None):
        """A line with round ends; `dash` is (length, gap)."""
        dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
        return self._painted(f'fill="none" stroke="{colour}" stroke-width="{number(width)}"{dashes}', opacity,
                             width / 2)

    def soft(self, colour, *inside):
        """The house gradient without outline or highlight, with `inside` clipped to it: for backdrops and patches."""
        return self.solid(colour, *inside, line=0, shine=False)

    def solid(self, colour, *inside, line=None, edge=None, shine=True, shadow=False, fill=None):
        """The house style: gradient, `inside` clipped to the shape, highlight, outline, and if asked a ground shadow.

        `line` and `edge` are the outline's width and colour; `fill` replaces the gradient.
        """
        size = min(self.box.width, self.box.height)
        line = (LINE if size > 70 else 4 if size > 30 else 3) if line is None else line
        edge = edge or outline_of(colour)
        details = group(inside, shine and self.highlight)
        joined = len(self.pieces) > 1  # then the outline goes underneath, where the fill hides the seams
        return group(shadow and ground_shadow(self.box.centre[0], self.box.bottom, self.box.width * 1.15),
                     self.stroke(edge, line * 2) if line and joined else None,
                     self.flat(fill or _house_gradient(colour)),
                     details.clipped(self) if details.markup else None,
                     self.stroke(edge, line) if line and not joined else None)

    def glass(self, *inside, colour=GLASS, opacity=.45, line=None, shadow=False):
        """See-through, with `inside` seen through it."""
        pane = group(inside, self.flat(lighter(colour), opacity * .35)) if inside else None
        fill = radial((lighter(colour), opacity), (colour, min(1, opacity * 1.4)))
        if len(self.pieces) > 1:
            rim = self.stroke(outline_of(colour), (line or LINE) * 2).without(self)
            return self.solid(colour, pane, line=0, shadow=shadow, fill=fill) + rim
        return self.solid(colour, pane, line=line, shadow=shadow, fill=fill)

    def tube(self, colour, width, line=4, edge=None):
        """A thick outlined line along the shape: straws, handles, arms, piped cream."""
        gleam = self.stroke(lighter(colour), width * .35).at(-width * .12, -width * .14)
        return self.stroke(edge or outline_of(colour), width + line * 2) + self.stroke(colour, width) + gleam

    @functools.cached_property
    def highlight(self):
        """A white stroke that follows the upper left of the outline, a little inside it."""
        box = self.box
        size = min(box.width, box.height)
        if size < _SMALLEST_WITH_SHINE:
            return None
        width, points = min(11, 2.5 + size * .055), []
        for degrees in (-68, -56, -44, -32):
            x, y = polar(1, degrees)
            length = math.hypot(x * box.width, y * box.height)
            ray = (x * box.width / length, y * box.height / length)
            hits = [hit for outline in self.outlines for hit in _crossings(outline, box.centre, ray)]
            if not hits:
                return None
            reach, slant = max(hits)
            reach -= (width * 1.45 + 3) / max(.4, slant)
            points.append((box.centre[0] + ray[0] * reach, box.centre[1] + ray[1] * reach))
        start, end = points[0], points[-1]
        control = between(between(start, end), between(points[1], points[2]), 2.1)
        return Shape([Contour((start, *quadratic(start, control, end)), False)]).stroke(WHITE, width, .72)

    def _painted(self, attributes, opacity, margin=0):
        fade = f' opacity="{number(opacity)}"' if opacity != 1 else ""
        return Art(f"<g {attributes}{fade}>{self.paths}</g>", lambda matrix: self.measure(matrix, margin))


@functools.cache
def _house_gradient(colour):
    return radial(lighter(colour), (colour, 1, .75), darker(colour, .16), centre=(.36, .28), radius=.88)


def _crossings(outline, origin, ray):
    """Where a ray meets the closed outline: the distance, and the sine of the angle between the two."""
    hits = []
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        dx, dy, ox, oy = x1 - x0, y1 - y0, x0 - origin[0], y0 - origin[1]
        cross = ray[0] * dy - ray[1] * dx
        if cross and 0 <= (ox * ray[1] - oy * ray[0]) / cross < 1 and (reach := (ox * dy - oy * dx) / cross) > 0:
            hits.append((reach, abs(cross) / math.hypot(dx, dy)))
    return hits


def _points(points):
    """Points passed one by one or as one list."""
    return [tuple(point) for point in (points[0] if len(points) == 1 else points)]


@functools.cache
def path(data):
    """SVG path data."""
    return Shape(parse_path(data))


@functools.cache
def symmetric(half):
    """A closed shape from the path data of one half, which starts and ends on x = 0: cups, bottles, heads."""
    points = parse_path(half)[0].points
    other = [(-x, y) for x, y in reversed(points)]
    return Shape([Contour((*points, *straight(points[-1], other[0]), *other[1:]), True)])


@functools.cache
def ellipse(x, y, rx, ry):
    return Shape([Contour(((x + rx, y), *ellipse_arc(Matrix(rx, 0, 0, ry, x, y), 0, math.tau)), True)])


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """Part of a circle, between angles clockwise from straight up."""
    dx, dy = polar(radius, start)
    segments = ellipse_arc(Matrix(radius, 0, 0, radius, x, y), math.radians(start - 90), math.radians(end - start))
    return Shape([Contour(((x + dx, y + dy), *segments), False)])


@functools.cache
def rect(left, top, width, height, round=0):
    if width <= 0 or height <= 0:
        raise ContentError(f"a rectangle of {width} by {height} has no area")
    r = min(round, width / 2, height / 2)
    w, h, corner = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return path(f"M{left + r} {top}h{w}{corner} {r} {r}v{h}{corner} {-r} {r}h{-w}{corner} {-r} {-r}v{-h}{corner} {r} {-r}z")


def box(x, y, width, height, round=0):
    """A rectangle given by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, round)


def polygon(*points, round=0):
    """`round` is how far from each corner its curve begins."""
    points, result = _points(points), []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        start, end = (between(corner, other, min(.5, round / (math.dist(corner, other) or 1)))
                      for other in (before, after))
        result += straight(result[-1], start) if result else [start]
        result += quadratic(start, corner, end) if round else []
    return Shape([Contour(tuple(result), True)])


def taper(x, top, bottom, top_width, bottom_width, round=0):
    """A trapezium about x: glasses, pots, nozzles."""
    return polygon((x - top_width / 2, top), (x + top_width / 2, top), (x + bottom_width / 2, bottom),
                   (x - bottom_width / 2, bottom), round=round)


def line(*points):
    points = _points(points)
    return Shape([Contour((points[0], *(each for ends in zip(points, points[1:]) for each in straight(*ends))), False)])


def blob(*points):
    """A smooth closed shape through the points; a point given twice is a sharp corner."""
    return Shape([smooth(_points(points), True)])


def curve(*points):
    """A smooth open line through the points."""
    return Shape([smooth(_points(points), False)])


def union(shapes):
    return Shape(*(piece for shape in shapes for piece in shape.pieces))


@functools.cache
def star(x, y, radius, points=5, inner=.52, round=.16):
    corners = [polar(radius * (inner if i % 2 else 1), i * 180 / points) for i in range(points * 2)]
    return polygon(corners, round=radius * round).at(x, y)


def heart(x, y, radius):
    return symmetric("M0-17C6-33 31-32 31-9 31 7 12 21 0 29").at(x, y, radius / 31)


def drop(x, y, radius):
    """A drop whose round part is the circle (x, y, radius)."""
    return symmetric("M0-19C4-12 10-7 10 0A10 10 0 0 1 0 10").at(x, y, radius / 10)


def leaf(x, y, length, turn=0, width=.5):
    """Grows up from (x, y), then is turned."""
    return symmetric("M0 0C60-16 64-68 0-100").at(x, y, (length * width / 93, length / 100), turn)


def scalloped(x, y, rx, ry=None, bumps=10, depth=.6):
    """An ellipse with a frilled edge: doilies, flowers, rosettes, bushes."""
    points = [(x + dx * rx, y + dy * (ry or rx)) for dx, dy in (polar(1, i * 360 / bumps) for i in range(bumps + 1))]
    radii = (math.dist(*ends) * (1.1 - depth) for ends in zip(points, points[1:]))
    return path("M%f %f" % points[0] + "".join(f"A{r} {r} 0 0 1 {px} {py}"
                                               for r, (px, py) in zip(radii, points[1:])) + "z")


def drips(left, right, top, *depths):
    """A band from `top` down whose lower edge runs through the depths in even waves: icing, jam, a liquid's surface."""
    step = (right - left) / (len(depths) - 1)
    waves = "".join(f"c{-step * .6} 0 {-step * .4} {b - a} {-step} {b - a}"
                    for a, b in zip(depths[::-1], depths[-2::-1]))
    return path(f"M{left} {top}H{right}v{depths[-1]}{waves}z")


def ground_shadow(x, y, width):
    return ellipse(x, y, width / 2, min(20, 4 + width * .055)).flat(SHADOW, .22)


def scatter(shape, count, seed=1, gap=0):
    """Up to `count` repeatable, evenly spread (x, y, degrees) inside the shape, at least `gap` apart."""
    dice, found = random.Random(seed), []
    for _ in range(count):
        tries = [(dice.uniform(*shape.box[::2]), dice.uniform(*shape.box[1::2])) for _ in range(12)]
        for room, point in sorted(((min((math.dist(point, each[:2]) for each in found), default=math.inf), point)
                                   for point in tries), reverse=True):
            if room >= gap and shape.contains(*point):
                found.append((*point, dice.uniform(0, 360)))
                break
    return found
