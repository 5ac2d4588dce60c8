"""The shop at its five levels: a cart, a beach hut, a parlour, a cupcake and a castle.

The origin is the middle of the foot. Nuba stands between a house's back and its counter.
"""
from kit import *

from .furniture import GOLD, GREEN, RED, TOFFEE, flower, lifebuoy

MIDDLE_HEIGHT = 240  # the game shows both pictures by their middle, which is this far up
COUNTER = -84
SIGN_HEIGHTS = {1: 332, 2: 338, 3: 346, 4: 338, 5: 340}
# The hatch of the bigger houses, which sets their width: the house stands so near the left of a 4:3 screen that
# little more than 200 may reach out on either side.
_HATCH = 220


def awning(width, colour, y=-300, depth=46, count=7):
    """Hangs from `y` - `depth` to scallops at `y`."""
    step, inset = width / count, .86
    bands = [path(f"M{x * inset} {y - depth}h{step * inset}L{x + step} {y}a{step / 2} {step * .42} 0 0 1 {-step} 0z")
             for x in (i * step - width / 2 for i in range(count))]
    return group(union(bands).flat(SHADOW, .18).at(0, 10), union(bands).stroke(outline_of(colour), 8),
                 [band.soft(IVORY if i % 2 else colour) for i, band in enumerate(bands)],
                 box(0, y - depth, width * inset + 14, 14, 7).solid(colour, shine=False))


def hatch(width, frame, wall="#fff3dc"):
    """The serving window, with shelves inside."""
    half = width / 2
    jars = [group(box(x, y + 3, 50, 6, 3).flat(TOFFEE), jar(CANDY[i], None).fitted(30, 36).at(x, y - 18))
            for i, (x, y) in enumerate((x, y) for x in (-half + 32, half - 32) for y in (-228, -176))]
    return box(0, -185, width, 220, 22).solid(wall, stripes(darker(wall, .15), 14), jars,
                                              fill=linear(darker(wall, .5), wall), shine=False, line=9, edge=frame)


def counter_top(width, colour, left, right):
    return group(dessert(left, 58).at(-width / 2 + 34, COUNTER - 36),
                 dessert(right, 54).at(width / 2 - 36, COUNTER - 34),
                 box(0, COUNTER, width, 20, 10).solid(colour, shine=False))


def window(x, y, width=48, height=74, frame=WHITE):
    pane = path(f"M{-width / 2} {height / 2}V{width / 2 - height / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V{height / 2}z")
    return pane.solid(SKY, path(f"M0 {-height}V{height}M{-width} 4H{width}").stroke(frame, 4), edge=frame,
                      line=6).at(x, y)


def flower_box(x, y):
    return group(scalloped(0, -14, 30, 13, 8).solid(GREEN, shine=False),
                 [flower(9, colour).at(dx, -20 - (dx == 0) * 5)
                  for dx, colour in ((-19, PINK), (19, LILAC), (0, WHITE))],
                 taper(0, -10, 12, 66, 54, 5).solid(WOOD, shine=False)).at(x, y)


def _wheel(x):
    return group(circle(0, 0, 33).solid(PINK, circle(0, 0, 22).flat(IVORY),
                                        around(line((0, 0), (0, -23)).stroke(PINK, 4), 8), shine=False),
                 circle(0, 0, 7).solid(LEMON, shine=False)).at(x, -27)


def _cart():
    back = group(ground_shadow(0, 2, 340), hatch(250, TOFFEE), awning(310, PINK, -286),
                 path("M138-66h34q14 0 16-16").tube(STEEL, 8))
    front = group(box(0, -52, 280, 70, 16).solid(MINT, drips(-150, 150, -90, 26, 38, 26, 40, 28, 36, 26).soft(IVORY),
                                                 heart(0, -38, 13).flat(WHITE), shine=False),
                  _wheel(-86), _wheel(86), counter_top(300, WOOD, "icecream", "icepop"))
    return back, front


