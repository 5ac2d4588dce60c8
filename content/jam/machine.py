"""The jam machine: a big strawberry with a jar on its head and a button at its side."""
from desserts.fridge import BOWLS, fridge, fridge_clips, fruit_hint, glass_of_pieces, pouring_places
from kit import *

_FOOT = (540, 44)
_AWAY = (-1000, 0)
_BODY = "#f9738f"
_TRAY, _SPOUT, _JAR_FOOT, _JAR_RIM = 58, 368, 520, 618
_BUTTON = (-226, 196)
_SECONDS = 2.4


def _stand():
    console = path("M-300-30V-196A74 74 0 0 1-152-196V-30z")
    lights = group(circle(-226 + dx, -92, 10).solid(colour) for dx, colour in ((-34, PINK), (0, SKY), (34, MINT)))
    return group(ground_shadow(-64, -2, 580),
                 rect(-134, -420, 268, 390).solid("#ffd9e0", stripes("#ffe9ed", 22, reach=440),
                                                  rect(-134, -420, 268, 64).flat(SHADOW, .12), edge=outline_of(_BODY),
                                                  shine=False),
                 console.solid(LEMON, circle(-226, -196, 60).flat(darker(LEMON, .4)), lights, shine=False),
                 rect(-322, -50, 506, 50, 25).solid(_BODY, gleam("M-296-34h60", 6), shine=False),
                 box(0, -_TRAY + 4, 244, 18, 9).solid(STEEL, shine=False, line=4))


def _head():
    berry = symmetric("M0-526H96C150-526 182-496 178-460 172-410 110-388 0-388")
    seeds = union(ellipse(x, y, 5, 8) for x, y in ((104, -478), (142, -462), (112, -436), (146, -492)))
    return group(taper(0, -400, -_SPOUT, 64, 40, 7).solid(STEEL, shine=False, line=4),
                 berry.solid(_BODY, seeds.flat("#fff0b8").mirrored(), gleam("M-160-470q2-26 30-38"), shine=False),
                 box(0, -446, 150, 80, 40).solid(IVORY, edge=outline_of(_BODY), line=4, shine=False, fill=IVORY),
                 (leaf(x, -526, length, degrees).solid(LEAF, shine=False)
                  for x, length, degrees in ((-56, 76, -98), (56, 76, 98), (-40, 56, -128), (40, 56, 128))),
                 box(0, -_JAR_FOOT - 2, 140, 22, 11).solid(LEAF, shine=False, line=4))


def _jar_shape():
    return symmetric(f"M0-{_JAR_RIM}H66Q86-590 78-560Q72-{_JAR_FOOT} 50-{_JAR_FOOT}H0")


def _jar():
    return _jar_shape().glass(opacity=.16) + box(0, -_JAR_RIM, 150, 14, 7).solid(GLASS, shine=False, line=4)


def _face(mood):
    return face(0, -450, 108, mood)


def _button():
    return circle(0, 0, 50).solid(BERRY, heart(0, 2, 25).flat(WHITE))


def jam_machine():
    """All of it, standing on the origin."""
    return group(_stand(), _jar(), _head(), _face("smile"), _button().at(_BUTTON[0], -_BUTTON[1]))


def _jam():
    """White, for the game to colour: the mush in the jar, and the stream from the spout."""
    mush = drips(-90, 90, 0, -66, -76, -64, -78, -66).flat(WHITE).clipped(_jar_shape().at(0, _JAR_FOOT))
    stream = path("M-13 0H13C8 60 15 110 10 160S14 220 0 226C-14 220-8 200-11 150S-8 60-13 0z")
    return sprite("juicerswater", None, sprite("mush", mush, (0, _JAR_FOOT)),
                  sprite("stream", stream.solid(WHITE, edge="#b9b0b0", line=3, shine=False), (0, _SPOUT + 6)))


def _shake():
    return clip("jamShake", shake("head", 5, time=1.8, times=12), squash("head", .02, at=1.9),
                squash("button", .2, time=.3), swap("face", {0: _FACES["smile"], .05: _FACES["yum"], 1.9: _FACES["joy"]}),
                scale("mush", {0: (1, 0), .45: 1, .7: 1, 1.8: (.8, 0)}),
                scale("stream", {0: (1, 0), .5: (1, 0), .8: 1, 1.05: (.8, 1), 1.3: (1.1, 1), 1.7: 1, 1.95: (0, 1)}),
                length=_SECONDS)


_FACES = family("game/jam/face-%s.png", _face, ("smile", "yum", "joy"))
_PIECES = [(-40, 30, -20), (40, 30, 25), (0, 28, 0), (-22, 62, 40), (26, 64, -30)]

layout("game/json/step_p902_jammachine.json",
       layer("jammachine", _FOOT,
             sprite("", _stand()),
             sprite("button", picture("game/jam/button.png", _button(), centred=True), _BUTTON),
             layer("jammachB"),
             layer("head", glass_of_pieces("glass1", (0, _JAR_FOOT), (150, 100), _PIECES, .72), _jam(),
                   sprite("", _jar() + _head()), sprite("face", _FACES["smile"])),
             layer("icecream_pos", (0, _TRAY), scale=.58),
             pouring_places(1, 0, _JAR_RIM)),
       zone("collider", (500, 470), (560, 700)),
       fridge(), fruit_hint(BOWLS[1]),
       clip("machineIn", slide_in("jammachine", _AWAY, time=.7)),
       clip("machineOut", slide_out("jammachine", _AWAY, time=.55)),
       fridge_clips((_FOOT[0] + 20, _FOOT[1] + _JAR_RIM)), _shake())

sound("P001:vo_02", voice("Nuba", "ask", syllables=7, seed=2))
sound("P001:sfx_09", sfx.click() + sfx.beep().at(.06) * .5)
sound("P001:sfx_10", sfx.ooze(1.2).at(.6))
