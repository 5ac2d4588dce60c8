"""The recipe book: a ring binder with a tab for each dessert, five framed recipes, and the house's progress."""
from kit import *

from common.buttons import GO
from hall.displays import LEVEL_NUMBERS
from hall.houses import house
from hint.panel import STAND_IN
from result.screen import BAR_HEARTS

FOLDER = "game/p051_recipe02/"
RECIPE_NUMBERS = range(1, 6)
KINDS = range(1, len(DESSERTS) + 1)
CELLS = [(x, y) for y in (474, 186) for x in (392, 696, 1000)]
TILTS = (-2.5, 1.5, -1, 2, -1.5)
FRAME = (272, 258)
# A recipe's picture fills the window between the star badge on the rim and the heart bar, clear of both.
PICTURE_AT, PICTURE_SCALE = (0, 9), .72
TAB_COLOURS = (MINT, SKY, APRICOT, LEMON, PINK, LILAC)
PRICES = {1: 3, 2: 4, 3: 5, 4: 6, 5: 8}  # in hearts, by the recipe's place in the book

for level, names in enumerate([("Little stall", "甜品小摊", "Petit stand", "작은 가판대"),
                               ("Sweet hut", "甜蜜小屋", "Cabane sucrée", "달콤 오두막"),
                               ("Dessert shop", "甜品小店", "Pâtisserie", "디저트 가게"),
                               ("Dessert villa", "甜品洋楼", "Villa gourmande", "디저트 저택"),
                               ("Dessert castle", "甜品城堡", "Château sucré", "디저트 성")], 1):
    message(f"recipe:level{level}", *names)

sound("P051:sfx_01", sfx.click() + sfx.pop(pitch=1.2) * .6)
sound("P051:sfx_02", sfx.page())
sound("P051:sfx_05", notes("C5 E5 G5 .", "marimba"))
sound("Effect:p051unlock", sfx.magic())
particles("particles/p051unlock.plist", sparkle(radius=26), burst=16, rate=30, duration=.8, radius=(90, 150),
          speed=(30, 110), life=(.5, .9), size=(28, 60), colors=(WHITE, LEMON, LEMON), fadeIn=.15, spin=(-90, 90))


def tablecloth():
    checks = [stripes(pale(MINT, .35), 64, turn=degrees, reach=WIDEST / 2).faded(.45) for degrees in (0, 90)]
    return rect(0, 0, WIDTH, HEIGHT).scaled(2).at(-WIDTH / 2, -HEIGHT / 2).flat(pale(MINT, .85)) + group(checks).at(*CENTRE)


def binder():
    ruled = union(line((-440, y), (460, y)) for y in range(-250, 290, 48)).stroke(pale(SKY, .6), 2)
    rings = [circle(-456, y, 10).flat(darker(CREAM, .6)) + path(f"M-456 {y}q-24-22-44 2").tube(STEEL, 9, 3)
             for y in range(-250, 260, 100)]
    return group(box(0, 12, 1000, 634, 40).flat(SHADOW, .25), box(0, 0, 1000, 634, 40).solid(PINK, shine=False),
                 box(4, 4, 960, 598, 24).flat(darker(CREAM, .25)), box(2, -2, 958, 596, 24).flat(IVORY), ruled, rings)


def frame(level):
    """Wood at first, silver for two stars, gold for three."""
    colour = {1: WOOD, 2: "#cfdcf0", 3: LEMON}[level]
    width, height = FRAME
    rim = box(0, 0, width, height, 34)
    studs = group(circle(x, -height / 2 + 16, 9).solid((SKY, BERRY)[level - 2], line=2.5)
                  for x in (16 - width / 2, width / 2 - 16)) if level > 1 else None
    return group(rim.at(0, 7).flat(SHADOW, .2), rim.solid(colour, shine=False),
                 box(0, 0, width - 30, height - 30, 22).solid(WHITE, glow(0, -14, 116, pale((PINK, SKY, LEMON)[level - 1], .5)),
                                                              edge=darker(colour, .4), line=3, shine=False, fill=WHITE), studs)


def price_tag(price):
    """What a locked recipe costs, as its page's price board shows it."""
    pill = box(0, 0, 116, 60, 30).solid(PINK, shine=False).sticker(4)
    return group(pill, red_heart(22).sticker(3).at(-26, 1), numeral(price, 36, WHITE, outline_of(PINK)).at(26, 0))


def padlock():
    """A golden padlock with a keyhole, about 84 wide and 120 high, centred."""
    shackle = path("M-24-10V-34a24 24 0 0 1 48 0V-10").tube(STEEL, 13)
    keyhole = (circle(0, 10, 9) + taper(0, 12, 32, 7, 13, 3)).flat(darker(LEMON, .45))
    return shackle + box(0, 16, 84, 66, 18).solid(LEMON, keyhole)


def frosted_pane():
    """The game blacks out a recipe that is still locked: behind this, its shape is a soft violet."""
    width, height = FRAME
    twinkles = [sparkle(x, y, radius) for x, y, radius in ((-88, -78, 16), (92, -52, 11), (-96, 40, 9), (86, 76, 15))]
    return group(box(0, 0, width - 33, height - 33, 21).flat(radial("#d9c4ff", "#c4aefa"), .8), twinkles)


