"""The six cups of a dessert as they stand on the shelf to choose from."""
from kit import *

from hint.icons import LARGE, item_icon

CUPS = range(1, 7)
FOOT_ROOM = 30  # a picture reaches this far below the cup's foot, so that its highlight has room
_HALO = 30


def _canvas(art, margin):
    half = round(max(-art.box.left, art.box.right)) + margin
    return -half, round(art.box.top) - margin, half, FOOT_ROOM


def cup_choices(dessert_name, draw, letter="A"):
    """Declares each cup `draw(n)`, whose foot is at the origin, with its highlight and its picture for the hint."""
    kind = DESSERTS.index(dessert_name) + 1
    folder = f"game/cup/p{kind:03}"
    pictures = {}
    for number in CUPS:
        art = group(draw(number))
        halo = art.sticker(18).silhouette("#ffe14d").blurred(5) + art.sticker(8).silhouette(WHITE)
        picture(f"{folder}/cup{number}C.png", halo, canvas=_canvas(art, _HALO + 10))
        item_icon(f"cup{kind}_{number}", art, LARGE)
        pictures[number] = picture(f"{folder}/cup{number}{letter}.png", art, canvas=_canvas(art, 3))
    return pictures
