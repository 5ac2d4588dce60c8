"""The six signs for the shop's roof. Each is a board with something that moves on it; the origin is at its foot."""
from kit import *

from .furniture import GOLD, GREEN, NAVY, PURPLE, RED, STYLES, TOFFEE, flower

EMBLEM_AT = (0, -56)


def _timber():
    board = group([line((x, 0), (x, -30)).tube(TOFFEE, 9) for x in (-52, 52)],
                  box(0, -48, 176, 64, 14).solid(WOOD, path("M-90-58H90M-90-36H90").stroke(TOFFEE, 2.5), shine=False),
                  heart(56, -47, 13).solid(PINK, shine=False).mirrored())
    return board, dessert("icecream", 104).at(*EMBLEM_AT)


def _strawberry():
    board = group(scalloped(0, -42, 92, 40, 14).solid(WHITE, ellipse(0, -42, 76, 27).flat(pale(PINK, .3)),
                                                      edge=outline_of(PINK), shine=False),
                  flower(13, WHITE).at(58, -42).mirrored())
    return board, (fruit(1, 108) + face(0, 8, 54, "laugh")).at(*EMBLEM_AT)


def _ocean():
    whale = path("M-62-46C-62-100 22-100 36-54 50-52 56-62 56-72 44-78 44-90 46-96 56-94 62-90 66-84 72-90 80-92 90-90 88-80 82-74 74-72 74-30 40-14-10-14-44-14-62-24-62-46z")
    spout = [drop(0, 0, 7).solid(SKY, shine=False).at(x, y, turn=180 + lean)
             for x, y, lean in ((-34, -100, -45), (-18, -108, 0), (-2, -100, 45))]
    return (path("M-88 0V-20" + "q11 10 22-8 11 18 22 8" * 4 + "V0z").solid(SKY, shine=False),
            group(spout, whale.solid(NAVY, ellipse(-14, -14, 54, 17).flat(WHITE), face(-18, -54, 60))))


def _garden():
    board = group([leaf(0, -10, 92, angle).solid(GREEN, shine=False) for angle in (-80, 80, -52, 52)],
                  flower(15, PINK).at(66, -22).mirrored())
    return board, group(around(ellipse(0, -40, 12, 18).solid(LEMON, shine=False), 12),
                        circle(0, 0, 32).solid("#ffab5c", face(0, 2, 52, "joy"), shine=False)).at(*EMBLEM_AT)


def _sweets():
    wrapper = polygon((40, -46), (98, -76), (90, -46), (98, -16), round=6).solid(MINT, stripes(WHITE, 7, turn=90),
                                                                                 shine=False).mirrored()
    return wrapper + box(0, -6, 70, 12, 6).solid(PINK, shine=False), dessert("donut", 108).at(*EMBLEM_AT)


def _royal():
    rainbow = [arc(0, -8, radius, -90, 90).stroke(colour, 13)
               for radius, colour in ((84, RED), (72, LEMON), (60, MINT), (48, PURPLE))]
    puffs = (ellipse(70, -12, 34, 13) + circle(62, -24, 16) + circle(82, -21, 12)).solid(WHITE, edge=LILAC, line=2,
                                                                                         shine=False).mirrored()
    return group(rainbow, puffs), star(0, -54, 52).solid(GOLD, face(0, -50, 46))


def _parts(style):
    return (_timber, _strawberry, _ocean, _garden, _sweets, _royal)[style - 1]()


def sign(style):
    return group(_parts(style))


def _rig(style):
    board, emblem = _parts(style)
    return rig(f"game/skeleton/p101_main/sign/sign{style}",
               bone("emblem", EMBLEM_AT), bone("glint", (48, -96)),
               slot("board", "root", board), slot("emblem", "emblem", emblem),
               slot("glint", "glint", sparkle(48, -96, 14)),
               clip("aniIdle", sway("emblem", 7, time=3), pulse("emblem", 1.06, time=1.5, times=2),
                    scale("glint", {0: 0, 1: 0, 1.3: 1, 1.7: 0, 3: 0})))


for _style in STYLES:
    _rig(_style)
