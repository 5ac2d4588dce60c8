"""The oven in which the cupcake is baked. Its drawings have their origin under its middle."""
from kit import *

from .cake import cupcake
from .scene import KITCHEN

_FOOT = (660, 52)
_BODY = "#ff9f8a"
_DOOR_X, _SILL, _DOOR_WIDTH, _DOOR_HEIGHT = -88, 66, 460, 370
_RACK, _CAKE_SCALE = 104, .95
_OPEN_DEPTH, _OPEN_SPREAD, _LIP = 52, 24, 14  # the open door seen from a little above, wider at the near edge
_EAR_X = 230  # close enough in that a narrow screen's Retry button clears the right one
_KNOB, _CLOCK, _FACE, _FAN = (252, 204), (252, 368), (0, 506), (_DOOR_X + 130, 344)
_CAVITY = rect(_DOOR_X - _DOOR_WIDTH / 2 + 14, 14 - _SILL - _DOOR_HEIGHT, _DOOR_WIDTH - 28, _DOOR_HEIGHT - 28, 36)


def _on_oven(x, y):
    return _FOOT[0] + x, _FOOT[1] + y


def _coil(colour):
    return path(f"M{_DOOR_X - 180} -398" + "q15-18 30 0t30 0" * 6).stroke(colour, 9)


def _rack():
    return group(taper(_DOOR_X, -_RACK - 22, -_RACK + 14, 350, 420, 8).solid(STEEL, line=3, shine=False),
                 union(line((_DOOR_X + x * .84, -_RACK - 16), (_DOOR_X + x, -_RACK + 8)) for x in range(-180, 181, 40))
                 .stroke(outline_of(STEEL), 3))


def _body():
    vents = union(box(_KNOB[0], -y, 96, 10, 5) for y in (70, 92)).flat(darker(_BODY, .45))
    ear = circle(_EAR_X, -566, 46).solid(_BODY, circle(_EAR_X, -570, 25).flat(pale(_BODY, .6)), shine=False)
    return group(ground_shadow(0, -2, 800), box(250, -16, 96, 34, 14).solid(STEEL, shine=False).mirrored(), ear.mirrored(),
                 rect(-360, -572, 720, 550, 76).solid(_BODY, vents, gleam("M-334-470q2-60 56-76", 12), shine=False),
                 box(0, -_FACE[1], 270, 96, 46).solid(IVORY, edge=outline_of(_BODY), shine=False),
                 _CAVITY.solid("#8a6a8e", box(_DOOR_X, -270, 350, 280, 26).flat("#a386a6"), _coil("#6d5172"), _rack(), shine=False),
                 box(_CLOCK[0], -_CLOCK[1], 156, 104, 26).solid("#5b4468", edge=outline_of(_BODY), shine=False),
                 circle(_KNOB[0], -_KNOB[1], 80).solid(IVORY, edge=outline_of(_BODY), shine=False))


def _door():
    """The origin is the middle of its hinge."""
    outside = rect(-_DOOR_WIDTH / 2, -_DOOR_HEIGHT, _DOOR_WIDTH, _DOOR_HEIGHT, 44)
    pane = rect(22 - _DOOR_WIDTH / 2, 26 - _DOOR_HEIGHT, _DOOR_WIDTH - 44, _DOOR_HEIGHT - 46, 28)
    glints = path("M-196-230l110-110M-196-180l160-160").stroke(WHITE, 16, .22).clipped(pane)
    return group(pane.flat(WHITE, .08), glints, (outside - pane).solid(IVORY, edge=outline_of(_BODY), shine=False),
                 box(0, 8 - _DOOR_HEIGHT, 240, 26, 13).solid(LEMON))


def _open_door():
    """Lying open towards the child, its inside up and its handle at the near edge. The origin is the middle of its hinge."""
    hinge, near = _DOOR_WIDTH / 2, _DOOR_WIDTH / 2 + _OPEN_SPREAD
    inside = polygon((-hinge, 0), (hinge, 0), (near, _OPEN_DEPTH), (-near, _OPEN_DEPTH), round=16)
    window = polygon((44 - hinge, 9), (hinge - 44, 9), (near - 50, _OPEN_DEPTH - 11), (50 - near, _OPEN_DEPTH - 11),
                     round=10)
    glints = path(f"M-170 {_OPEN_DEPTH}l40-60M-120 {_OPEN_DEPTH}l40-60M120 {_OPEN_DEPTH}l40-60").stroke(WHITE, 11, .6)
    lip = box(0, _OPEN_DEPTH + _LIP / 2 - 6, 2 * near, _LIP + 12, 12)
    return group(lip.solid(darker(IVORY, .12), edge=outline_of(_BODY), shine=False),
                 inside.solid(IVORY, edge=outline_of(_BODY), shine=False),
                 window.solid(pale(LILAC, .55), glints.clipped(window), edge=outline_of(LILAC), line=3.5, shine=False),
                 [box(x, 0, 34, 16, 7).solid(STEEL, line=3, shine=False) for x in (34 - hinge, hinge - 34)],
                 box(0, _OPEN_DEPTH + _LIP, 240, 24, 12).solid(LEMON))


