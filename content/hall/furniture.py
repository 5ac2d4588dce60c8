"""What build mode can change, each in six styles: beach wood, strawberry, ocean, garden, candy and starry royal.

The origin of each drawing is the middle of its foot.
"""
from kit import *

from .seaside import shell_ribs, shell_shape, starfish

STYLES = range(1, 7)
TIMBER, STRAWBERRY, OCEAN, GARDEN, SWEETS, ROYAL = STYLES
RED, NAVY, GREEN, GOLD, PURPLE, TOFFEE = "#f8647a", "#58aee8", "#7fd16a", "#ffc93f", "#9b7be8", "#d99a5b"

TABLE_HEIGHT = 96
SEAT_HEIGHT = 48
FLOOR_DEPTH = 300


def flower(radius, colour, heart_colour=LEMON):
    return scalloped(0, 0, radius, radius, 6).solid(colour, shine=False,
                                                    line=2.5) + circle(0, 0, radius * .38).flat(heart_colour)


def _seeds(shape, count):
    return group(drop(0, 0, 3.5).flat("#fff0b0").at(x, y) for x, y, _ in scatter(shape, count, 3))


def _candy_cane(shape, width, colour=RED):
    return group(
        shape.stroke(outline_of(colour), width + 6), shape.stroke(WHITE, width),
                 shape.stroke(colour, width, dash=(.1, width * 1.9)))


def lifebuoy(radius):
    quarters = around(polygon((0, 0), (-radius * .45, -radius * 1.2), (radius * .45, -radius * 1.2)).flat(RED), 4,
                      start=45)
    return (circle(0, 0, radius) - circle(0, 0, radius * .5)).solid(WHITE, quarters, edge=outline_of(RED), shine=False,
                                                                    line=3.5)


# ---- Tables

def _slab(colour, top, *inside, thickness=14):
    """A round table top seen from a little above."""
    y = -TABLE_HEIGHT
    return group(path(f"M-76 {y}v{thickness}a76 19 0 0 0 152 0v-{thickness}z").solid(colour, shine=False, line=4),
                 ellipse(0, y, 76, 19).solid(top, inside, edge=outline_of(colour), shine=False, line=4))


def _cloth(colour, *inside):
    return path("M-76-96L-80-58q10 18 26 6 12 18 28 6 12 16 26 2 14 14 26-2 16 12 28-6 16 12 26-6L76-96z").solid(colour, inside, shine=False, line=4)


def _timber_table():
    return group([line((x, -84), (-x * 1.2, -4)).tube(TOFFEE, 13) for x in (-36, 36)],
                 circle(0, -47, 4).flat(CHOCOLATE),
                 _slab(MINT, IVORY, path("M-80-103H80M-80-91H80").stroke(pale(MINT, .3), 2.5)))


def _strawberry_table():
    checks = [stripes(RED, 15, turn=angle).faded(.55) for angle in (0, 90)]
    return group(path("M-40-3Q0-8 0-60 0-8 40-3").tube(LEAF, 10), _cloth("#ffe3e8", checks),
                 ellipse(0, -96, 76, 19).solid(RED, _seeds(ellipse(0, -96, 66, 13), 12), shine=False, line=4))


def _ocean_table():
    hoops = path("M-50-62q50 14 100 0M-50-24q50 14 100 0").stroke(WHITE, 7)
    return group(symmetric("M0-88H34Q52-44 34-4Q18 2 0 2").solid(NAVY, hoops), lifebuoy(19).at(0, -38),
                 _slab(NAVY, WHITE, stripes(pale(NAVY), 14, turn=60)))


def _garden_table():
    spots = union(ellipse(*each)
                  for each in [(-54, -76, 11, 8), (-14, -68, 13, 8), (30, -70, 11, 8), (62, -80, 8, 7)]).flat(WHITE)
    return group(symmetric("M0-70H20Q20-36 32-10Q32 2 0 2").solid(CREAM, face(0, -26, 42), edge=TOFFEE, shine=False),
                 [leaf(x, 0, 30, angle).solid(GREEN, shine=False) for x, angle in ((-32, -35), (32, 35))],
                 symmetric("M0-116C50-116 78-108 84-76Q80-54 0-54").solid("#ff8a4c", spots,
                                                                          ellipse(0, -98, 62, 14).flat(WHITE, .3),
                                                                          shine=False))


