"""The question whether to follow a recipe, the panel that holds each step board, and the button that calls it back."""
from kit import *

from common.buttons import GO, ORANGE

PANEL_AT, BUTTON_AT = (300, HEIGHT), (190, 704)  # from the left edge of what shows; the button stands beside Back
# The dessert stands below the middle of the screen; the tallest of it, the rolled dough, reaches to 195 from the top.
# The boards hang above it and to its left at this size, and the bubble stays above a board's first row.
BOARD_SCALE, BUBBLE_AT, BUBBLE_SCALE = .42, (0, -26), .48
ABOVE_PANEL, ABOVE_BUTTON = (0, 790), (0, 150)
# The question's ribbon lies across the top of the book, below the Back and Retry buttons that a 4:3 screen shows
# over the corners of the book.
FOLLOW_AT, FOLLOW_RIBBON_AT, FOLLOW_ICON_AT = (CENTRE[0], 390), (0, 190), (-168, -4)
# An entrance may be cut short by its exit, which must then outlast it to have the last word.
BOARD_TIME, BUTTON_TIME = .5, .35

message("hint:follow", "Shall we follow the recipe?", "要照着食谱做吗？", "On suit la recette ?", "레시피대로 만들까요?")
message("hint:yes", "Yes!", "好呀！", "Oui !", "좋아요!")
message("hint:no", "My way", "自己做", "À ma façon", "내 맘대로")

sound("P003:sfx_13", sfx.whoosh(pitch=1.2) * .6 + notes("E5 A5", "marimba").at(.12), volume=.7)
sound("P003:sfx_14", sfx.whoosh(pitch=1.5), volume=.5)
sound("P003:sfx_15", sfx.page())
sound("P003:sfx_16", sfx.page() + notes("C5 E5 G5 A5 .", "marimba").at(.1))
sound("Effect:righthint1", sfx.chime(pitch=1.3), volume=.45)
sound("Effect:wronghint", sfx.boing(pitch=.7), volume=.45)

particles("particles/righthint1.plist", gold_star(20), burst=16, speed=(200, 420), drag=3, life=(.6, 1), size=(22, 44),
          gravityY=-260, spin=(-240, 240), endScale=.3, fadeOut=.3)
particles("particles/righthint2.plist", sparkle(radius=16, colour="#ffc933"), rate=4, duration=-1, radius=(34, 66),
          speed=(4, 16), life=(.6, .9), size=(18, 34), spin=(-60, 60), fadeIn=.3, fadeOut=.4)
particles("particles/wronghint.plist", cloud(width=70, colour="#b9b4cc"), burst=8, radius=30, speed=(90, 170), drag=2.5,
          life=(.6, .9), size=(36, 62), endScale=1.4, fadeOut=.5)

# The game puts the recipe's icon in the place of this one.
STAND_IN = picture("game/p051_recipe/any_dessert.png", dessert("icecream", 224), canvas=(240, 240))


def veil(name, opacity):
    """Dims the whole window, and keeps touches from what lies under it."""
    tile = picture(f"game/p051_recipe/{name}.png", rect(-20, -20, 40, 40).flat("#64307a", opacity), canvas=(16, 16))
    return sprite(name, tile, CENTRE, scale=(WIDEST / 8, HEIGHT / 8), swallows=True)


def sunburst(radius, colour, rays=14):
    ray = polygon((0, 0), polar(radius * 1.1, -90 / rays), polar(radius * 1.1, 90 / rays))
    beams = union(ray.turned(360 * i / rays) for i in range(rays))
    return beams.flat(radial((colour, 1, .35), (colour, 0, .92))).clipped(circle(0, 0, radius))


def recipe_card():
    """About 64 across, for a button."""
    lines = (group(circle(-11, y, 4.5).flat(colour), line((-1, y), (15, y)).stroke("#c9b8a8", 4))
             for y, colour in ((-11, BERRY), (3, darker(LEMON)), (17, LEAF)))
    return group(box(0, 2, 50, 62, 8).solid(WHITE, edge=outline_of(MINT), line=3, shine=False, fill=WHITE), lines,
                 box(0, -28, 26, 12, 5).solid(PINK, line=3, shine=False)).turned(-8)