def _thatch(half, top, bottom):
    teeth = [(half - i * half / 9, bottom + (12 if i % 2 else -4)) for i in range(19)]
    straws = union(line((x * .62, top + 16), (x * .92, bottom - 4)) for x, _ in teeth[1::2]).stroke(TOFFEE, 3, .55)
    return polygon((-half * .55, top), (half * .55, top), *teeth, round=6).solid("#f7d27e", straws, shine=False)


def _hut():
    boards = [stripes(WHITE, 28), stripes(darker(SKY, .4), 2, 26).at(14, 0)]
    bunting = [polygon((-13, 0), (13, 0), (0, 26), round=3).solid(CANDY[i % 5], shine=False,
                                                                  line=2.5).at(x, -284 - abs(x) / 16)
               for i, x in enumerate(range(-150, 151, 30))]
    surfboard = blob((0, -190), (0, -190), (27, -110), (22, 0), (-22, 0),
                     (-27, -110)).solid(LEMON, line((0, -200), (0, 0)).stroke(RED, 10))
    back = group(ground_shadow(0, 0, 420), box(0, -160, 350, 320, 10).solid(SKY, boards, shine=False), hatch(246, WOOD),
                 bunting,
                 _thatch(215, -386, -308), _thatch(140, -430, -376), surfboard.at(190, 0, turn=-5),
                 lifebuoy(25).at(-153, -196))
    canes = [box(x, -40, 22, 80,
                 8).solid("#e9cf86", line((x - 12, -26 - x % 3 * 12), (x + 12, -26 - x % 3 * 12)).stroke(TOFFEE, 3),
                          shine=False)
             for x in range(-132, 133, 22)]
    return back, group(canes, counter_top(304, TOFFEE, "juice", "ice"))


def _parlour():
    shingles = union(path(f"M{-240 + row % 2 * 20} {y}" + "a20 18 0 0 0 40 0" * 12)
                     for row, y in enumerate(range(-424, -330, 24))).stroke(darker(RED, .5), 3)
    back = group(ground_shadow(0, 0, 410), box(120, -440, 40, 70, 5).solid(CREAM, shine=False),
                 swirl(WHITE, width=58).at(120, -470),
                 box(0, -170, 380, 340, 12).solid(MINT, stripes(pale(MINT), 18),
                                                  rect(-195, -60, 390, 60).soft(darker(MINT, .3)), shine=False),
                 taper(0, -440, -330, 296, 412, 16).solid("#ff8f9f", shingles, shine=False), hatch(_HATCH, WHITE),
                 [window(x, -206, 44) + flower_box(x, -152) for x in (-152, 152)], awning(280, LEMON, -292))
    panels = [box(x, -38, 66, 44, 10).solid(pale(PINK), heart(x, -38, 12).flat(PINK), shine=False, line=3)
              for x in (-84, 0, 84)]
    return back, group(box(0, -42, 270, 84, 8).solid(IVORY, panels, edge=outline_of(PINK), shine=False),
                       counter_top(294, PINK, "cupcake", "icecream"))


