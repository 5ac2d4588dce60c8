"""The frying step, seen from above: a cooker with its pan, the oil bottle, the dish and the spatula."""
from kit import *

from .dessert import FRIED
from .dough import RAW, TABLE
from .pointer import pointer
from .shapes import RAW_SCALE, SHAPES, body

_PAN = (530, 446)
_PAN_RADIUS = 200  # the game's own
_BUTTON = (178, -296)
_DISH = (1022, 450)
_BOTTLE = (1030, 400)
_SPOUT = 150
_OIL = "#ffd04a"
_BLADE = taper(0, -62, 62, 124, 96, 22).turned(-75)


def _cooker():
    top = box(0, 60, 540, 620, 84)
    burner = around(box(0, -238, 26, 60, 13).solid(darker(MINT, .3), line=3, shine=False), 4).turned(45)
    return group(top.at(0, 24).flat(SHADOW, .16), top.at(0, 14).solid(darker(MINT, .2), edge=outline_of(MINT), shine=False),
                 top.solid(MINT, gleam("M-244-140q2-76 72-84", 10), shine=False), burner,
                 box(-50, 298, 270, 104, 48).solid(IVORY, edge=outline_of(MINT), shine=False), face(-50, 296, 150),
                 circle(_BUTTON[0], -_BUTTON[1], 60).flat(darker(MINT, .2)))


def _pan():
    steel = "#8f9bc0"
    handle = path("M210-62C300-70 300 70 210 62").tube(WOOD, 26)
    floor = circle(0, 0, _PAN_RADIUS).solid(steel, union(circle(0, 0, r) for r in (60, 120)).stroke(lighter(steel), 4, .5),
                                            circle(0, 0, 170).stroke(lighter(steel), 4, .5),
                                            fill=radial("#b4bedb", steel), shine=False)
    return group(circle(0, 12, 228).flat(INK, .14), handle.mirrored(),
                 circle(0, 0, 226).solid(STEEL, arc(0, 0, 213, -70, -25).stroke(WHITE, 9), shine=False), floor)


def _flames():
    return group(circle(0, 0, 238).flat("#ffe98a").blurred(9),
                 around(drop(0, -231, 10).flat("#4fa8f5") + drop(0, -228, 5).flat("#dff4ff"), 56)).without(circle(0, 0, 228))


def _oil():
    return circle(0, 0, _PAN_RADIUS - 5).solid(_OIL, arc(0, 0, 166, -72, -30).stroke(WHITE, 11, .7),
                                               arc(0, 0, 166, 118, 140).stroke(WHITE, 8, .5),
                                               fill=radial("#ffeb9c", _OIL), shine=False, line=3)


def _simmering():
    """Calm, a ripple crosses the oil; hot, flames lick round the pan and bubbles burst."""
    spots = [polar(70 + index * 47 % 105, index * 137.5) for index in range(18)]
    names = [f"bubble{index}" for index in range(len(spots))]

    def bubble(index):
        x, y = spots[index]
        radius = 9 + index % 4 * 3
        return group(circle(x, y, radius).flat("#fff3b8"), circle(x, y, radius).stroke("#eaa92e", 3),
                     circle(x - radius / 3, y - radius / 3, radius / 4).flat(WHITE))

    def burst(index):
        start = .02 + index % 6 * .1
        return scale(names[index], {0: 0, start: 0, start + .4: 1.2, start + .44: 0, 1: 0})

    return rig("game/skeleton/p006_donut/oil",
               bone("ripple", (0, 0)), bone("flames", (0, 0)), *map(bone, names, spots),
               slot("flames", "flames", _flames(), opacity=0),
               slot("ripple", "ripple", circle(0, 0, 180).stroke(WHITE, 6, .6), opacity=0),
               *(slot(name, name, bubble(index), opacity=0) for index, name in enumerate(names)),
               clip("aniIdle", scale("ripple", {0: .1, 2.4: 1}, "out"), fade("ripple", {0: 0, .3: 1, 2.4: 0})),
               clip("aniIdle2", fade(names, 1), [burst(index) for index in range(len(names))], fade("flames", 1),
                    pulse("flames", .975, time=1, times=4)))


def _switch(colour):
    flame = path("M2-32C8-14 24-8 24 9A24 23 0 0 1-24 9C-24 0-19-6-14-12-12-6-9-4-6-4-9-14-6-24 2-32z")
    return circle(0, 0, 52).solid(colour, flame.flat(WHITE), drop(0, 16, 9).flat(colour))


def _oil_bottle():
    """Centred, with its spout at the top."""
    glass = symmetric("M0-104H22V-78C22-52 76-40 76 22V92Q76 128 42 128H0")
    label = circle(0, 48, 47).solid(IVORY, edge=outline_of(_OIL), line=3, shine=False)
    return group(glass.glass(rect(-80, -34, 160, 170).soft(_OIL)), label, drop(0, 55, 27).solid(_OIL, face(0, 54, 42), line=3),
                 taper(0, -_SPOUT, -112, 16, 34, 5).solid(LEAF, line=4, shine=False), box(0, -108, 60, 24, 9).solid(LEAF, line=4))


