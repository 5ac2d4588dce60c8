"""The eat scene: a table on the terrace by the sea, the customer on its left and Nuba coming from the right."""
from customers.cast import RIGS
from desserts.parts import EAT_SCALES
from hall.furniture import FLOOR_DEPTH, SEAT_HEIGHT, STYLES, TABLE_HEIGHT, TIMBER, chair, fence, floor, table
from hall.seaside import palm, seaside, seaside_idle
from icepop.moulds import STAND
from kit import *

FLOOR_TOP = 175
CHAIR, CHAIR_SCALE = (395, 84), 2
TABLE, TABLE_SCALE = (712, 46), 2.05
SEAT = (CHAIR[0] + 8, CHAIR[1] + SEAT_HEIGHT * CHAIR_SCALE - 4)
TABLE_TOP = (TABLE[0], TABLE[1] + TABLE_HEIGHT * TABLE_SCALE)
# Nuba stands at the back of the boardwalk, a little smaller for it, so that her dish comes in above the table's far edge
# and her tail stays on a narrow screen.
NUBA_AT, NUBA_SCALE = (975, 158), .9

TABLES = family("game/step_eat/table/table%02d.png", lambda style: table(style).scaled(TABLE_SCALE), STYLES)
CHAIRS = family("game/step_eat/table/chair%02d.png", lambda style: chair(style).scaled(CHAIR_SCALE), STYLES)


def doily(colour):
    return scalloped(0, 0, 112, 112, 16).scaled(1, .23).solid(pale(colour, .55), ellipse(0, 0, 88, 18).stroke(WHITE, 4, dash=(.1, 9)),
                                                              shine=False, line=3)


def place_setting(name, colour, stand=None):
    """A `stand` stays on the table under the dessert, which is lifted off it to be eaten."""
    at, size = (0, -6), EAT_SCALES[name]
    return layer("", TABLE_TOP, sprite("", doily(colour)), stand and sprite("", stand, at, scale=size),
                 layer(f"{name}_pos", at, scale=size), hidden=True)


def tray():
    """Its origin is the middle of its underside."""
    return group(path("M-104-20Q-84 0-50 0H50Q84 0 104-20z").solid(STEEL, shine=False),
                 ellipse(0, -21, 108, 17).solid(WHITE, ellipse(0, -21, 84, 10).flat(pale(SKY)), edge=outline_of(STEEL), shine=False))


def bunting():
    """Two swags across the top of the screen, from its top left corner."""
    def height(x):
        return 6 + 62 * (1 - (x % 682 / 341 - 1) ** 2)

    flags = [polygon((-25, 0), (25, 0), (0, 54), round=5).soft(pale(CANDY[i % 5], .15)).at(x, height(x), turn=(341 - x % 682) / 18)
             for i, x in enumerate(range(34, WIDTH, 68))]
    return group(flags, path("M0 6q341 124 682 0 341 124 682 0").stroke(WHITE, 5))


def heart_counter():
    return group(rect(0, -34, 168, 64, 32).solid(WHITE, edge="#f3b2c6", shine=False), red_heart(44))


layout("game/json/step_p909_eat.json",
       layer("scenery", seaside(horizon=400, sun=(930, 600)),
             sprite("palmLeft", palm(430, 60), (90, 190)), sprite("palmRight", palm(380, 50).flipped(), (1300, 190)),
             sprite("", fence(TIMBER, 1200).scaled(1.25), (WIDTH / 2, FLOOR_TOP - 4)), sprite("bunting", bunting(), (0, HEIGHT))),
       layer("effect"),
       sprite("floor", floor(TIMBER, 1500).clipped(rect(-750, -FLOOR_DEPTH, 1500, FLOOR_TOP + 10)), (WIDTH / 2, FLOOR_TOP - FLOOR_DEPTH)),
       layer("seat", sprite("chair", CHAIRS[1], CHAIR), [layer(name, SEAT, scale=(-1, 1)) for name in RIGS]),
       sprite("table", TABLES[1], TABLE),
       layer("service", layer("nuba_pos", NUBA_AT, scale=NUBA_SCALE),
             sprite("dish", tray(), (1500, 190), layer("dessertNode", (0, 18), scale=.42))),
       layer("settings", place_setting("icecream", PINK), place_setting("ice", SKY), place_setting("juice", LEMON),
             place_setting("icepop", MINT, stand=STAND), place_setting("cupcake", LILAC), place_setting("donut", APRICOT)),
       layer("flynode", (SEAT[0] + 170, SEAT[1] + 330)),
       sprite("heart", picture("game/step_eat/hearts.png", heart_counter(), centred=True), (WIDTH - 210, HEIGHT - 70),
              counter("num", "10", (100, 2), font="fonts/num.fnt", scale=.85), hidden=True),
       clip("bgIdle", seaside_idle(12, sun=True), sway("palmLeft", 1.5, time=12, times=2), sway("palmRight", -1.5, time=12, times=2)))

sound("P007:sfx_01", sfx.boing(pitch=1.2))
