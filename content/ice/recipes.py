"""The five recipes of the shaved ice."""
from kit import *

from .heap import shaved_ice


def _recipe(number, name, cup, syrups, jam=None, powders=(), decorations=()):
    return recipe("ice", number, name, shaved_ice(cup, syrups, jam, powders, decorations), cup=cup, syrups=syrups, jam=jam,
                  powders=powders, decorations=decorations)


RECIPES = [
    _recipe(1, ("Strawberry Snow", "草莓雪山", "Neige à la fraise", "딸기 눈꽃"), 1, (1, 1, 1), decorations=(9,)),
    _recipe(2, ("Melon Parasol", "西瓜小伞", "Parasol pastèque", "수박 파라솔"), 2, (3, 1, 3), jam=1, decorations=(1,)),
    _recipe(3, ("Polar Bear Peak", "北极熊冰山", "Pic de l'ours blanc", "북극곰 빙산"), 3, (8, 6, 5), powders=(6,),
            decorations=(15,)),
    _recipe(4, ("Butterfly Garden", "蝴蝶花园", "Jardin aux papillons", "나비 정원"), 4, (7, 4, 6), jam=8, powders=(7,),
            decorations=(3, 14)),
    _recipe(5, ("Rainbow Whale", "彩虹鲸鱼", "Baleine arc-en-ciel", "무지개 고래"), 6, (1, 4, 3), jam=2, powders=(2, 8),
            decorations=(4, 10)),
]
