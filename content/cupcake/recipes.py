"""The five recipes of the cupcake."""
from kit import *

from .cake import cupcake


def _recipe(number, name, cup, batter, cream, powders=(), decorations=()):
    return recipe("cupcake", number, name, cupcake(cup, batter, cream, powders, decorations), cup=cup, batter=batter,
                  cream=cream, powders=powders, decorations=decorations)


RECIPES = [
    _recipe(1, ("Cherry Swirl", "樱桃奶油杯", "Tourbillon cerise", "체리 소용돌이"), 1, 1, 1, decorations=(9,)),
    _recipe(2, ("Sunny Chick", "阳光小鸡", "Poussin soleil", "햇살 병아리"), 3, 2, 3, powders=(1,), decorations=(11,)),
    _recipe(3, ("Rose Tea Party", "玫瑰茶会", "Goûter à la rose", "장미 티파티"), 4, 3, 2, powders=(4,), decorations=(14, 18)),
    _recipe(4, ("Rainbow Kitten", "彩虹小猫", "Chaton arc-en-ciel", "무지개 고양이"), 5, 5, 5, powders=(2,), decorations=(4, 21)),
    _recipe(5, ("Royal Birthday", "皇家生日", "Anniversaire royal", "왕실 생일"), 6, 8, 6, powders=(2, 8),
            decorations=(7, 12, 22)),
]
