"""Small things that many drawings share: faces, sparkles, patterns, digits."""
import functools
import math

from .art import group, radial
from .colours import BLUSH, CANDY, INK, WHITE
from .geometry import polar
from .shapes import circle, ellipse, line, path, rect, scatter, union


def eye(x=0, y=0, size=25, look="open", colour=INK):
    """`size` is half its height; `look` is "open", "happy" or "shut"."""
    if look == "open":
        art = ellipse(0, 0, 19, 25).flat(colour) + circle(-5, -10, 8).flat(WHITE) + circle(7, 11, 3.5).flat(WHITE)
    else:
        art = path({"happy": "M-19 7q19-30 38 0", "shut": "M-19 0q19 20 38 0"}[look]).stroke(colour, 9)
    return art.at(x, y, size / 25)


def mouth(x=0, y=0, width=48, look="smile"):
    """`look` is "smile", "open", "oh", "sad" or "cat"."""
    if look in ("open", "oh"):
        shape = path("M-24-4q24 7 48 0C23 36-23 36-24-4z") if look == "open" else ellipse(0, 8, 13, 16)
        art = shape.solid("#b5384d", ellipse(0, 26, 15, 13).flat("#ff93a3"), edge="#6b2a26", line=4, shine=False,
                          fill="#b5384d")
    else:
        data = {"smile": "M-22 0q22 26 44 0", "sad": "M-18 14q18-20 36 0", "cat": "M-24 2q12 18 24-2 12 20 24 2"}[look]
        art = path(data).stroke(INK, 7.5)
    return art.at(x, y, width / 48)


_MOODS = {"smile": ("open", "smile"), "laugh": ("open", "open"), "joy": ("happy", "open"), "sleep": ("shut", "smile"),
          "wow": ("open", "oh"), "sad": ("open", "sad"), "yum": ("happy", "cat")}


def face(x=0, y=0, width=130, mood="smile"):
    """Eyes, cheeks and mouth, `width` from cheek to cheek. Moods: smile, laugh, joy, sleep, wow, sad, yum."""
    eyes, lips = _MOODS[mood]
    return group(ellipse(53, 14, 12, 7.5).flat(BLUSH, .75).mirrored(), eye(-34, -7, 13, eyes), eye(34, -7, 13, eyes),
                 mouth(0, 6, 31, lips)).at(x, y, width / 130)


def sparkle(x=0, y=0, radius=16, colour=WHITE):
    return path("M0-16q3 13 16 16Q3 3 0 16-3 3-16 0-3-3 0-16z").flat(colour).at(x, y, radius / 16)


def glow(x, y, radius, colour=WHITE, opacity=1):
    return circle(x, y, radius).flat(radial((colour, opacity), (colour, opacity * .55, .45), (colour, 0)))


def gleam(data, width=9):
    """A highlight of one's own, from path data, for a shape painted with shine=False."""
    return path(data).stroke(WHITE, width, .75)


def cloud(x=0, y=0, width=140, colour=WHITE):
    return (ellipse(0, 0, 70, 20) + circle(-20, -16, 26) + circle(20, -12, 20)).flat(colour).at(x, y, width / 140)


def around(art, count, radius=0, start=0):
    """Copies in a ring about the origin, each turned to point outwards."""
    return group(art.at(*polar(radius, angle), turn=angle) for angle in (start + i * 360 / count for i in range(count)))


def stripes(colour, width=16, gap=None, turn=0, reach=300):
    """Upright stripes out to `reach` from the origin, to pass as the inside of a shape."""
    step = width + (gap or width)
    count = math.ceil(reach / step)
    return union(rect(i * step - width / 2, -reach, width, reach * 2)
                 for i in range(-count, count + 1)).flat(colour).turned(turn)


def dots(colour, radius=6, step=34, reach=200):
    """Polka dots out to `reach` from the origin, to pass as the inside of a shape."""
    count = math.ceil(reach / step)
    rows = "".join(f"M{(j % 2 / 2 - count) * step} {j * step}h{2 * count * step + 1}" for j in range(-count, count + 1))
    return path(rows).stroke(colour, radius * 2, dash=(.01, step - .01))


@functools.cache
def sprinkles(shape, count, seed=1, colours=CANDY, size=10):
    grain = line((-size / 2, 0), (size / 2, 0))
    return group(grain.stroke(colours[i % len(colours)], size / 2).at(x, y, turn=degrees)
                 for i, (x, y, degrees) in enumerate(scatter(shape, count, seed)))


# One pen stroke each, 40 high about the origin.
NUMERALS = {
    "0": "M0-20C17-20 17 20 0 20-17 20-17-20 0-20z",
    "1": "M-9-11L3-20V20",
    "2": "M-12-11C-9-24 13-23 12-9 11 1-6 9-12 20H13",
    "3": "M-11-15C-2-25 14-19 10-8Q7-2-2-2C17-3 17 20-1 20Q-8 20-12 15",
    "4": "M7 20V-20L-14 9H14",
    "5": "M11-20H-8L-10-2C17-11 19 20-1 20Q-8 20-12 15",
    "6": "M8-20C-15-19-20 20 0 20 17 20 16-4 1-4Q-9-4-12 6",
    "7": "M-12-20H13Q1-3-3 20",
    "8": "M0-2C-15-5-14-20 0-20S15-5 0-2C-17 1-17 20 0 20S17 1 0-2z",
    "9": "M-8 20C15 19 20-20 0-20-17-20-16 4-1 4Q9 4 12-6",
    "+": "M-11 0H11M0-11V11",
    "-": "M-9 0H9",
    "x": "M-9-4L9 16M9-4L-9 16",
    "/": "M8-20L-8 20",
    "?": "M-11-11C-9-24 13-23 12-10 11-2 0-3 0 6M0 20v.1",
    "!": "M0-20V5M0 20v.1",
}
NUMERAL_ADVANCE = 38


def numeral(text, height=40, colour=INK, border=None):
    """Round digits (and + - x / ? !) centred on the origin, on a border of the given colour if any."""
    text = str(text)
    strokes = union(path(NUMERALS[letter]).at((i - (len(text) - 1) / 2) * NUMERAL_ADVANCE)
                    for i, letter in enumerate(text))
    return group(border and strokes.stroke(border, 18), strokes.stroke(colour, 9.5)).scaled(height / 40)
