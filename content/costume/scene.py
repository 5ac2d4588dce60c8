"""The costume scene: Nuba on a podium, a column of categories at the right, and the board that pops out of it."""
from kit import *
from nuba.headwear import crown, heart_glasses
from nuba.toys import wand
from nuba.wardrobe import FOLDER, outfit_icon

from .room import ROOM, podium

CELL = 132
BOARD = (3 * CELL + 36, 3 * CELL + 44)
COLUMN_X = BOARD[0] + 56  # from the board's left edge

CATEGORIES = {"hat": (crown(), SKY), "head": (heart_glasses(), LEMON), "cloth": (outfit_icon(2), MINT),
              "item": (wand().turned(25), PINK)}
TILE = picture(f"{FOLDER}/tile.png", box(0, 0, CELL - 8, CELL - 8, 26).flat(linear(WHITE, "#f1e9ff")))
CHECK = picture(f"{FOLDER}/correct.png", tick(46).sticker(4))
MARKER = picture(f"{FOLDER}/marker.png", scalloped(0, 0, 57, bumps=18, depth=.5).solid(LEMON, shine=False, line=4))


def category(place, word):
    art, colour = CATEGORIES[word]
    at = (COLUMN_X, 195 - place * 130)
    knob = circle(0, 4, 53).flat(SHADOW, .25) + circle(0, 0, 53).flat(WHITE) + circle(0, 0, 46).solid(pale(colour, .45))
    return [sprite(f"{word}_back", MARKER, at), button(f"btn{word.title()}", knob + art.fitted(80, 78).centred(), at)]


def cell(number):
    row_number, column = divmod(number - 1, 3)
    x, y = (column - 1) * CELL, (1 - row_number) * CELL
    return [sprite("", TILE, (x, y)), sprite(f"item{number:02}", f"{FOLDER}/hat/icon/hat{number:02}.png", (x, y)),
            sprite(f"correct{number:02}", CHECK, (x + 42, y - 42), hidden=True)]


layout("game/json/p031_costume.json",
       sprite("bg", ROOM, CENTRE),
       layer("nubaLayer", (CENTRE[0], 120), sprite("podium", podium()), layer("nuba", (0, -4))),
       layer("frameLayer", (802, 360),
             layer("board", (BOARD[0], 0),
                   layer("shelves", (-BOARD[0] / 2, 0),
                         sprite("frame", card(*BOARD, LILAC, pale(LILAC, .6))),
                         [cell(number) for number in range(1, 10)],
                         button("close", round_button("close", BERRY, 45), (0, BOARD[1] / 2 + 34)))),
             [category(place, word) for place, word in enumerate(CATEGORIES)]),
       # One below and one above the reach of whatever Nuba holds out.
       button("camera", round_button("camera", SKY, 50), (66, 62)),
       button("random", round_button("dice", LILAC, 50), (66, 566)),
       clip("NubaBoardIn", pop_in("board", time=.3)),
       clip("NubaBoardOut", pop_out("board", time=.25)))
