"""The grown-ups' info dialog, and the countdown."""
from kit import *

from common.buttons import BLUE, CLOSE, ORANGE

message("info:contact_us", "Write to us", "联系我们", "Nous écrire", "문의하기")
message("info:like_us", "Like us", "关注我们", "Nous suivre", "좋아요")
message("info:rate_us", "Rate us", "给我们评分", "Nous noter", "평가하기")


def entry(name, symbol, colour, y):
    bar = box(0, 0, 440, 100, 50).solid(WHITE, edge=pale(outline_of(colour), .4), shine=False, fill=WHITE)
    return sprite(name, bar + round_button(symbol, colour, 44).at(-174, 0), (0, y),
                  label("text", "...", (44, 0), size=38, colour=outline_of(colour)))


layout("game/json/infoDialog.json",
       layer("board", (CENTRE[0], CENTRE[1] - 24),
             sprite("bg", card(580, 500, PINK, CREAM)),
             sprite("badge", dessert("cupcake", 150).sticker(7), (0, 258)),
             entry("contact_us", "mail", ORANGE, 104),
             entry("like_us", "heart", PINK, -18),
             entry("rate_us", "star", BLUE, -140),
             zone("text_limited", (44, 0), (280, 70)),
             sprite("close", CLOSE, (270, 230))))

COUNTS = {"three": ("3", SKY), "two": ("2", MINT), "one": ("1", PINK)}


def counted(name, second):
    return scale(name, {0: 0, second + .01: 0, second + .3: 1, second + .75: 1, second + .98: 0},
                 ["step", "overshoot", "linear", "windup"])


layout("game/json/countDown.json",
       [sprite(name, circle(0, 0, 130).solid(colour).sticker(10) + numeral(digit, 140, WHITE, outline_of(colour)), CENTRE)
        for name, (digit, colour) in COUNTS.items()],
       sprite("go", gold_star(160) + face(0, 14, 130, "joy"), CENTRE),
       clip("countDown", [counted(name, second) for second, name in enumerate([*COUNTS, "go"])]))
