"""The scene in which the batter is stirred: the blender, and on its right whatever goes in next."""
from desserts.milk import milk_bottle
from kit import *
from toppings.cabinet import cabinet, place_of

from .ingredients import YOLK_FALL, batter_colour, egg, flavour_jar, flour_sack, sugar_pot, yolk

_FOOT = (480, 62)
_FLOOR, _RIM = 186, 440  # of the jug, above the foot
_MOUTH = (30, 520)  # where things pour from
_AWAY = (900, 0)
_JUG = symmetric(f"M0 {20 - _RIM}Q110 {20 - _RIM} 170 {-_RIM}C172-330 160 {-_FLOOR} 96 {-_FLOOR}H0")
_INSIDE = symmetric(f"M0 {-_RIM}H161C163-330 152 {-_FLOOR - 8} 92 {-_FLOOR - 8}H0")
_BUTTON, _BAR, _FACE = (112, 92), (-62, 50), (-62, 118)


def _base():
    body = symmetric("M0-176H130C180-176 200-90 200-40Q200-8 168-8H0")
    return group(ground_shadow(0, -2, 470), box(130, -8, 70, 22, 10).solid(darker(PINK, .3), shine=False).mirrored(),
                 body.solid(PINK, box(_FACE[0], -_FACE[1], 168, 76, 36).solid(IVORY, edge=outline_of(PINK), shine=False),
                            circle(_BUTTON[0], -_BUTTON[1], 64).flat(darker(PINK, .3))),
                 box(0, -180, 236, 28, 12).solid(LEMON))


def _jug_back():
    return group(path("M-166-400C-262-410-256-256-146-250").tube(PINK, 24), _JUG.flat("#c9ebfb", .95),
                 ellipse(0, -_RIM, 170, 20).solid("#b2e0f6", edge=outline_of(SKY), shine=False))


def _jug_front():
    marks = path("M118-380h26M124-345h18M112-310h26").stroke(outline_of(SKY), 4, .6)
    return group(_JUG.flat(WHITE, .12), marks, gleam("M-146-396q0 80 22 140", 10), _JUG.stroke(outline_of(SKY), 5))


def _lid():
    return group(circle(0, -62, 24).solid(BERRY), path("M-164-4C-130-62 130-62 164-4z").solid(PINK),
                 box(0, 4, 364, 34, 17).solid(LEMON))


def _beater():
    wires = union(ellipse(0, 150, rx, 62) for rx in (20, 52))
    return group(box(0, 50, 16, 100, 6).solid(STEEL, shine=False), wires.tube(STEEL, 6, 2.5))


def _button():
    whirl = path("M2 0a7 7 0 0 0-12 4a14 14 0 0 0 24 6a22 22 0 0 0-30-28").stroke(WHITE, 8)
    return circle(0, 0, 54).solid(LEAF, whirl.at(2, 3, 1.15))


def _heap(colour, width, height, edge=None):
    half = width / 2
    return blob((-half, 0), (-half * .5, -height * .6), (0, -height), (half * .5, -height * .6), (half, 0),
                (0, height * .16)).solid(colour, edge=edge, line=3, shine=False)


def _filling(colour, level, *inside, edge=None):
    """What stands in the jug up to that height; the origin is the jug's floor."""
    surface = ellipse(0, -level, 170, 14).flat(lighter(colour))
    body = rect(-180, -level, 360, level - _FLOOR).soft(colour, inside)
    return group(body, surface, path(f"M-170 {-level}a170 14 0 0 0 340 0").stroke(edge or darker(colour, .4), 3)
                 ).clipped(_INSIDE).at(0, _FLOOR)


def _batter(colour):
    whirls = path("M-110-340q110 40 220 0M-90-290q90 36 180 0M-60-242q60 26 120 0").stroke(lighter(colour), 11)
    return _filling(colour, 388, whirls)


def blender(colour):
    """Whole, for the hint."""
    return group(_jug_back(), _batter(colour).at(0, -_FLOOR), _jug_front(), _base(),
                 face(_FACE[0], -_FACE[1], 120), _button().at(_BUTTON[0], -_BUTTON[1]))


