"""Recipes. One declaration gives a recipe's table rows, its name and its icon, and refuses what no child could make."""
from dataclasses import dataclass

from . import tables
from .art import group
from .catalog import ContentError, later
from .colours import FRUITS
from .desserts import DESSERTS
from .pictures import Picture, picture

ICON_CANVAS, ICON_ART = (240, 240), 224
CUPS, CAKE_CREAMS, DRINKS = range(1, 7), range(1, 7), ((9,), (10,))
MOST_ITEMS, MOST_BALLS, PORTIONS = 3, 4, 3

# The ids of the hint's step boards. The game knows the second and the third by their numbers.
ICON_BOARD, SKIP_BOARD, LIST_BOARD, PIECES_BOARD = "1", "2", "3", "pieces"

FLOWS = {"icecream": (901, 910, 902, 903, 904, 905), "ice": (901, 911, 902, 904, 905),
         "juice": (901, 906, 907, 912, 905), "icepop": (901, 906, 907, 913, 914, 902, 904),
         "cupcake": (908, 901, 919, 915, 916, 904, 905), "donut": (908, 917, 901, 924, 923, 918, 921)}
_CHOSEN_IN = {"cup": {901}, "batter": {908}, "balls": {910}, "syrups": {911}, "layers": {912, 913},
              "pieces": {912, 913}, "cream": {916}, "icings": {918}, "jam": {902}, "fruit": {903},
              "powders": {904, 921}, "decorations": {905}}

_cups_taken = {}  # (dessert, cup) -> recipe number


def column_board(steps):
    return f"steps{steps}"


@dataclass(frozen=True)
class Recipe:
    dessert: str
    number: int
    name: tuple
    icon: Picture
    cup: int
    batter: int = None
    balls: tuple = ()
    syrups: tuple = ()
    layers: tuple = ()
    pieces: tuple = ()
    cream: int = None
    icings: tuple = ()
    jam: int = None
    fruit: tuple = ()
    powders: tuple = ()
    decorations: tuple = ()

    @property
    def kind(self):
        """The dessert's number."""
        return list(FLOWS).index(self.dessert) + 1

    @property
    def shopping(self):
        """The whole fruits that the layers and pieces are made of."""
        used = [each for layer in self.layers for each in layer] + list(self.pieces)
        return tuple(dict.fromkeys(each for each in used if each in FRUITS))

    @property
    def steps(self):
        """(module, data, step board) in the order of play."""
        return [(module, *_step(self, module)) for module in FLOWS[self.dessert]]


def recipe(dessert, number, name, icon, **choices):
    """Declares recipe 1 to 5 of a dessert. `name` is in four languages, `icon` art of any size; see `Recipe`."""
    _need(dessert in DESSERTS and number in range(1, 6), "a recipe is one of 1 to 5 of a dessert")
    for choice in choices:
        _need(_CHOSEN_IN.get(choice, set()) & set(FLOWS[dessert]), f'"{dessert}" has no choice "{choice}"')
    for choice, value in choices.items():
        if choice in ("balls", "layers"):
            choices[choice] = tuple(_as_tuple(portion) for portion in value)
        elif choice not in ("cup", "batter", "cream", "jam"):
            choices[choice] = _as_tuple(value)

    shown = picture(f"game/p051_recipe02/desserticon/{dessert}{number}.png",
                    group(icon).fitted(ICON_ART, ICON_ART), canvas=ICON_CANVAS)
    result = Recipe(dessert, number, tuple(name), shown, **{"cup": None, **choices})
    for place, (module, data, board) in enumerate(result.steps, 1):
        tables.row("Recipe", f"{result.kind}:{number}:{place}", module=module, data=data, order=False,
                   recipeModule=board)
    other = _cups_taken.setdefault((dessert, result.cup), number)
    _need(other == number, f"recipe {other} has the same cup, and the first match wins")
    tables.message(f"recipe:{result.kind}{number:02d}", *name)
    later(lambda: _check_decorations(result))
    return result


def _step(recipe, module):
    match module:
        case 901:
            return _one("cup", recipe.cup, CUPS), ICON_BOARD
        case 902:
            return ("", SKIP_BOARD) if recipe.jam is None else (_one("jam", recipe.jam, FRUITS), LIST_BOARD)
        case 903:
            return _optional("fruit", recipe.fruit)
        case 904 | 921:
            return _optional("powders", recipe.powders)
        case 905:
            return _optional("decorations", recipe.decorations, range(1000))
        case 906 | 907:
            return _optional("the fruits of the layers and pieces", recipe.shopping)
        case 908:
            return _one("batter", recipe.batter, FRUITS), column_board(2)
        case 910:
            _need(1 <= len(recipe.balls) <= MOST_BALLS, f"an ice cream has 1 to {MOST_BALLS} balls")
            return ";".join(_few("a ball", ball) for ball in recipe.balls), column_board(len(recipe.balls) + 1)
        case 911:
            _need(len(recipe.syrups) == PORTIONS, f"shaved ice takes {PORTIONS} syrups")
            return ";".join(_one("a syrup", each, FRUITS) for each in recipe.syrups), column_board(PORTIONS + 1)
        case 912 | 913:
            return _juice(recipe)
        case 916:
            return _one("cream", recipe.cream, CAKE_CREAMS), LIST_BOARD
        case 918:
            return _few("icings", recipe.icings), LIST_BOARD
    return "", ICON_BOARD


def _juice(recipe):
    _need(len(recipe.layers) == PORTIONS, f"juice is poured in {PORTIONS} layers")
    layers = ";".join(str(layer[0]) if layer in DRINKS else _few("a layer that is not cola or milk alone", layer,
                                                                  repeats=True) for layer in recipe.layers)
    if not recipe.pieces:
        return layers + "|", column_board(PORTIONS)
    return layers + "|" + _few("pieces", recipe.pieces, repeats=True), PIECES_BOARD


def _check_decorations(recipe):
    shelf = {int(row["name"]): int(row["type"]) for key, row in tables.rows["Deco"].items()
             if key.startswith(f"{recipe.kind}:")}
    if not shelf:  # its folder is not among those being built
        return
    for each in recipe.decorations:
        _need(each in shelf, f'decoration {each} is not on the shelf of "{recipe.dessert}"')
    slots = [shelf[each] for each in recipe.decorations]
    _need(len(set(slots)) == len(slots), "two decorations need the same slot")


def _one(what, value, allowed):
    _need(value in allowed, f"{what} must be one of {min(allowed)} to {max(allowed)}, not {value}")
    return str(value)


def _few(what, values, allowed=FRUITS, repeats=False):
    _need(1 <= len(values) <= MOST_ITEMS, f"{what}: 1 to {MOST_ITEMS} things, not {len(values)}")
    _need(repeats or len(set(values)) == len(values), f"{what}: each thing only once")
    return ",".join(_one(what, value, allowed) for value in values)


def _optional(what, values, allowed=FRUITS):
    return (_few(what, values, allowed), LIST_BOARD) if values else ("", SKIP_BOARD)


def _as_tuple(value):
    return (value,) if isinstance(value, int) else tuple(value)


def _need(condition, complaint):
    if not condition:
        raise ContentError(complaint)
