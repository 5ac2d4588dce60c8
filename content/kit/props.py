"""Props and signs that many screens share. What stands has its origin under its foot; signs are centred."""
from .art import group, linear
from .colours import BERRY, GLASS, IVORY, LEAF, LEMON, PINK, SHADOW, SKY, WHITE, WOOD, darker, lighter, outline_of, pale
from .details import gleam
from .fruit import fruit_piece
from .geometry import polar
from .shapes import arc, box, circle, ellipse, ground_shadow, heart, path, polygon, rect, star, symmetric, taper

_SKIN = "#ffe3c8"


def red_heart(radius=40):
    return heart(0, 0, radius).solid(BERRY)


def gold_star(radius=44):
    return star(0, 0, radius).solid(LEMON)


def tick(size=100):
    return polygon((-50, 2), (-32, -17), (-13, 3), (33, -46), (52, -28), (-13, 42),
                   round=9).scaled(size / 100).solid(LEAF, shine=False)


def cross(size=100):
    plus = box(0, 0, 104, 28, 12) + box(0, 0, 28, 104, 12)
    return plus.at(scale=size / 100, turn=45).solid(BERRY, shine=False, line=4)


def arrow(length=130, colour=LEMON):
    """Points right."""
    tail, neck, tip = -length / 2, length / 2 - 60, length / 2 + 4
    shape = polygon((tail, -21), (neck, -21), (neck, -52), (tip, 0), (neck, 52), (neck, 21), (tail, 21), round=11)
    return shape.solid(colour, gleam(f"M{tail + 13} -9H{neck - 4}", 6), shine=False)


def turn_arrow(radius=80, start=-60, end=150, colour=LEMON):
    """Curves clockwise about the origin, between angles from straight up."""
    def point(distance, degrees):
        return "%f %f" % polar(distance, degrees)

    outer, inner, large = radius + 14, radius - 14, int(end - start > 180)
    band = path(f"M{point(outer, start)}A{outer} {outer} 0 {large} 1 {point(outer, end)}L{point(inner, end)}"
                f"A{inner} {inner} 0 {large} 0 {point(inner, start)}A14 14 0 0 1 {point(outer, start)}z")
    head = polygon((-4, -38), (46, 2), (-4, 38), round=9).at(*polar(radius, end), turn=end)
    return (band + head).solid(colour, arc(0, 0, radius + 4, start + 4, (start + end) / 2).stroke(WHITE, 5, .7),
                               shine=False, line=4)


def hand():
    """A pointing hand; the origin is its fingertip, and it reaches down and to the right."""
    shape = path("M-13 12a13 13 0 0 1 26 0V44c6-9 22-7 23 5 8-7 21-2 21 9 9-4 19 1 19 13V92C76 110 68 120 62 126H6"
                 "C-8 116-22 100-36 80-44 67-28 55-18 68L-13 75z")
    creases = path("M13 44V62M36 49V66M57 58V71").stroke(outline_of(_SKIN), 4)
    nail = box(0, 14, 13, 15, 6).flat("#fff6ee")
    return group(shape.solid(_SKIN, creases, nail, shine=False), box(34, 133, 76, 26, 11).solid(PINK, line=4),
                 circle(55, 133, 4.5).flat(WHITE)).at(turn=-32, scale=.88)


def shelf(width=900, colour=WOOD):
    """A plank on brackets; the origin is the middle of the surface that things stand on."""
    bracket = path("M-12 20H12V38Q12 66-12 70z").solid(darker(colour, .2), edge=outline_of(colour), line=4, shine=False)
    grain = path(f"M{-width * .4} 19h{width * .16}M{width * .05} 22h{width * .1}M{width * .26} 18h{width * .13}")
    return group(box(0, 38, width - 16, 22, 11).flat(SHADOW, .14), bracket.flipped().at(width / 2 - 80).mirrored(),
                 taper(0, -14, 12, width - 44, width, 7).solid(lighter(colour), edge=outline_of(colour), line=4,
                                                               shine=False),
                 box(0, 19, width, 24, 10).solid(colour, grain.stroke(darker(colour), 3), line=4, shine=False,
                                                 fill=linear(colour, darker(colour, .2))))


