"""The decorations, which desserts offer which, and the slots that take them. Each is drawn with its foot at the origin."""
import functools

from kit import *

_STICK = "#fff3df"
_DARK = "#8a5637"


def _stick(top, width=8):
    return line((0, -4), (0, top)).tube(_STICK, width, 3)


def _banded(shape, colour, band, width):
    return shape.tube(colour, width, 3.5) + shape.stroke(band, width, dash=(1, width * 2.1))


def _umbrella():
    canopy = path("M-68-116C-62-152-30-174 0-174S62-152 68-116Q52-126 36-112Q18-124 0-110Q-18-124-36-112Q-52-126-68-116z")
    panels = group(path("M0-176Q-32-152-36-108H0z").flat(IVORY), path("M0-176Q32-152 36-108H72V-176z").flat(LEMON),
                   path("M0-176Q-32-152-36-108M0-176V-108M0-176Q32-152 36-108").stroke(outline_of(PINK), 2.5))
    return group(_stick(-150), circle(0, -178, 7).solid(LEMON), canopy.solid(PINK, panels, line=4))


def _wafer():
    roll = box(0, -86, 32, 172, 10)
    return group(roll.solid("#f8d596", stripes(_DARK, 11, 19, 60, 220), gleam("M-7-150v50", 5), shine=False),
                 ellipse(0, -168, 15, 7).solid("#f8d596", ellipse(0, -168, 9, 3.5).flat(_DARK), shine=False))


def _pinwheel():
    def sail(colour):
        return path("M0 0V-56C30-50 38-20 0 0z").solid(colour, path("M0 0V-56Q14-30 0 0z").flat(WHITE, .45), line=3.5,
                                                       shine=False)

    sails = group(sail(colour).turned(i * 72 + 10) for i, colour in enumerate(CANDY))
    return _stick(-120) + group(sails, circle(0, 0, 9).solid(IVORY)).at(0, -128)


def _lollipop():
    def spiral(start):
        return curve(*(polar(step * 2.3, start + step * 30) for step in range(24)))

    sweet = circle(0, 0, 46).solid(IVORY, spiral(0).stroke(BERRY, 9), spiral(180).stroke(MINT, 9), edge=outline_of(BERRY))
    return _stick(-110) + sweet.at(0, -134)


def _flag():
    cloth = path("M-2-168C-26-180-44-152-70-160L-56-132-70-104C-44-96-26-124-2-112z")
    return group(cloth.solid(SKY, heart(-30, -137, 14).flat(BERRY), line=4, shine=False), _stick(-170),
                 circle(0, -177, 10).solid(LEMON))


def _straw():
    return _banded(path("M0-8V-138Q0-156-16-163L-56-178"), MINT, WHITE, 15)


def _candle():
    return group(glow(0, -148, 40, LEMON, .8), line((0, -116), (0, -134)).stroke(INK, 3.5),
                 box(0, -61, 30, 122, 8).solid(SKY, stripes(WHITE, 9, 17, 55, 200), shine=False, line=4),
                 drop(0, -146, 16).solid(APRICOT, drop(0, -142, 9).flat("#fff2a8"), shine=False))


def _heart_straw():
    loop = path("M0-8V-72C0-90 46-100 46-132 46-162 8-164 0-138-8-164-46-162-46-132-46-104-10-96 8-84")
    return _banded(loop, PINK, WHITE, 13)


def _cherries():
    return group(path("M-22-40Q-16-76 8-92M24-36Q22-70 8-92").tube(LEAF, 5, 2.5), leaf(8, -92, 40, 80).solid(LEAF),
                 circle(-24, -26, 25).solid(BERRY), circle(24, -24, 25).solid(BERRY))


def _star():
    return star(0, -46, 56).solid(LEMON, face(0, -44, 48))


def _bow():
    loop = path("M0-42C14-70 54-88 56-52 58-14 20-22 0-42z")
    tail = polygon((2, -42), (38, -8), (22, -8), (16, 4), (-4, -34), round=4)
    return group(tail.solid(darker(LILAC, .2), shine=False, line=4).mirrored(),
                 loop.solid(LILAC, dots(WHITE, 3.5, 20, 100), path("M8-44Q20-52 30-52").stroke(outline_of(LILAC), 3),
                            shine=False).mirrored(),
                 box(0, -43, 26, 30, 11).solid(LILAC, line=4))


