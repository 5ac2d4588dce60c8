"""Rolling out the dough and cutting the donut from it, on a board seen from above."""
import itertools

from kit import *

from .pointer import pointer
from .shapes import RAW_SCALE, SHAPES, cutter, dough_colour, flecks, raw, ring

_FOLDER = "game/step_rollingpin/"
_ROLLING_SECONDS = 2  # never played: each of its frames takes seven points of rolling
_TEAK = "#dfa468"
_BOARD = (570, 366)
_CUTTER = (1058, 366)
TABLE = backdrop("game/kitchen/donut_table.png", table_top("donut"))


def _board():
    plank = box(0, 0, 760, 560, 70)
    grain = path("M-330-214h210m70 0h120M120-236h170M-340-90h70M270-60h70M-345 110h60M280 140h60M-300 226h170m120 10h260")
    flour = group(scalloped(0, 0, 300, 216, 11).flat(WHITE, .28).blurred(16),
                  union(circle(x, y, 3 + degrees % 5) for x, y, degrees in scatter(box(0, 0, 680, 480), 60, 2)).flat(WHITE, .7))
    return group(plank.at(0, 16).solid(darker(_TEAK, .2), edge=outline_of(_TEAK), shine=False),
                 plank.solid(_TEAK, box(0, 0, 716, 516, 52).stroke(darker(_TEAK, .14), 6), grain.stroke(darker(_TEAK, .2), 4, .6),
                             flour, shine=False))


def _ball(batter):
    lump = blob((0, -122), (98, -92), (146, -4), (112, 92), (0, 124), (-112, 94), (-148, 0), (-100, -90))
    return lump.at(0, 12).flat(SHADOW, .16) + lump.solid(dough_colour(batter), flecks(lump.scaled(.85), batter, 14, 1.2))


def _sheet(batter):
    sheet = blob((0, -206), (150, -192), (252, -124), (274, 4), (246, 130), (140, 196), (-10, 204), (-156, 190), (-256, 118),
                 (-272, -8), (-246, -130), (-140, -196))
    colour = dough_colour(batter)
    return group(sheet.at(0, 8).solid(darker(colour, .12), edge=outline_of(colour), shine=False),
                 sheet.solid(colour, flecks(sheet.scaled(.9), batter, 44), gleam("M-226-70q14-66 92-88", 9), shine=False))


def _pin(quarter):
    """Lies level. Its pattern of hearts comes round in four pictures."""
    rows = [(row + quarter / 4) * 52 for row in range(-2, 2)]
    hearts = union(heart(x, y + column % 2 * 26, 11) for column, x in enumerate((-150, -112, 112, 150)) for y in rows)
    grips = box(236, 0, 104, 42, 21).solid(PINK) + box(184, 0, 18, 28, 5).solid(STEEL, line=3, shine=False)
    return group(box(0, 16, 360, 92, 30).flat(SHADOW, .16), grips.mirrored(),
                 box(0, 0, 360, 92, 28).solid("#f7cf96", hearts.flat(darker(WOOD, .22)), gleam("M-84-32H84", 7),
                                              face(0, 2, 104), shine=False, edge=outline_of(WOOD)))


def _flour_bowl():
    return group(circle(0, 8, 84).flat(SHADOW, .15), circle(0, 0, 82).solid(SKY, shine=False),
                 circle(0, 0, 66).flat(darker(SKY, .12)),
                 scalloped(0, 2, 56, bumps=8).solid(WHITE, path("M-24-8q14-18 32-8M-6 22q18 6 28-10").stroke("#e6dccf", 5),
                                                    edge="#d9cbb8", line=3, shine=False))


def rolling():
    """For the hint: the pin about to roll the ball flat."""
    return group(_ball(1), _pin(1).at(0, 150, .8), arrow(110, LEMON).at(0, 40, .8, -90))


def cutting():
    """For the hint: the cutter pointed at its place on the sheet."""
    return group(_sheet(1), circle(-50, 0, 116).stroke(WHITE, 9, .9, dash=(20, 20)), cutter(1).at(250, 0, .75),
                 arrow(120).flipped().at(118, 0, .8))


