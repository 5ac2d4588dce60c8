"""The machine that pipes the cream. Its drawings have their origin under its middle."""
from kit import *

from .cake import cupcake
from .creams import CREAM_COLOURS

_FOOT, _HOME = (830, 52), (320, 96)
_SCALE = .9  # low enough that its tanks clear the Retry button on a narrow screen
_CHAMBER_WIDTH, _CHAMBER_TOP, _TRAY = 262, 380, 70
_CHAMBER = rect(-_CHAMBER_WIDTH / 2, -_CHAMBER_TOP, _CHAMBER_WIDTH, _CHAMBER_TOP - 44, 24)
_FACE, _LAMP_X, _TANK_FOOT = (0, 454), 104, 516
_BUTTONS = {n: ((-228, 228)[(n - 1) // 3], 424 - (n - 1) % 3 * 152) for n in CREAM_COLOURS}
_TANKS = {n: f"tank{n}" for n in CREAM_COLOURS}
_ROLLED_UP = (1, .06)


def _body():
    inside = group(stripes(pale(MINT, .5), 18).at(0, -200), ellipse(0, -_TRAY + 2, 116, 18).solid(STEEL, shine=False),
                   taper(0, -_CHAMBER_TOP, 44 - _CHAMBER_TOP, 70, 26, 5).solid(STEEL, line=4))
    return group(ground_shadow(0, -2, 720), rect(-322, -524, 644, 504, 60).solid(MINT, shine=False),
                 box(0, -20, 676, 40, 20).solid(darker(MINT, .2), edge=outline_of(MINT), shine=False),
                 _CHAMBER.solid(pale(MINT, .7), inside, edge=outline_of(MINT), shine=False),
                 box(0, -_FACE[1], 150, 88, 40).solid(IVORY, edge=outline_of(MINT), shine=False))


def _tank(number):
    colour = CREAM_COLOURS[number]
    dome = path("M-40 0V-62C-40-112 40-112 40-62V0z")
    return group(dome.glass(swirl(colour, width=72).at(0, -18)), box(0, -8, 92, 24, 10).solid(LEMON, line=4))


def _tank_place(number):
    return (number - 3.5) * 96, _TANK_FOOT


def _shutter():
    """The origin is the middle of its top."""
    height = _CHAMBER_TOP - 44
    slats = union(line((-140, y), (140, y)) for y in range(42, height, 42)).stroke(darker(PINK, .25), 4)
    badge = circle(0, 166, 74).solid(IVORY, edge=outline_of(PINK), shine=False) + numeral("?", 84, PINK).at(0, 166)
    return rect(-_CHAMBER_WIDTH / 2, 0, _CHAMBER_WIDTH, height, 20).solid(pale(PINK, .25), slats, badge, shine=False)


def _awning():
    return drips(-146, 146, -_CHAMBER_TOP - 20, *[38] * 7).solid(WHITE, stripes(PINK, 21).at(0, -_CHAMBER_TOP),
                                                                   edge=outline_of(PINK), line=4, shine=False)


def _lamp(colour):
    return circle(0, 0, 19).solid(colour, line=4)


def _key():
    return box(0, 0, 144, 142, 40).solid(LEMON, box(0, 0, 122, 120, 31).flat(mix(WHITE, SKY, .25)), shine=False)


def _cream_button(number):
    return layer(f"creambutton{number:02}", _BUTTONS[number], sprite("button", _key()),
                 layer("cream01", (0, -60), scale=.28))


def cream_machine():
    """Whole, for the hint."""
    return group((_tank(n).at(_tank_place(n)[0], -_TANK_FOOT) for n in _TANKS), _body(), _awning(),
                 cupcake(1, 1, 1).at(0, -_TRAY, .6), face(0, -_FACE[1], 116),
                 (group(_key(), swirl(CREAM_COLOURS[n], width=96).at(0, 38)).at(x, -y) for n, (x, y) in _BUTTONS.items()))


for name, lit in (("red", "#ff4d5e"), ("green", "#6df06a")):
    picture(f"game/step_cakemachine/{name}2.png", glow(0, 0, 46, lit, .9) + _lamp(lit), centred=True)
_MOODS = family("game/step_cakemachine/face-%s.png", lambda mood: face(0, 0, 116, mood), ("smile", "joy", "laugh"))
_KEYS = [f"creambutton{n:02}" for n in _BUTTONS]
_RUN = 2

layout("game/json/step_p916_cakemachine.json",
       layer("machine", _FOOT,
             [sprite(name, _tank(n), _tank_place(n)) for n, name in _TANKS.items()],
             sprite("cakemachine03", _body()), layer("cake", (0, _TRAY), scale=.58),
             sprite("shutter", _shutter(), (0, _CHAMBER_TOP)), sprite("", _awning()),
             sprite("face", _MOODS["smile"], _FACE),
             sprite("red", _lamp(darker(BERRY, .5)), (-_LAMP_X, _FACE[1])),
             sprite("green", _lamp(darker(LEAF, .7)), (_LAMP_X, _FACE[1])),
             [_cream_button(n) for n in _BUTTONS], scale=_SCALE),
       layer("side", _HOME, sprite("", plate(240, PINK)), sprite("pointer", turn_arrow(110, -30, 40).centred(), (70, 230))),
       layer("cupcake_pos", _HOME, scale=.5),
       clip("cakemachineIn", slide_in("machine", (1100, 0), time=.7), pop_in("side"), pop_in("pointer", .6),
            delayed(.4, stagger(pop_in, list(_TANKS.values()), .05))),
       clip("cupcakeIn", scale("shutter", {0: 1, .5: _ROLLED_UP}), swap("face", _MOODS["laugh"]), length=.7),
       clip("cupcakeOut", scale("shutter", {0: _ROLLED_UP, .6: 1}, "bounce"), pop_out("pointer"), swap("face", _MOODS["smile"])),
       clip("buttonIdle", stagger(pulse, _KEYS, .15, size=1.12, time=.45)),
       clip("machineOn", shake("shutter", 4, time=_RUN, times=12), swap("face", _MOODS["joy"]), bob("face", 4, time=_RUN, times=8),
            stagger(pulse, list(_TANKS.values()), .06, size=(.92, 1.25), time=_RUN - .3, times=4)),
       clip("machineOut", slide_out("machine", (1100, 0), time=.5)),
       clip("fridgeOut", slide_out("side", (-700, 0), time=.5)),
       start=[swap("face", _MOODS["smile"])])

sound("P005:sfx_09", sfx.slide(.7, pitch=.8))
sound("P005:sfx_11", sfx.click() + sfx.squirt(.6).times(2, .8).at(.4))
sound("P005:sfx_13", sfx.motor(), loop=True, volume=.7)
sound("P005:sfx_14", sfx.ding(pitch=1.2))
sound("P005:vo_03", voice("Nuba", "ask", syllables=7, seed=33))