def plate(width=260, colour=SKY):
    """The origin is the middle of its well."""
    rx, ry, edge = width / 2, width * .16, outline_of(colour)
    return group(ground_shadow(0, ry * .8, width), ellipse(0, ry * .3, rx * .92, ry).solid(colour, shine=False, line=4),
                 ellipse(0, 0, rx, ry).solid(WHITE, ellipse(0, 0, rx * .87, ry * .82).stroke(pale(colour, .3), 4),
                                             ellipse(0, 2, rx * .66, ry * .58).flat(pale(colour, .78)), edge=edge,
                                             line=4, shine=False))


def bowl(colour=SKY, *contents, width=140, badge=None):
    """`contents` are drawn about the middle of the opening, and `badge` on the belly."""
    k = width / 140
    rim, edge = -62 * k, outline_of(colour)
    belly = path("M-70-62C-70-22-44-5 0-5S70-22 70-62A70 15 0 0 1-70-62z").scaled(k)
    band = path("M-74-55A74 16 0 0 0 74-55").scaled(k).stroke(WHITE, 7 * k, .85)
    return group(ground_shadow(0, -2, width * .85),
                 box(0, -7 * k, 62 * k, 14 * k, 6 * k).solid(darker(colour, .2), edge=edge, line=4),
                 ellipse(0, rim, 70 * k, 15 * k).solid(darker(colour, .3), edge=edge, line=4, shine=False),
                 group(contents).at(0, rim),
                 belly.solid(colour, band, badge and badge.at(0, -22 * k), gleam("M-52-33q6 10 16 15", 5).scaled(k),
                             line=4.5, shine=False))


def fruit_bowl(flavour, colour=SKY, width=140):
    piece = fruit_piece(flavour, width * .42)
    heap = [(-18, -26, -20), (20, -25, 24), (-39, -6, -30), (39, -6, 30), (0, -4, 4)]
    return bowl(colour, (piece.at(x * width / 140, y * width / 140, turn=degrees) for x, y, degrees in heap),
                width=width)


def _badge(y, radius, label, colour):
    disc = circle(0, y, radius).solid(IVORY, edge=outline_of(colour), line=3, shine=False)
    return label and disc + label.fitted(radius * 1.5).at(0, y)


def bottle(colour, label=None, cap=IVORY, height=170):
    """A squeeze bottle with `label` art on its belly. Its nozzle ends at (0, -height)."""
    body = symmetric("M0-124H22C22-110 43-110 43-86V-18Q43 0 25 0H0")
    edge = outline_of(colour)
    return group(taper(0, -170, -134, 9, 24, 4).solid(cap, edge=edge, line=4),
                 body.solid(colour, gleam("M-32-82q0-14 12-21", 7), shine=False),
                 box(0, -129, 56, 20, 7).solid(cap, path("M-14-134v10M0-134v10M14-134v10").stroke(darker(cap, .5), 2.5),
                                               edge=edge, line=4),
                 _badge(-50, 32, label, colour)).scaled(height / 170)


def jar(colour, label=None, lid=PINK, height=130):
    """A glass jar filled with the colour."""
    body = symmetric("M0-110H36V-102Q50-96 50-78V-20Q50 0 30 0H0")
    filling = rect(-42, -84, 84, 77, 15).soft(colour)
    return group(body.glass(filling), box(0, -118, 88, 24, 9).solid(lid, gleam("M-32-122h22", 5)),
                 _badge(-45, 28, label, GLASS)).scaled(height / 130)


def card(width, height, colour=PINK, paper=IVORY):
    """A board for dialogs and menus: a coloured frame with stitches round a sheet of paper."""
    corner = min(52, width / 4, height / 4)
    return group(box(0, 9, width, height, corner).flat(SHADOW, .25),
                 box(0, 0, width, height, corner).solid(colour, shine=False, fill=linear(lighter(colour), colour)),
                 box(0, 0, width - 22, height - 22, corner - 9).stroke(WHITE, 3.5, .85, dash=(11, 11)),
                 box(0, 0, width - 44, height - 44,
                     max(4, corner - 18)).solid(paper, edge=darker(colour, .4), line=3, shine=False, fill=paper))