def _crown():
    points = polygon((-40, 0), (-52, -66), (-22, -42), (0, -80), (22, -42), (52, -66), (40, 0), round=5)
    return group(points.solid(LEMON, heart(0, -34, 11).flat(BERRY), line=4, shine=False),
                 box(0, -8, 90, 18, 8).solid(APRICOT, union(circle(x, -8, 4) for x in (-26, 0, 26)).flat(WHITE),
                                             shine=False, line=3.5),
                 (circle(x, y, 8).solid(colour) for x, y, colour in ((-50, -68, SKY), (0, -82, PINK), (50, -68, MINT))))


def _flower():
    petals = around(ellipse(0, 0, 18, 21).solid(PINK, ellipse(0, 6, 8, 12).flat(WHITE, .5), shine=False), 6, 28)
    return group(leaf(0, -14, 56, 92).solid(LEAF).mirrored(),
                 group(petals, circle(0, 0, 22).solid(LEMON, face(0, 0, 32), shine=False, line=3.5)).at(0, -50))


def _butterfly():
    wings = group(ellipse(26, -24, 23, 19).turned(30, (26, -24)).solid(PINK, circle(30, -21, 7).flat(WHITE), shine=False),
                  path("M4-44C6-86 58-104 58-66 58-44 30-38 4-44z").solid(
                      SKY, circle(38, -68, 10).flat(WHITE), circle(22, -56, 5).flat(LEMON), shine=False),
                  path("M3-74Q6-90 14-94").stroke(outline_of(LILAC), 3), circle(15, -95, 4).flat(outline_of(LILAC)))
    return group(wings.mirrored(), box(0, -32, 17, 60, 8).solid(LILAC),
                 circle(0, -66, 15).solid(LILAC, face(0, -66, 22), shine=False))


def _snowman():
    snow = dict(edge=outline_of(SKY), shine=False, line=3.5)
    return group(path("M26-36L48-52M42-48l9 3").stroke(_DARK, 4).mirrored(),
                 ellipse(0, -26, 32, 27).solid("#f2faff", union(circle(0, y, 3.5) for y in (-26, -14)).flat(SKY), **snow),
                 circle(0, -68, 26).solid("#f2faff", face(0, -68, 38), **snow),
                 (box(0, -45, 48, 11, 5) + box(14, -34, 11, 24, 4)).solid(BERRY, shine=False, line=2.5),
                 path("M-22-84Q0-118 22-84Q0-91-22-84z").solid(MINT, shine=False), circle(0, -104, 6).solid(PINK))


def _duck():
    body = path("M-42-34C-42-56-10-52 10-48Q34-44 48-62C60-20 40 0 2 0-26 0-42-12-42-34z") + circle(-16, -68, 27)
    return group(ellipse(-46, -62, 15, 8).solid(APRICOT, shine=False), body.solid(LEMON, shine=False, line=4),
                 path("M-4-30Q8-8 30-32").stroke(outline_of(LEMON), 3.5), eye(-24, -73, 7),
                 ellipse(-12, -59, 7, 5).flat(BLUSH), gleam("M-16-88q10 0 16 8", 4))


def _cookie():
    chips = [(-20, -62, 7), (12, -72, 6), (26, -46, 8), (-2, -42, 7), (-26, -34, 6), (8, -18, 6)]
    return scalloped(0, -46, 41, bumps=11).solid("#eeb873", (box(x, y, r * 2, r * 1.7, r * .7).turned(x * 3, (x, y))
                                                            .flat(_DARK) for x, y, r in chips), line=4)


def _macaron():
    shell = path("M-44-46C-46-84 46-84 44-46z") + box(0, -46, 98, 13, 6.5)
    return group(box(0, -42, 86, 26, 11).solid("#ffe6ee", edge=outline_of(PINK), shine=False),
                 shell.scaled(1, -1).at(0, -73).solid(MINT, shine=False, line=3.5),
                 shell.solid(MINT, gleam("M-28-60q8-8 20-9", 5), shine=False, line=3.5).at(0, -11))


def _chocolate():
    squares = group(box(x, y, 24, 24, 4).solid("#a9704a", gleam(f"M{x - 6} {y - 6}h7", 3), shine=False, line=2)
                    for x in (-15, 15) for y in (-18, -48, -78))
    return box(0, -48, 68, 98, 8).solid(_DARK, squares, shine=False)


