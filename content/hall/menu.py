"""The dessert menu: a board under an awning, with the six desserts on plates."""
from kit import *

from .houses import awning

message("menu:icecream", "Ice cream", "冰淇淋", "Glace", "아이스크림")
message("menu:ice", "Shaved ice", "刨冰", "Glace pilée", "빙수")
message("menu:juice", "Juice", "果汁", "Jus", "주스")
message("menu:icepop", "Ice pop", "冰棒", "Glace à l'eau", "아이스바")
message("menu:cupcake", "Cupcake", "纸杯蛋糕", "Petit gâteau", "컵케이크")
message("menu:donut", "Donut", "甜甜圈", "Beignet", "도넛")

# Dishes of this radius, this far apart, leave gaps between them that the wish's bubble fits in.
_DISH = 90
_COLUMNS, _ROWS = 280, (116, -147)
_PLACES = {name: ((i % 3 - 1) * _COLUMNS, _ROWS[i // 3]) for i, name in enumerate(DESSERTS)}
_COLOURS = dict(zip(DESSERTS, (PINK, SKY, LEMON, MINT, LILAC, APRICOT)))


def _dish(name):
    colour = _COLOURS[name]
    label_y = _DISH * .9
    art = group(circle(0, 6, _DISH).flat(SHADOW, .15),
                scalloped(0, 0, _DISH, _DISH, 16).solid(pale(colour, .45),
                                                      circle(0, 0, _DISH * .82).flat(radial(WHITE, pale(colour, .75))),
                                                      edge=colour, shine=False, line=4),
                dessert(name, _DISH * 1.6).at(0, -10),
                box(0, label_y, 172, 40, 20).solid(WHITE, edge=colour, shine=False, fill=WHITE))
    return layer(f"{name}Place", _PLACES[name],
                 sprite(name, art, label("name", "...", (0, -label_y + 1), size=26, colour=outline_of(colour))))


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
# The game shows the bubble at half its size: its cloud, about 170 by 150, stands 100 above its lowest puff. The cloud
# stands in the gap between a dish and the next one towards the middle, as high as their shoulders, where it hides only
# their rims; it stays below the awning, above the labels of the row above, and clear of the close button.
_CLOUD_ABOVE_DISH = 75
_CLOUD_ABOVE_PUFF = 100


def _bubble_place(x, y):
    inward = 1 if x <= 0 else -1
    return x + inward * _COLUMNS / 2, y + _CLOUD_ABOVE_DISH - _CLOUD_ABOVE_PUFF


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