def _sweets_table():
    icing = drips(-90, 90, -130, 48, 60, 48, 62, 50, 58, 46).soft(PINK)
    return group(ellipse(0, -6, 42, 11).solid(CHOCOLATE, shine=False), _candy_cane(line((0, -70), (0, -14)), 18),
                 box(0, -88, 160, 56, 28).solid("#f3bb72", icing, ellipse(0, -101, 22, 6).flat(darker(PINK, 1)),
                                                sprinkles(box(0, -96, 140, 24) - ellipse(0, -100, 30, 11), 14, 2,
                                                          (WHITE, LEMON, SKY, MINT), 8), shine=False))


def _royal_table():
    return group(path("M-30-66C-62-44-14-26-46-6q-10 4-12-6").tube(GOLD, 9).mirrored(),
                 _cloth(PURPLE, [star(x, -64 - abs(x) / 7, 9).flat(GOLD) for x in (-52, -18, 18, 52)]),
                 ellipse(0, -96, 76, 19).solid(GOLD, ellipse(0, -96, 64, 13).flat(IVORY), shine=False, line=4))


def table(style):
    draw = (_timber_table, _strawberry_table, _ocean_table, _garden_table, _sweets_table, _royal_table)[style - 1]
    return ground_shadow(0, 0, 140) + draw()


# ---- Chairs, which face right

def _legs(colour):
    return [line((x, -40), (x * 1.25, -4)).tube(colour, 9) for x in (-28, 28)]


def _cushion(colour, *inside):
    return box(0, -SEAT_HEIGHT + 6, 92, 24, 12).solid(colour, inside, shine=False, line=4)


def _timber_chair():
    return group([line((x, -44), (x - 8, -140)).tube(TOFFEE, 8) for x in (-40, 6)],
                 [box(-23, y, 72, 20, 8).solid(MINT, shine=False) for y in (-126, -96)], _legs(TOFFEE), _cushion(MINT))


def _strawberry_chair():
    return group(_legs(LEAF), fruit(1, 128).at(-24, -102, turn=-8), _cushion("#ffd3de", dots(WHITE, 3.5, 16)))


def _ocean_chair():
    return group(_legs(WHITE), shell_shape(64).solid("#ffc9d6", shell_ribs(64, "#f09ab2")).at(-16, -88, turn=-12),
                 _cushion(NAVY, stripes(WHITE, 9)))


def _garden_chair():
    return group(path("M-30-40Q-40-70-28-100").tube(LEAF, 8),
                 scalloped(-26, -116, 48, 48, 9).solid(LEMON, circle(-26, -116, 24).soft("#ff9d4c"),
                                                       face(-26, -115, 38), shine=False),
                 taper(0, -42, 0, 68, 80, 8).solid("#c58a58", path("M-18-36v26M6-30v26M22-38v18").stroke("#a56a3c", 3),
                                                   shine=False), _cushion(GREEN))


def _sweets_chair():
    whirl = path("M0 0a7 7 0 0 1 14 0 14 14 0 0 1-28 0 21 21 0 0 1 42 0 28 28 0 0 1-56 0 35 35 0 0 1 70 0").stroke(WHITE, 7)
    return group(line((-28, -40), (-32, -90)).tube(IVORY, 8),
                 circle(0, 0, 43).solid(PINK, whirl, shine=False).at(-32, -120),
                 box(0, -11, 90, 22, 11).solid(MINT, shine=False), box(0, -26, 82, 13, 6).solid(IVORY, shine=False),
                 _cushion(MINT))


def _royal_chair():
    back = symmetric("M0-150Q22-150 30-136 48-134 44-112L36-40H0")
    return group(_legs(GOLD), group(back.solid(GOLD, back.at(0, -14, .8).soft(PURPLE), star(0, -106, 15).flat(GOLD),
                                               shine=False),
                                    star(0, -158, 15).solid(GOLD, shine=False)).at(-12, 0, turn=-6),
                 _cushion(PURPLE, rect(-50, -37, 100, 8).flat(GOLD)))


def chair(style):
    draw = (_timber_chair, _strawberry_chair, _ocean_chair, _garden_chair, _sweets_chair, _royal_chair)[style - 1]
    return ground_shadow(0, 0, 100) + draw()


