"""The open fridge at the right of the counter, with a bowl of each fruit."""
from kit import *

_FOOT = (1026, 44)
_AWAY = (760, 0)
_ROW, _FLOOR = 122, 44
_BODY = "#bfe6fa"
_BOWL_COLOURS = dict(zip(FRUITS, (MINT, SKY, PINK, LILAC, PINK, SKY, LILAC, LEMON)))

BOWLS = family("game/fridge/bowl%d.png", lambda n: fruit_bowl(n, _BOWL_COLOURS[n], 124).at(0, 50), FRUITS, centred=True)


def _place_of(flavour):
    row, column = divmod(flavour - 1, 2)
    return column * 140 - 70, _FLOOR + (3 - row) * _ROW + 56


def _door():
    racks = group(group(bottle(colour, height=84).at(196, y + 14), bottle(IVORY, cap=SKY, height=72).at(230, y + 18),
                        polygon((170, y - 12), (256, y - 4), (256, y + 26), (170, y + 18), round=6).glass(line=3))
                  for y, colour in ((-400, PINK), (-250, LEMON), (-100, LEAF)))
    return group(polygon((150, -560), (276, -586), (276, 6), (150, -20), round=22).solid(_BODY, shine=False),
                 polygon((166, -540), (258, -560), (258, -18), (166, -38), round=14).flat("#eef9ff"), racks)


def fridge_art():
    edge, top = outline_of(_BODY), -_FLOOR - 4 * _ROW
    planks = group(box(0, -_FLOOR - row * _ROW, 290, 14, 5).solid(WHITE, edge=pale(edge, .4), line=3, shine=False)
                   for row in range(4))
    inside = rect(-146, top, 292, 4 * _ROW + 10, 20).solid(
        "#eef9ff", glow(0, top, 170, "#fffbd6"), planks, edge=edge, line=4, shine=False, fill=linear("#f6fcff", "#dcf1fc"))
    return group(ground_shadow(20, -2, 420), box(110, -10, 56, 24, 10).solid(STEEL, shine=False, line=4).mirrored(), _door(),
                 rect(-164, -606, 328, 590, 46).solid(_BODY, gleam("M-144-556q2-26 30-32"), shine=False),
                 face(0, -572, 92), sparkle(112, -570, 13), inside)


def fridge():
    """The node "fridge", with "bowl01" to "bowl08"."""
    return layer("fridge", _FOOT, sprite("", fridge_art()),
                 [sprite(f"bowl{n:02}", BOWLS[n], _place_of(n)) for n in FRUITS])


def fruit_hint(carried):
    """The hand that "fruitHint" moves, with a ghost of what it carries."""
    x, y = _place_of(1)
    return layer("hint", (_FOOT[0] + x, _FOOT[1] + y), sprite("", carried, opacity=.7), sprite("", hand(), (10, -10)))


def fridge_clips(target):
    """The hint leads from the first bowl to the point `target`."""
    x, y = _place_of(1)
    way = (target[0] - _FOOT[0] - x, target[1] - _FOOT[1] - y)
    return [clip("fridgeIn", slide_in("fridge", _AWAY, time=.7)),
            clip("fridgeOut", slide_out("fridge", _AWAY, time=.6)),
            clip("fruitHint", fade("hint", {0: 0, .25: 1, 1.6: 1, 1.9: 0}), move("hint", {0: 0, .5: 0, 1.4: way, 1.9: way}))]


def glass_of_pieces(name, at, size, places, scale_of_piece):
    """The places where poured pieces come to lie, as (x, y, turn) from the middle of the glass's bottom, `at`."""
    return layer(name, (at[0] - size[0] / 2, at[1]),
                 [sprite("", "game/fruit/fruit1.png", (size[0] / 2 + x, y), turn=degrees, scale=scale_of_piece, hidden=True)
                  for x, y, degrees in places], size=size)


def pouring_places(number, x, rim):
    """Where a bowl tips over the glass whose rim's middle is at that x and height, and where its pieces jump to."""
    return layer(f"bowlPos{number}_1", (x + 74, rim + 42), turn=-62), layer(f"bowlPos{number}_2", (x, rim + 14))


sound("P001:sfx_01", sfx.slide(.55, pitch=.75) + sfx.thud().at(.4) * .6)
sound("P001:sfx_02", sfx.slide(.6) + sfx.clink().at(.5) * .4)
sound("P001:sfx_15", sfx.door(opening=False))
sound("P001:sfx_04", sfx.plop(), sfx.plop(pitch=1.2), sfx.plop(pitch=1.4), volume=.8)
sound("P001:sfx_07", sfx.motor() + sfx.bubbles() * .4, loop=True, volume=.7)
