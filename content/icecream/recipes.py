"""The five ice-cream recipes, each with a picture of just what it makes."""
from kit import *
from toppings.decorations import decorated
from toppings.powder import sprinkled

from .cups import CUPS
from .sundae import ball, jam as jam_over, surface


def _finished(cup, balls, jam=None, fruit=(), powders=(), decorations=()):
    dish = CUPS[cup]
    front = dish.stacked[-1][1]
    scoops = (ball(balls[n - 1] if isinstance(balls[n - 1], tuple) else (balls[n - 1],), each.width).at(each.x, -each.y)
              for n, each in dish.stacked)
    pieces = (fruit_piece(flavour, 72).at(front.x + 34 - 66 * i, -front.y - 4 - 10 * i, turn=20 - 35 * i)
              for i, flavour in enumerate(fruit))
    return group(dish.back, scoops, jam and jam_over(dish, jam), pieces,
                 sprinkled(surface(dish), powders, 16) if powders else None, decorated(dish.deco_feet, decorations),
                 dish.front)


def _recipe(number, names, **choices):
    return recipe("icecream", number, names, _finished(**choices), **choices)


RECIPES = [
    _recipe(1, ("Berry Cup", "草莓小杯", "Pot fraise", "딸기 컵"), cup=2, balls=[1], jam=1, decorations=[9]),
    _recipe(2, ("Sunny Cone", "阳光甜筒", "Cornet soleil", "햇살 콘"), cup=1, balls=[2, 4], powders=[8], decorations=[1]),
    _recipe(3, ("Panda Picnic", "熊猫野餐", "Goûter du panda", "판다 소풍"), cup=4, balls=[3, (7, 5)], jam=3, fruit=[3],
            decorations=[2]),
    _recipe(4, ("Princess Sundae", "公主圣代", "Coupe princesse", "공주님 선데"), cup=3, balls=[6, 8, (1, 6)], jam=8, fruit=[1],
            powders=[1], decorations=[12]),
    _recipe(5, ("Rainbow Boat", "彩虹小船", "Bateau arc-en-ciel", "무지개 배"), cup=5, balls=[3, 8, 5, (1, 2, 4)], jam=2,
            fruit=[5, 1], powders=[2, 8], decorations=[4, 10, 19]),
]