def _dish():
    return group(circle(0, 10, 160).flat(SHADOW, .15),
                 circle(0, 0, 158).solid(WHITE, around(circle(0, -141, 6).flat(pale(PINK, .2)), 24),
                                         circle(0, 0, 124).flat(pale(PINK, .72)), edge=outline_of(PINK), shine=False))


def _spatula():
    """The origin is the middle of its blade."""
    slots = union(box(-6, y, 70, 11, 5) for y in (-24, 0, 24)).turned(15)
    handle = group(box(100, 0, 110, 20, 6).solid(STEEL, line=4, shine=False),
                   box(216, 0, 170, 50, 25).solid(PINK, heart(270, 0, 11).flat(WHITE)))
    return handle.turned(15) + (_BLADE - slots).solid("#e4eaf7", edge=outline_of(STEEL))


def frying():
    """For the hint: the donut in the hot oil."""
    return group(_cooker(), _pan(), _flames(), _oil(), FRIED[1, 1].art.at(0, 0, RAW_SCALE * 1.02),
                 _switch(APRICOT).at(_BUTTON[0], -_BUTTON[1]))


def _pouring():
    return clip("pouroil", hide("pointers"), scale("oil", {0: 0, .25: 0, 2: 1}, "out"), show("oilSk", {0: False, 1.9: True}))


def _toss():
    across = (_DISH[0] - _PAN[0], _DISH[1] - _PAN[1])
    return clip("dountInDish", move("dount", {0: 0, .38: (across[0] / 2, 110), .75: across}, ["in", "out"]),
                scale("dount", {0: 1, .38: 1.45, .75: 1, .87: 1.08, 1: 1}), length=1.3)


FRYING_STEP = layout(
    "game/json/step_p923_frydonut.json",
    sprite("table", TABLE, CENTRE),
    layer("cookerLayer", _PAN, sprite("cooker", _cooker() + _pan()), zone("collider", (0, 0), (380, 380)),
          sprite("oil", _oil()), skeleton("oilSk", _simmering(), animation="aniIdle", loop=True),
          button("cooker_button", picture("game/step_fry/switch.png", _switch(BERRY)), _BUTTON,
                 pressed=picture("game/step_fry/switchOn.png", _switch(APRICOT))),
          skeleton("finger", "game/skeleton/finger/finger.json", (_BUTTON[0] + 40, _BUTTON[1] - 40), animation="aniClick",
                   loop=True, hidden=True)),
    layer("pointers", pointer((820, _PAN[1] + 90))),
    layer("dishLayer", _DISH, sprite("dish", _dish()), sprite("donutshape", RAW[1, 1])),
    layer("panLayer", _PAN, sprite("dount", FRIED[1, 1], scale=RAW_SCALE * 1.02)),
    layer("sliceLayer", sprite("slice", _spatula(), (880, 210))),
    layer("oilbottleLayer",
          sprite("oilbottle_shadow", ground_shadow(0, 0, 180), (_BOTTLE[0], _BOTTLE[1] - 126)),
          sprite("oilbottle", _oil_bottle(), _BOTTLE, layer("oilparticlepos", (0, _SPOUT))),
          layer("oilbottlepos", (_PAN[0] + 190, _PAN[1] + 160), turn=-100)),
    clip("oilIn", slide_in("cookerLayer", (-1000, 0), time=.7), slide_in("oilbottleLayer", (700, 0), .4, .6),
         show("pointers", {0: False, 1: True})),
    _pouring(),
    clip("dishIn", slide_in("dishLayer", (700, 0), time=.6), show("pointers", {0: False, .6: True})),
    clip("sliceIn", hide("pointers"), slide_in("sliceLayer", (800, -100), time=.6)),
    _toss())

# A spatula much lighter than the donut cannot squeeze it through the side of the pan.
physics("game/step_fry/donut/donut.plist",
        {"slice": rigid_body(hull(_BLADE), density=.2),
         **{f"donut{shape}": rigid_body(hull(body(shape, RAW_SCALE)), restitution=.3) for shape in SHAPES}})

particles("particles/oil.plist", circle(0, 0, 13).flat("#f9b62a"), rate=160, duration=-1, life=(.42, .45), angle=(88, 92),
          speed=(90, 110), gravityX=-1300, gravityY=230, size=(20, 24), fadeOut=.1)
particles("particles/oilmist.plist", cloud(0, 0, 90).blurred(5), rate=5, duration=-1, life=(1.2, 1.8), x=(-150, 150),
          y=(-110, 130), angle=(75, 105), speed=(50, 90), size=(60, 90), endScale=1.7, opacity=(.4, .6), fadeIn=.3, fadeOut=.5)

sound("P006:vo_05", voice("Nuba", "talk", syllables=7, seed=15))
sound("P006:sfx_13", sfx.slide() + sfx.clink(pitch=.8).at(.85) * .6)
sound("P006:sfx_14", sfx.glug(2))
sound("P006:sfx_15", sfx.click())
sound("P006:sfx_16", sfx.bubbles(), loop=True, volume=.5)
sound("P006:sfx_18", sfx.sizzle(), loop=True)
sound("P006:sfx_19", sfx.clink(pitch=.7))
