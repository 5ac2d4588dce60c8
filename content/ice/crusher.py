"""The ice crusher, a penguin with a crank, and what goes into it: a cup of ice cubes and eight syrups."""
import functools
import math

from kit import *
from toppings.cabinet import bottle_cabinet, cabinet_in, cabinet_out, screen_place_of

_BLUE, _ICE = "#6c9be6", "#cdefff"
_PLACE = (545, 52)
# From the crusher's foot, y up.
_TRAY, _SPOUT, _HOPPER, _CRANK = 34, 292, 536, (232, 318)
_CUP_PLACE, _CUP_POURS = (1040, 175), (_PLACE[0] + 112, _PLACE[1] + _HOPPER + 84)
_SYRUP_POURS = (_PLACE[0] + 66, _PLACE[1] + _HOPPER + 42)
_SYRUP_HEIGHT = 118


def _body():
    shape = symmetric("M0-484C104-484 150-430 152-350C154-290 176-230 176-130C176-70 168-40 160-20H0")
    mask = symmetric("M0-420C14-452 116-462 120-376C122-330 96-310 60-304H0")
    alcove = symmetric("M0-300C84-300 128-262 128-180V-20H0")
    return group(path("M-140-318C-196-300-232-230-228-170C-196-176-168-200-150-232z").solid(_BLUE, shine=False),
                 line((130, -_CRANK[1]), (_CRANK[0], -_CRANK[1])).tube(STEEL, 30),
                 shape.solid(_BLUE, mask.flat(WHITE), ellipse(92, -350, 19, 12).flat(BLUSH).mirrored(),
                             gleam("M-118-424q18-34 56-44"), shine=False),
                 alcove.solid("#eaf6ff", stripes("#d9edfb", 22, reach=320), ellipse(0, -312, 150, 44).flat(SHADOW, .1),
                              edge=outline_of(_BLUE), shine=False),
                 taper(0, -306, -_SPOUT + 12, 84, 56, 7).solid(STEEL),
                 path("M-30-360Q0-382 30-360Q16-330 0-328Q-16-330-30-360z").solid(APRICOT, path("M-22-356Q0-346 22-356")
                                                                                .stroke(outline_of(APRICOT), 3), shine=False))


def _base():
    foot = path("M84 4C80-26 110-34 140-32S200-22 198 4Q180 12 162 4Q142 14 122 4Q102 12 84 4z")
    return group(box(0, -18, 340, 36, 16).solid(_BLUE, shine=False), ellipse(0, -_TRAY, 108, 14).solid(STEEL, shine=False),
                 foot.at(14, 0).solid(APRICOT, shine=False).mirrored())


def _hopper():
    """A woolly hat, open at the top."""
    zigzag = line(*((x, -506 + index % 2 * 14) for index, x in enumerate(range(-120, 121, 20))))
    return group(taper(0, -_HOPPER, -470, 210, 150, 10).solid(PINK, zigzag.stroke(WHITE, 6), shine=False),
                 box(0, -472, 176, 24, 12).solid(IVORY, edge=outline_of(PINK), shine=False),
                 box(0, -_HOPPER + 4, 226, 20, 10).solid(pale(PINK, .4), gleam("M-96-535h40", 4), edge=outline_of(PINK),
                                                         shine=False))


def _eyes():
    return eye(54, 0, 23).mirrored()


def _crank():
    spokes = around(path("M0 0V-66M-14-52L0-38 14-52").tube(WHITE, 8, 3), 6, start=30)
    return group(circle(0, 0, 84).flat(SKY, .35), spokes, circle(0, 0, 78).tube(LEMON, 20), circle(0, 0, 20).solid(LEMON),
                 circle(0, -76, 29).solid(BERRY))


def crusher():
    """All of it, with its foot at the origin."""
    return group(_body(), _eyes().at(0, -390), _base(), _hopper(), _crank().at(_CRANK[0], -_CRANK[1], turn=40))


@functools.cache
def _cube():
    return box(0, 0, 44, 44, 11).solid(_ICE, rect(-15, -15, 18, 14, 5).flat(WHITE, .9), edge="#6fb4dc", line=3.5, shine=False)


_CUBES = ((-22, 40, 8), (24, 36, -14), (-26, -4, -20), (24, -10, 18), (-28, -56, 30), (26, -62, -24))
_TUMBLER = taper(0, -56, 72, 140, 108, 14)