def _tipped(name, spout, degrees):
    """The marker at which a thing, turned by `degrees`, has its spout (that far above its middle) at the mouth."""
    dx, dy = polar(spout, degrees)
    return layer(f"{name}_pos", (_MOUTH[0] - dx, _MOUTH[1] + dy), turn=degrees)


def _standing(name, art, x, foot):
    """`foot` is how far the art reaches below its middle."""
    return [sprite(f"{name}_shadow", ground_shadow(0, 0, art.box.width), (x, 2)), sprite(name, art, (x, foot))]


def _jar_on_shelf(flavour):
    x, y = place_of(flavour - 1)
    return [sprite(f"shadow{flavour}", ground_shadow(0, 0, 96), (x, y + 3)),
            sprite(f"bottle{flavour}", flavour_jar(flavour), (x, y + 56), scale=.7)]


def _tray():
    return group(ground_shadow(0, 26, 480), box(0, 10, 440, 50, 25).solid(darker(LILAC, .15), shine=False),
                 box(0, -4, 452, 52, 26).solid(pale(LILAC, .4), box(0, -4, 420, 32, 16).flat(pale(LILAC, .75)),
                                               edge=outline_of(LILAC), shine=False))


def _pointer(name, at):
    return sprite(name, turn_arrow(110, -10, 48).flipped().centred(), at)


def _stream(path_name, art, life, **options):
    particles(f"particles/{path_name}.plist", art, duration=-1, angle=(255, 272), speed=(70, 130), gravityY=-1000, x=(-14, 14),
              life=life, rotation=(0, 360), **options)


POWDERS = family("game/step_stir/powder%d.png", lambda n: _heap(FLAVOURS[n], 120, 46), FRUITS)
BATTERS = family("game/step_stir/batter%d.png", lambda n: _batter(batter_colour(n)), FRUITS)
_MOODS = family("game/step_stir/face-%s.png", lambda mood: face(0, 0, 120, mood), ("smile", "joy", "wow"))
_POINTERS = ["dishPointer", "flourPointer", "shelfPointer"]
_LID_UP = (0, 620)
_MILK_FALL = _MOUTH[1] - _FLOOR - 14

