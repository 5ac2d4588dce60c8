"""The dressing room: pale, so that Nuba and the clothes stand out."""
from kit import *
from nuba.headwear import HATS
from nuba.outfits import OUTFITS

MIDDLE_X, FLOOR_Y = CENTRE[0], 590
LEFT_EDGE = (WIDTH - WIDEST) // 2
CURTAIN = "#ffb3cb"


def wall():
    hearts = [heart(x + row % 2 * 60, 60 + row * 95, 13).flat(WHITE, .55)
              for row in range(5) for x in range(LEFT_EDGE, LEFT_EDGE + WIDEST, 120)]
    panels = [rect(x + 12, 506, 116, 62, 12).flat("#e4d6fa") for x in range(LEFT_EDGE + 12, LEFT_EDGE + WIDEST, 140)]
    return group(rect(LEFT_EDGE, 0, WIDEST, FLOOR_Y).flat(linear("#e6dafc", "#f8ecfb")), hearts,
                 rect(LEFT_EDGE, 484, WIDEST, FLOOR_Y - 484).flat("#f4edff"), panels,
                 rect(LEFT_EDGE, 474, WIDEST, 14).flat("#d5c2f5"))


def floor():
    joints = [line((MIDDLE_X + i * 130, FLOOR_Y), (MIDDLE_X + i * 190, HEIGHT)) for i in range(-7, 8)]
    return group(rect(LEFT_EDGE, FLOOR_Y, WIDEST, HEIGHT - FLOOR_Y).flat(linear("#fbe3bb", "#f5cf9a")),
                 union(joints).stroke("#eab97c", 4, .5), rect(LEFT_EDGE, FLOOR_Y - 8, WIDEST, 14).flat(WHITE))


def wardrobe():
    """Open, with hats on its shelf and a dress on its rail."""
    wood, trim = "#ffd9e4", "#f7b3c9"
    body = path("M-104-14V-340Q-104-362-70-366C-40-410 40-410 70-366Q104-362 104-340V-14z")
    hanger = path("M-52-196L0-226 52-196M0-226v-18").stroke("#c9a06f", 7)
    clothes = [group(hanger, OUTFITS[number]().body).at(x, -84, .56) for number, x in ((4, -36), (2, 34))]
    inside = box(0, -222, 176, 244, 16).soft("#fff4f0", line((-90, -222), (90, -222)).stroke("#e6c79c", 6), clothes,
                                             box(0, -252, 180, 10).flat(trim), HATS[3]().at(-42, -274, .4),
                                             HATS[5]().at(44, -278, .36))
    drawers = [box(x, -56, 82, 56, 12).flat(WHITE, .7) + heart(x, -56, 11).flat(trim) for x in (-46, 46)]
    return group(ground_shadow(0, 0, 230), box(78, -10, 26, 24, 9).flat(trim).mirrored(), body.stroke(trim, 10),
                 body.soft(wood), heart(0, -370, 15).flat(WHITE), inside.faded(.7), drawers)


def spotlight():
    beam = polygon((-70, 0), (70, 0), (250, 690), (-250, 690)).flat(linear((WHITE, .8), ("#fffbe0", .25)))
    return group(beam.blurred(8), [sparkle(x, y, r) for x, y, r in ((-120, 190, 14), (132, 230, 18), (70, 140, 9))])


def rug():
    return group(scalloped(0, 0, 440, 62, 36).flat("#dccbfa"), ellipse(0, 0, 408, 48).flat("#eadffd"),
                 ellipse(0, 0, 384, 40).stroke(WHITE, 4, dash=(14, 12)))


def mirror():
    glass = ellipse(0, -226, 96, 160)
    bulbs = [glow(x * 112, y * 176 - 226, 24, "#fff6c4") + circle(x * 112, y * 176 - 226, 9).flat(WHITE)
             for x, y in (polar(1, degrees) for degrees in range(0, 360, 30))]
    return group(ground_shadow(0, 4, 190), path("M0-60V-10M-64 0Q0-30 64 0").stroke("#f3cf86", 18), glass.stroke("#fbdf9c", 50),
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


# The furniture stands clear of where the side buttons lie, on a 4:3 screen and on a wide one.
ROOM = backdrop("game/p031_costume/room.png", wall(), floor(), rug().at(MIDDLE_X, 692), spotlight().at(MIDDLE_X, 0),
                wardrobe().at(420, 616), mirror().at(954, 614, .78), curtains())