# ---- Parasols. A canopy's origin is the middle of its rim.

_DOME = path("M-135 0C-122-66-62-92 0-92S122-66 135 0q-22 22-48 6-26 22-58 6-29 20-58 0-32 16-58-6-26 16-48-6z")


def _gores(*colours):
    edges = (-190, -87, -29, 29, 87, 190)
    return [path(f"M0-94Q{a * .9}-70 {a} 6V30H{b}V6Q{b * .9}-70 0-94z").soft(colours[i % len(colours)])
            for i, (a, b) in enumerate(zip(edges, edges[1:]))]


def _straw_canopy():
    def tier(half, top, bottom):
        teeth = [(half - i * half / 6, bottom + (10 if i % 2 else -3) + 10 - abs(i - 6) * 1.6) for i in range(13)]
        straws = union(line((x * .45, top + 14), (x * .85, bottom)) for x, _ in teeth[1::2]).stroke(TOFFEE, 2.5, .6)
        return polygon((0, top - 14), *teeth, round=5).solid("#f7d27e", straws, shine=False, line=4)
    return group(tier(135, -74, -4), tier(84, -94, -46))


def _strawberry_canopy():
    return group(_DOME.solid(RED, _seeds(ellipse(0, -28, 112, 34), 20)), path("M0-90q0-18 12-26").tube(LEAF, 7),
                 [leaf(0, -92, 52, angle).solid(LEAF, shine=False) for angle in (-105, 105, -145, 145, 180)])


def _ocean_canopy():
    return group(line((0, -90), (0, -126)).tube(WHITE, 4),
                 polygon((3, -128), (38, -117), (3, -106), round=3).solid(RED, shine=False),
                 _DOME.solid(NAVY, _gores(NAVY, WHITE)), starfish(17).at(0, -24))


def _garden_canopy():
    petal = path("M0 0C-40 26-42 84 0 108 42 84 40 26 0 0z")
    return group([petal.scaled(1, length).solid(colour, line((0, 20), (0, 70)).stroke(WHITE, 3, .6), shine=False,
                                                line=4).at(0, -88, turn=angle)
                  for angle, length,
                  colour in ((62, 1.35, GREEN), (-62, 1.35, GREEN), (34, 1.12, LEMON), (-34, 1.12, LEMON),
                             (0, 1, "#ffe68f"))],
                 ellipse(0, -88, 28, 17).solid("#ff9d4c"))


def _sweets_canopy():
    cream = drips(-140, 140, -100, 44, 60, 46, 66, 48, 62, 44).soft(IVORY)
    return group(_DOME.solid(PINK, _gores(PINK, LEMON, MINT, SKY, LILAC), cream, sprinkles(ellipse(0, -70, 62, 14), 9),
                             shine=False), cherry(16).at(0, -102))


def _royal_canopy():
    tent = path("M-135 0C-130-56-30-56 0-104 30-56 130-56 135 0Q0 22-135 0z")
    stars = [star(*each).flat("#fff0b0")
             for each in [(-84, -20, 10), (-36, -34, 8), (2, -58, 10), (14, -18, 11), (58, -32, 8), (98, -16, 8)]]
    return group([line((x, 0), (x, 26)).stroke(GOLD, 3) + star(x, 32 - abs(x) / 20, 10).solid(GOLD, shine=False)
                  for x in (-120, -62, 62, 120)],
                 tent.solid(PURPLE, stars, shine=False), path("M-135 0Q0 22 135 0").tube(GOLD, 9),
                 star(0, -112, 18).solid(GOLD, shine=False))


def canopy(style):
    return (_straw_canopy, _strawberry_canopy, _ocean_canopy, _garden_canopy, _sweets_canopy,
            _royal_canopy)[style - 1]()


def parasol(style, height=255):
    colour = (TOFFEE, LEAF, WHITE, LEAF, PINK, GOLD)[style - 1]
    pole = line((0, -12), (0, -height - 20))
    return group(ground_shadow(0, 0, 76), _candy_cane(pole, 10) if style == SWEETS else pole.tube(colour, 9),
                 path("M-28 0Q-26-20 0-20T28 0q-28 7-56 0z").solid(colour, shine=False), canopy(style).at(0, -height))


