"""The cutting board: big whole fruits with their physics shapes, and the juice that flies when they are cut."""
import math

from kit import *

FOLDER = "game/step_cutfruit"
SIZE = 390
ZOOM = SIZE / 120
CANVAS = (-260, -440, 260, 4)  # about the point that a fruit stands on
RIM = 7  # how far the drawn outline reaches beyond a shape
FOOT = 34  # half the flat on which a whole fruit stands, so that it does not roll

# How each fruit lies on the board, and its leaves and stalks as they are drawn at size 120.
LIES = {1: -62, 2: 0, 3: 14, 4: 22, 5: 34, 6: 0, 7: 0, 8: -58}
TRIMMINGS = {
    1: [polygon((-38, -30), (-27, -54), (5, -61), (27, -54), (38, -30))],
    2: [leaf(2, -41, 42, 68, .56)],
    4: [leaf(30, -26, 38, -38, .56)],
    5: [rect(37, -58, 13, 18)],
    6: [leaf(0, 50, 48, turn, .56) for turn in (-80, 80)],
    7: [polygon((-11, -57), (-5, -59), (5, -34), (-3, -34)), leaf(1, -42, 38, 66, .56)],
    8: [polygon((-12, -59), (-6, -61), (5, -36), (-3, -36)), leaf(0, -42, 42, 72, .56)],
}


def _lying(n):
    """The fruit's art, its body and its trimmings, with the middle of its underside at the origin."""
    shapes = [each.at(0, 0, ZOOM, LIES[n]) for each in (fruit_shape(n), *TRIMMINGS.get(n, ()))]
    shift = (-shapes[0].box.centre[0], -max(each.box.bottom for each in shapes) - RIM)
    return fruit(n, SIZE).turned(LIES[n]).at(*shift), *(each.at(*shift) for each in shapes)


def _rimmed(shape):
    """Outlines that together reach as far as the drawn line does."""
    return [outline for turn in range(0, 360, 30) for outline in shape.at(*polar(RIM, turn)).outlines]


def _between(outline, left, right):
    """The points of a closed outline that lie between two vertical lines, and where it crosses them."""
    for (x, y), (next_x, next_y) in zip(outline, outline[1:] + outline[:1]):
        if left <= x <= right:
            yield x, y
        yield from ((edge, y + (next_y - y) * (edge - x) / (next_x - x))
                    for edge in (left, right) if (x - edge) * (next_x - edge) < 0)


def _fruit_body(n):
    """A cut fruit shows only what its polygons cover, and one has just eight corners: so upright strips share the work."""
    _, body, *trimmings = _lying(n)
    outlines = _rimmed(body) + [[(-FOOT, 0), (FOOT, 0)]]
    count = 6 if n == 5 else 4  # the banana's hollow needs more
    edges = [round(body.box.left + body.box.width * i / count) for i in range(1, count)]
    parts = [[point for outline in outlines for point in _between(list(outline), left, right)]
             for left, right in zip([-math.inf] + edges, edges + [math.inf])]
    parts += [[point for outline in _rimmed(each) for point in outline] for each in trimmings]
    return rigid_body(*(hull(polygon(*points), WHOLE[n]) for points in parts), friction=.9, restitution=.2)


def _splash(n):
    colour = FLAVOURS[n]
    arms = [(polar(84 + (i * 5 + n) % 4 * 20, i * 45 + i % 3 * 9), 17 + (i + n) % 3 * 6) for i in range(8)]
    splat = scalloped(0, 0, 92, 86, 9) + union(circle(x, y, r) + polygon((-y * .3, x * .3), (x - y * .1, y + x * .1),
                                                                         (x + y * .1, y - x * .1), (y * .3, -x * .3))
                                               for (x, y), r in arms)
    spray = [circle(*polar(156 + i * 37 % 30, 30 + i * 90), 9 + i * 5 % 8) for i in range(4)]
    return group(each.solid(colour, edge=darker(colour, .5), line=3) for each in (splat, *spray))


