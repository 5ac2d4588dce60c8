"""Icing and sprinkling: the donut stands before a plate on an easel, beside a cabinet of cream bags or of shakers."""
from kit import *
from toppings.cabinet import cabinet, cabinet_in, place_of
from toppings.powder import powder_step

_FOOT = (540, 156)
_MIDDLE = 172
_NOZZLE = 82
_BAG_SCALE, _BAG_TURN = .8, 42


def cream_bag(flavour, turn=0):
    """Centred, with its nozzle down. It is turned by `turn`, but its fruit stays upright."""
    colour = FLAVOURS[flavour]
    edge = outline_of(colour)
    bag = group(taper(0, 52, _NOZZLE, 26, 10, 3).solid(STEEL, line=3, shine=False),
                polygon((0, -50), (-26, -84), (0, -76), (26, -84), round=5).solid(pale(colour, .5), edge=edge, line=4),
                symmetric("M0-58C34-58 54-38 46-10L14 58H0").solid(colour),
                box(0, -58, 34, 12, 6).solid(IVORY, edge=edge, line=3, shine=False))
    return bag.turned(turn) + group(circle(0, 0, 29).flat(IVORY), fruit(flavour, 46)).at(*polar(12, turn))


def _display():
    """The origin is the middle of the plate."""
    ledge = _MIDDLE + 14
    legs = line((120, ledge), (160, ledge + 72)).tube(WOOD, 24).mirrored()
    plate_art = scalloped(0, -14, 236, bumps=28).solid(
        WHITE, around(circle(0, -217, 5).flat(pale(PINK, .25)), 28).at(0, -14),
        circle(0, -14, 202).flat(radial(WHITE, pale(SKY, .55))), edge=outline_of(SKY), line=4, shine=False)
    return group(ground_shadow(0, ledge + 80, 480), legs, plate_art.clipped(rect(-260, -280, 520, 280 + ledge)),
                 box(0, ledge + 2, 420, 34, 17).solid(WOOD))


def _disk():
    return sprite("disk", _display(), (_FOOT[0], _FOOT[1] + _MIDDLE))


def _bag(flavour):
    """It leans with its nozzle to the left: in the hand, it then points down at the donut."""
    x, y = place_of(flavour - 1)
    nozzle_x, nozzle_y = polar(_NOZZLE * _BAG_SCALE, 180 + _BAG_TURN)
    return sprite(f"item{flavour}", cream_bag(flavour, _BAG_TURN).scaled(_BAG_SCALE), (x - 4, y + 52),
                  layer("penNode", (nozzle_x, -nozzle_y)))


ICING_STEP = layout("game/json/step_p918_donutcream.json", _disk(), layer("donut_Node", _FOOT),
                    cabinet(LILAC, len(FRUITS) // 2, [_bag(flavour) for flavour in FRUITS], name="itemLayer",
                            first_space=40),
                    cabinet_in())
SPRINKLING_STEP = powder_step("game/json/step_p921_donutpowder.json", _FOOT, _disk(), first_space=30, bowls=False)

sound("P006:vo_06", voice("Nuba", "ask", syllables=6, seed=16))
sound("P006:sfx_21", sfx.slide(pitch=1.1))
sound("P006:sfx_22", sfx.ooze(), loop=True)