# ---- Floors, seen in perspective

_ROWS = (-300, -268, -230, -186, -134, -74, -4, 80)


def _tile(column, row, width):
    def corner(c, r):
        return c * width * (1 + (_ROWS[r] + FLOOR_DEPTH) / 420), _ROWS[r]
    return polygon(corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1))


def _tiles(width, shift=0):
    """(column, row, shape) of every tile that can be seen; `shift` sets every second row off."""
    count = int(WIDEST / 2 / width) + 2
    return [(column, row, _tile(column + shift * (row % 2), row, width)) for row in range(len(_ROWS) - 1)
            for column in range(-count, count)]


def _chequered(width, colour):
    return union(shape for column, row, shape in _tiles(width) if (column + row) % 2).flat(colour)


def _strewn(draw, count, seed):
    """Things lying flat, larger towards the front."""
    area = rect(-WIDEST / 2, -FLOOR_DEPTH + 24, WIDEST, FLOOR_DEPTH - 30)
    return [draw(i).turned(degrees).scaled(1, .6).at(x, y, 1.25 + y / 520)
            for i, (x, y, degrees) in enumerate(scatter(area, count, seed))]


def _floor_pattern(style):
    """Its ground colour and what lies on that."""
    if style == TIMBER:
        planks = _tiles(230, .5)
        return "#f7d3a0", [union(shape for column, row, shape in planks if (column + row * 2) % 3 == 0).flat("#f3c78d"),
                           union(shape for _, _, shape in planks).stroke("#e2ad70", 2.5)]
    if style == STRAWBERRY:
        return "#fff5f0", _chequered(72, "#ffc6d5")
    if style == OCEAN:
        return "#c9eefb", [[ripple.stroke("#a1dcf5", 8 + i * 2.5) for i, y in enumerate(_ROWS[1:])
                            for ripple in [path(f"M{-WIDEST / 2 - i * 30} {y}" + f"q{22 + i * 4} {-10 - i * 2} {44 + i * 8} 0t{44 + i * 8} 0" * 22)]],
                           _strewn(lambda i: starfish(20, "#ffc2a6") if i % 2 else shell_shape(20).flat(WHITE), 18, 4)]
    if style == GARDEN:
        tuft = path("M-10 0l-4-10M0 0v-14M10 0l4-10").stroke("#8fd377", 3.5)
        return "#bdeb9c", [_chequered(150, "#b2e590"),
                           [tuft.at(x, y) for x, y, _ in scatter(rect(-850, -270, 1700, 270), 40, 7)],
                           _strewn(lambda i: scalloped(0, 0, 14, 14, 6).flat((WHITE, "#ffd0e0")[i % 2])
                                   + circle(0, 0, 5).flat(LEMON), 34, 3)]
    if style == SWEETS:
        return "#e0b08a", [_chequered(96, "#fbe6c4"), union(shape for _, _, shape in _tiles(96)).stroke("#cf9a70", 3),
                           _strewn(lambda i: line((-8, 0), (8, 0)).stroke(pale(CANDY[i % 5], .15), 9), 60, 6)]
    return "#dccdfb", [_chequered(110, "#cbb8f6"), union(shape for _, _, shape in _tiles(110)).stroke("#fff0c0", 2.5),
                       _strewn(lambda i: star(0, 0, 17).flat("#fff3bd"), 26, 8)]


def floor(style, width=WIDEST):
    colour, pattern = _floor_pattern(style)
    area = rect(-width / 2, -FLOOR_DEPTH, width, FLOOR_DEPTH)
    return group(area.flat(colour), pattern,
                 rect(-width / 2, -FLOOR_DEPTH, width, 60).flat(linear((SHADOW, .16), (SHADOW, 0))),
                 rect(-width / 2, -FLOOR_DEPTH, width, 7).flat(darker(colour, .45))).clipped(area)


# ---- Fences. One span reaches from x = 0 to _SPAN.

_SPAN = 96


def _quiet(shape, colour, *inside):
    """Thinly outlined, as it belongs to the backdrop."""
    return shape.solid(colour, inside, line=2.5, shine=False, edge=darker(colour, .6))


