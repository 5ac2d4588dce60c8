"""The photo dialog: a flash, then the photo drops in as a print with three buttons beside it."""
from kit import *

from common.buttons import BLUE, CLOSE, GO, ORANGE

PHOTO = (660, 372)  # the shape of the screen; for any other, the dialog stretches the whole card
PHOTO_AT = (-85, 28)
BUTTONS = [("share", BLUE), ("mail", ORANGE), ("album", GO)]

message("snapshot:share", "Share", "分享", "Partager", "공유")
message("snapshot:email", "Mail", "邮件", "Courriel", "메일")
message("snapshot:photos", "Keep", "保存", "Garder", "저장")


def photo_print():
    width, height = PHOTO
    paper = box(0, 28, width + 48, height + 104, 18)
    treats = (dessert(name, 56).at((i - 2.5) * 96, height / 2 + 40, turn=(-8, 8)[i % 2])
              for i, name in enumerate(DESSERTS))
    return group(paper.at(0, 8).flat(SHADOW, .22),
                 paper.solid(WHITE, edge=darker(PINK, .1), line=4, shine=False, fill=WHITE),
                 box(0, 0, width + 6, height + 6, 4).flat(pale(LILAC, .4)), treats)


def tape(colour):
    return polygon((-56, -17), (56, -17), (50, 0), (56, 17), (-56, 17),
                   (-50, 0)).soft(colour, dots(WHITE, 3.5, 20, 60)).faded(.92)


def action(number, symbol, colour):
    """The wrapper is what clips scale: the dialog sets the button's own scale."""
    caption = label(f"text{number}", "...", (0, -74), size=26, colour=outline_of(PINK))
    return layer(f"holder{number}", (358, 322 - 156 * number),
                 sprite(f"button{number}", round_button(symbol, colour, 52), caption))


def corner(side):
    return PHOTO_AT[0] + side * (PHOTO[0] / 2 + 2), PHOTO_AT[1] + PHOTO[1] / 2 + 4


layout(
    "game/json/snapshot.json",
    layer("dialog", CENTRE,
          layer("mainLayer",
                sprite("bg", card(960, 610, PINK, CREAM)),
                sprite("print", photo_print(), PHOTO_AT),
                zone("pic", PHOTO_AT, PHOTO),
                sprite("tape1", tape(MINT), corner(-1), turn=-36),
                sprite("tape2", tape(LEMON), corner(1), turn=36),
                [action(number, *each) for number, each in enumerate(BUTTONS, 1)],
                layer("closeHolder", (456, 284), sprite("close", CLOSE)),
                size=(960, 610), anchor=MIDDLE)),
    plain("flashHolder", layer("flash", CENTRE, size=(WIDEST * 2, HEIGHT * 2), anchor=MIDDLE, fill=WHITE, hidden=True)),
    clip("aniFlash", hide("dialog"), show("flash", {0: True, .35: False}), fade("flash", {0: 0, .06: 1, .35: 0})),
    clip("aniShow", show("dialog"), pop_in("dialog", time=.45), turn("dialog", {0: -12, .45: 0}, "overshoot"),
         delayed(.3, stagger(pop_in, ["holder1", "holder2", "holder3", "closeHolder"]))),
    clip("aniClose", pop_out("dialog")),
    start=[hide("dialog"), scale("dialog", 1), turn("dialog", 0)],  # the dialog measures "bg" before any clip plays
    played_whole=True,
)
