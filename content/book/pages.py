"""A page for each of the thirty recipes, drawn from the recipe itself: it shows the very things that the hints ask for."""
import importlib
from pathlib import Path

from kit import *

from book.book import FOLDER, KINDS, PRICES, TAB_COLOURS, padlock
from common.buttons import CLOSE, GO
from hint.icons import ITEM, LARGE
from hint.panel import veil
from result.screen import name_ribbon

TRAYS_AT, TRAYS_SIZE = (156, -44), (584, 470)
GAP, PAD = 12, 9
EMBLEM, EMBLEM_SHARE = 100, .8  # its size as drawn, and its width beside an item's
DISH_AT, ICON_SCALE = (-300, 22), 1.02
LEFT = DISH_AT[0]
PRICE_AT = (LEFT - 66, -200)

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
    return shared(name, group(art).fitted(EMBLEM * .74).sticker(4))


def paper(kind):
    """In the colour of the dessert's tab, with a place mat for the dessert."""
    colour, (x, y) = TAB_COLOURS[kind - 1], DISH_AT
    checks = group(stripes(pale(colour, .3), 22, turn=degrees).faded(.3) for degrees in (0, 90))
    mat = box(0, 0, 300, 560, 26).soft(pale(colour, .8), checks)
    doily = scalloped(0, 0, 126, 126, 20).solid(WHITE, around(circle(0, 0, 4).flat(pale(colour)), 20, 118),
                                                circle(0, 0, 106).flat(radial(WHITE, pale(colour, .7))),
                                                edge=colour, line=3, shine=False, fill=WHITE)
    return card(980, 640, colour) + mat.at(x, 4) + doily.at(x, -y)


def tray(colour, fill):
    return box(0, 0, 60, 60, 20).solid(colour, edge=darker(colour, .2), line=3, shine=False, fill=fill)


def locked(recipe):
    """The dessert's shape in the page's colour, locked: it covers the blacked-out dessert of a recipe not yet bought.

    It hangs on the price board, which the game hides on buying, and shares the dessert's canvas and place, so that
    the two sway as one.
    """
    colour = TAB_COLOURS[recipe.kind - 1]
    shape = recipe.icon.art.silhouette(pale(colour, .25)).sticker(4, darker(colour, .2))
    twinkles = [sparkle(x, y, radius) for x, y, radius in ((-70, -60, 15), (74, -30, 11), (-64, 58, 10))]
    return picture(f"{FOLDER}lockedicon/{recipe.dessert}{recipe.number}.png",
                   group(shape, twinkles, padlock().at(0, 26)), canvas=recipe.icon.box)


PAPERS = family(FOLDER + "page_paper%d.png", paper, KINDS, centred=True)
PLAY = shared("play", round_button("play", GO, 58))
PRICE_TAG = shared("price", box(0, 0, 150, 88, 44).solid(PINK).sticker(5) + red_heart(30).sticker(3).at(-32, 2))
PURSE = shared("purse", box(10, 0, 150, 54, 27).solid(WHITE, edge=pale(PINK, .3), line=4, shine=False, fill=WHITE) + red_heart(36).at(-62, 0))
VEIL = veil("page_veil", .55)
TRAYS = [shared(f"tray{i}", tray(colour, pale(colour, .85))) for i, colour in enumerate(CANDY)]
HANDLES = [shared(f"handle{i}", tray(colour, pale(colour, .15))) for i, colour in enumerate(CANDY)]

# What the things on a tray are for, shown on its handle.
BALL, JAM = emblem("ball", scoop(PINK)), emblem("jam", jar(BERRY, heart(0, 0, 16).flat(PINK)))
SYRUP = emblem("syrup", dessert("ice"))
LAYER = {name: emblem(name, dessert(name)) for name in ("juice", "icepop")}
BATTER, CREAM_TOP = emblem("batter", bowl(SKY, ellipse(0, -74, 56, 22).solid(CREAM))), emblem("cream", swirl(PINK))
TOPPING = emblem("topping", hand().turned(180))


def needs(recipe):
    """(emblem, item icons) for each choice, in the order of play."""
    def fruits(numbers):
        return [f"fruit2_{n}" for n in numbers]

    def one(name, number):
        return [name % number] if number else []

    groups = [(BATTER, one("colorpour%d", recipe.batter)), (None, [f"cup{recipe.kind}_{recipe.cup}"]),
              *((BALL, fruits(ball)) for ball in recipe.balls), (SYRUP, fruits(recipe.syrups)),
              *((LAYER[recipe.dessert], fruits(each)) for each in recipe.layers), (TOPPING, fruits(recipe.pieces)),
              (CREAM_TOP, one("cream%02d", recipe.cream) + [f"creambag{n}" for n in recipe.icings]),
              (JAM, one("fruit2_%d", recipe.jam)), (TOPPING, fruits(recipe.fruit)),
              (None, [f"powder{n}" for n in recipe.powders]), (None, [f"deco{n}" for n in recipe.decorations])]
    return [(badge, items) for badge, items in groups if items]


