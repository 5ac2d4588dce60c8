"""The juicer step: a machine with a fruit for a head, three bowls, and a bottle each of milk and cola."""
from desserts.milk import milk_bottle
from kit import *

from .liquid import COLA, MILK

_COUNTER = 88
_CUP, _CUP_SCALE = (480, _COUNTER), .66
_MACHINE = (745, _COUNTER - 6)
_SHELF = (1040, 290)
_BOWLS = {1: (1040, _SHELF[1] + 54), 2: (968, _COUNTER + 52), 3: (1112, _COUNTER + 52)}
_BOTTLES = {"milk": (222, _COUNTER + 104), "cola": (322, _COUNTER + 104)}

# Juice and ice pop share the machine, and their step boards show it: so it looks the same in both kitchens.
_HEAD_COLOUR, _BODY_COLOUR = APRICOT, MINT

# In the machine's drawing.
_MOUTH, _SPOUT, _TANK_FLOOR = -474, (-248, -322), -196

_TOP_PIECE = (0, 34)
_POUR_TILT, _POUR_FROM = 115, (456, 392)
_STREAM_END = _COUNTER + 44


# ---- The machine

def _tank():
    return taper(0, -336, _TANK_FLOOR + 6, 206, 180, 20)


def _back(fruit_colour):
    pipe = path(f"M-80-236H-132Q-164-236-164-268V-350Q-164-392-206-392T{_SPOUT[0]}-350")
    nozzle = taper(_SPOUT[0], -356, _SPOUT[1], 50, 32, 6)
    return group(ground_shadow(0, -2, 310), pipe.tube(STEEL, 22, 4.5), nozzle.solid(fruit_colour, line=4),
                 _tank().flat(pale(GLASS, .6), .9),
                 ellipse(0, _MOUTH, 112, 17).solid(darker(fruit_colour, 1), edge=outline_of(fruit_colour), shine=False))


def _head(colour):
    shape = path(f"M-112 {_MOUTH}C-160-420-136-322-60-318H60C136-322 160-420 112 {_MOUTH}A112 17 0 0 1-112 {_MOUTH}z")
    pores = union(circle(x, y, 3.5) for x, y in [(98, -428), (112, -408), (96, -404)]).flat(darker(colour, .5))
    return shape.solid(colour, pores, gleam("M-116-404q0-20 10-36"), shine=False)


def _lid(colour):
    """Its origin is the hinge, at the left."""
    dome = path("M-114 0C-84-60 84-60 114 0A114 17 0 0 1-114 0z")
    return group(line((0, -40), (4, -66)).tube(CHOCOLATE, 9), leaf(6, -54, 76, 68).solid(LEAF, shine=False),
                 dome.solid(colour, gleam("M-74-14q20-16 46-20", 8), shine=False)).at(112)


def _base(colour):
    body = symmetric(f"M0 {_TANK_FLOOR}H88Q112 {_TANK_FLOOR} 116-170L130-30H0")
    lamps = group(circle(x, -100 + dy, 8).solid(tone, line=3, shine=False)
                  for x in (-90, 90) for dy, tone in ((-26, PINK), (0, LEMON), (26, SKY)))
    return group(_tank().glass(opacity=.2), body.solid(colour, lamps),
                 box(0, _TANK_FLOOR, 200, 22, 10).solid(STEEL, line=4, shine=False),
                 box(0, -20, 284, 40, 20).solid(darker(colour, .2), edge=outline_of(colour)),
                 circle(0, -112, 60).solid(IVORY, edge=outline_of(colour), line=4, shine=False))


def _blades():
    return group(box(0, -22, 12, 44, 5).solid(STEEL, line=3, shine=False),
                 leaf(0, -36, 62, 76, .36).solid(STEEL, line=3, shine=False).mirrored(), circle(0, -38, 9).solid(BERRY))


def _whirl():
    rings = path("M-72-104Q0-84 72-104M-56-76Q0-58 56-76M-38-50Q0-36 38-50")
    bits = group(circle(x, y, 8).solid(CANDY[i], line=2.5, shine=False)
                 for i, (x, y) in enumerate([(-58, -90), (48, -62), (-34, -30), (66, -106), (14, -84)]))
    return rings.tube(WHITE, 7, 2, SKY) + bits


def _button():
    return circle(0, 0, 48).solid(BERRY) + drop(0, 6, 19).flat(WHITE)


def _stream(length, colour=WHITE):
    """Falls from the origin."""
    shape = path(f"M-11 0H11C8 40 7 {length / 2} 8 {length - 8}a8 8 0 0 1-16 0C-7 {length / 2}-8 40-11 0z")
    return shape.solid(colour, edge=mix(colour, "#7a6a80", .35), line=2.5, shine=False, fill=colour)