def _board():
    """The origin is the middle of the line on which the fruit stands."""
    handle = box(470, -2, 130, 50, 25) - ellipse(496, -2, 17, 9)
    top = polygon((-400, -48), (400, -48), (450, 26), (-450, 26), round=22)
    grain = path("M-330-26h210m90 8h260m80-10h120M-380 6h150m330 2h240").stroke(darker(WOOD, .5), 4, .6)
    return group(ground_shadow(0, 82, 980), handle.solid(BISCUIT, shine=False),
                 box(0, 42, 900, 76, 26).solid("#e3a566", shine=False),
                 top.solid(pale(WOOD, .35), grain, edge=outline_of("#e3a566"), shine=False), gleam("M-420 42h70", 6),
                 ellipse(68, 60, 15, 8).flat(BLUSH).mirrored(), mouth(0, 54, 30))


def _kitchen():
    """With blue tiles behind the board, against which the edge of every cut shows."""
    tiles = union(box(x, y, 57, 57, 9) for x in range(-186, 1560, 62) for y in (427, 489))
    return group(kitchen("juice", counter=520), rect(-190, 392, 1750, 128).flat(WHITE), tiles.flat(pale(SKY, .35)))


WHOLE = family(f"{FOLDER}/fruit/fruit%d.png", lambda n: _lying(n)[0], FRUITS, canvas=CANVAS)
family(f"{FOLDER}/fruitsplash/fruitsplash%d.png", _splash, FRUITS, centred=True)
picture(f"{FOLDER}/streak.png", rect(-8, -32, 16, 64).flat(linear(pale(SKY), WHITE)), canvas=(16, 64))
for n in FRUITS:
    particles(f"particles/cut{n}.plist", circle(0, 0, 14).solid(FLAVOURS[n], line=2.5), burst=9, life=(.45, .8),
              radius=(0, 24), speed=(160, 460), drag=1.2, gravityY=-900, size=(18, 42), endScale=.4)

BOARD = picture(f"{FOLDER}/cutboard.png", _board())
BOARD_AT = (CENTRE[0], 150)
DROP = 26  # a fruit falls this far in the 0.4 s before its thud


def _block(left, right, bottom, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


# Pieces that slide off the board lie on the counter, and stay within what the narrowest screen shows.
EDGE = 512
physics(f"{FOLDER}/fruit/cutFruitShape.plist",
        {"cutboard": rigid_body(_block(-445, 445, -70, 0), _block(-EDGE, EDGE, -200, -70),
                                _block(-EDGE - 100, -EDGE, -200, 2000), _block(EDGE, EDGE + 100, -200, 2000),
                                anchor=BOARD.anchor, friction=.9),
         **{f"fruit{n}": _fruit_body(n) for n in FRUITS}})

FRUIT_Y = BOARD_AT[1] + DROP - CANVAS[3]
SWIPE = (330, -380)
layout("game/json/step_p907_cutfruit.json",
       sprite("bg", backdrop(f"{FOLDER}/kitchen.png", _kitchen()), CENTRE),
       sprite("cutboard", BOARD, BOARD_AT, sprite("eyes", eye(40, 0, 10).mirrored(), (0, -48))),
       layer("fruitStart", (-720, FRUIT_Y)),
       layer("fruitEnd", (BOARD_AT[0] + CANVAS[0], FRUIT_Y)),
       layer("cuteffect", (BOARD_AT[0] - SWIPE[0] / 2, 540),
             sprite("line", group(line((0, 0), (SWIPE[0], -SWIPE[1])).stroke(colour, width, dash=(22, 32))
                                  for colour, width in ((darker(PINK), 17), (WHITE, 10))), opacity=0),
             sprite("hand", hand(), opacity=0),
             hidden=True),
       clip("stepIn", slide_in("cutboard", (0, -300))),
       clip("bg1Idle", blink("eyes", 2.4), length=3.2),
       clip("cuteffect", show("cuteffect", True), move("hand", {0: 0, .45: 0, 1.15: SWIPE, 2: SWIPE}),
            fade(["line", "hand"], {0: 0, .25: 1, 1.35: 1, 1.6: 0, 2: 0})),
       start=[hide("cuteffect")])

sound("P003:sfx_01", *(sfx.slice_through(pitch=pitch) + sfx.splat(pitch=pitch).at(.04) * .6 for pitch in (.9, 1, 1.15)))
sound("P003:sfx_17", sfx.whoosh(pitch=1.5), volume=.5)
sound("P003:vo_cutfruit", voice("Nuba", "talk", syllables=6))
