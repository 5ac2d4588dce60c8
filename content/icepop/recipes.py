"""The five ice pops of the recipe book."""
from juice.liquid import COLA, MILK
from kit import *
from toppings.powder import sprinkled

from .moulds import PIECE_PLACES, POPS, handle, upright


def _pop(number, names, cup, layers, pieces=(), jam=None, powders=()):
    pop = POPS[cup]
    icon = group(handle(), upright(pop.vessel.filled(layers, pieces, PIECE_PLACES[cup])), pop.ice(), jam and pop.jam(jam),
                 sprinkled(ellipse(0, -216, 66, 44), powders, 10) if powders else None)
    return recipe("icepop", number, names, icon.turned(8), cup=cup, layers=layers, pieces=pieces, jam=jam, powders=powders)


RECIPES = [
    _pop(1, ("Orange Cream", "橙子奶油冰棒", "Orange givrée", "오렌지 크림바"), 1, [2, MILK, 2], jam=2),
    _pop(2, ("Rocket Pop", "火箭冰棒", "Glace fusée", "로켓 아이스바"), 2, [1, 4, 8], jam=1, powders=[2]),
    _pop(3, ("Cola Bear", "可乐小熊", "Ourson cola", "콜라 곰돌이"), 3, [COLA, MILK, COLA], powders=[8]),
    _pop(4, ("Sweet Heart", "甜心冰棒", "Petit cœur", "달콤 하트"), 4, [6, (1, 6), 1], [1], 8, [1, 4]),
    _pop(5, ("Wishing Star", "许愿星", "Étoile filante", "소원 별"), 5, [(3, 7), 4, 7], [3], 4, [6]),
]
