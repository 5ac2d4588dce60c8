"""The dressing room: pale, so that Nuba and the clothes stand out."""
from kit import *
from nuba.headwear import HATS
from nuba.outfits import OUTFITS

MIDDLE_X, FLOOR_Y = 681.5, 590
LEFT_EDGE, WIDTH = -172, 1707
CURTAIN = "#ffb3cb"


def wall():
    hearts = [heart(x + row % 2 * 60, 60 + row * 95, 13).flat(WHITE, .55)
              for row in range(5) for x in range(LEFT_EDGE, LEFT_EDGE + WIDTH, 120)]
    panels = [rect(x + 12, 506, 116, 62, 12).flat("#e4d6fa") for x in range(LEFT_EDGE + 12, LEFT_EDGE + WIDTH, 140)]
    return group(rect(LEFT_EDGE, 0, WIDTH, FLOOR_Y).flat(linear("#e6dafc", "#f8ecfb")), hearts,
                 rect(LEFT_EDGE, 484, WIDTH, FLOOR_Y - 484).flat("#f4edff"), panels,
                 rect(LEFT_EDGE, 474, WIDTH, 14).flat("#d5c2f5"))


def floor():
    joints = [line((MIDDLE_X + i * 130, FLOOR_Y), (MIDDLE_X + i * 190, 768)) for i in range(-7, 8)]
    return group(rect(LEFT_EDGE, FLOOR_Y, WIDTH, 768 - FLOOR_Y).flat(linear("#fbe3bb", "#f5cf9a")),
                 union(joints).stroke("#eab97c", 4, .5), rect(LEFT_EDGE, FLOOR_Y - 8, WIDTH, 14).flat(WHITE))


def clothes_rail():
    def hung(outfit):
        hanger = path("M-52-196L0-226 52-196M0-226v-14").stroke("#c9a06f", 7)
        return group(hanger, outfit.body).at(0, 244).scaled(.62)

    frame = path("M-150 330V0H150V330M-180 330h60M120 330h60").stroke("#d9bd93", 12)
    return group(frame, [hung(OUTFITS[n]()).at(x, 0) for n, x in ((4, -88), (2, 88), (1, 0))],
                 line((-150, 286), (150, 286)).stroke("#d9bd93", 10), HATS[3]().at(-68, 262, .55),
                 HATS[5]().at(72, 256, .52)).faded(.5)


def mirror():
    glass = ellipse(0, -226, 96, 160)
    bulbs = [glow(x * 112, y * 176 - 226, 24, "#fff6c4") + circle(x * 112, y * 176 - 226, 9).flat(WHITE)
             for x, y in (polar(1, degrees) for degrees in range(0, 360, 30))]
    return group(path("M0-60V-10M-64 0Q0-30 64 0").stroke("#f3cf86", 18), glass.stroke("#fbdf9c", 50),
                 glass.soft("#d9f3fc", path("M-70-200L40-340M-60-140L80-316").stroke(WHITE, 20, .7)), bulbs)


def curtains():
    drape = path("M-172 0H150C150 200 110 330 30 410 70 480 80 560 74 640H-172z")
    folds = path("M90 0C90 200 60 330 0 410M20 0C20 200 0 330-30 410M10 430Q34 540 24 640").stroke("#fb9aba", 8, .7)
    side = drape.soft(CURTAIN, folds) + path("M-172 424Q-40 440 36 410").stroke("#fbdf9c", 22)
    swags = [ellipse(MIDDLE_X + i * 190, 0, 108, 66).soft(CURTAIN) for i in range(-4, 5)]
    stars = [line((x, 30), (x, y)).stroke(WHITE, 3) + star(x, y, 18).flat("#ffe28f")
             for x, y in ((MIDDLE_X + (i + .5) * 190, 96 + i % 2 * 34) for i in range(-3, 3))]
    return group(side, side.flipped().at(MIDDLE_X * 2, 0), stars, swags)


def podium():
    top = ellipse(0, 0, 176, 36)
    studs = [star(x, 50 - (x / 176) ** 2 * 24, 9).flat(WHITE) for x in range(-144, 145, 48)]
    return group(ellipse(0, 44, 200, 40).flat(SHADOW, .18),
                 path("M-176 0v32a176 36 0 0 0 352 0V0z").solid(PINK, studs, shine=False),
                 top.solid("#ffe6ef", edge=outline_of(PINK), shine=False))


ROOM = backdrop("game/p031_costume/room.png", wall(), floor(), clothes_rail().at(330, 286), mirror().at(1050, 626),
                curtains())
