"""The open fridge at the right of the counter, with a bowl of each fruit."""
from kit import *

_FOOT = (930, 44)
_AWAY = (760, 0)
# Small enough to stand under the Next and retry buttons and, with its door open, inside a 4:3 screen.
_ROW, _COLUMN, _FLOOR, _BOWL = 104, 120, 44, 106
_HALF = _COLUMN + 24
_TOP = -_FLOOR - 4 * _ROW - 66
_HINGE, _DOOR = _HALF - 14, 104
_BODY = "#bfe6fa"
_BOWL_COLOURS = dict(zip(FRUITS, (MINT, SKY, PINK, LILAC, PINK, SKY, LILAC, LEMON)))

BOWLS = family("game/fridge/bowl%d.png", lambda n: fruit_bowl(n, _BOWL_COLOURS[n], _BOWL).at(0, 42), FRUITS,
               centred=True)


def _place_of(flavour):
    row, column = divmod(flavour - 1, 2)
    return (column - .5) * _COLUMN, _FLOOR + (3 - row) * _ROW + 48


def _door():
    near, far = _HINGE + 20, _HINGE + _DOOR - 18
    racks = group(group(bottle(colour, height=72).at(near + 18, y + 12),
                        bottle(IVORY, cap=SKY, height=62).at(far - 18, y + 16),
                        polygon((near, y - 10), (far, y - 3), (far, y + 22), (near, y + 15), round=6).glass(line=3))
                  for y, colour in ((-344, PINK), (-216, LEMON), (-88, LEAF)))
    right = _HINGE + _DOOR
    door = polygon((_HINGE, _TOP + 40), (right, _TOP + 18), (right, 6), (_HINGE, -20), round=20)
    lining = polygon((_HINGE + 14, _TOP + 58), (right - 16, _TOP + 40), (right - 16, -16), (_HINGE + 14, -36), round=12)
    return group(door.solid(_BODY, shine=False), lining.flat("#eef9ff"), racks)


def fridge_art():
    edge, top = outline_of(_BODY), -_FLOOR - 4 * _ROW
    inner = _HALF - 16
    planks = group(box(0, -_FLOOR - row * _ROW, 2 * inner - 2, 12, 5).solid(WHITE, edge=pale(edge, .4), line=3, shine=False)
                   for row in range(4))
    inside = rect(-inner, top, 2 * inner, 4 * _ROW + 10, 18).solid(
        "#eef9ff", glow(0, top, 150, "#fffbd6"), planks, edge=edge, line=4, shine=False, fill=linear("#f6fcff", "#dcf1fc"))
    body = rect(-_HALF, _TOP, 2 * _HALF, -16 - _TOP, 40).solid(_BODY, gleam(f"M{20 - _HALF} {_TOP + 50}q2-24 28-30"),
                                                              shine=False)
    return group(ground_shadow(20, -2, 370), box(_HALF - 48, -10, 50, 22, 10).solid(STEEL, shine=False, line=4).mirrored(),
                 _door(), body, face(0, _TOP + 34, 80), sparkle(_HALF - 46, _TOP + 34, 12), inside)


# The corner of a bowl that goes to the finger when the bowl is picked up: its lower right.
LIFT_CORNER = (1, 0)


def fridge(anchor=MIDDLE):
    """The node "fridge", with "bowl01" to "bowl08", each at its `anchor` (a fraction of its picture).

    Where the bowl itself stays hidden while it is carried, and something else follows its anchor, anchoring the bowls
    at `LIFT_CORNER` puts what follows right under the finger."""
    def bowl(n):
        (x, y), (width, height) = _place_of(n), BOWLS[n].size
        at = (x + (anchor[0] - .5) * width, y + (anchor[1] - .5) * height)
        return sprite(f"bowl{n:02}", BOWLS[n], at, anchor=anchor)

    return layer("fridge", _FOOT, sprite("", fridge_art()), [bowl(n) for n in FRUITS])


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
