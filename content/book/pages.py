"""A page for each of the thirty recipes, drawn from the recipe itself: it shows the very things that the hints ask for."""
import importlib
from pathlib import Path

from kit import *

from book.book import FOLDER
from common.buttons import CLOSE, GO
from hint.icons import ITEM, LARGE
from hint.panel import veil
from result.screen import name_ribbon

PRICES = {1: 3, 2: 4, 3: 5, 4: 6, 5: 8}
TRAYS_AT, TRAYS_SIZE, GAP, PAD = (170, -34), (550, 470), 16, 12
LEFT = -284

message("recipe:title", "You need", "需要这些", "Il te faut", "필요해요")
for number, price in PRICES.items():
    row("Level", f"recipeUnlock:{number}", value=price)

sound("P051:sfx_04", sfx.page(pitch=.85) + sfx.whoosh() * .4)
sound("P051:sfx_07", sfx.coin() + sfx.chime().at(.15))
particles("particles/correct5.plist", red_heart(26), burst=18, radius=(30, 60), speed=(220, 460), drag=2.5, gravityY=120,
          life=(.7, 1.1), size=(26, 54), rotation=(-25, 25))


def shared(name, art):
    return picture(f"{FOLDER}page_{name}.png", art, centred=True)


def emblem(name, art):
    return shared(name, circle(0, 0, 23).solid(WHITE, edge=darker(CREAM, .6), line=2.5, shine=False, fill=WHITE) + group(art).fitted(34))


PAPER = shared("paper", card(980, 640, MINT) + scalloped(LEFT, -36, 136, 136, 20).solid(
    pale(PINK, .45), circle(LEFT, -36, 118).flat(pale(PINK, .8)), line=3, shine=False))
PLAY = shared("play", round_button("play", GO, 66))
PRICE_TAG = shared("price", box(0, 0, 168, 92, 46).solid(PINK).sticker(5) + red_heart(30).sticker(3).at(-38, 2))
PURSE = shared("purse", box(10, 0, 150, 54, 27).solid(WHITE, edge=pale(PINK, .3), line=4, shine=False, fill=WHITE) + red_heart(36).at(-62, 0))
VEIL = veil("page_veil", .55)
TRAYS = [shared(f"tray{i}", box(0, 0, 80, 80, 24).flat(pale(colour, .7))) for i, colour in enumerate(CANDY)]

# What the things on a tray are for.
BALL, JAM = emblem("ball", scoop(PINK)), emblem("jam", jar(BERRY))
SYRUP, GLASSFUL = emblem("syrup", dessert("ice")), emblem("glassful", dessert("juice"))
BATTER, CREAM_TOP = emblem("batter", bowl(SKY, ellipse(0, -74, 56, 22).solid(CREAM))), emblem("cream", swirl(PINK))
TOPPING = emblem("topping", hand())


def needs(recipe):
    """(emblem, item icons) for each choice, in the order of play."""
    def fruits(numbers):
        return [f"fruit2_{n}" for n in numbers]

    def one(name, number):
        return [name % number] if number else []

    groups = [(BATTER, one("colorpour%d", recipe.batter)), (None, [f"cup{recipe.kind}_{recipe.cup}"]),
              *((BALL, fruits(ball)) for ball in recipe.balls), (SYRUP, fruits(recipe.syrups)),
              *((GLASSFUL, fruits(each)) for each in recipe.layers), (TOPPING, fruits(recipe.pieces)),
              (CREAM_TOP, one("cream%02d", recipe.cream) + [f"creambag{n}" for n in recipe.icings]),
              (JAM, one("fruit2_%d", recipe.jam)), (TOPPING, fruits(recipe.fruit)),
              (None, [f"powder{n}" for n in recipe.powders]), (None, [f"deco{n}" for n in recipe.decorations])]
    return [(badge, items) for badge, items in groups if items]


def row_width(trays, size):
    return sum(len(items) * size + 2 * PAD + GAP for _, items in trays) - GAP


def wrap(trays, size):
    rows = [[]]
    for tray in trays:
        if row_width(rows[-1] + [tray], size) > TRAYS_SIZE[0]:
            rows.append([])
        rows[-1].append(tray)
    return rows


def tray_nodes(trays):
    """Lays the trays out like words on a page, as large as they fit."""
    size = next(size for size in range(120, 40, -4) if len(wrap(trays, size)) * (size + 2 * PAD + GAP) <= TRAYS_SIZE[1])
    rows, height, nodes = wrap(trays, size), size + 2 * PAD, []
    for line_number, line_of_trays in enumerate(rows):
        x, y = -row_width(line_of_trays, size) / 2, ((len(rows) - 1) / 2 - line_number) * (height + GAP)
        for badge, items in line_of_trays:
            width = row_width([(badge, items)], size)
            nodes.append(layer(f"tray{len(nodes)}", (x + width / 2, y),
                               image("", TRAYS[len(nodes) % len(TRAYS)], size=(width, height), border=28),
                               [sprite("", f"game/p051_recipe/itemicon/{item}.png", ((i - (len(items) - 1) / 2) * size, 0),
                                       scale=size / icon_size(item)) for i, item in enumerate(items)],
                               [sprite("", badge, (12 - width / 2, height / 2 - 10))] if badge else []))
            x += width + GAP
    return nodes


def icon_size(item):
    return LARGE if item.startswith("cup") else ITEM


def page(recipe):
    trays = tray_nodes(needs(recipe))
    layout(f"game/json/dessert_recipe/{recipe.dessert}{recipe.number}.json",
           VEIL,
           layer("page", (CENTRE[0], 352), sprite("paper", PAPER),
                 layer("iconHolder", (LEFT, 36), sprite("icon", recipe.icon, scale=1.08)),
                 name_ribbon("recipeName", (0, 318), 460),
                 label("title", "...", (TRAYS_AT[0], 232), size=30, colour=outline_of(MINT)),
                 layer("needs", TRAYS_AT, trays),
                 sprite("heart", PURSE, (LEFT - 56, 236), counter("num", "0", (24, 0), scale=.8)),
                 layer("playHolder", (LEFT + 84, -206), button("play", PLAY)),
                 sprite("priceBoard", PRICE_TAG, (LEFT - 78, -204),
                        label("num", "0", (34, 0), size=52, colour=WHITE, outline=(outline_of(PINK), 3))),
                 button("close", CLOSE, (458, 298))),
           clip("boardIn", fade_in("page_veil"), slide_in("page", (0, -760)),
                delayed(.3, stagger(pop_in, [f"tray{i}" for i in range(len(trays))], .06))),
           clip("boardIdle", pulse("playHolder", 1.08, time=1.6, times=2), sway("iconHolder", 3, time=1.6)),
           clip("boardOut", fade_out("page_veil", .1), slide_out("page", (0, -760))))


for source in sorted(Path(__file__).parents[1].glob("*/recipes.py")):
    for each in getattr(importlib.import_module(f"{source.parent.name}.recipes"), "RECIPES", ()):
        page(each)