def bar(name, width, height, colour):
    """The track, the filling that the game turns into a progress bar, and the numbers on it."""
    track = box(0, 0, width + 10, height + 10, height).solid(WHITE, edge=darker(colour, .3), line=3, shine=False, fill=WHITE)
    filling = picture(f"{FOLDER}{name}.png", box(0, 0, width, height, height / 2).soft(colour), canvas=(width, height))
    track = picture(f"{FOLDER}{name}_track.png", track, centred=True)
    return lambda at: [sprite("bar1", track, at), sprite("bar2", filling, at),
                       label("rate", "0/0", at, size=height - 2, colour=INK)]


FRAMES = family(FOLDER + "frame%d.png", frame, (1, 2, 3), centred=True)
LOCK = picture(FOLDER + "lock.png", padlock().sticker(6), centred=True)
PRICE_TAGS = family(FOLDER + "pricetag%d.png", lambda number: price_tag(PRICES[number]), RECIPE_NUMBERS, centred=True)
PANE = picture(FOLDER + "pane.png", frosted_pane(), centred=True)
STAR = picture(FOLDER + "star.png", star(0, 0, 26).solid(LEMON, line=3.5), centred=True)
NEXT_STAR = picture(FOLDER + "nextstar.png", star(0, 0, 26).solid(IVORY, edge=darker(LEMON, .5), line=3.5), canvas=STAR.box)
MAKE = picture(FOLDER + "make.png", round_button("play", GO, 45), centred=True)
NEW = picture(FOLDER + "new.png", scalloped(0, 0, 22, 22, 10).solid(BERRY, line=3, shine=False) + sparkle(0, 0, 15), centred=True)
heart_bar, house_bar = bar("heart_bar", 104, 24, PINK), bar("house_bar", 204, 28, LEMON)
NEXT_LEVELS = range(2, 6)  # the book shows the house of the level to come
SMALL_HOUSES = family(FOLDER + "houseIcon2/houseIcon%d.png", lambda level: group(house(level)).fitted(132), NEXT_LEVELS,
                      centred=True)
LARGE_HOUSES = family(FOLDER + "houseIcon/houseIcon%d.png", lambda level: group(house(level)).fitted(330), NEXT_LEVELS,
                      centred=True)


def recipe_frame(number):
    rows = [layer(f"star{count}", [sprite("", STAR, ((i - (count - 1) / 2) * 50, 0)) for i in range(count)])
            for count in (1, 2, 3)]
    return sprite(f"frameLayer{number}", FRAMES[1], CELLS[number - 1],
                  sprite("dessert", STAND_IN, PICTURE_AT, scale=PICTURE_SCALE),
                  sprite("unknown", PANE, sprite("lock", LOCK, (0, 8), scale=.62),
                         sprite("", PRICE_TAGS[number], (0, -96))),
                  layer("starlayer", (0, 126), rows),
                  layer("bars", (-36, -104), heart_bar((0, 0)), sprite("heart", BAR_HEARTS[1], (-72, 0), scale=.58),
                        sprite("staricon", NEXT_STAR, (66, 1), scale=.72)),
                  button("make", MAKE, (98, -86)))


def tab(kind):
    colour, x = TAB_COLOURS[kind - 1], 258 + 134 * kind
    art = box(0, 20, 122, 150, 34).solid(colour, shine=False) + dessert(DESSERTS[kind - 1], 70).sticker(4).at(0, -11)
    return [sprite(f"mark{kind}", art, (x, 680), sprite("new", NEW, (46, 44), hidden=True)),
            layer(f"marks{kind}", (x, 700), scale=1.1)]


def house_panel():
    medal = scalloped(0, 0, 92, 92, 18).solid(LILAC, shine=False) + circle(0, 0, 78).soft(pale(SKY, .6))
    return layer("house", CELLS[-1], sprite("barEndBoard", medal, (0, 34), sprite("icon", SMALL_HOUSES[2], scale=.92)),
                 house_bar((18, -82)), sprite("levelNum", LEVEL_NUMBERS[1], (-104, -80)),
                 label("level", "...", (10, -120), size=24, colour=outline_of(LILAC)))


def house_bubble():
    body = scalloped(0, -250, 236, 206, 14) + circle(112, -42, 26) + circle(150, -2, 15)
    return sprite("HouseBubble", body.solid(WHITE, glow(0, -250, 210, pale(SKY, .3)), edge=darker(SKY, .3), shine=False, fill=WHITE),
                  (790, 232), sprite("icon", LARGE_HOUSES[2], (0, 250)))


def places(kind):
    tilts = TILTS[kind % 5:] + TILTS[:kind % 5]
    return layer(f"p{kind:03d}", [layer(f"frame{n}", CELLS[n - 1], turn=tilts[n - 1]) for n in RECIPE_NUMBERS], hidden=True)


layout("game/json/p051_recipe.json",
       sprite("bg", backdrop(FOLDER + "tablecloth.png", tablecloth()), CENTRE),
       layer("tabs", [tab(kind) for kind in KINDS]),
       sprite("binder", binder(), (683, 328), swallows=True),
       layer("places", [places(kind) for kind in KINDS]),
       layer("frames", [recipe_frame(number) for number in RECIPE_NUMBERS]),
       house_panel(), house_bubble(),
       clip("dessertIn", stagger(pop_in, [f"frameLayer{n}/dessert" for n in RECIPE_NUMBERS], .06),
            stagger(pop_in, [f"frameLayer{n}/unknown/lock" for n in RECIPE_NUMBERS], .06)),
       clip("nextHouseIn", pop_in("HouseBubble")),
       clip("nextHouseIdle", pulse("HouseBubble", 1.03, time=1.6)),
       clip("nextHouseOut", pop_out("HouseBubble")))
