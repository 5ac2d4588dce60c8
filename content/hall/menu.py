"""The dessert menu: a board under an awning, with the six desserts on plates."""
from kit import *

from .houses import awning

message("menu:icecream", "Ice cream", "冰淇淋", "Glace", "아이스크림")
message("menu:ice", "Shaved ice", "刨冰", "Glace pilée", "빙수")
message("menu:juice", "Juice", "果汁", "Jus", "주스")
message("menu:icepop", "Ice pop", "冰棒", "Glace à l'eau", "아이스바")
message("menu:cupcake", "Cupcake", "纸杯蛋糕", "Petit gâteau", "컵케이크")
message("menu:donut", "Donut", "甜甜圈", "Beignet", "도넛")

_PLACES = {name: ((i % 3 - 1) * 262, 104 - i // 3 * 252) for i, name in enumerate(DESSERTS)}
_COLOURS = dict(zip(DESSERTS, (PINK, SKY, LEMON, MINT, LILAC, APRICOT)))


def _dish(name):
    colour = _COLOURS[name]
    art = group(circle(0, 6, 102).flat(SHADOW, .15),
                scalloped(0, 0, 102, 102, 16).solid(pale(colour, .45),
                                                    circle(0, 0, 84).flat(radial(WHITE, pale(colour, .75))),
                                                    edge=colour, shine=False, line=4),
                dessert(name, 164).at(0, -12),
                box(0, 92, 180, 42, 21).solid(WHITE, edge=colour, shine=False, fill=WHITE))
    return layer(f"{name}Place", _PLACES[name],
                 sprite(name, art, label("name", "...", (0, -91), size=26, colour=outline_of(colour))))


def _goodbye():
    """The shop's door standing ajar, with an arrow that leads out of it: a door, where the close button is a disc."""
    frame = path("M-46 62V-22a46 46 0 0 1 92 0V62z")
    ajar = path("M-34 56V-16a34 34 0 0 1 34-34L26-40V50z")
    panels = [box(-12, y, 30, height, 8).flat(darker(WOOD, .3), .5) for y, height in ((-6, 34), (34, 22))]
    door = ajar.solid(WOOD, panels, circle(14, 12, 5).flat(CHOCOLATE), shine=False, line=4)
    way_out = path("M6 14H62M46-4L64 14 46 32").tube(LEAF, 12, line=3)
    return group(ground_shadow(0, 66, 120), frame.solid(pale(SKY, .4), edge=darker(WOOD), line=5, shine=False), door,
                 way_out).sticker(6)


_PLACE_NAMES = [f"{name}Place" for name in DESSERTS]
# The bubble's lowest puff, from a dish's middle: its cloud then sits over the dish's right shoulder, below the label of
# the dish above and clear of the close button, since the game draws it at half its size.
_BUBBLE_FROM_DISH = (95, -25)
# A dish in the right column carries its bubble this much further in, so that the cloud stays on the board.
_RIGHT_COLUMN_IN = 30


def _bubble_place(x, y):
    inward = _RIGHT_COLUMN_IN if x > 0 else 0
    return x + _BUBBLE_FROM_DISH[0] - inward, y + _BUBBLE_FROM_DISH[1]


layout("game/json/main_menu.json",
       layer("mask", CENTRE, size=(WIDEST * 2, HEIGHT * 2), anchor=MIDDLE, fill="#3a2450", fill_opacity=.55),
       layer("board", (WIDTH / 2, 366),
             sprite("menuboard", card(880, 640, MINT, CREAM) + awning(920, PINK, -304, 50, 13)),
             [_dish(name) for name in DESSERTS],
             sprite("close", "button/close.png", (440, 296)), sprite("exit", _goodbye(), (418, -278)),
             layer("bubbleLayer",
                   [layer(f"bubble{n}", _bubble_place(x, y)) for n, (x, y) in enumerate(_PLACES.values(), 1)])),
       clip("menuIn", show(["mask", "board"]), fade_in("mask"), slide_in("board", (0, 760), time=.45),
            delayed(.2, stagger(pop_in, _PLACE_NAMES, .05))),
       clip("menuOut", show(["mask", "board"], {0: True, .35: False}), fade_out("mask", time=.35),
            slide_out("board", (0, 760), time=.35)),
       start=[hide(["mask", "board"])])
