"""The hall's layout: the house on the left, and two seats on a terrace by the sea. Customers come from the left."""
from kit import *

from .decorations import HAMMER, PICTURES
from .displays import displays
from .furniture import FLOOR_DEPTH, SEAT_HEIGHT, TABLE_HEIGHT
from .houses import MIDDLE_HEIGHT, SIGN_HEIGHTS
from .pet import PET
from .seaside import palm, seaside, seaside_idle

CUSTOMERS = ("boy", "dragon", "alien", "primitive", "vampire", "wolf", "zombie")
HOUSE_AT = (392, 246)
CHAIRS = {1: (692, 172), 2: (948, 44)}
TABLES = {1: (806, 160), 2: (1068, 30)}
PARASOLS = {1: (842, 232), 2: (1084, 116)}
CUSTOMER_SCALE = .52
# A board opens beside its hammer, and must stay on a 4:3 screen.
HAMMERS = {"groud": (560, 84), "desk1": (782, 304), "desk2": (1030, 178), "sunshade1": (790, 500),
           "sunshade2": (1012, 384)}
SIGN_HAMMER_X = 524
IDLE_SECONDS = 12


def _part(name, category, at, **options):
    return sprite(name, PICTURES[category][1], at, **options)


def _house(level):
    sign_height = SIGN_HEIGHTS[level]
    return layer(f"house{level}", HOUSE_AT,
                 layer("pelloraB", (0, MIDDLE_HEIGHT)), layer("sign", (0, sign_height)),
                 layer("nuba", (0, 52), scale=(-.48, .48)), layer("pelloraA", (0, MIDDLE_HEIGHT)),
                 sprite(f"hammer_sign{level}", HAMMER, (SIGN_HAMMER_X - HOUSE_AT[0], sign_height + 20)),
                 hidden=level > 1)


def _seat(seat, customers, *others):
    """A chair, the layer of whoever sits on it, and the table in front."""
    x, y = CHAIRS[seat]
    places = [layer(f"path_sit_{name}_{seat:02}", (x + 4, y + SEAT_HEIGHT), scale=CUSTOMER_SCALE) for name in CUSTOMERS]
    return [_part(f"chair{seat}", "chair", (x, y)), layer(customers, places, *others),
            _part(f"desk{seat}", "desk", TABLES[seat])]


def _way():
    return [layer("path_start", (-90, 110), scale=CUSTOMER_SCALE), layer("path_welcome", (250, 110)),
            layer("path_call_01", (590, 130)), layer("path_way_01", (540, 36)), layer("path_call_02", (826, 22))]


_ALL_HAMMERS = [f"hammer_{part}" for part in HAMMERS] + [f"hammer_sign{level}" for level in SIGN_HEIGHTS]

layout("game/json/p101_main.json",
       seaside(500, hideout=HOUSE_AT[0], sun=(728, 684)),
       sprite("palm1", palm(330, 36), (70, 310)), sprite("palm2", palm(200, -30), (1310, 312)),
       _part("groud", "groud", (WIDTH / 2, 0)), _part("fence", "fence", (WIDTH / 2, FLOOR_DEPTH)),
       _part("mat", "mat", (HOUSE_AT[0], 176)),
       [_house(level) for level in SIGN_HEIGHTS],
       _part("sunshade1", "sunshade", PARASOLS[1]), _part("sunshade2", "sunshade", PARASOLS[2]),
       _seat(1, "npcUp"), _seat(2, "npcDown", _way()),
       skeleton("rovev", PET, (250, 22), animation="aniIdle", loop=True),
       [layer(f"deskparticle{seat}", (x, y + TABLE_HEIGHT)) for seat, (x, y) in TABLES.items()],
       [sprite(f"hammer_{part}", HAMMER, at) for part, at in HAMMERS.items()],
       layer("menu", (1080, 700)), displays(),
       clip("aniIdle", seaside_idle(IDLE_SECONDS, sun=True),
            sway(["palm1", "palm2"], 1.5, time=IDLE_SECONDS / 2, times=2)),
       # The first-time talk takes the shape of a hammer for its spotlight, so they keep their size.
       clip("buildIn", show(_ALL_HAMMERS), [fade_in(name, time=.25) for name in _ALL_HAMMERS],
            move(_ALL_HAMMERS, {0: (0, 70), .45: 0}, "bounce")),
       clip("buildIdle", turn(_ALL_HAMMERS, {0: 0, .3: 16, .42: -14, .6: 10, .72: -10, .95: 0, 1.8: 0})),
       clip("buildOut", show(_ALL_HAMMERS, {0: True, .25: False}), turn(_ALL_HAMMERS, 0),
            [fade_out(name, time=.25) for name in _ALL_HAMMERS]),
       start=[hide(_ALL_HAMMERS)])
