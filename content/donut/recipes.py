"""The five recipes of the donut."""
from kit import *
from toppings.powder import sprinkled

from .shapes import fried, icing, top_of


def _iced_donut(shape, batter, icings, powders):
    """Each further cream covers a lower part of it, behind a wavy edge."""
    def coat(index):
        top = -180 + 350 * index / len(icings)
        below = drips(-220, 220, 220, *[top - 232, top - 208] * 4)
        return icing(shape, icings[index]).clipped(below) if index else icing(shape, icings[0])

    grains = powders and sprinkled(top_of(shape).scaled(.6), powders, 22).scaled(1 / .6)
    return group(fried(shape, batter), map(coat, range(len(icings))), grains or None)


def _recipe(number, name, shape, batter, icings, powders=()):
    return recipe("donut", number, name, _iced_donut(shape, batter, icings, powders), cup=shape, batter=batter, icings=icings,
                  powders=powders)


RECIPES = [
    _recipe(1, ("Strawberry Ring", "草莓甜甜圈", "Anneau à la fraise", "딸기 도넛"), 1, 1, (1,), (8,)),
    _recipe(2, ("Peachy Heart", "蜜桃爱心", "Cœur de pêche", "복숭아 하트"), 2, 6, (6,), (4,)),
    _recipe(3, ("Twinkle Star", "闪亮星星", "Étoile filante", "반짝반짝 별"), 3, 4, (4, 8), (2,)),
    _recipe(4, ("Honey Bear", "蜂蜜小熊", "Ourson au miel", "꿀 곰돌이"), 5, 5, (2, 4)),
    _recipe(5, ("Spring Flower", "春天的花", "Fleur de printemps", "봄꽃 도넛"), 4, 7, (1, 4, 3), (5, 7)),
]
