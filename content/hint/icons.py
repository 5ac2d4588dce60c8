"""How the pictures on a step board are declared, so that any of a kind may take another's place."""
from kit import *

ITEM, STEP, LARGE = 132, 150, 270  # a thing to pick, a piece of work beside a row, the one picture of an icon board


def _square(path, art, size):
    return picture(f"game/p051_recipe/{path}.png", group(art).fitted(size - 6), canvas=(size, size))


def item_icon(name, art, size=ITEM):
    return _square(f"itemicon/{name}", art, size)


def step_icon(number, art, size=STEP):
    return _square(f"stepicon/stepicon{number}", art, size)


for n in FRUITS:
    item_icon(f"fruit1_{n}", fruit(n))
CUT_FRUITS = {n: item_icon(f"fruit2_{n}", fruit_piece(n, 120)) for n in FRUITS}

SKIP = step_icon("_skip", [plate(230, SKY).at(0, 72), turn_arrow(88, -85, 62, LEMON).at(-8, 26), face(0, 70, 96, "joy")],
                 LARGE)
DECORATE = step_icon(5, [dessert("cupcake", 130), gold_star(27).at(58, -48, turn=16), sparkle(-56, -48, 15, LEMON)])
