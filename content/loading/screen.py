"""The loading screen: the shop's blind comes down with a card on it, and goes up again over the new scene."""
from kit import *

HEM = 70  # of the blind, below the screen's edge
UP = (0, HEIGHT + 2 * HEM)
CARD_AT = (CENTRE[0], 350)


def blind(colour):
    half, top, bottom = WIDTH / 2, -HEIGHT / 2, HEIGHT / 2 + 4
    step = WIDTH / 14
    columns = [-half + step * i for i in range(14)]

    def tongues(y, height):
        return [(rect(x, y - height, step, height) + circle(x + step / 2, y, step / 2)).flat((colour, IVORY)[i % 2])
                for i, x in enumerate(columns)]

    confetti = [(heart(0, 0, 15), star(0, 0, 17), circle(0, 0, 8))[(row + i) % 3].flat(WHITE, .6)
                .at(x + step / 2 * (row % 2), top + 150 + row * 84, turn=(i * 37 + row * 53) % 50 - 25)
                for row in range(8) for i, x in enumerate(columns + [half])]
    shade = union(circle(x + step / 2, top + 58, step / 2) for x in columns).flat(SHADOW, .14)
    return group(tongues(bottom, 10), rect(-half, top, WIDTH, bottom - top).flat(linear(pale(colour, .72), pale(colour, .5))),
                 confetti, shade, tongues(top + 46, 46))


def hung(name, colour):
    art = picture(f"game/p251_loading/{name}.png", blind(colour), canvas=(-WIDTH / 2, -HEIGHT / 2, WIDTH / 2, HEIGHT / 2 + HEM))
    return layer(name, sprite("", art, CENTRE), sprite("", card(990, 460, colour), CARD_AT))


layout("game/json/p251_loading.json",
       layer("blind", hung("bg1", PINK), hung("bg2", MINT), layer("itemLayer")),
       clip("loadingIn", move("blind", {0: UP, .4: 0}, "out")),
       clip("loadingOut", move("blind", {0: 0, .4: UP}, "in")))

for number in range(1, 5):
    sound(f"P251:sfx_0{number}", sfx.pop(pitch=.85 + .15 * number))
sound("P251:sfx_05", sfx.chime())
sound("P251:sfx_06", sfx.whoosh())
