"""The freezing step: a polar bear of a fridge with a window in its door, and a thermometer."""
from kit import *

from .moulds import stand, stand_hole

_FUR, _EDGE = "#eef8ff", outline_of(SKY)
_FRIDGE = (870, 56)
_WAITING = (410, 84)
# Once the fridge opens, the mould takes 0.6 s to be let out and 0.5 s to reach the counter, then turns the pop over in
# 0.5 s. It gets a shadow as it lands, and a stand rises under the stick as that comes down, as in the steps that follow.
_LANDS, _TURNED = 1.1, 1.6
_HALF = 190
_DOOR = box(0, -262, 2 * _HALF - 28, 440, 34)
_WINDOW = box(6, -262, 268, 384, 60)


def _snowflake(radius, colour=WHITE):
    arm = path("M0 0V-20M-6-16L0-10 6-16")
    return around(arm.stroke(_EDGE, 6.5), 6).scaled(radius / 20) + around(arm.stroke(colour, 3.5), 6).scaled(radius / 20)


def _cabinet():
    ear = circle(132, -612, 44).solid(_FUR, circle(132, -616, 23).flat(pale(PINK, .4)), edge=_EDGE, shine=False)
    paw = box(116, -18, 104, 40, 20).solid(SKY, path("M102-14v14M130-14v14").stroke(_EDGE, 4), shine=False)
    body = symmetric(f"M0-620H90Q{_HALF}-620 {_HALF}-520V-60Q{_HALF}-20 150-20H0")
    icicles = union(polygon((x - 17, -470), (x + 17, -470), (x, -424 + i % 2 * 18), round=4)
                    for i, x in enumerate(range(-136, 140, 34)))
    hollow = box(0, -262, 320, 410, 26).solid(SKY, glow(0, -280, 190, WHITE, .8), icicles.flat(WHITE, .9),
                                              drips(-170, 170, -40, *[-56, -66] * 4).flat(WHITE), shine=False,
                                              fill=linear("#7cc8ee", "#bfeafc"))
    return group(ground_shadow(0, -2, 450), group(ear, paw).mirrored(), body.solid(_FUR, edge=_EDGE), hollow)


def _face(mood):
    return group(ellipse(0, 16, 42, 30).flat(WHITE), face(0, 0, 190, mood), ellipse(0, -2, 14, 10).flat(INK))


def _door():
    glints = path("M-96-360l60-60M-96-316l96-96").stroke(WHITE, 10, .5)
    return group(_WINDOW.flat(WHITE, .16), glints, (_DOOR - _WINDOW).solid(SKY, shine=False),
                 box(-152, -262, 26, 130, 13).solid(PINK, line=4))


def _frost():
    corners = union(scalloped(x, y, 74, bumps=12) for x in (-122, 134) for y in (-450, -74))
    return group(_WINDOW.flat("#dff4ff", .38), corners.flat(WHITE, .8), _WINDOW.stroke(WHITE, 34, .7)).clipped(_WINDOW)


def fridge():
    """The whole fridge, shut."""
    return group(_cabinet(), _face("smile").at(0, -548), _door(), _snowflake(64).at(6, -262))


def _thermometer():
    tube = box(0, -170, 70, 330, 35) + circle(0, 0, 58)
    marks = path("".join(f"M20 {y}h12" for y in range(-290, -60, 38))).stroke(_EDGE, 4)
    sun = around(line((0, -24), (0, -32)).stroke(APRICOT, 5), 8) + circle(0, 0, 17).solid(LEMON)
    return group(tube.solid(IVORY, marks, edge=_EDGE, shine=False), box(0, -170, 28, 290, 14).flat(pale(SKY, .5)),
                 sun.at(-76, -290), _snowflake(27).at(-76, -100))


_FACES = family("game/step_frozen/face%s.png", _face, ("smile", "yum", "sleep", "joy"))
_COLUMN = picture("game/step_frozen/column.png", box(0, 0, 28, 290, 14).flat(BERRY), centred=True)
_FLAKES = [(-84, 400, 20), (70, 420, 26), (-20, 370, 15), (104, 340, 17), (-100, 300, 24), (30, 310, 19)]

_DOOR_RIG = rig("game/skeleton/fridge/door",
                bone("door", (_HALF - 14, -262)), slot("door", "door", _door()),
                clip("aniOpen", scale("door", {0: 1, .6: (-.36, 1)}, "overshoot")),
                clip("aniClose", scale("door", {0: (-.36, 1), .55: 1, .62: (.96, 1), .7: 1}, ["in", "out", "in"])))


def _snowfall(name, at):
    """Falls twice within four seconds."""
    starts = (at, at + 1.7)
    return [(move(name, {start: 0, start + 1.6: (0, -190)}, "linear"), turn(name, {start: 0, start + 1.6: 120}, "linear"),
             fade(name, {start: 0, start + .3: 1, start + 1.3: 1, start + 1.6: 0})) for start in starts]


FREEZER_STEP = layout(
    "game/json/step_p914_frozen.json",
    layer("fridge", _FRIDGE,
          sprite("fridge01", _cabinet()), sprite("face", _FACES["smile"], (0, 548)),
          layer("icepop_pos", (6, 82), scale=.76),
          sprite("frost", _frost(), opacity=0),
          [sprite(f"flake{i}", _snowflake(radius), (x, y), opacity=0) for i, (x, y, radius) in enumerate(_FLAKES)],
          skeleton("fridgeDoor", _DOOR_RIG), scale=.9),
    layer("thermometer", (580, 170),
          sprite("glass", _thermometer()), sprite("thermometerB", _COLUMN, (0, 170)),
          # The glass over the column, for a fixed picture of the level; the step hides it and fills a bar instead.
          sprite("thermometerMask", box(0, 0, 28, 290, 14).flat(pale(SKY, .5)), (0, 170)),
          sprite("bulb", circle(0, 0, 44).solid(BERRY, line=0) + face(0, 0, 62).sticker(1.5))),
    layer("icepop", _WAITING, scale=.86),
    sprite("endShadow", ground_shadow(0, -2, 250), _WAITING),
    sprite("endStandBack", stand_hole(), _WAITING),
    layer("icepop_end", _WAITING),
    sprite("endStand", stand(), _WAITING),
    clip("fridgeIn", slide_in("fridge", (1000, 0), time=.7)),
    clip("fridgeClose", squash("fridge", .03, .55), swap("face", _FACES["yum"])),
    clip("thermometerIn", pop_in("thermometer", time=.45)),
    clip("iceShow", fade_in("frost", time=2.5), shake("fridge", 3, time=4, times=28), swap("face", _FACES["sleep"]),
         [_snowfall(f"flake{i}", i * .13) for i in range(len(_FLAKES))], sway("thermometer", 3, time=4, times=6)),
    clip("iceHide", fade_out("frost", time=.25), swap("face", _FACES["joy"]), fade_in("endShadow", _LANDS - .1, .25),
         [pop_in(part, _TURNED - .2) for part in ("endStandBack", "endStand")]),
    clip("thermometerOut", pop_out("thermometer", time=.4)),
    start=[swap("face", _FACES["smile"])])

sound("P004:vo_01", voice("Nuba", "ask", syllables=6))
sound("P004:sfx_02", sfx.thud(pitch=1.3))
sound("P004:sfx_03", sfx.freeze(), loop=True)
sound("P004:sfx_05", sfx.pop(pitch=.7) + sfx.whoosh().at(.08) * .6)
sound("P004:sfx_07", sfx.whistle(pitch=1.2) * .5 + sfx.plop().at(.42))
