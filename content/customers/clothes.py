"""Patterns, trimmings and hats that several customers wear. A hat's origin is the middle of its brim."""
from kit import *

from .figure import CHEST

DENIM, NAVY, PLUM = "#6aa5e8", "#5268b8", "#6b55a3"


def hoops(colour, width=15):
    return group(path(f"M-80 {y}Q{CHEST} {y + 18} 80 {y}").stroke(colour, width) for y in range(-184, -60, width * 2 + 2))


def waist(colour, y=-100):
    """The top of a pair of trousers."""
    return path(f"M-90 {y - 6}Q{CHEST} {y + 14} 90 {y - 6}V-40H-90z").solid(colour, shine=False, line=4)


def belt(colour, buckle=LEMON, y=-104):
    return group(path(f"M-80 {y - 4}Q{CHEST} {y + 12} 80 {y - 4}").stroke(colour, 15), box(CHEST, y + 4, 24, 21, 6).solid(buckle))


def buttons(colour, *heights):
    return group(circle(CHEST, y, 6).solid(colour, line=2.5) for y in heights)


def dungarees(colour, badge):
    bib = path("M-52-158H28L34-114Q60-114 90-122V-40H-90V-120Q-70-114-58-114z")
    return group(path("M-42-156L-38-210M18-156L26-210").tube(colour, 11, 3), bib.solid(colour, shine=False, line=4),
                 circle(-41, -148, 5).flat(LEMON), circle(17, -148, 5).flat(LEMON), badge.at(CHEST, -118))


def bow(colour, size=1):
    wing = path("M0 0C12-18 32-24 35-14Q39 0 35 14C32 24 12 18 0 0z").scaled(size)
    return group(wing.solid(colour, shine=False, line=3.5).mirrored(), circle(0, 0, 9 * size).solid(colour, line=3.5))


def neckerchief(colour):
    return path("M-56-204Q0-186 54-204Q50-170-14-140Q-56-166-56-204z").solid(colour, dots(WHITE, 4, 21).at(0, -170), shine=False)


def skirt(colour, *inside, points=6):
    step = 176 / points
    hem = "".join(f"q{-step / 2} 22 {-step} 0" for _ in range(points))
    return path(f"M-66-118Q{CHEST}-100 66-118Q82-92 88-64{hem}Q-82-92-66-118z").solid(colour, *inside, shine=False)


def patch(x, y, colour, turn=12):
    return group(box(0, 0, 30, 28, 5).solid(colour, shine=False, line=3),
                 path("M-19-6h8M-19 6h8M11-6h8M11 6h8").stroke(INK, 2.5, .7)).at(x, y, turn=turn)


def blossom(colour, radius=24):
    return group(around(circle(0, 0, radius * .46).solid(colour, shine=False, line=3), 5, radius * .62),
                 circle(0, 0, radius * .34).solid(LEMON if colour != LEMON else APRICOT, line=3))


def cap(colour, peak):
    return group(circle(4, -92, 10).solid(peak),
                 path("M-106 4C-108-62-56-90 4-90S114-58 112 14Q0-16-106 4z")
                 .solid(colour, path("M8-90Q50-60 52 0").stroke(darker(colour), 4), star(-34, -44, 23).flat(WHITE)),
                 path("M10-6C-40-24-130-24-170 12C-160 30-80 22 10-6z").solid(peak, shine=False))


def sun_hat(colour, band):
    return group(ellipse(0, 0, 158, 32).solid(colour, shine=False),
                 path("M-88-4C-92-104 92-104 88-4Q0 18-88-4z")
                 .solid(colour, path("M-96-18Q0 6 96-18").stroke(band, 22)))


def sailor_cap(band):
    return group(circle(0, -74, 14).solid(BERRY), path("M-84-8C-140-46-70-70 0-70S140-46 84-8z").solid(WHITE),
                 path("M-88-20Q0-38 88-20L90 8Q0-12-90 8z").solid(band, shine=False))


def bobble_hat(colour, trim):
    return group(scalloped(0, -88, 19, bumps=9).solid(trim),
                 path("M-62-8C-64-98 64-98 62-8z").solid(colour, path("M-64-42l16-12 16 12 16-12 16 12 16-12 16 12 16-12 16 12")
                                                         .stroke(trim, 7)),
                 path("M-66-20Q0-34 66-20Q74-6 66 8Q0-6-66 8Q-74-6-66-20z").solid(trim, shine=False))


def top_hat(colour, band):
    return group(ellipse(0, 0, 68, 15).solid(colour, shine=False),
                 path("M-40-2L-48-80Q0-96 48-80L40-2Q0 10-40-2z").solid(colour, path("M-50-18Q0-4 50-18").stroke(band, 19)))


def beret(colour):
    return group(line((6, -48), (10, -64)).tube(colour, 7, 3), path("M-66 4C-120-22-60-54 4-52S112-14 66 6Q0-8-66 4z").solid(colour))


def wreath(*colours):
    spots = [(x, x * x / 420) for x in (-104, 104, -54, 54, 0)]
    return group([leaf(x, y, 40, side * 62 + x / 4).solid(LEAF, shine=False) for x, y in spots for side in (-1, 1)],
                 [blossom(colours[i // 2 % len(colours)], 23).at(x, y) for i, (x, y) in enumerate(spots)])