def _tumbler():
    return group(_TUMBLER.glass(), box(0, -56, 150, 14, 7).solid(SKY, shine=False))


def ice_cup():
    """Centred."""
    return group((_cube().at(x, y, turn=degrees) for x, y, degrees in _CUBES), _tumbler())


@functools.cache
def syrup(flavour):
    """A round flask with a pouring spout, centred."""
    colour = FLAVOURS[flavour]
    flask = symmetric("M0-38H13V-26C32-20 43-4 43 18C43 44 30 57 16 57H0")
    return group(taper(0, -57, -38, 11, 18, 3).solid(STEEL, line=3, shine=False),
                 flask.solid(colour, gleam("M-33 6q3-14 14-21", 5), line=4, shine=False),
                 box(0, -36, 38, 13, 5).solid(IVORY, edge=outline_of(colour), line=3, shine=False),
                 circle(0, 21, 28).solid(IVORY, edge=outline_of(colour), line=3, shine=False), fruit(flavour, 44).at(0, 21))


SYRUPS = family("game/step_makeice/syrup%d.png", syrup, FRUITS, canvas=(92, _SYRUP_HEIGHT))


# ---- The two pours. Whatever falls vanishes behind the hopper.

def _cube_falls(index):
    x, y, _ = _CUBES[index]
    start = .3 + (len(_CUBES) - 1 - index) * .11
    name, lip, inside = f"cube{index}", (-x - 74, y - 20), (-x - 112 + (index % 3 - 1) * 26, y - 150)
    tipped_x, tipped_y = polar(math.hypot(x, y), math.degrees(math.atan2(x, -y)) - 105)  # as it turns with the cup
    tipped = (tipped_x - x, y - tipped_y)
    return [move(name, {0: 0, .3: tipped, start + .01: tipped, start + .16: lip, start + .38: inside}, ease="linear"),
            turn(name, {0: 0, .3: -105, start + .38: -260}), show(name, {0: True, start + .36: False})]


rig("game/skeleton/p002_ice/ice",
    bone("cup", (0, 0)), [bone(f"cube{index}", (x, y)) for index, (x, y, _) in enumerate(_CUBES)],
    [slot(f"cube{index}", f"cube{index}", _cube().at(x, y, turn=degrees)) for index, (x, y, degrees) in enumerate(_CUBES)],
    slot("cup", "cup", _tumbler()),
    clip("aniOut", turn("cup", {0: 0, .3: -105, .6: -116, .8: -104, 1.1: -118, 1.5: 0}),
         [_cube_falls(index) for index in range(len(_CUBES))]))


def _by_flavour(name, bone_name, draw):
    return slot(name, bone_name, draw(1), skins={f"{flavour:02}": draw(flavour) for flavour in FRUITS})


_MIDDLE = -_SYRUP_HEIGHT / 2
_NOZZLE = (-46, _MIDDLE + 30)  # of the tilted flask
rig("game/skeleton/p002_ice/juice",
    bone("flask", (0, _MIDDLE)), bone("stream", _NOZZLE),
    _by_flavour("stream", "stream", lambda n: path("M0 0Q-16 14-18 84").at(*_NOZZLE).tube(FLAVOURS[n], 11, 2.5)),
    _by_flavour("flask", "flask", lambda n: syrup(n).at(0, _MIDDLE)),
    clip("aniOut", turn("flask", {0: 0, .3: -123, .6: -127, .9: -121, 1.2: -125, 1.5: 0}),
         show("stream", {0: False, .28: True, 1.22: False}),
         scale("stream", {0: .1, .28: .1, .45: 1, .7: (1.2, 1), .95: (.9, 1), 1.22: (.6, 1)})))

for _flavour in FRUITS:
    particles(f"particles/p002ice{_flavour}.plist",
              polygon((-9, 0), (0, -8), (10, -1), (3, 9), round=2).solid(pale(FLAVOURS[_flavour], .45), line=1.5, shine=False),
              rate=110, duration=1.3, life=(.26, .4), x=(-20, 20), angle=(245, 295), speed=(110, 200), gravityY=-700,
              size=(10, 20), rotation=(0, 360), spin=(-300, 300), fadeOut=.25)


# ---- The step

