"""Round buttons, and the icons that they show in place of words."""
from .art import group
from .colours import SHADOW, WHITE, darker, outline_of
from .shapes import arc, box, circle, ellipse, heart, line, path, polygon, star, union

_FULL_RADIUS = 62
_SLASH = line((-26, -24), (26, 26))
_FIVE_PIPS = union(circle(x, y, 5) for x, y in [(0, 0), (-13, -13), (13, -13), (-13, 13), (13, 13)])


def _plump(shape, colour):
    return shape.flat(colour) + shape.stroke(colour, 6)


def _note(ink):
    return group(path("M-9 17V-18L21-24V11").stroke(ink, 6), _plump(path("M-9-18L21-24v8L-9-10z"), ink),
                 ellipse(-17, 18, 11, 9).flat(ink), ellipse(13, 12, 11, 9).flat(ink))


def _arrow(ink):
    return _plump(path("M-26-10h22v-18l32 28-32 28v-18h-22z"), ink)


# Each draws within about 30 of the origin, in `ink`, with details in `ground`.
_ICONS = {
    "next": lambda ink, ground: _arrow(ink),
    "back": lambda ink, ground: _arrow(ink).flipped(),
    "play": lambda ink, ground: polygon((-18, -32), (35, 0), (-18, 32), round=11).flat(ink),
    "retry": lambda ink,
    ground: arc(0, 2, 22, 85, 365).stroke(ink, 11) + _plump(polygon((3, -34), (22, -19), (3, -5)), ink),
    "close": lambda ink, ground: path("M-18-18L18 18M18-18L-18 18").stroke(ink, 14),
    "tick": lambda ink, ground: path("M-22 2L-7 18 23-17").stroke(ink, 14),
    "home": lambda ink,
    ground: _plump(path("M0-27L29-1H20V24H-20V-1H-29z"), ink) + path("M-7 27V11a7 7 0 0 1 14 0V27z").flat(ground),
    "menu": lambda ink, ground: path("M-21-18H21M-21 0H21M-21 18H21").stroke(ink, 10.5),
    "camera": lambda ink, ground: group((box(0, 3, 62, 44, 11) + box(0, -19, 26, 14, 5)).flat(ink),
                                        circle(0, 3, 12).stroke(ground, 6), circle(22, -10, 3).flat(ground)),
    "music": lambda ink, ground: _note(ink),
    "mute": lambda ink, ground: group(_note(ink), _SLASH.stroke(ground, 14), _SLASH.stroke(ink, 6)),
    "info": lambda ink, ground: circle(0, -22, 7.5).flat(ink) + path("M-7-4H1V23M-9 24H10").stroke(ink, 11),
    "share": lambda ink, ground: group(line((17, -19), (-18, 0), (17, 19)).stroke(ink, 6),
                                       union(circle(x, y, 11) for x, y in [(17, -19), (-18, 0), (17, 19)]).flat(ink)),
    "mail": lambda ink, ground: box(0, 0, 60, 44, 8).flat(ink) + path("M-23-14L0 5 23-14").stroke(ground, 5),
    "save": lambda ink, ground: path("M-25 10V25H25V10").stroke(ink, 8) + _arrow(ink).at(0, -9, .68, 90),
    "album": lambda ink, ground: group(box(0, 0, 60, 50, 9).flat(ink), circle(13, -9, 5.5).flat(ground),
                                       polygon((-24, 18), (-9, -8), (3, 9), (11, 2), (24, 18), round=3).flat(ground)),
    "star": lambda ink, ground: star(0, 1, 35).flat(ink),
    "heart": lambda ink, ground: heart(0, 1, 29).flat(ink),
    "more": lambda ink, ground: union(box(x, y, 23, 23, 7) for x in (-14, 14) for y in (-14, 14)).flat(ink),
    "parents": lambda ink, ground: group((circle(-11, -17, 11) + path("M-30 25C-32-12 10-12 8 25z")).flat(ink),
                                         (circle(17, -3, 8) + path("M4 25C3 1 31 1 30 25z")).stroke(ground, 6),
                                         (circle(17, -3, 8) + path("M4 25C3 1 31 1 30 25z")).flat(ink)),
    "lock": lambda ink, ground: group(path("M-13 0V-13a13 13 0 0 1 26 0V0").stroke(ink, 7), box(0, 10, 48, 36, 9).flat(ink),
                                      (circle(0, 6, 5.5) + box(0, 13, 5, 13, 2)).flat(ground)),
    "dice": lambda ink, ground: group(box(0, 0, 52, 52, 12).flat(ink), _FIVE_PIPS.flat(ground)).turned(12),
}


def icon(name, ink=WHITE, ground=SHADOW):
    return _ICONS[name](ink, ground)


def round_button(symbol, colour, radius=55):
    """A glossy button in a white ring. `symbol` is the name of an icon, or art about 64 across."""
    if isinstance(symbol, str):
        shade = outline_of(colour)
        symbol = icon(symbol, shade, shade).faded(.45).at(0, 3) + icon(symbol, WHITE, darker(colour))
    return group(circle(0, 5, _FULL_RADIUS).flat(SHADOW, .25), circle(0, 0, _FULL_RADIUS).flat(WHITE),
                 circle(0, 0, 52).solid(colour, arc(0, 0, 43, -66, -30).stroke(WHITE, 5.5, .7), line=4, shine=False),
                 symbol).scaled(radius / _FULL_RADIUS)
