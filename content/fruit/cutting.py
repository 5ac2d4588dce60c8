"""The cutting board: big whole fruits with their physics shapes, and the juice that flies when they are cut."""
import math

from kit import *

FOLDER = "game/step_cutfruit"
SIZE = 390
ZOOM = SIZE / 120
CANVAS = (-260, -440, 260, 4)  # about the point that a fruit stands on
RIM = 7  # how far the drawn outline reaches beyond a shape
FOOT = 34  # half the flat on which a whole fruit stands, so that it does not roll
SEAM = 6  # how far neighbouring strips of a fruit's shape overlap, so that no crack shows between their pictures
# A cut side of more than eight corners is shared out among several polygons, which need not meet: so a strip has
# few enough corners that its first cuts never come to that.
CORNERS = 6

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


# ---- The inside, which every piece shows: the game cuts the pieces out of this very picture

PEN = 6  # the outline of a fruit at this size
PIPS = "#7a4a2a"


def _z(shape):
    """From the size that the kit draws fruit at to the size on the board."""
    return shape.scaled(ZOOM)


def _skin(body, colour, width):
    """A band of peel just inside the outline."""
    return body.stroke(colour, 2 * width * ZOOM)


def _ring(shape, count, radius, start=0):
    """Copies of a shape in a ring about the origin, each turned to point outwards."""
    return union(shape.at(*polar(radius, angle), turn=angle) for angle in (start + i * 360 / count for i in range(count)))


def _segments(colour, count, radius, pith="#fffbe6"):
    """A citrus' wheel of segments about the origin."""
    wedge = polygon((0, -2), (-radius * 2.5 / count, -radius * .82), (0, -radius * .92),
                    (radius * 2.5 / count, -radius * .82), round=3)
    return group(_z(circle(0, 0, radius)).flat(pith), _z(_ring(wedge, count, 1, 180 / count)).flat(colour),
                 _z(circle(0, 0, radius * .1)).flat(pith))


def _strawberry_inside(body):
    core = symmetric("M0-30C12-32 17-14 14 6 11 24 5 40 0 44")
    rays = _z(path("M15-16l14-5M15 0l15 1M12 16l11 7")).stroke("#ffe3e0", 10, .9).mirrored()
    seeds = union(drop(x, y, 2.6) for x, y in ((-40, -8), (40, -8), (-34, 22), (34, 22), (-18, 46), (18, 46)))
    return body.solid(pale(FLAVOURS[1], .4), _z(core).flat("#fff0ea"), rays, _skin(body, FLAVOURS[1], 7),
                      _z(seeds).flat("#ffe9a8"), line=PEN, shine=False)


def _citrus_inside(body, n, centre, radius, squash=(1, 1), turn=0):
    wheel = _segments(pale(FLAVOURS[n], .25), 10 if n == 2 else 8, radius).scaled(*squash).turned(turn)
    return body.solid(FLAVOURS[n], wheel.at(centre[0] * ZOOM, centre[1] * ZOOM), _skin(body, FLAVOURS[n], 5),
                      line=PEN, shine=False)


def _kiwi_inside(body):
    seeds = _ring(ellipse(0, 0, 1.3, 3.2), 16, 18)
    heart = group(_z(ellipse(0, 0, 42, 30)).flat(radial((pale(FLAVOURS[3], .8), 1, .25), (FLAVOURS[3], 1, 1))),
                  _z(_ring(line((0, 0), (0, -9)), 16, 26).scaled(1.45, 1)).stroke(pale(FLAVOURS[3], .6), 5),
                  _z(seeds.scaled(1.5, 1)).flat(INK), _z(ellipse(0, 0, 14, 6)).flat("#fbfbd8"))
    return body.solid(FLAVOURS[3], heart.turned(-14), _skin(body, "#b0824f", 4), line=PEN,
                      edge=outline_of("#b0824f"), shine=False)


def _banana_inside(body):
    middle = path("M41-34C44 6 14 34-44 28")
    dots = union(ellipse(x, y, 2.2, 1.4) for x, y in ((36, -14), (28, 4), (14, 18), (-4, 26), (-24, 29)))
    return body.solid("#fff3c4", _z(middle).stroke("#fbe7a0", 9 * ZOOM), _z(dots).flat(PIPS),
                      _skin(body, "#ffd84a", 5), line=PEN, edge=outline_of("#ffd84a"), shine=False)


