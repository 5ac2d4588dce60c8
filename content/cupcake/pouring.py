"""The scene in which the batter is poured into the cup."""
from kit import *
from stir.ingredients import batter_colour

from .cake import batter
from .cups import RIM, parts_of
from .scene import KITCHEN

_CUP, _BOWL = (520, 92), (720, 520)  # clear of the Retry button, which a narrow screen brings near
_TILT = -38
_SHIFT = (2, 14)  # of the tipped bowl
_LIP = (-193, 39)  # where its spout is then
_FALL = _BOWL[1] - _LIP[1] - _CUP[1] - RIM + 50
_SWIPE_FROM, _SWIPE = (_BOWL[0] + 95, _BOWL[1] + 50), 190  # down the bowl beside its face, from above its rim


def _bowl_back():
    return group(path("M140-44C232-60 226 56 116 52").tube(SKY, 22),
                 ellipse(0, -70, 152, 36).solid(darker(SKY, .25), edge=outline_of(SKY), shine=False))


def _surface(flavour):
    colour = batter_colour(flavour)
    whirl = path("M-10-64c20-10 44 2 14 9s-84-4-54-16 120-8 124 8").stroke(lighter(colour), 6)
    return ellipse(0, -63, 140, 30).solid(colour, whirl, line=3, shine=False)


def _bowl_front():
    body = path("M-192-84Q-166-84-148-62C-100-22 130-26 152-70C156 40 100 104 0 104S-142 50-150-20Q-160-54-192-84z")
    return group(box(0, 104, 130, 24, 11).solid(darker(SKY, .2), edge=outline_of(SKY), shine=False),
                 body.solid(SKY, dots(pale(SKY, .5), 8, 52), gleam("M-124 4q8 34 34 56", 9), shine=False))


def _stream(flavour):
    return path(f"M34-12C0-24-20-4-18 40L-12 {_FALL}H12L14 50Q14 24 34 12z").at(*_LIP).solid(batter_colour(flavour), shine=False)


def pouring(flavour):
    """For the hint; the origin is the cup's foot."""
    back, front = parts_of(1)
    bowl_place = (_BOWL[0] - _CUP[0], _CUP[1] - _BOWL[1])
    tipped = group(_bowl_back(), _surface(flavour), _bowl_front(), face(0, 28, 150, "joy")).at(_SHIFT[0], -_SHIFT[1], turn=_TILT)
    return group(back, group(tipped, _stream(flavour)).at(*bowl_place), batter(flavour).at(0, -RIM), front)


def _flavoured(name, bone_name, draw, **options):
    return slot(name, bone_name, draw(1), skins={f"{n:02}": draw(n) for n in FRUITS}, **options)


BOWL = rig("game/skeleton/p005_cupcake/bowl/bowl",
           bone("bowl", (0, 0), bone("batter", (-136, -63))), bone("stream", _LIP),
           slot("back", "bowl", _bowl_back()), _flavoured("batter", "batter", _surface),
           slot("front", "bowl", _bowl_front()),
           slot("face", "bowl", {mood: face(0, 28, 150, mood) for mood in ("smile", "joy")}),
           _flavoured("stream", "stream", _stream, hidden=True),
           clip("animation", turn("bowl", {0: 0, .4: _TILT, 2.2: _TILT - 3, 2.7: 0}),
                move("bowl", {0: 0, .4: _SHIFT, 2.2: _SHIFT, 2.7: (40, 30)}), swap("face", "joy"),
                scale("batter", {.4: 1, 2.2: (.4, .5)}), fade_out("batter", 2.2), show("stream", {.35: True, 2.3: False}),
                scale("stream", {.35: (1, .05), .65: 1, 1: (.85, 1), 1.4: 1, 1.9: (.9, 1), 2.3: (.1, 1)})))

def _swipe_trail():
    return group(line((0, 0), (0, _SWIPE)).stroke(colour, width, dash=(22, 30))
                 for colour, width in ((darker(PINK), 17), (WHITE, 10)))


layout("game/json/step_p919_liquidcake.json",
       sprite("bg", KITCHEN, CENTRE), layer("cupcake_pos", _CUP), skeleton("bowl", BOWL, _BOWL),
       layer("pourHint", _SWIPE_FROM, sprite("trail", _swipe_trail(), opacity=0), sprite("hand", hand(), opacity=0)),
       clip("cakeIn", slide_in("cupcake_pos", (-900, 0), time=.6)),
       clip("bowlIn", slide_in("bowl", (900, 200), .2, .7)),
       clip("cakeOut", slide_out("cupcake_pos", (-900, 0), time=.5)),
       clip("bowlOut", slide_out("bowl", (900, 200), time=.6)),
       # A finger that goes down the bowl, as the child's must.
       clip("pourHint", move("hand", {0: 0, .45: 0, 1.15: (0, -_SWIPE), 1.7: (0, -_SWIPE), 1.75: 0}),
            fade(["trail", "hand"], {0: 0, .25: 1, 1.35: 1, 1.6: 0, 1.75: 0})))

sound("P005:sfx_01", sfx.slide())
sound("P005:sfx_02", sfx.whoosh(.5))
sound("P005:sfx_03", sfx.pour(2, thick=True).at(.35))
sound("P005:sfx_17", sfx.whistle(1.6).at(.7), volume=.35)
sound("P005:vo_01", voice("Nuba", "talk", syllables=6, seed=31))
