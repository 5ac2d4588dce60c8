"""The layout of a dessert's scene: its kitchen, which is dressed for a party once the dessert only needs decorating."""
from kit import *
from toppings.powder import DESSERT_PLACE

_TWINKLES = ((215, 430, 15), (330, 640, 11), (470, 560, 9), (840, 610, 14), (905, 400, 10), (1130, 330, 13))
_SWITCH = .35  # the screen is white


def _runner(colour):
    """Lace along the whole counter, since the finale moves the dessert to the middle. The origin is on its centre line."""
    frills = union(circle(x, y, 15) for x in range(-190, 1560, 26) for y in (-34, 28))
    hearts = union(heart(x, -3, 13).scaled(1, .7) for x in range(-170, 1560, 78))
    return group((frills + rect(-200, -34, 1763, 62)).flat(WHITE), rect(-200, -28, 1763, 50).flat(pale(colour, .55)),
                 hearts.flat(WHITE, .7), path("M-190-38H1560M-190 32H1560").stroke(pale(colour, .3), 5, dash=(.1, 25.9)))


def _party(name, colour):
    x, y = (DESSERT_PLACE[0] + CENTRE[0]) / 2, HEIGHT - DESSERT_PLACE[1]
    rays = around(polygon((0, 0), (-46, -440), (46, -440)).flat(linear((WHITE, 0), (WHITE, .75))), 14).at(x, y - 250)
    return group(kitchen(name, furnished=False), glow(x, y - 250, 400, WHITE, .85), rays.clipped(rect(0, 0, 1363, 574)),
                 _runner(colour).at(0, y - 12))


def dessert_scene(file, name, colour, *steps):
    """`name` is one of DESSERTS, `colour` that of the runner under the dessert; `steps` are the nested layouts."""
    twinkles = [f"twinkle{index}" for index in range(len(_TWINKLES))]
    return layout(
        file,
        layer("bg",
              sprite("bg1", backdrop(f"game/kitchen/{name}.png", kitchen(name)), CENTRE),
              sprite("bg2", backdrop(f"game/kitchen/{name}_party.png", _party(name, colour)), CENTRE, hidden=True),
              [sprite(twinkle, sparkle(radius=radius), (x, y)) for twinkle, (x, y, radius) in zip(twinkles, _TWINKLES)]),
        steps,
        layer("mask", (-200, 0), size=(1763, 768), fill=WHITE, hidden=True),
        clip("bg1Idle", [scale(twinkle, {0: 0, index * .4 + .05: 0, index * .4 + .55: 1, index * .4 + 1.05: 0, 3.2: 0})
                         for index, twinkle in enumerate(twinkles)]),
        clip("bgChange", show("mask", {0: True, .8: False}), fade("mask", {0: 0, _SWITCH: 1, _SWITCH + .1: 1, .8: 0}),
             show("bg1", {0: True, _SWITCH: False}), show("bg2", {0: False, _SWITCH: True})),
        start=[hide("mask")])