def open_book():
    page = path("M0-196C-70-232-230-232-332-206V206C-230 182-70 182 0 216z")
    cover = box(0, 8, 724, 452, 34)
    return group(cover.at(0, 10).flat(SHADOW, .3), cover.solid(PINK, shine=False),
                 box(0, 8, 700, 428, 26).stroke(WHITE, 3.5, .85, dash=(11, 11)),
                 page.at(-5, 9).solid(CREAM, edge=darker(CREAM, .8), line=3, shine=False).mirrored(),
                 page.solid(IVORY, rect(-30, -240, 30, 480).flat(linear((SHADOW, 0), (SHADOW, .14), angle=90)),
                            edge=darker(CREAM, .8), line=3, shine=False, fill=IVORY).mirrored(),
                 polygon((-15, 205), (15, 205), (15, 276), (0, 260), (-15, 276), round=3).solid(BERRY, line=3, shine=False))


def recipe_page():
    """Any recipe, as a child reads it: one, two, three, each with its tick."""
    def step(number, colour):
        scribble = path("M-46-13q10-10 20 0t20 0 20 0 20 0 20 0M-46 15q10-10 20 0t20 0 20 0")
        return group(circle(-98, 0, 35).solid(colour), numeral(str(number), 34, WHITE, outline_of(colour)).at(-98),
                     scribble.stroke("#d6c3b0", 6), tick(54).at(102))

    return group(step(number, colour).at(0, (number - 2) * 106) for number, colour in enumerate((PINK, LEMON, SKY), 1))


def answer(name, symbol, colour, radius, x):
    caption = label("text", "...", (0, -radius - 24), size=32, colour=WHITE, outline=(outline_of(colour), 3))
    return layer(f"{name}Holder", (x, -232), button(name, round_button(symbol, colour, radius), caption))


def follow_board():
    ribbon = box(0, 0, 600, 76, 38).solid(MINT, gleam("M-268-16q4-8 18-9", 6), shine=False).sticker(5)
    return layer("followLayer", veil("followVeil", .55),
                 layer("followBoard", FOLLOW_AT, sprite("book", open_book()),
                       sprite("rays", sunburst(165, pale(LEMON, .3)), FOLLOW_ICON_AT),
                       sprite("icon", STAND_IN, FOLLOW_ICON_AT, scale=1.2), sprite("page", recipe_page(), (168, -2)),
                       sprite("ribbon", ribbon, FOLLOW_RIBBON_AT,
                              label("boardtext", "...", size=38, colour=darker(MINT, 2))),
                       answer("cancel", "close", ORANGE, 62, -170), answer("ok", "tick", GO, 76, 170)))


def wish_bubble():
    """The shop sign on a step board's awning."""
    return scalloped(0, 0, 68, 58, 10).solid(WHITE, edge=darker(SKY, .5), line=4, shine=False, fill=WHITE)


layout("game/json/recipe_hint.json",
       layer("holdLayer",
             layer("panel", PANEL_AT, layer("hintboardNode", scale=BOARD_SCALE),
                   layer("dessertbubbleLayer", BUBBLE_AT,
                         sprite("wish", wish_bubble(), sprite("desserticon", STAND_IN, scale=.42)), scale=BUBBLE_SCALE)),
             layer("buttonHolder", BUTTON_AT, sprite("recipebutton", round_button(recipe_card(), darker(MINT), 54))),
             layer("recipeparticleNode", BUTTON_AT)),
       follow_board(),
       clip("boardIn", show("followLayer"), fade_in("followVeil"), pop_in("followBoard", time=.4),
            delayed(.2, stagger(pop_in, ["okHolder", "cancelHolder"], step=.05, time=.25)), length=BOARD_TIME),
       clip("boardOut", show("followLayer", {0: True, BOARD_TIME: False}), fade_out("followVeil", at=.1),
            pop_out("followBoard", time=.35)),
       clip("hintIn", show("panel"), slide_in("panel", ABOVE_PANEL, time=.45)),
       clip("hintOut", show("panel", {0: True, .3: False}), slide_out("panel", ABOVE_PANEL, time=.3)),
       clip("buttonIn", show("buttonHolder"), slide_in("buttonHolder", ABOVE_BUTTON, time=BUTTON_TIME)),
       clip("buttonOut", show("buttonHolder", {0: True, BUTTON_TIME: False}),
            slide_out("buttonHolder", ABOVE_BUTTON, time=BUTTON_TIME)),
       clip("buttonShake", sway("recipebutton", 16, time=.6, times=3), pulse("recipebutton", 1.2, time=.6)),
       clip("bubbleidle", pulse("wish", 1.05, time=2), sway("wish", 4, time=2)),
       start=[hide(["followLayer", "panel", "buttonHolder"])])
