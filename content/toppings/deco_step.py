"""The decoration step: a cabinet of twelve places, whose pictures the game sets for the dessert at hand."""
from kit import *

from .cabinet import cabinet, cabinet_in, cabinet_out, place_of
from .decorations import ICONS
from .powder import DESSERT_PLACE

_PLACES = 12


def _item(index):
    x, y = place_of(index)
    return sprite(f"deco{index + 1}", ICONS[1], (x, y + 58), zone("decohit", (0, 0), (116, 124)))


DECO_STEP = layout("game/json/step_p905_deco.json",
                   cabinet(LILAC, _PLACES // 2, [_item(index) for index in range(_PLACES)], first_space=120),
                   layer("dessert_pos", DESSERT_PLACE),  # in front, since a tapped decoration jumps inside it
                   cabinet_in(), cabinet_out())

sound("P003:sfx_20", sfx.slide(pitch=1.15))
sound("P003:vo_deco", voice("Nuba", "happy", syllables=6))
