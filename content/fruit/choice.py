"""The fruit choice: a fridge full of fruit, and Nuba with her dish."""
from kit import *
from nuba.rig import NUBA

FRIDGE_AT = (400, 70)
HALF = 196  # of the inside
FLOOR, CEILING = -34, -452
SHELVES = (-46, -184, -322)  # where fruit stands, from the bottom up
STOCK = {1: (-128, 2), 2: (0, 2), 3: (128, 2), 4: (-70, 1), 5: (70, 1), 6: (-128, 0), 7: (0, 0), 8: (128, 0)}
ICE = "#e9f9ff"

FRUIT = {n: picture(f"game/step_selectfruit/fruit{n}.png", fruit(n, 112).centred(), centred=True) for n in FRUITS}


def _fridge():
    inside = rect(-HALF, CEILING, 2 * HALF, FLOOR - CEILING, 22)
    shelves = group(group(rect(-HALF, y - 16, 2 * HALF, 20).flat(WHITE, .8),
                          rect(-HALF - 9, y + 2, 2 * HALF + 18, 12).solid(pale(SKY, .3), line=3, shine=False))
                    for y in SHELVES)
    frost = group(sparkle(x, y, 11) for x, y in ((-160, -256), (164, -232), (0, -286)))
    return group(ground_shadow(0, -2, 480), box(150, -10, 56, 24, 10).solid(darker(MINT), shine=False).mirrored(),
                 rect(-HALF - 20, -566, 2 * HALF + 40, 550, 52).solid(MINT, shine=False), gleam("M-192-496q2-40 40-46", 9),
                 inside.solid(ICE, glow(0, CEILING, 260, "#fffbe0"), frost, shelves, edge=outline_of(MINT),
                              fill=linear("#cdeefb", "#b4e2f6"), shine=False))


def _door(magnets):
    """The left one, with its hinge at the origin."""
    return group(rect(0, CEILING - 4, HALF + 6, FLOOR - CEILING + 8, 22).solid(pale(MINT, .3), edge=outline_of(MINT)),
                 box(HALF - 22, -250, 18, 130, 9).solid(IVORY, edge=outline_of(MINT), shine=False), magnets)


def _magnet(art, x, y, turn):
    return art.sticker(5).at(x, y, turn=turn)


# Nuba walks in from 600 to the right of where she stands, and the dish stays out of sight until she does: its left
# end rests beyond 1363 - 600. Her tail, wagging as she jumps for joy, stays on a narrow screen, within x 1193. Both
# fit with her a little smaller and a short dish, whose fruit stand close so that the nearest does not hide her mouth.
NUBA_AT, NUBA_SCALE = (1024, 66), .66
DISH_WIDTH, DISH_MIDDLE = 228, -34  # from the bone that carries it
PLACE_PITCH, PLACE_SCALE = 68, .74


def _dish():
    return plate(DISH_WIDTH, PINK).scaled(1, .6).at(DISH_MIDDLE, -22)


def _spot(n):
    x, shelf_number = STOCK[n]
    return x, FRUIT[n].size[1] / 2 - SHELVES[shelf_number] - 4


def _face_plate():
    return box(0, 0, 200, 84, 36).solid(IVORY, edge=outline_of(MINT), shine=False) + face(0, -2, 130)


def stocked_fridge():
    """Without its doors."""
    return group(_fridge(), _face_plate().at(0, -510), (FRUIT[n].art.at(_spot(n)[0], -_spot(n)[1]) for n in FRUITS))


DOORS = ["doorLeft", "doorRight"]
layout("game/json/step_p906_selectfruit.json",
       sprite("bg", backdrop("game/step_selectfruit/kitchen.png", kitchen("juice", furnished=False)), CENTRE),
       sprite("cupShelf", shelf(230), (765, 420), layer("cup", (0, 0), scale=.44)),
       sprite("fridge", _fridge(), FRIDGE_AT,
              sprite("face", _face_plate(), (0, 510)),
              [sprite(f"fruit{n}", FRUIT[n], _spot(n)) for n in FRUITS],
              sprite("doorLeft", _door(_magnet(fruit(1, 70), 84, -340, -12) + _magnet(gold_star(26), 70, -150, 10)),
                     (-HALF - 6, 0)),
              sprite("doorRight", _door(_magnet(red_heart(26), 76, -370, -8) + _magnet(fruit(5, 80), 86, -170, 0)).flipped(),
                     (HALF + 6, 0))),
       skeleton("nuba", NUBA, NUBA_AT, skin="front", scale=NUBA_SCALE),
       sprite("dish", _dish(), (1470, 183),
              [layer(f"pos{n}", (DISH_MIDDLE + (n - 2) * PLACE_PITCH, 6 if n == 2 else 14), scale=PLACE_SCALE)
               for n in (1, 3, 2)],
              zone("dishhit", (DISH_MIDDLE + 10, 60), (DISH_WIDTH, 150))),
       clip("stepIn", scale(DOORS, {0: 1, .15: (1.02, 1), .55: (-.2, 1), .75: (-.14, 1)}), pulse("face", 1.12, time=.7)),
       clip("fruithint", stagger(pulse, [f"fruit{n}" for n in FRUITS], .14, size=1.16, time=.5),
            length=2.6))

sound("P003:sfx_03", sfx.thud(pitch=1.4) + sfx.plop() * .5)
sound("P003:vo_selectfruit", voice("Nuba", "ask", syllables=7))
sound("P001:sfx_03", sfx.door())
