"""The desktop's note: a card over the game, with a print of the photo just kept, a tick, a line of text and one to
three buttons. The code fills in the texts, puts the photo in "pic", and shows only the buttons that a note has."""
from kit import *

from common.buttons import BLUE, GO, ORANGE

CARD = (800, 470)
PHOTO = (300, 170)  # the photo is fitted inside, keeping its shape
PHOTO_AT = (-178, 60)
BUTTON_Y = -152
BUTTON_STEP = 240  # the code centres the buttons that a note has, this far apart
TEXT = dict(size=40, colour=outline_of(PINK))


def photo_print():
    width, height = PHOTO
    paper = box(0, 10, width + 36, height + 60, 14)
    return group(paper.at(0, 7).flat(SHADOW, .22),
                 paper.solid(WHITE, edge=darker(PINK, .1), line=4, shine=False, fill=WHITE),
                 box(0, 0, width + 4, height + 4, 4).flat(pale(LILAC, .4)))


def pill(number, colour):
    """A button wide enough for a word, with its caption on it."""
    shape = box(0, 0, 210, 100, 50)
    art = shape.at(0, 6).flat(SHADOW, .25) + shape.solid(colour, shine=False).sticker(5)
    return sprite(f"button{number}", art, ((number - 2) * BUTTON_STEP, BUTTON_Y),
                  label("caption", "...", (0, 0), size=40, colour=WHITE, outline=(outline_of(colour), 3)))


layout(
    "game/json/note.json",
    layer("card", CENTRE,
          sprite("bg", card(*CARD, PINK, CREAM)),
          layer("photo",
                sprite("print", photo_print(), PHOTO_AT),
                zone("pic", PHOTO_AT, PHOTO),
                sprite("tick", circle(0, 0, 46).solid(WHITE, shine=False).sticker(4) + tick(72).at(2, 4),
                       (PHOTO_AT[0] + PHOTO[0] / 2 + 4, PHOTO_AT[1] - PHOTO[1] / 2 + 10))),
          # Beside the photo, or across the card when there is none.
          label("text", "...", (170, PHOTO_AT[1]), box=(330, 230), **TEXT),
          label("wideText", "...", (0, PHOTO_AT[1]), box=(680, 230), **TEXT),
          [pill(number, colour) for number, colour in enumerate((GO, ORANGE, BLUE), 1)],
          size=CARD, anchor=MIDDLE),
)