def juicer():
    """The whole machine at rest."""
    return group(_back(_HEAD_COLOUR), _blades().at(0, _TANK_FLOOR), _base(_BODY_COLOUR), _head(_HEAD_COLOUR),
                 face(0, -386, 150), _lid(_HEAD_COLOUR).at(-112, _MOUTH), _button().at(0, -112))


_FACES = family("game/step_juicemachine/face%s.png", lambda mood: face(0, 0, 150, mood), ("smile", "wow", "joy", "yum"))


def _machine():
    spout = (_SPOUT[0], -_SPOUT[1])
    tank = (0, -_TANK_FLOOR)
    return sprite("juicemachine", _back(_HEAD_COLOUR), _MACHINE,
                  layer("juicerswater",
                        sprite("tankJuice", _tank().at(0, -_TANK_FLOOR).flat(WHITE), tank, hidden=True),
                        sprite("stream", _stream(_MACHINE[1] + spout[1] - _STREAM_END), spout, hidden=True)),
                  layer("jarFloor", (0, -_TANK_FLOOR + 34)),
                  sprite("blades", _blades(), tank), sprite("whirl", _whirl(), tank, hidden=True),
                  sprite("base", _base(_BODY_COLOUR)), sprite("head", _head(_HEAD_COLOUR)),
                  sprite("face", _FACES["smile"], (0, 386)),
                  sprite("cover", _lid(_HEAD_COLOUR), (-112, -_MOUTH)),
                  button("juicerbutton", _button(), (0, 112)))


# ---- Bowls, bottles and bubbles

def _bowl(number):
    colour = (PINK, SKY, LILAC)[number - 1]
    whole = bowl(colour, badge=heart(0, 0, 11).flat(WHITE)).at(0, 54)
    silhouette = path("M-73-8A73 18 0 0 1 73-8C73 30 50 46 34 48V56H-34V48C-50 46-73 30-73-8z")
    back = picture(f"game/step_juicemachine/bowl{number}.png", whole.clipped(silhouette), canvas=(148, 124))
    front = whole.clipped(silhouette).without(rect(-80, -40, 160, 32) + ellipse(0, -8, 68, 13))
    heap = {1: (-38, 16, -30), 2: (38, 16, 30), 3: (-14, 10, -10), 4: (*_TOP_PIECE, 0), 5: (16, 6, 14)}
    return sprite(f"bowl{number}", back, _BOWLS[number],
                  sprite("bowlshadow", ground_shadow(0, 52, 120)),
                  layer("fruits", [sprite(f"fruits{i}", "game/fruit/fruit1.png", heap[i][:2], turn=heap[i][2], scale=.8)
                                   for i in (4, 1, 2, 3, 5)]),
                  sprite("front", front))


def cola_bottle():
    body = symmetric("M0-96H15V-74C15-50 44-44 44-8V84Q44 104 24 104H0")
    fizz = union(circle(*each) for each in [(14, -26, 5), (-2, -44, 3.5), (22, 84, 4), (-18, 88, 3)])
    label = group(rect(-50, 2, 100, 68).flat(BERRY), circle(0, 36, 26).flat(IVORY),
                  group(circle(*each).stroke(CHOCOLATE, 3.5) for each in [(-7, 43, 9), (10, 31, 6), (-5, 22, 4)]))
    return group(body.solid("#7a3a22", fizz.flat("#f0b98a"), label, edge="#4f2212"),
                 box(0, -96, 42, 16, 7).solid(BERRY, line=4))


def _bubble(*icon):
    """Its origin is the tip of its tail."""
    shape = circle(0, -76, 58) + polygon((-20, -28), (20, -28), (0, 2), round=4)
    return shape.solid(WHITE, edge=darker(PINK, .2), line=4, shine=False, fill=WHITE) + group(icon).at(0, -76)


def _bubbles():
    down = arrow(130, LEAF).at(0, 26, .3, 90)
    pieces = group(fruit_piece(n, 42).at(x, y) for n, x, y in ((2, -24, -12), (3, 24, -12), (1, 0, -26)))
    above_cup = (_CUP[0] - 56, 352)
    return layer("bubbles",
                 sprite("fruitBubble", _bubble(fruit_piece(1, 56).at(0, -20), down), above_cup, hidden=True),
                 sprite("cupBubble", _bubble(drop(0, -14, 20).solid(SKY), down), above_cup, hidden=True),
                 sprite("juicerBubble", _bubble(pieces, down), (_MACHINE[0] + 30, 590), hidden=True))


def _tilted(name, part, goal, degrees):
    """The place of a prop so tilted that its `part` is at the goal."""
    x, y = polar(part[1], degrees)
    return layer(name, (goal[0] - x, goal[1] + y), turn=degrees)


_POUR_PLACES = {name: _tilted(f"{name}CupPos", (0, 104), _POUR_FROM, _POUR_TILT).at for name in _BOTTLES}


# ---- Clips