def handle_width(badge, size):
    return size * EMBLEM_SHARE if badge else 0


def row_width(trays, size):
    return sum(handle_width(badge, size) + len(items) * size + 2 * PAD + GAP for badge, items in trays) - GAP


def wrap(trays, size):
    rows = [[]]
    for tray in trays:
        if row_width(rows[-1] + [tray], size) > TRAYS_SIZE[0]:
            rows.append([])
        rows[-1].append(tray)
    return rows


def tray_node(number, badge, items, size, left):
    """`left` is the middle of its left edge."""
    width, height, handle = row_width([(badge, items)], size), size + 2 * PAD, handle_width(badge, size)
    colour, handle_at = number % len(CANDY), ((handle - width) / 2, 0)
    return layer(f"tray{number}", (left[0] + width / 2, left[1]),
                 image("", TRAYS[colour], size=(width, height), border=24),
                 [image("", HANDLES[colour], handle_at, size=(handle, height), border=24),
                  sprite("", badge, handle_at, scale=handle / EMBLEM * 1.05)] if badge else [],
                 [sprite("", f"game/p051_recipe/itemicon/{item}.png", (handle + PAD + (i + .5) * size - width / 2, 0),
                         scale=size / icon_size(item) * .94) for i, item in enumerate(items)])


def tray_nodes(trays):
    """Lays the trays out like words on a page, as large as they fit."""
    size = next(size for size in range(116, 40, -2) if len(wrap(trays, size)) * (size + 2 * PAD + GAP) <= TRAYS_SIZE[1])
    rows, nodes = wrap(trays, size), []
    for row_number, trays_in_row in enumerate(rows):
        x, y = -row_width(trays_in_row, size) / 2, ((len(rows) - 1) / 2 - row_number) * (size + 2 * PAD + GAP)
        for badge, items in trays_in_row:
            nodes.append(tray_node(len(nodes), badge, items, size, (x, y)))
            x += row_width([(badge, items)], size) + GAP
    return nodes


def icon_size(item):
    return LARGE if item.startswith("cup") else ITEM


def page(recipe):
    trays = tray_nodes(needs(recipe))
    locked_at = (DISH_AT[0] - PRICE_AT[0], DISH_AT[1] - PRICE_AT[1])
    layout(f"game/json/dessert_recipe/{recipe.dessert}{recipe.number}.json",
           VEIL,
           layer("page", (CENTRE[0], 352), sprite("paper", PAPERS[recipe.kind]),
                 layer("iconHolder", DISH_AT, sprite("icon", recipe.icon, scale=ICON_SCALE)),
                 name_ribbon("recipeName", (40, 318), 440),
                 label("title", "...", (TRAYS_AT[0], 224), size=32,
                       colour=outline_of(TAB_COLOURS[recipe.kind - 1])),
                 layer("needs", TRAYS_AT, trays),
                 sprite("heart", PURSE, (LEFT + 4, 214), counter("num", "0", (24, 0), scale=.8)),
                 layer("playHolder", (LEFT + 78, -200), button("play", PLAY)),
                 sprite("priceBoard", PRICE_TAG, PRICE_AT,
                        sprite("locked", locked(recipe), locked_at, scale=ICON_SCALE),
                        label("num", "0", (32, 0), size=52, colour=WHITE, outline=(outline_of(PINK), 3))),
                 button("close", CLOSE, (458, 298))),
           clip("boardIn", fade_in("page_veil"), slide_in("page", (0, -760)),
                delayed(.3, stagger(pop_in, [f"tray{i}" for i in range(len(trays))], .06))),
           clip("boardIdle", pulse("playHolder", 1.08, time=1.6, times=2), sway(["iconHolder", "locked"], 3, time=1.6)),
           clip("boardOut", fade_out("page_veil", .1), slide_out("page", (0, -760))))


for source in sorted(Path(__file__).parents[1].glob("*/recipes.py")):
    for each in getattr(importlib.import_module(f"{source.parent.name}.recipes"), "RECIPES", ()):
        page(each)
