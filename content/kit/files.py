"""Writers of the smaller formats: particle effects, physics shapes, flight paths and bitmap fonts."""
import math
import plistlib
from pathlib import PurePosixPath

from . import catalog
from .art import group
from .catalog import ContentError
from .geometry import number, smooth
from .pictures import Picture, canvas_for, page, picture

# Each key with the format's default: every one is written, since the reader requires them. Only "size" may be left
# out, for its default is the picture's width.
_PARTICLE_DEFAULTS = {"burst": 0, "rate": 0, "duration": 0, "life": 1, "x": 0, "y": 0, "angle": (0, 360), "radius": 0,
                      "speed": 0, "gravityX": 0, "gravityY": 0, "drag": 0, "endScale": 1, "rotation": 0, "spin": 0,
                      "colors": [], "opacity": 1, "fadeIn": 0, "fadeOut": .3, "additive": False}
_PARTICLE_KEYS = {*_PARTICLE_DEFAULTS, "size"}
_POINTS_PER_METRE = 32
_MOST_CORNERS = 8
_SHORTEST_EDGE = 1  # the physics library welds corners that are much closer


def _property_list(path, root):
    catalog.text_file(path, plistlib.dumps(root).decode())


def _point_text(point):
    return "{%s,%s}" % (number(point[0]), number(point[1]))


class Particles:
    """An effect whose particles show `art`. The keys are those of docs/formats.md; a range is (low, high)."""

    def __init__(self, path, art, **keys):
        if unknown := keys.keys() - _PARTICLE_KEYS:
            raise ContentError(f'a particle file has no key {", ".join(sorted(unknown))}')
        if not keys.get("burst") and not (keys.get("rate") and keys.get("duration")):
            raise ContentError(f'"{path}" emits nothing: give it a burst, or a rate and a duration')
        self.path, self.additive = path, keys.get("additive", False)
        grain = picture(str(PurePosixPath(path).with_suffix(".png")), art, centred=True)
        _property_list(path, {"picture": PurePosixPath(grain.path).name, **_PARTICLE_DEFAULTS, **keys})
        catalog.declared[path] = self

    def __str__(self):
        return self.path


class BitmapFont:
    """`glyphs` maps each character to art centred on the origin."""

    def __init__(self, path, glyphs, advance, line_height):
        self.path, self.glyphs, self.advance = path, glyphs, advance
        pictures = {letter: Picture(None, art, canvas_for([art], centred=True)) for letter, art in glyphs.items()}
        sheet = PurePosixPath(path).with_suffix(".png")
        corners = page(str(sheet), pictures.values(), 512)
        lines = [f"char id={ord(letter)} x={corners[each][0]} y={corners[each][1]} width={each.width} height={each.height} "
                 f"xoffset={(advance - each.width) // 2} yoffset={(line_height - each.height) // 2} xadvance={advance}\n"
                 for letter, each in pictures.items()]
        catalog.text_file(path, f'common lineHeight={line_height}\npage file="{sheet.name}"\nchars count={len(lines)}\n'
                                f'{"".join(lines)}')
        catalog.declared[path] = self

    def __str__(self):
        return self.path

    def art(self, text, anchor=.5):
        if missing := set(text) - self.glyphs.keys():
            raise ContentError(f'"{self.path}" lacks {" ".join(sorted(missing))}')
        return group(self.glyphs[letter].at((i + .5 - len(text) * anchor) * self.advance)
                     for i, letter in enumerate(text))


particles, bitmap_font = Particles, BitmapFont


def flight_paths(path, *curves):
    """Smooth curves, each through a list of (x, y) with y up."""
    nodes, routes = [], []
    for through in curves:
        points = smooth(list(through), False).points
        points = [points[0], *points, points[-1]]  # now each node is (handle in, anchor, handle out)
        routes.append(",".join(str(len(nodes) + i) for i in range(len(points) // 3)))
        nodes += ["|".join(_point_text(points[i + j]) for j in (1, 0, 2)) for i in range(0, len(points), 3)]
    _property_list(path, {"points": nodes, "curves": routes})


def physics(path, bodies):
    """`bodies` maps each name to a `rigid_body`."""
    _property_list(path, {"metadata": {"format": 1, "ptm_ratio": float(_POINTS_PER_METRE)}, "bodies": bodies})


def rigid_body(*polygons, circles=(), anchor=(0, 0), density=1, friction=.4, restitution=.1, sensor=False):
    """Convex polygons of (x, y) and circles of (x, y, radius), with y up."""
    shapes = [{"fixture_type": "CIRCLE", "circle": {"position": _point_text(each), "radius": float(each[2])}}
              for each in circles]
    if polygons:
        shapes.insert(0, {"fixture_type": "POLYGON",
                          "polygons": [list(map(_point_text, _convex(each))) for each in polygons]})
    material = {"density": float(density), "friction": float(friction), "restitution": float(restitution),
                "isSensor": sensor,
                "filter_categoryBits": 1, "filter_maskBits": 0xffff, "filter_groupIndex": 0}
    return {"anchorpoint": _point_text(anchor), "fixtures": [{**material, **shape} for shape in shapes]}


def _cross(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _hull(points):
    """Counter-clockwise, without corners that lie on an edge."""
    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) > 1 and _cross(*chain[-2:], point) <= 1e-6:
                chain.pop()
            chain.append(point)
        return chain[:-1]
    return half(sorted(points)) + half(sorted(points, reverse=True))


def _convex(points):
    points = [tuple(point) for point in points]
    corners = _hull(points)
    if not 3 <= len(corners) <= _MOST_CORNERS or min(map(math.dist, corners, corners[1:] + corners)) < _SHORTEST_EDGE:
        raise ContentError(f"the polygon {points} is degenerate: it needs 3 to {_MOST_CORNERS} corners, well apart")
    first = corners.index(points[0]) if points[0] in corners else 0
    corners = corners[first:] + corners[:first]
    if points not in (corners, corners[:1] + corners[:0:-1]):
        raise ContentError(f"the polygon {points} is concave")
    return corners


def hull(shape, inside=None, corners=_MOST_CORNERS):
    """A convex polygon that follows a drawn shape: about its origin, or from the bottom left of a picture."""
    left, bottom = (inside.box.left, inside.box.bottom) if inside else (0, 0)
    points = _hull([(round(x - left, 1), round(bottom - y, 1)) for outline in shape.outlines for x, y in outline])
    while len(points) > corners:
        del points[min(range(len(points)),
                       key=lambda i: _cross(points[i - 1], points[i], points[(i + 1) % len(points)]))]
    return points