def _cupcake_house():
    narrow = .84  # the cream, across
    pleats = union(line((x, -320), (x * .82, 0)) for x in range(-176, 177, 44)).stroke(pale(LILAC), 20)
    cream = path("M-196-296C-250-296-246-366-186-372-196-420-140-436-104-430-96-470-30-470 0-488 40-472 100-470 106-430"
                 " 146-436 196-418 186-372 246-366 250-296 196-296q-20 26-56 4-30 22-70 0-34 18-70 0-36 18-70 0-40 22-70 0-36 22-56-4z")
    cream = cream.scaled(narrow, 1)
    folds = path("M-186-372C-90-346 90-346 186-372M-104-430C-50-412 50-412 106-430").scaled(narrow, 1)
    back = group(ground_shadow(0, 0, 390), line((104, -400), (160, -480)).tube(BISCUIT, 22),
                 line((104, -400), (160, -480)).stroke(CHOCOLATE, 22, dash=(.1, 40)),
                 taper(0, -310, 0, 380, 320, 18).solid(LILAC, pleats, shine=False), hatch(_HATCH, WHITE),
                 [circle(x, -200, 25).solid(SKY, edge=WHITE, line=7) for x in (-146, 146)],
                 cream.solid(pale(PINK, .35), folds.stroke(darker(PINK, .3), 4),
                             sprinkles(ellipse(0, -364, 200 * narrow, 62), 30, 2, (WHITE, LEMON, SKY, MINT), 15),
                             gleam("M-208-330q0-18 20-24M-164-392q6-18 28-20").scaled(narrow, 1), shine=False),
                 fruit(1, 70).at(-64, -462, turn=-25), cherry(22).at(0, -484))
    squares = [box(x, y, 44, 28, 5).solid(lighter(CHOCOLATE), shine=False, line=2.5) for x in range(-108, 109, 54)
               for y in (-56, -21)]
    return back, group(box(0, -42, 280, 84, 8).solid(CHOCOLATE, squares, shine=False),
                       counter_top(300, IVORY, "donut", "cupcake"))


def _tower(x, top, width, colour, ice):
    """Roofed with a cone, upside down on its scoop."""
    waffle = [stripes(darker(BISCUIT, .5), 3, 15, degrees, 130) for degrees in (35, -35)]
    half = width / 2
    return group(box(0, top / 2, width, -top, 8).solid(colour, stripes(WHITE, 16, 26, 60, 520).faded(.55), shine=False),
                 window(0, top + 76, 32, 54),
                 group(line((0, -90), (0, -134)).tube(GOLD, 3, 2),
                       path("M2-136q18-4 36 10-18 12-36 10z").solid(RED, shine=False),
                       scoop(ice, width=width + 30).at(0, 2),
                       polygon((-half, -20), (half, -20), (0, -112), round=8).solid("#f6c27c", waffle,
                                                                                    shine=False)).at(0, top)).at(x, 0)


def _castle():
    icing = drips(-170, 170, -392, 44, 62, 46, 66, 46, 62, 44, 64, 46).soft(pale(PINK, .2))
    crown = polygon((-34, 0), (-42, -44), (-18, -24), (0, -52), (18, -24), (42, -44), (34, 0),
                    round=4).solid(GOLD, circle(0, -14, 7).flat(BERRY))
    back = group(ground_shadow(0, 0, 420), crown.at(0, -458),
                 box(0, -420, 190, 84,
                     16).solid(pale(LEMON), drips(-100, 100, -466, 22, 34, 22, 36, 22).soft(CHOCOLATE), shine=False),
                 [fruit(1, 44).at(x, -404) for x in (-112, 112)],
                 box(0, -195, 320, 390, 16).solid(IVORY, icing, edge=outline_of(PINK), shine=False),
                 hatch(_HATCH, GOLD, "#f3e9ff"),
                 path(f"M{-_HATCH / 2}-294H-30Q-50-226{-_HATCH / 2}-206z").solid(RED, shine=False).mirrored(),
                 box(0, -296, _HATCH + 24, 14, 7).solid(GOLD, shine=False),
                 _tower(-158, -360, 72, LILAC, MINT), _tower(158, -360, 72, SKY, PINK),
                 [flower_box(x, -12) for x in (-158, 158)])
    swags = path("M-135-72" + "q34 44 67.5 0" * 4).stroke(GOLD, 6)
    jewels = [star(x, -26, 13).solid(GOLD, shine=False) for x in (-68, 0, 68)]
    return back, group(box(0, -42, 270, 84, 8).solid(LILAC, swags, jewels, shine=False),
                       counter_top(296, GOLD, "ice", "donut"))


def house(level):
    """Its back and its counter."""
    return (_cart, _hut, _parlour, _cupcake_house, _castle)[level - 1]()


for _level in SIGN_HEIGHTS:
    for _half, _art in zip("BA", house(_level)):
        picture(f"game/p101_main/pellora/pellora{_level}{_half}.png", _art.at(0, MIDDLE_HEIGHT), centred=True)