def _knob(colour, radius=64):
    flame = path("M0-40C8-20 30-12 30 12 30 44-30 44-30 12-30 0-22-6-18-16-10-10-2-20 0-40z")
    return circle(0, 0, radius).solid(colour, flame.flat(WHITE), drop(0, 18, 11).flat(colour))


def _fan():
    return group(around(leaf(0, 0, 46, 0).solid(STEEL, line=3, shine=False), 5), circle(0, 0, 9).solid(STEEL, line=3))


def _warmth():
    return group(_CAVITY.flat(radial("#fff0a8", "#ff9a3c")), _coil("#ff5f45"), _rack())


def oven():
    """Whole, for the hint."""
    return group(_body(), _warmth(), cupcake(1, 1).at(_DOOR_X, -_RACK, _CAKE_SCALE), _door().at(_DOOR_X, -_SILL),
                 face(0, -_FACE[1], 170, "joy"), _knob(BERRY).at(_KNOB[0], -_KNOB[1]))


picture("game/step_oven/power03.png", glow(0, 0, 112, "#fff27a", 1) + _knob("#ff7a4d"), centred=True)
_MOODS = family("game/step_oven/face-%s.png", lambda mood: face(0, 0, 170, mood), ("smile", "joy", "laugh"))
_DOORS = family("game/step_oven/door-%s.png", lambda shape: {"shut": _door, "open": _open_door}[shape](),
                ("shut", "open"))
_EDGE_ON = (1, .03)  # the door on its way down, seen edge on

layout("game/json/step_p915_oven.json",
       sprite("bg", KITCHEN, CENTRE),
       sprite("oven", _body(), _FOOT, sprite("warmth", _warmth(), opacity=0), sprite("blades", _fan(), _FAN),
              sprite("face", _MOODS["smile"], _FACE), label("time03", "05", _CLOCK, size=84, colour=LEMON)),
       layer("cupcake_pos", _on_oven(_DOOR_X, _RACK), scale=_CAKE_SCALE),
       layer("heat_pos", _on_oven(_DOOR_X, _RACK + 30)),
       sprite("door", _DOORS["shut"], _on_oven(_DOOR_X, _SILL)),
       sprite("power", _knob(BERRY), _on_oven(*_KNOB)),
       sprite("power_down", circle(0, 0, 68).flat(darker(LEAF, .6)) + _knob(LEAF, 58), _on_oven(*_KNOB), hidden=True),
       clip("doorOpen", scale("door", {0: 1, .36: _EDGE_ON, .6: 1}, ["in", "overshoot"]), swap("door", {.36: _DOORS["open"]}),
            fade("warmth", 0), swap("face", _MOODS["laugh"]), length=.7),
       clip("cakeIn", move("cupcake_pos", {0: (-900, -60), .5: (-200, 50), .8: 0}, ["out", "in"]), squash("cupcake_pos", .08, .8)),
       clip("doorClose", scale("door", {0: 1, .14: _EDGE_ON, .55: 1}, ["in", "bounce"]),
            swap("door", {0: _DOORS["open"], .14: _DOORS["shut"]}), swap("face", _MOODS["smile"])),
       clip("fan", spin("blades", 2), fade("warmth", cycle([.88, 1])), swap("face", _MOODS["joy"]), bob("face", 4, times=2)),
       start=[swap("face", _MOODS["smile"])])

particles("particles/heat.plist", path("M0 0q-12-14 0-28t0-28").stroke("#fff6d8", 7), rate=9, duration=-1, life=(1.1, 1.4),
          x=(-185, 185), angle=90, speed=(120, 170), opacity=.8, fadeIn=.25, fadeOut=.5)

sound("P005:sfx_06", sfx.click() + sfx.ignite().at(.05))
sound("P005:sfx_07", sfx.ding())
sound("P005:sfx_08", sfx.hum() + sfx.tick(rate=2) * .6, loop=True)
sound("P005:vo_02", voice("Nuba", "talk", syllables=7, seed=32))