BALLS = family(_FOLDER + "paste/paste%d_1.png", _ball, FRUITS, centred=True)
SHEETS = family(_FOLDER + "paste/paste%d_2.png", _sheet, FRUITS, canvas=(560, 440))
PINS = family(_FOLDER + "rollingpin%d.png", _pin, range(1, 5), centred=True)
CUTTERS = family(_FOLDER + "cup/mold%d.png", cutter, SHAPES, centred=True)
RAW = family(_FOLDER + "donutshape/donutshape%d_%d.png", raw, itertools.product(SHAPES, FRUITS), canvas=(232, 232))
family(_FOLDER + "donutshape/donutshape%d_mask.png", lambda shape: ring(shape, RAW_SCALE).flat(WHITE) +
       ring(shape, RAW_SCALE).stroke(WHITE, 12), SHAPES, canvas=(244, 244))
BOARD = picture(_FOLDER + "board.png", _board(), centred=True)


def _flattening():
    end = _ROLLING_SECONDS
    return clip("pasteEffect",
                scale("paste1", {0: 1, end * .6: (1.45, 1.35), end: (1.5, 1.4)}, "linear"),
                fade("paste1", {0: 1, end * .35: 1, end * .6: 0, end: 0}, "linear"),
                scale("paste2", {0: .45, end * .6: .79, end: 1}, "linear"),
                fade("paste2", {0: 0, end * .3: 0, end * .35: 1, end: 1}, "linear"))


ROLLING_STEP = layout(
    "game/json/step_p917_rollingpin.json",
    sprite("table", TABLE, CENTRE),
    layer("board", _BOARD, sprite("caiban", BOARD),
          layer("dough", sprite("paste2", SHEETS[1]), sprite("paste1", BALLS[1]))),
    layer("aside", _CUTTER, sprite("", _flour_bowl(), (10, 90)), sprite("mold", CUTTERS[1], (10, -110), scale=.62, turn=10)),
    sprite("rollingpin", PINS[1], (_BOARD[0], 150),
           layer("pinarrow", layer("nudge", (0, 130), sprite("", arrow(150), turn=-90), sprite("", hand(), (6, -110))),
                 hidden=True)),
    clip("boardIn", slide_in("board", (-1100, 0), time=.7), slide_in("aside", (600, 0), .2, .6),
         scale("dough", {0: 0, .7: 0, 1.1: 1, 1.25: (1.08, .92), 1.45: 1}, ["step", "overshoot", "smooth", "smooth"]),
         slide_in("rollingpin", (0, -300), 1.5, .4)),
    _flattening(),
    clip("rollingHint", move("nudge", {0: 0, .7: (0, 170), 1.4: 0})))

CUTTING_STEP = layout(
    "game/json/step_p924_donutshape.json",
    sprite("table", TABLE, CENTRE),
    sprite("board", BOARD, _BOARD),
    layer("dough", _BOARD, sprite("paste1", BALLS[1], hidden=True), sprite("paste2", SHEETS[1]), sprite("mask", None),
          sprite("donutshape", RAW[1, 1], hidden=True)),
    layer("guide", _BOARD, sprite("", circle(0, 0, 116).stroke(WHITE, 9, .9, dash=(20, 20))), pointer((250, 0))),
    sprite("mold", CUTTERS[1], _CUTTER),
    clip("moldIn", slide_in("mold", (600, 0), time=.7), fade("guide", {0: 0, .5: 0, .8: 1})),
    clip("moldEffect", fade("guide", 0), show("donutshape", True),
         place("mold", {0: _BOARD, .65: _BOARD, 1.2: (_BOARD[0] + 260, 1000)}, "windup"),
         scale("mold", {0: 1, .15: .94, .5: .94, .7: 1.15, 1.2: 1.15}),
         turn("mold", {0: 0, .15: 0, .27: -4, .4: 4, .5: 0, .7: 0, 1.2: 25})),
    start=[hide("donutshape")])

sound("P006:vo_04", voice("Nuba", "talk", syllables=6, seed=14))
sound("P006:sfx_09", sfx.knock(pitch=.8))
sound("P006:sfx_10", sfx.roll(.6))
sound("P006:sfx_11", sfx.whoosh() + sfx.clink().at(.45) * .6)
sound("P006:sfx_12", sfx.thud() + sfx.squeak().at(.2) * .4 + sfx.pop().at(.62))