def _peach_inside(body):
    stone = drop(0, 8, 17)
    flesh = radial(("#ff8e80", 1, .28), ("#ffd79a", 1, .62), ("#ffc87a", 1, 1), centre=(.5, .55))
    return body.solid(FLAVOURS[6], _skin(body, "#ff8d9c", 5),
                      _z(stone).solid("#b5623c", _z(path("M-4 0q-4 8 0 16M4 2q4 6 1 13")).stroke("#8a4026", 5),
                                      line=4, shine=False),
                      line=PEN, edge=outline_of(FLAVOURS[6]), shine=False, fill=flesh)


def _apple_inside(body):
    pips = drop(7, 10, 4.5).turned(-12).mirrored()
    core = symmetric("M0-18C8-18 16-4 16 8 16 20 8 26 0 28")
    return body.solid("#fffbdc", _z(core).flat("#f3f0b8"), _z(pips).flat(CHOCOLATE),
                      _z(path("M0-27V-16")).stroke("#e5dfa0", 3 * ZOOM), _skin(body, FLAVOURS[7], 5),
                      line=PEN, edge=outline_of(FLAVOURS[7]), shine=False)


def _grapes_inside(body):
    def berry(x, y):
        flesh = _z(circle(x, y, 12.5)).flat(radial("#f4ffd8", "#cfe8a2"))
        return _z(circle(x, y, 18)).solid(FLAVOURS[8], flesh, _z(drop(x, y + 2, 2.6)).flat("#b9c77a"),
                                          line=PEN * .85, shine=False)
    return group(berry(x, y) for x, y in _GRAPES)


_GRAPES = [(0, 42), (-15, 20), (16, 19), (-29, -4), (30, -5), (0, -2), (-16, -25), (17, -26)]
_GLEAMS = {1: "M-38-15q-3 8-1 17", 2: "M-38-22q10-16 28-20", 3: "M-30-30q14-8 30-8", 4: "M-36-14q8-12 24-16",
           5: "M-24 27q26-1 44-16", 6: "M-36-10q2-18 16-28", 7: "M-38-8q2-16 16-24"}


def _opened(n):
    """The fruit's leaves and stalk as they grow, and its body as it looks cut through."""
    body = fruit_shape(n, SIZE)
    inside = {1: lambda: _strawberry_inside(body),
              2: lambda: _citrus_inside(body, 2, (0, 6), 45),
              3: lambda: _kiwi_inside(body),
              4: lambda: _citrus_inside(body, 4, (0, 5), 40, (1.22, .92), -24),
              5: lambda: _banana_inside(body),
              6: lambda: _peach_inside(body),
              7: lambda: _apple_inside(body),
              8: lambda: _grapes_inside(body)}[n]()
    shine = _GLEAMS.get(n) and _z(path(_GLEAMS[n])).stroke(WHITE, 12, .75)
    return group(n in TRIMMINGS and fruit(n, SIZE), inside, shine)


def _lying(n):
    """The fruit's art, its body and its trimmings, with the middle of its underside at the origin."""
    shapes = [each.at(0, 0, ZOOM, LIES[n]) for each in (fruit_shape(n), *TRIMMINGS.get(n, ()))]
    shift = (-shapes[0].box.centre[0], -max(each.box.bottom for each in shapes) - RIM)
    return _opened(n).turned(LIES[n]).at(*shift), *(each.at(*shift) for each in shapes)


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
    count = 8 if n == 5 else 6  # the banana's hollow needs more
    edges = [round(body.box.left + body.box.width * i / count) for i in range(1, count)]
    parts = [[point for outline in outlines for point in _between(list(outline), left - SEAM, right + SEAM)]
             for left, right in zip([-math.inf] + edges, edges + [math.inf])]
    parts += [[point for outline in _rimmed(each) for point in outline] for each in trimmings]
    return rigid_body(*(hull(polygon(*points), WHOLE[n], CORNERS) for points in parts), friction=.9, restitution=.2)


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