def _flow(stream, seconds):
    return (show(stream, {0: False, .02: True, seconds: False}),
            scale(stream, {0: (1, 0), **cycle([1, (.75, 1)], .2, seconds - .4, 6), seconds: (0, 1)}))


def _pour(name):
    place_name = f"{name}CupPos"
    return clip(f"pour{name.capitalize()}", _flow(f"{name}Stream", 2),
                place(place_name, {0: _POUR_PLACES[name], 2: _POUR_PLACES[name], 2.5: _BOTTLES[name]}),
                turn(place_name, {**cycle([0, 3], 0, 2, 5), 2.4: -_POUR_TILT}), length=2.55)


def _clips():
    left = [[name, f"{name}_shadow"] for name in reversed(_BOTTLES)]
    right = [["shelf", "bowl1"], "bowl2", "bowl3"]
    return (clip("juicemachineIn", drop_in("juicemachine", 800, time=.8), slide_in("cuplayer", (-900, 0), .4, .6),
                 delayed(1, stagger(slide_in, left, .15, offset=(-700, 0)), stagger(slide_in, right, .2, offset=(800, 0))),
                 squash("juicemachine", .06, 1.9), swap("face", {1.9: _FACES["joy"], 2.3: _FACES["smile"]})),
            clip("juicemachineOut", slide_out("juicemachine", (1200, 0), .15, .55), slide_out(left, (-700, 0)),
                 slide_out(right, (800, 0))),
            clip("coverOpen", turn("cover", {0: 0, .25: -128}, "overshoot"), swap("face", _FACES["wow"])),
            clip("coverClose", turn("cover", {0: -128, .3: 0}, "bounce"), swap("face", _FACES["smile"])),
            clip("juicerShake", shake("juicemachine", 5, time=1.4, times=12), hop("cover", 9, time=1.4, times=8),
                 scale("juicerbutton", {0: 1, .08: .84, 1.3: .84, 1.4: 1}), swap("face", _FACES["joy"]),
                 scale(["blades", "whirl"], cycle([1, (-1, 1)], 0, 1.4, 7)), show("whirl", {0: True, 1.4: False})),
            clip("waterOut", _flow("stream", 2), show("tankJuice", {0: True, 2: False}),
                 scale("tankJuice", {0: 1, .3: 1, 2: (.9, 0)}, "linear"),
                 swap("face", {0: _FACES["yum"], 2: _FACES["smile"]}), length=2.1),
            _pour("milk"), _pour("cola"))


_BOWL_NODES = [_bowl(number) for number in _BOWLS]


def juicer_step(file):
    drinks = {"milk": (milk_bottle(90, 208), FLAVOURS[MILK]), "cola": (cola_bottle(), FLAVOURS[COLA])}
    # The game throws the pieces 100 to the left and 150 down, where the head hides them, and lets them sink into the jar.
    above_mouth = (_MACHINE[0] + 100, _MACHINE[1] - _MOUTH + 96)
    return layout(file,
                  layer("props", sprite("shelf", shelf(250), _SHELF),
                        [sprite(f"{name}_shadow", ground_shadow(0, 0, 110), (x, _COUNTER + 2))
                         for name, (x, _) in _BOTTLES.items()]),
                  _machine(),
                  layer("streams", [sprite(f"{name}Stream", _stream(_POUR_FROM[1] - _STREAM_END, tone), _POUR_FROM,
                                           hidden=True) for name, (_, tone) in drinks.items()]),
                  layer("cuplayer", layer("cup_pos", _CUP, scale=_CUP_SCALE)),
                  _BOWL_NODES,
                  [sprite(name, art, _BOTTLES[name]) for name, (art, _) in drinks.items()],
                  _bubbles(),
                  layer("places",
                        zone("cupCollideLayer", (_CUP[0], 270), (160, 380)),
                        zone("machineCollideLayer", (_MACHINE[0] + 10, 400), (230, 620)),
                        _tilted("bowlCupPos", _TOP_PIECE, (_CUP[0] - 8, 430), 70),
                        _tilted("bowlMachinePos", _TOP_PIECE, above_mouth, -65),
                        [layer(f"{name}CupPos", at, turn=_POUR_TILT) for name, at in _POUR_PLACES.items()]),
                  _clips(),
                  start=[hide(["whirl", "tankJuice"]), swap("face", _FACES["smile"])])


sound("P003:vo_juicing", voice("Nuba", "talk", syllables=7))
sound("P003:sfx_02", sfx.plop().times(5, .16))
sound("P003:sfx_04", sfx.splash().at(.2))
sound("P003:sfx_05", sfx.blender(), loop=True)
sound("P003:sfx_06", sfx.slide(pitch=.9))
sound("P003:sfx_07", sfx.pour(), loop=True)
sound("P003:sfx_18", sfx.pop(pitch=.8))
sound("P003:sfx_19", sfx.knock(pitch=1.3))
