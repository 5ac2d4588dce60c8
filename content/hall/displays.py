"""The hall's displays in the top right corner: hearts, the house level on the recipe book, and the way to build mode."""
from kit import *

from common.buttons import GO

from .furniture import GOLD, RED

LEVEL_NUMBERS = family("game/p101_main/ui/levelNum%02d.png",
                       lambda level: star(0, 0, 36).solid(LEMON, shine=False)
                       + numeral(level, 25, BERRY, WHITE).at(0, 2),
                       range(1, 6), centred=True)

picture("game/p000_general/ui/complete.png", round_button("tick", GO, 54), centred=True)


def hammer():
    return group(box(0, 14, 14, 56, 7).solid(WOOD, shine=False), box(0, -16, 50, 28, 8).solid(RED, shine=False),
                 box(25, -16, 11, 34, 5).solid(LEMON, shine=False).mirrored()).at(0, -2, turn=-32)


def _book(colour, emblem):
    return group(box(3, 3, 54, 62, 7).solid(IVORY, edge=outline_of(colour), shine=False, line=3),
                 box(0, -2, 56, 62, 7).solid(colour, rect(-30, -40, 11, 80).flat(darker(colour)), shine=False, line=3),
                 emblem.at(5, -2)).turned(-8)


def displays(at=(1363, 768)):
    """The layer "ui". The game keeps it in the corner of whatever part of the layout the screen shows."""
    right, top = at
    ring = circle(0, 0, 48)
    badge = group(circle(0, 5, 58).flat(SHADOW, .25),
                  circle(0, 0, 58).solid(WHITE, edge=LILAC, line=4, shine=False, fill=WHITE),
                  ring.stroke("#dccdf5", 12),
                  circle(0, 0, 41).soft(pale(LEMON)), _book(PINK, dessert("cupcake", 40)).scaled(.9))
    pill = box(84, 0, 164, 58, 29).solid(WHITE, edge=pale(PINK, .3), shine=False, fill=WHITE)
    build_at = (right - 66, top - 168)
    return layer(
        "ui",
        sprite("pill", pill, (right - 180, top - 58)),
        sprite("heart", red_heart(44), (right - 180, top - 58),
               counter("num", "10", (103, 0), font="fonts/num.fnt", scale=.8)),
        sprite("menuProgressback", badge, (right - 304, top - 66),
               sprite("menuProgress",
                      picture("game/p101_main/ui/progress.png", ring.stroke(GO, 12), centred=True)),
               sprite("levelNum", LEVEL_NUMBERS[1], (-40, -38), scale=.85),
               sprite("new", scalloped(0, 0, 20, 20, 9).solid(BERRY, shine=False) + numeral("!", 20, WHITE), (42, 38))),
        sprite("change", round_button(hammer(), SKY, 52), build_at),
        sprite("changeMask", circle(0, 0, 58).flat(WHITE), build_at, hidden=True),
        sprite("readBtn", round_button(_book(MINT, star(0, 0, 15).flat(GOLD)), LILAC, 48), (right - 66, top - 280)))