def _fence_span(style, index):
    if style == TIMBER:
        return [_quiet(rect(0, y, _SPAN, 11), WOOD) for y in (-52, -26)], _quiet(box(0, -34, 19, 70, 7), "#e9b378")
    if style == STRAWBERRY:
        picket = path("M-10 0V-52L0-66 10-52V0z")
        return _quiet(rect(0, -34, _SPAN, 10), "#ffb3c7"), [_quiet(picket.at(x, 0), "#fff0f4")
                                                            for x in (0, 32, 64)] + [fruit(1, 30).at(32, -34)]
    if style == OCEAN:
        ropes = [path(f"M0 {y}q48 24 96 0").stroke("#e7c28a", 6) for y in (-54, -32)]
        return ropes, [_quiet(box(0, -34, 20, 70, 9), NAVY, rect(-12, -50, 24, 11).flat(WHITE)),
                       index % 2 == 1 and lifebuoy(20).at(48, -32)]
    if style == GARDEN:
        return _quiet(scalloped(48, -30, 60, 32, 11), "#8ed67a"), [flower(10, colour).at(x, y)
                                                                   for x, y, colour in ((24, -40, WHITE),
                                                                                        (66, -24, pale(PINK, .3)))]
    if style == SWEETS:
        sweet = _quiet(circle(48, -50, 17), CANDY[index % 5], circle(48, -50, 8).stroke(WHITE, 4))
        return _quiet(rect(0, -28, _SPAN, 11), "#c99368"), [line((48, 0), (48, -40)).stroke(WHITE, 5), sweet,
                                                            _candy_cane(path("M0-4V-52a11 11 0 0 1 22 0"), 8, PINK)]
    bars = [line((x, 0), (x, -44 - rise)).stroke("#f2bb45", 4) + circle(x, -48 - rise, 5).flat(GOLD)
            for x, rise in ((24, 4), (48, 12), (72, 4))]
    return [bars, path("M0-14H96M0-36q48-16 96 0").stroke("#f2bb45", 4)], [_quiet(box(0, -30, 22, 62, 4), "#c8b2f7"),
                                                                           _quiet(star(0, -70, 13), GOLD)]


def fence(style, width=WIDEST):
    reach = int(width / 2 / _SPAN) + 1
    spans = [(index * _SPAN, *_fence_span(style, index)) for index in range(-reach, reach)]
    return group([group(rails).at(x, 0) for x, rails, _ in spans],
                 [group(posts).at(x, 0) for x, _, posts in spans]).clipped(rect(-width / 2, -90, width, 94))


# ---- The mat before the counter; its origin is its middle

def mat(style):
    oval = ellipse(0, 0, 135, 36)

    def rug(shape, colour, *inside):
        return shape.solid(colour, inside, shine=False, line=3, edge=darker(colour, .6))

    return {
        TIMBER: lambda: rug(oval, "#ff9f80",
                            [ellipse(0, 0, 135 * k, 36 * k).stroke(c, 7)
                             for k, c in ((.8, CREAM), (.55, LEMON), (.28, CREAM))]),
        STRAWBERRY: lambda: rug(heart(0, 0, 100).scaled(1.25, .42), RED, dots(WHITE, 7, 38).scaled(1, .5)),
        OCEAN: lambda: rug(ellipse(-22, 0, 108, 36) + polygon((70, 0), (138, -28), (138, 28), round=8), "#ffb35c",
                           path("M-50-40q22 40 0 80M0-40q22 40 0 80M46-40q18 40 0 80").stroke(WHITE, 12),
                           eye(-92, -5, 9)),
        GARDEN: lambda: rug(scalloped(0, 0, 128, 128, 10).scaled(1, .3), WHITE, ellipse(0, 0, 58, 17).flat(LEMON)),
        SWEETS: lambda: rug(oval, WHITE, around(path("M0 0Q50-60 20-150L84-130Q80-50 0 0z").flat(PINK),
                                                7).scaled(1, .27)),
        ROYAL: lambda: rug(polygon((-112, -32), (112, -32), (138, 34), (-138, 34), round=8), BERRY,
                           polygon((-102, -23), (102, -23), (120, 25), (-120, 25)).stroke(GOLD, 4),
                           star(0, 0, 42).scaled(1.2, .45).flat(GOLD)),
    }[style]()
