"""Affine matrices, boxes, and SVG path data read as cubic Bézier contours."""
import math
import re
from typing import NamedTuple

from .catalog import ContentError


def number(value):
    return f"{round(value, 2):g}"


def pair(value):
    return value if isinstance(value, (tuple, list)) else (value, value)


class Matrix(NamedTuple):
    """In SVG's order. `outer @ inner` applies `inner` first."""
    a: float = 1
    b: float = 0
    c: float = 0
    d: float = 1
    x: float = 0
    y: float = 0

    @staticmethod
    def placing(x=0, y=0, degrees=0, scale=1):
        """Scales, turns (clockwise where y points down), then moves."""
        sx, sy = pair(scale)
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Matrix(cos * sx, sin * sx, -sin * sy, cos * sy, x, y)

    def __call__(self, point):
        a, b, c, d, x, y = self
        return a * point[0] + c * point[1] + x, b * point[0] + d * point[1] + y

    def __matmul__(self, inner):
        a, b, c, d, _, _ = self
        return Matrix(a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                      a * inner.c + c * inner.d, b * inner.c + d * inner.d, *self((inner.x, inner.y)))

    def __str__(self):
        return "matrix(%g %g %g %g %g %g)" % tuple(round(value, 4) + 0 for value in self)


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    width = property(lambda self: self.right - self.left)
    height = property(lambda self: self.bottom - self.top)
    centre = property(lambda self: ((self.left + self.right) / 2, (self.top + self.bottom) / 2))
    corners = property(lambda self: [(x, y) for x in self[::2] for y in self[1::2]])

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @staticmethod
    def union(boxes):
        """Of those that are not None; None when none is left."""
        sides = list(zip(*filter(None, boxes)))
        return Box(min(sides[0]), min(sides[1]), max(sides[2]), max(sides[3])) if sides else None

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def within(self, other):
        box = Box(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))
        return box if box.width > 0 and box.height > 0 else None


class Contour(NamedTuple):
    """A start point, then three points for each cubic segment."""
    points: tuple
    closed: bool

    def flattened(self):
        result = [self.points[0]]
        for i in range(1, len(self.points), 3):
            (x0, y0), (x1, y1), (x2, y2), (x3, y3) = self.points[i - 1:i + 3]
            if (x0, y0, x2, y2) != (x1, y1, x3, y3):
                result += [(a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3)
                           for a, b, c, d in _BEZIER_WEIGHTS]
            result.append((x3, y3))
        return result

    def __str__(self):
        text = ["%.2f %.2f" % point for point in self.points]
        return f'M{text[0]}C{" ".join(text[1:])}{"z" * self.closed}'


_BEZIER_WEIGHTS = [((1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3)
                   for t in (i / 8 for i in range(1, 8))]
_COMMAND = re.compile(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)")
_NUMBER = re.compile(r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?")
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}


def between(first, second, amount=.5):
    return first[0] + (second[0] - first[0]) * amount, first[1] + (second[1] - first[1]) * amount


def polar(radius, degrees):
    """The point at this angle clockwise from straight up, in a drawing."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def straight(start, end):
    return [start, end, end]


def quadratic(start, control, end):
    return [between(start, control, 2 / 3), between(end, control, 2 / 3), end]


def smooth(points, closed):
    """The contour that passes through every point. A point given twice in a row is a sharp corner."""
    count, result = len(points), [points[0]]
    for i in range(count if closed else count - 1):
        before, start, end, after = (points[j % count if closed else max(0, min(count - 1, j))]
                                     for j in range(i - 1, i + 3))
        if start != end:
            result += [_handle(before, start, end), _handle(after, end, start), end]
    return Contour(tuple(result), closed)


def _handle(before, point, towards):
    """Along the line from `before` to `towards`, as long as suits this segment, so uneven spacing makes no loops."""
    reach = math.dist(point, towards) / (math.dist(before, point) + math.dist(point, towards)) * .42
    return point[0] + (towards[0] - before[0]) * reach, point[1] + (towards[1] - before[1]) * reach


def ellipse_arc(matrix, start, sweep):
    """The segments of the unit circle under `matrix`, from the angle `start` over `sweep`, in radians."""
    count = max(1, math.ceil(abs(sweep) / (math.pi / 2) - 1e-6))
    reach, result = 4 / 3 * math.tan(sweep / count / 4), []
    for i in range(count):
        (c0, s0), (c1, s1) = ((math.cos(angle), math.sin(angle))
                              for angle in (start + sweep * i / count, start + sweep * (i + 1) / count))
        result += map(matrix, [(c0 - reach * s0, s0 + reach * c0), (c1 + reach * s1, s1 - reach * c1), (c1, s1)])
    return result


def _svg_arc(start, rx, ry, degrees, large, clockwise, end):
    if not rx or not ry or start == end:
        return straight(start, end)
    half = ((start[0] - end[0]) / 2, (start[1] - end[1]) / 2)
    x, y = (Matrix(a=1 / rx, d=1 / ry) @ Matrix.placing(degrees=-degrees))(half)
    growth = max(1, math.hypot(x, y))
    x, y = x / growth, y / growth
    offset = math.sqrt(max(0, 1 / (x * x + y * y) - 1)) * (1 if bool(large) != bool(clockwise) else -1)
    cx, cy = offset * y, -offset * x
    first = math.atan2(y - cy, x - cx)
    sweep = (math.atan2(-y - cy, -x - cx) - first) % math.tau - (0 if clockwise else math.tau)
    matrix = Matrix.placing(*between(start, end), degrees, (rx * growth, ry * growth)) @ Matrix(x=cx, y=cy)
    return ellipse_arc(matrix, first, sweep)


def _commands(data):
    """Each command with one set of arguments."""
    for letter, text in _COMMAND.findall(data):
        values, count = [float(each) for each in _NUMBER.findall(text)], _ARGUMENT_COUNTS.get(letter.upper())
        if letter in "Zz":
            yield letter, []
            continue
        if not count or not values or len(values) % count:
            raise ContentError(f'"{letter}{text}" is not a path command, in "{data}"')
        for i in range(0, len(values), count):
            yield {"M": "L", "m": "l"}.get(letter, letter) if i else letter, values[i:i + count]


def parse_path(data):
    contours, points, control = [], [(0, 0)], None  # `control` is what a following S or T mirrors
    for letter, values in _commands(data):
        here, command = points[-1], letter.upper()
        ox, oy = here if letter.islower() else (0, 0)
        given = [(ox + x, oy + y) for x, y in zip(values[len(values) % 2::2], values[len(values) % 2 + 1::2])]
        if command in "ST":
            given.insert(0, between(control or here, here, 2))
        control = given[-2] if command in "CSQT" else None
        if command in "MZ":
            contours.append(Contour(tuple(points), command == "Z"))
            points = given or [points[0]]
        elif command in "CS":
            points += given
        elif command in "QT":
            points += quadratic(here, *given)
        elif command == "A":
            points += _svg_arc(here, *values[:5], given[-1])
        elif command == "L":
            points += straight(here, given[0])
        else:
            points += straight(here, (ox + values[0], here[1]) if command == "H" else (here[0], oy + values[0]))
    contours = [contour for contour in contours + [Contour(tuple(points), False)] if len(contour.points) > 1]
    if not contours:
        raise ContentError(f'the path "{data}" draws nothing')
    return contours
