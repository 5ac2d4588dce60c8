"""The cabinet at the right of the screen from which bottles and decorations are taken: two things to a plank.

It stands at the very edge, for the game moves it in by as much as a narrow screen cuts off.
"""
from kit import *

ROW = 138
_WIDTH, _HEIGHT = 256, 4 * ROW
_FOOT = (1203, 34)
_PLANK = 20
AWAY = (640, 0)


def place_of(index):
    """Where the thing of that index, from 0, stands among the cabinet's contents."""
    return _WIDTH / 2 + (index % 2 - .5) * 120, _HEIGHT - (index // 2 + 1) * ROW + _PLANK - 4


def screen_place_of(index):
    """The same from the cabinet's foot, while it is not scrolled."""
    x, y = place_of(index)
    return x - _WIDTH / 2, y


def _frame(colour):
    opening = rect(-_WIDTH / 2, -_HEIGHT, _WIDTH, _HEIGHT, 18)
    outside = rect(-_WIDTH / 2 - 16, -_HEIGHT - 24, _WIDTH + 32, _HEIGHT + 40, 32)
    trim = union(circle(x, -_HEIGHT - 11, 4) for x in range(-96, 97, 32)).flat(WHITE, .9)
    return group(box(96, 20, 44, 24, 10).solid(darker(colour, .3), shine=False, line=4).mirrored(),
                 (outside - opening).solid(colour, trim, gleam(f"M{-_WIDTH / 2 - 8} {40 - _HEIGHT}v90", 5), shine=False,
                                           line=4))


def _back(colour):
    panel = rect(-_WIDTH / 2 - 6, -_HEIGHT - 6, _WIDTH + 12, _HEIGHT + 12, 20)
    return group(ground_shadow(0, 28, _WIDTH + 70), panel.flat(pale(colour, .8)),
                 stripes(pale(colour, .68), 20, reach=_HEIGHT + 10).clipped(panel))


def _plank():
    return group(box(0, 20, _WIDTH, 12).flat(SHADOW, .1), box(0, -4, _WIDTH, 14).flat(lighter(WOOD)),
                 box(0, 9, _WIDTH + 12, 14).solid(WOOD, shine=False, line=3))


def cabinet(colour, rows, contents, *in_front, first_space=0, name="shelfB"):
    """The node "shelf", whose scroll layer `name` shows four of its rows. `in_front` is measured from its foot.

    The contents reach up into the `first_space` that the game leaves above them, so that no gap shows.
    """
    planks = [sprite("", _plank(), (_WIDTH / 2, place_of(row_index * 2)[1])) for row_index in range(rows)]
    hidden = (rows - 4) * ROW - first_space
    return layer("shelf", _FOOT,
                 sprite("", _back(colour)),
                 scroll(name, (-_WIDTH / 2, 0),
                        zone("extent", (_WIDTH / 2, (_HEIGHT - hidden) / 2), (_WIDTH, _HEIGHT + hidden)),
                        plain("goods", (0, first_space), planks, contents),
                        size=(_WIDTH, _HEIGHT), vertical=True),
                 sprite("", _frame(colour)), in_front)


def bottle_cabinet(colour, bottles, *in_front, children=lambda: (), first_space=0, bowls=True):
    """Holds "bottle1" ... with their "shadow1" ..., from centred pictures. With `bowls`, a row of fruit bowls rolls
    past as it comes; without, eight bottles fill it and it stands still."""
    def standing(index, picture_of_bottle):
        x, y = place_of(index)
        return [sprite(f"shadow{index + 1}", ground_shadow(0, 0, 92), (x, y + 3)),
                sprite(f"bottle{index + 1}", picture_of_bottle, (x, y + picture_of_bottle.size[1] / 2 - 2), children())]

    row = [sprite("", fruit_bowl(flavour, pale(colour, .2), 100), place_of(index)) for index, flavour in ((8, 1), (9, 3))]
    return cabinet(colour, 5 if bowls else 4, [[standing(*each) for each in enumerate(bottles)], bowls and row], *in_front,
                   first_space=first_space)


def cabinet_in(name="shelfIn", *also):
    return clip(name, slide_in("shelf", AWAY, time=.6), also)


def cabinet_out(name="shelfOut"):
    return clip(name, slide_out("shelf", AWAY, time=.5))