def _bear():
    dough = "#efb56e"
    head = ellipse(0, -42, 46, 41) + circle(-33, -78, 17) + circle(33, -78, 17)
    return group(head.solid(dough, shine=False, line=4),
                 group(circle(34, -79, 8).flat(PINK), eye(18, -48, 6.5), ellipse(31, -32, 7, 5).flat(BLUSH)).mirrored(),
                 ellipse(0, -28, 18, 15).flat(IVORY), ellipse(0, -35, 6, 4.5).flat(INK), mouth(0, -27, 16))


def _rainbow():
    bands = [(47, PINK), (36, LEMON), (25, SKY)]
    puff = (circle(-11, 0, 11) + circle(0, -6, 13) + circle(11, 0, 11)).solid(WHITE, edge=outline_of(SKY), shine=False)
    return group((path(f"M{-r} -16v-14a{r} {r} 0 0 1 {2 * r} 0v14").tube(colour, 10, 2.5) for r, colour in bands),
                 puff.at(36, -13).mirrored())


def _heart():
    return heart(0, -46, 48).solid(BERRY, heart(0, -46, 36).stroke(WHITE, 3.5, .9, dash=(1, 9)))


# By slot: what is stuck into the dessert, what sits on top of it, and what leans against its side.
_DRAWINGS = [(slot_number, draw) for slot_number, draws in enumerate((
    (_umbrella, _wafer, _pinwheel, _lollipop, _flag, _straw, _candle, _heart_straw),
    (_cherries, _star, _bow, _crown, _flower, _butterfly, _snowman, _duck),
    (_cookie, _macaron, _chocolate, _bear, _rainbow, _heart)), 1) for draw in draws]
DECORATIONS = range(1, len(_DRAWINGS) + 1)

# Pictures are centred, like the shelf icons that turn into them: half the size of each slot's canvas,
# and how far its middle lies above the foot.
_CANVAS = {1: (76, 100, 94), 2: (64, 62, 52), 3: (64, 54, 46)}

# In the order of the shelf, which mixes the slots so that the first few taps all add something.
OFFERS = {"icecream": (1, 9, 17, 2, 10, 18, 3, 11, 19, 4, 12, 20),
          "ice": (1, 9, 15, 2, 3, 10, 13, 4, 5, 14, 16, 6),
          "juice": (6, 9, 13, 1, 8, 16, 10, 3, 4, 11, 14, 5),
          "cupcake": (7, 9, 18, 3, 11, 20, 4, 12, 21, 5, 14, 22)}


def slot_of(number):
    return _DRAWINGS[number - 1][0]


@functools.cache
def decoration(number):
    return _DRAWINGS[number - 1][1]()


def _placed(number):
    half_width, half_height, middle = _CANVAS[slot_of(number)]
    return picture(f"game/deco/deco{number}.png", decoration(number).at(0, middle), canvas=(half_width * 2, half_height * 2))


def _icon(number, size):
    return decoration(number).turned(18 if slot_of(number) == 1 else 0).fitted(size)


PLACED = {number: _placed(number) for number in DECORATIONS}
ICONS = family("game/deco/icon/icon_deco%d.png", lambda n: _icon(n, 124 if slot_of(n) == 1 else 100).sticker(4),
               DECORATIONS, centred=True)

for _name, _offer in OFFERS.items():
    for _place, _number in enumerate(_offer, 1):
        row("Deco", f"{DESSERTS.index(_name) + 1}:{_place}", type=slot_of(_number), name=_number)


def deco_layer(*feet):
    """The layer "deco" of a dessert's layout: its empty slots from 1 on, each given as (x, y, turn) of its foot."""
    def empty_slot(slot_number, x, y, degrees):
        dx, dy = polar(_CANVAS[slot_number][2], degrees)
        sample = next(PLACED[number] for number in DECORATIONS if slot_of(number) == slot_number)
        return sprite(f"deco{slot_number}", sample, (x + dx, y - dy), turn=degrees, hidden=True)

    return layer("deco", [empty_slot(number, *foot) for number, foot in enumerate(feet, 1)])


def deco_box(at=(0, 250), size=(440, 540)):
    """A decoration that is let go in here lands on the dessert."""
    return zone("decoBoxLayer", at, size)


def decorated(feet, numbers):
    """The decorations as they stand in slots with those feet, for a picture of a finished dessert."""
    def in_place(number):
        x, y, degrees = feet[slot_of(number) - 1]
        return decoration(number).at(x, -y, turn=degrees)

    return group(in_place(number) for number in sorted(numbers))