layout("game/json/step_p908_stir.json",
       sprite("bg", backdrop("game/step_stir/kitchen.png", kitchen("donut", furnished=False)), CENTRE),
       layer("blender", _FOOT,
             sprite("", _jug_back()),
             sprite("milkStream", box(0, _MILK_FALL / 2, 22, _MILK_FALL, 11).solid(WHITE, edge="#a9c4de", shine=False), _MOUTH),
             sprite("milk_added", _filling("#fffdf6", 262, edge="#c5d5e6"), (0, _FLOOR)),
             layer("heaps", (0, _FLOOR + 14),
                   sprite("flour_added", _heap("#fff6e4", 216, 140, "#d8c3a0"), (0, 4), scale=.1, hidden=True),
                   sprite("bottle_added", POWDERS[1], (4, 108), scale=.1, hidden=True),
                   sprite("sugar_added", _heap(WHITE, 130, 66, "#a9b4d8"), (38, 2), scale=.1, hidden=True),
                   sprite("egg_added", ellipse(0, 8, 50, 22).flat("#fff3d0") + yolk(), (-46, 28), hidden=True)),
             sprite("batter", BATTERS[1], (0, _FLOOR), opacity=0),
             layer("aniLayer",
                   [layer(f"{kind}ParticlePos", _MOUTH) for kind in ("sugar", "flour", "bottle")],
                   _tipped("sugar", 60, -115), _tipped("milk", 98, -104), _tipped("flour", 96, -112), _tipped("bottle", 82, -125),
                   layer("egg_pos1", (168, _RIM + 56)), layer("egg_pos2", (-46, _FLOOR + 42 + YOLK_FALL + 30))),
             layer("beaterLift", (0, _RIM), sprite("beater", _beater(), opacity=.9)),
             sprite("", _jug_front()), sprite("lid", _lid(), (0, _RIM)),
             sprite("", _base()), sprite("face", _MOODS["smile"], _FACE),
             sprite("bar_back", box(0, 0, 184, 38, 19).solid(darker(PINK, .6), edge=outline_of(PINK), shine=False), _BAR,
                    sprite("bar", box(0, 0, 170, 24, 12).soft(LEMON, stripes(WHITE, 14, turn=30)))),
             sprite("blender_button", _button(), _BUTTON)),
       zone("collider", (_FOOT[0] - 20, 500), (460, 600)),
       layer("dish", (962, 112), sprite("", _tray()), _pointer("dishPointer", (-140, 290)),
             _standing("sugar", sugar_pot(), -134, 66), _standing("milk", milk_bottle(), 10, 100), _standing("egg", egg(), 140, 62)),
       layer("sack", (960, 100), _pointer("flourPointer", (-140, 300)), _standing("flour", flour_sack(), 0, 104)),
       layer("flavours", (-164, 14), cabinet(LILAC, 4, [_jar_on_shelf(n) for n in FRUITS], _pointer("shelfPointer", (-230, 400)))),
       clip("blenderIn", slide_in("blender", (-900, 0), time=.6), squash("blender", .05, .45)),
       clip("dishIn", slide_in("dish", _AWAY)), clip("dishOut", slide_out("dish", _AWAY)),
       clip("flourIn", slide_in("sack", _AWAY)),
       clip("shelfIn", slide_in("shelf", _AWAY, time=.6), pop_out("flourPointer")), clip("shelfOut", slide_out("shelf", _AWAY)),
       clip("pourmilk", scale("milkStream", {0: (1, 0), .3: 1, 1.7: 1, 2: (0, 1)}), fade("milk_added", {.25: 0, .5: 1}),
            scale("milk_added", {.25: (.7, .1), 1.9: 1})),
       clip("blenderClose", move(["lid", "beaterLift"], {0: _LID_UP, .45: 0}, "in"), squash("blender", .05, .45),
            swap("face", {.45: _MOODS["wow"]})),
       clip("blenderShake", sway("blender", 1.2, time=.32, times=2), hop("lid", 8, time=.32, times=2),
            scale("beater", cycle([1, (.2, 1)], time=.32, times=2)), scale("batter", cycle([1, (1, 1.05)], time=.32)),
            sway("heaps", 5, time=.32), swap("face", _MOODS["joy"])),
       clip("blenderOpen", slide_out(["lid", "beaterLift"], _LID_UP, time=.6), swap("face", _MOODS["joy"]), length=.9),
       clip("blenderOut", slide_out("blender", (-1000, 0), time=.5)),
       clip("bg1Idle", move(_POINTERS, cycle([0, (-18, 8)]))))

_stream("sugar", box(0, 0, 14, 14, 3).solid(WHITE, edge="#a9b4d8", line=2, shine=False), .66, rate=70, size=(8, 18))
_stream("cakeflour", circle(0, 0, 14).solid("#fffaf0", edge="#e6d6ba", line=1.5, shine=False), .6, rate=110, size=(10, 30))
for n in FRUITS:
    _stream(f"colorflour{n}", circle(0, 0, 9).soft(FLAVOURS[n]), .52, rate=120, size=(7, 17))

sound("P006:sfx_01", sfx.glug(), loop=True)
sound("P006:sfx_02", sfx.sprinkle(2))
sound("P006:sfx_03", sfx.knock().at(.3) * .6 + sfx.crack().at(.6))
sound("P006:sfx_04", sfx.crack(pitch=1.2) * .6 + sfx.plop().at(.65))
sound("P006:sfx_05", sfx.whoosh() * .5 + sfx.clink().at(.42))
sound("P006:sfx_06", sfx.click())
sound("P006:sfx_07", sfx.blender(), loop=True)
sound("P005:sfx_15", sfx.slide())
sound("P006:vo_02", voice("Nuba", "talk", syllables=8, seed=21))
sound("P006:vo_03", voice("Nuba", "ask", syllables=6, seed=22))
