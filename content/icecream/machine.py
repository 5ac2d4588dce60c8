"""The ice-cream machine, with its milk tank, three glasses and crank."""
from desserts.fridge import BOWLS, fridge, fridge_clips, fruit_hint, glass_of_pieces, pouring_places
from desserts.milk import milk_bottle
from kit import *

_FOOT = (478, 48)
_AWAY = (-1000, 0)
_TRAY, _HEAD_TOP, _GLASS_RIM = 58, 520, 604
_GLASSES = {1: -98, 2: 0, 3: 98}
_PIECES = [(-13, 22, -20), (15, 26, 25), (-2, 56, 5)]
_TANK_X, _TANK_FOOT, _TANK_RIM = -212, 372, 500
_PIVOT, _CRANK_REST = (166, 410), 22
_MILK_HOME, _MILK_AWAY = (1010, 226), (700, 0)
_MILK = "#fdfeff"


def _stand():
    return group(ground_shadow(0, -2, 440),
                 rect(-128, -380, 256, 350).solid(darker(MINT, .55), stripes(darker(MINT, .4), 20, reach=400),
                                                  rect(-128, -380, 256, 62).flat(SHADOW, .16), edge=outline_of(MINT),
                                                  shine=False),
                 box(0, -25, 370, 50, 25).solid(MINT, gleam("M-160-34h50", 6),
                                                (circle(x, -23, 7).flat(WHITE, .85) for x in (96, 120, 144)), shine=False),
                 box(0, -_TRAY + 4, 232, 18, 9).solid(STEEL, shine=False, line=4))


def _tank_shape():
    return taper(_TANK_X, -_TANK_RIM, -_TANK_FOOT, 104, 88, 14)


def _tank():
    marks = path("".join(f"M{_TANK_X + 20} {y}h18" for y in (-470, -445, -420))).stroke(outline_of(GLASS), 3)
    return group(_tank_shape().glass(marks, opacity=.2),
                 box(_TANK_X, -_TANK_RIM, 118, 14, 7).solid(SKY, shine=False, line=4),
                 rect(_TANK_X - 54, -_TANK_FOOT - 10, 170, 32, 16).solid(MINT, shine=False))


def _head():
    icing = drips(-170, 170, -_HEAD_TOP - 4, 22, 52, 24, 34, 20, 30, 20, 36, 24, 56, 24).soft(pale(PINK, .25))
    glasses = group(taper(x, -_GLASS_RIM, -_HEAD_TOP + 8, 90, 72, 7).glass(opacity=.14, line=4) for x in _GLASSES.values())
    return group(_tank(), glasses, taper(0, -356, -322, 96, 66, 8).solid(STEEL, shine=False, line=4),
                 rect(-166, -_HEAD_TOP, 332, 172, 48).solid(MINT, icing, gleam("M-146-404q0 26 22 36", 8), shine=False),
                 box(0, -424, 180, 94, 46).solid(IVORY, edge=outline_of(MINT), line=4, shine=False, fill=IVORY))


def _face(mood):
    return face(0, -428, 128, mood)


def _crank():
    return group(box(0, -76, 22, 152, 11).solid(STEEL, shine=False, line=4), circle(0, -156, 42).solid(BERRY),
                 circle(0, 0, 27).solid(LEMON, circle(0, 0, 9).flat(outline_of(LEMON))))


def icecream_machine():
    """All of it, standing on the origin."""
    return group(_stand(), _head(), _face("smile"), _crank().at(_PIVOT[0], -_PIVOT[1], turn=_CRANK_REST))


def _machine():
    filling = taper(0, -92, 0, 98, 86, 10).flat(_MILK)
    stream = path("M8-14L20 18C6 30 8 110 8 170H-16C-18 100-26 2 8-14z").solid(_MILK, edge=outline_of(SKY), line=3,
                                                                                 shine=False, fill=_MILK)
    return layer("icemachine", _FOOT,
                 sprite("", _stand()),
                 layer("icemachB"),
                 layer("head",
                       sprite("", _tank_shape().flat(SKY, .85)),
                       sprite("milkAni", stream, (_TANK_X, _TANK_RIM + 60)),
                       sprite("milkLevel", filling, (_TANK_X, _TANK_FOOT + 4)),
                       [glass_of_pieces(f"glass{n}", (x, _HEAD_TOP), (80, 84), _PIECES, .6) for n, x in _GLASSES.items()],
                       sprite("", _head()), sprite("face", _FACES["smile"])),
                 layer("icemachX", (0, 462)), layer("icecream_pos", (0, _TRAY), scale=.58),
                 [pouring_places(n, x, _GLASS_RIM) for n, x in _GLASSES.items()])


def _crank_layer():
    """The crank and its hint, which turn out over the fridge: they come and go with the machine."""
    return layer("crank", _FOOT, sprite("arrow", turn_arrow(156, 48, 84), _PIVOT),
                 sprite("icemachS", _crank(), _PIVOT, turn=_CRANK_REST))


def _milk():
    mouth_x, mouth_y = polar(110, -110)
    pouring = (_FOOT[0] + _TANK_X + 8 - mouth_x, _FOOT[1] + _TANK_RIM + 62 + mouth_y)
    return layer("milkLayer",
                 sprite("shadow_1", ground_shadow(0, 0, 150), (_MILK_HOME[0], _MILK_HOME[1] - 108)),
                 sprite("milk", picture("game/icecream/milk.png", milk_bottle(116, 220), centred=True), _MILK_HOME),
                 layer("milkAniPos", pouring, turn=-110))


_FACES = family("game/icecream/face-%s.png", _face, ("smile", "yum", "laugh"))

layout("game/json/step_p910_icecreammachine.json",
       _machine(), zone("collider", (460, 480), (580, 720)), _milk(), fridge(), _crank_layer(), fruit_hint(BOWLS[1]),
       clip("icemachineIn", slide_in(["icemachine", "crank"], _AWAY, time=.7)),
       clip("icemachineOut", slide_out(["icemachine", "crank"], _AWAY, time=.55)),
       clip("milkIn", slide_in("milkLayer", _MILK_AWAY)),
       clip("milkAni", scale("milkAni", {0: (1, 0), .2: 1, .7: (.8, 1), 1.3: 1, 1.5: (0, 1)}),
            scale("milkLevel", {0: (1, 0), .2: (1, 0), 1.4: 1}),
            swap("face", {0: _FACES["smile"], .2: _FACES["yum"], 1.55: _FACES["smile"]})),
       clip("milkOut", slide_out("milkLayer", (0, 400))),
       fridge_clips((_FOOT[0], _FOOT[1] + _GLASS_RIM)),
       clip("iceShake", shake("head", 5, time=1.1, times=8), swap("face", {0: _FACES["smile"], .05: _FACES["laugh"]})),
       clip("arrow", fade("arrow", {0: 0, .2: 1, .9: 1, 1.2: 0}), turn("arrow", {0: 0, 1.2: 20})))

sound("P001:vo_01", voice("Nuba", "talk", syllables=8))
sound("P001:sfx_06", sfx.crank(.3) + sfx.ding().at(.2) * .5)
sound("P001:sfx_08", sfx.squirt(.3) + sfx.plop(pitch=.8).at(.35))