def _bubble():
    """Shows a syrup going into the hopper; its tail points down and left, at the hopper."""
    cloud_shape = scalloped(0, 0, 74, 62, 9) + polygon((-30, 30), (-104, 62), (-62, 8), round=5)
    return group(cloud_shape.solid(WHITE, edge=outline_of(SKY), shine=False, line=4), syrup(1).at(14, -8, .7, -120),
                 drop(-32, 34, 9).solid(FLAVOURS[1], shine=False))


def _machine_part(name, *children):
    return layer(name, _PLACE, layer(f"{name}Shaken", *children))


def _syrup_hint():
    x, y = screen_place_of(0)
    to_hopper = (-430, 80)
    return (layer("hint", (x, y + 58), sprite("", SYRUPS[1], opacity=.75), sprite("", hand())),
            clip("juiceHint", fade("hint", {0: 0, .25: 1, 1.6: 1, 1.9: 0}),
                 move("hint", {0: 0, .4: 0, 1.4: to_hopper, 1.9: to_hopper, 1.95: 0})))


_HINT, _HINT_CLIP = _syrup_hint()
_MACHINE, _SHAKEN, _AWAY = ["back", "front"], ["backShaken", "frontShaken"], (-1150, 0)

CRUSHER_STEP = layout(
    "game/json/step_p911_icemachine.json",
    _machine_part("back", sprite("", ground_shadow(0, 4, 470)), sprite("", _body()), sprite("eyes", _eyes(), (0, 390)),
                  sprite("", _base()), layer("particlenode", (0, _SPOUT - 14))),
    layer("ice_pos", (_PLACE[0], _PLACE[1] + _TRAY - 2), scale=.56),
    layer("pours", layer("iceAni_pos", _CUP_POURS), layer("icejuice_pos", _SYRUP_POURS)),
    _machine_part("front",
                  sprite("cubes", group(_cube().at(x, 0, turn=x) for x in (-66, 64, -24, 22)), (0, _HOPPER + 8)),
                  sprite("crusher", _hopper()),
                  sprite("crusher_circle", picture("game/step_makeice/crank.png", _crank(), canvas=(216, 216)), _CRANK, turn=40),
                  sprite("arrow", picture("game/step_makeice/turn.png", turn_arrow(112, -70, 130, PINK), centred=True), _CRANK,
                         hidden=True)),
    layer("cupHolder", sprite("icecup", picture("game/step_makeice/icecup.png", ice_cup(), centred=True), _CUP_PLACE,
                              sprite("shadow", ground_shadow(0, 72, 160).without(_TUMBLER)))),
    bottle_cabinet(SKY, SYRUPS.values(), _HINT),
    sprite("iceBubble", _bubble(), (_PLACE[0] + 215, _PLACE[1] + _HOPPER + 90), hidden=True),
    zone("collider", (_PLACE[0] + 20, 520), (440, 496)),
    clip("crusherIn", slide_in(_MACHINE, _AWAY, time=.7), blink("eyes", .9)),
    clip("iceIn", slide_in("cupHolder", (700, 0), at=.5, time=.6)),
    cabinet_in("juiceIn", move("cubes", {0: (0, -40), .3: 0}, ease="overshoot")),
    clip("crusherShake", turn(_SHAKEN, {0: 0, .05: .6, .15: -.6, .2: 0}), hop("cubes", 6, time=.2)),
    clip("iceOut", scale(_SHAKEN, cycle((1, (1.012, .988)), 0, .2, 1)), scale("eyes", {0: 1, .1: (1.1, 1.15), .2: 1})),
    clip("circleHint", fade("arrow", {0: 0, .25: 1, 1.2: 1, 1.5: 0}), turn("arrow", {0: 0, 1.5: 300}, ease="linear")),
    _HINT_CLIP,
    clip("crusherOut", slide_out(_MACHINE, _AWAY, time=.45)),
    cabinet_out("juiceOut"))

sound("P002:vo_01", voice("Nuba", "ask", syllables=7))
sound("P002:sfx_01", sfx.rattle(.8).at(.35) + sfx.clink(pitch=1.3).times(4, .14).at(.55) * .7)
sound("P002:sfx_02", sfx.slide() + sfx.boing().at(.4) * .6)
sound("P002:sfx_03", sfx.glug(1).at(.25))
sound("P002:sfx_04", sfx.crank(), loop=True)
sound("P002:sfx_05", sfx.grind(), loop=True, volume=.7)
sound("P002:sfx_06", sfx.sprinkle(1.4, pitch=.7) + sfx.sparkle().at(.9) * .6)
