"""The sprinkling step: eight shakers, their grains, and the parts of a dessert that take them."""
import functools

from kit import *

from .cabinet import bottle_cabinet, cabinet_in, cabinet_out, screen_place_of

DESSERT_PLACE = (600, 90)
BOTTLES = range(1, 9)
_COLOURS = {1: PINK, 2: LEMON, 3: "#a9704a", 4: "#d9d3ee", 5: LEAF, 6: SKY, 7: APRICOT, 8: LILAC}
_OPENING = 54


def _rod(colour):
    return box(0, 0, 20, 8, 4).solid(colour, line=2, shine=False) + gleam("M-5-1h6", 2)


def _blossom(colour):
    return scalloped(0, 0, 9, bumps=5).solid(colour, circle(0, 0, 3).flat(IVORY), line=2, shine=False)


def _snowflake():
    arms = path("M0-8V8M-7-4L7 4M-7 4L7-4")
    return arms.tube("#6cc6f2", 3.5, 1.8) + circle(0, 0, 2.5).flat(WHITE)


@functools.cache
def grains(bottle_number):
    """The kinds of grain in a shaker, each centred."""
    small = dict(line=2, shine=False)
    return {1: [heart(0, 0, 9).solid("#ff6f9c", circle(-4, -3, 1.8).flat(WHITE), **small)],
            2: [star(0, 0, 11).solid(LEMON, **small)],
            3: [_rod("#8a5637")],
            4: [circle(0, 0, 7).solid("#f6f3ff", circle(-2, -2, 2.2).flat(WHITE), edge="#a79fc9", **small)],
            5: [leaf(0, 10, 21, 0).solid(LEAF, line((0, 8), (0, -3)).stroke(pale(LEAF, .6), 1.5), **small)],
            6: [_snowflake()],
            7: [_blossom(APRICOT), _blossom(LILAC)],
            8: [_rod(colour) for colour in (BERRY, APRICOT, LEMON, MINT, SKY, LILAC)]}[bottle_number]


def sprinkled(shape, bottles, count, seed=1):
    """Grains of those shakers strewn over the shape, for a picture of a finished dessert."""
    def grain(index):
        kinds = grains(bottles[index % len(bottles)])
        return kinds[index // len(bottles) % len(kinds)]

    return group(grain(i).at(x, y, turn=degrees) for i, (x, y, degrees) in enumerate(scatter(shape, count, seed)))


@functools.cache
def shaker(number):
    """Centred, 90 by 112."""
    colour, kinds = _COLOURS[number], grains(number)
    body = symmetric("M0-26H27C30-16 43-12 43 8V36Q43 54 25 54H0")
    heap = [(-28, 42), (-9, 45), (11, 44), (29, 41), (-32, 24), (32, 23), (-30, 5), (30, 4), (-15, -9), (14, -10)]
    filling = group(rect(-44, -6, 88, 62).flat(pale(colour, .55)),
                    (kinds[i % len(kinds)].at(x, y, .85, i * 67) for i, (x, y) in enumerate(heap)))
    emblem = (kinds[0].scaled(1.7) if len(kinds) == 1 else
              group(kinds[i * 2 % len(kinds) if number == 8 else i % 2].at(*polar(8, i * 120), .85, i * 120 + 15)
                    for i in range(3)))
    holes = union(circle(x, y, 2.6) for x, y in ((-14, -41), (0, -40), (14, -41), (-7, -48), (7, -48)))
    return group(body.glass(filling), circle(0, 17, 23).solid(IVORY, edge=outline_of(colour), line=3, shine=False),
                 emblem.at(0, 17),
                 path("M-28-30C-28-62 28-62 28-30z").solid(colour, holes.flat(outline_of(colour)), line=4, shine=False),
                 box(0, -27, 66, 13, 6).solid(colour, gleam("M-24-28h14", 3), line=3.5, shine=False))


SHAKERS = family("game/step_powder/bottle%d.png", shaker, BOTTLES, canvas=(92, 114))
for _number in BOTTLES:
    for _kind, _grain in enumerate(grains(_number), 1):
        _suffix = f"_{_kind}" if len(grains(_number)) > 1 else ""
        picture(f"game/step_powder/powder{_number}{_suffix}.png", _grain, centred=True)


def powder_parts(shape):
    """For a dessert's layout: "powderLayer", "powdermask" and "powderHit". Grains stay only on the shape.

    A tilted shaker pours down and to the left of the finger, so the area where it tilts lies up and to the right.
    """
    area = shape.box
    width, height = area.width + 130, area.height + 250
    return (layer("powderLayer"), sprite("powdermask", shape.flat(WHITE), hidden=True),
            zone("powderHit", (area.left - 10 + width / 2, -area.bottom + height / 2), (width, height)))


def _hint():
    """A hand carries a see-through shaker from the shelf and shakes it over the dessert."""
    over = (-400, 70)
    return clip("powderhint", fade("hint", {0: 0, .25: 1, 2.3: 1, 2.6: 0}),
                move("hint", {0: 0, .4: 0, 1.2: over, 2.6: over, 2.65: 0}),
                turn("hintBottle", {0: 0, 1.1: 0, 1.35: -135, 1.55: -120, 1.75: -145, 1.95: -120, 2.15: -140, 2.6: -135,
                                    2.65: 0}))


def powder_step(file, dessert_place, *scenery, first_space=0, bowls=True):
    x, y = screen_place_of(0)
    hint = layer("hint", (x, y + 55), sprite("hintBottle", SHAKERS[1], opacity=.75), sprite("", hand()))
    return layout(file, scenery, layer("icecream_pos", dessert_place),
                  bottle_cabinet(PINK, SHAKERS.values(), hint, children=lambda: layer("powderpoint", (0, _OPENING)),
                                 first_space=first_space, bowls=bowls),
                  cabinet_in(), cabinet_out(), _hint())


# Its shelf cannot be scrolled, so it shows only the shakers, all of them at once.
POWDER_STEP = powder_step("game/json/step_p904_powder.json", DESSERT_PLACE, bowls=False)

sound("P001:sfx_12", sfx.slide())
sound("P001:sfx_14", sfx.sprinkle(), loop=True)
sound("P001:vo_04", voice("Nuba", "ask", syllables=6))
