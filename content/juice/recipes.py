"""The five juices of the recipe book."""
from kit import *
from toppings.decorations import decorated

from .glasses import GLASSES, PIECE_PLACES, glass
from .liquid import COLA, MILK


def _juice(number, names, cup, layers, pieces=(), decorations=()):
    chosen = GLASSES[cup]
    icon = glass(cup, chosen.vessel.filled(layers, pieces, PIECE_PLACES[cup]), decorated(chosen.deco_feet, decorations))
    return recipe("juice", number, names, icon, cup=cup, layers=layers, pieces=pieces, decorations=decorations)


RECIPES = [
    _juice(1, ("Strawberry Milk", "草莓牛奶", "Lait à la fraise", "딸기 우유"), 1, [1, MILK, 1], decorations=[6]),
    _juice(2, ("Sunny Day", "阳光果汁", "Plein soleil", "햇살 주스"), 5, [2, (2, 4), 4], [2], [1]),
    _juice(3, ("Fizzy Bear", "泡泡小熊", "Ours à bulles", "보글보글 곰"), 4, [COLA, 5, MILK], [5], [6, 11]),
    _juice(4, ("Traffic Light", "红绿灯", "Feu tricolore", "신호등 주스"), 3, [3, 4, 1], [3, 1], [3, 16]),
    _juice(5, ("Fairy Potion", "仙女魔法水", "Potion de fée", "요정의 물약"), 6, [8, (8, 6), 6], [8, 6, 1], [8, 14]),
]
