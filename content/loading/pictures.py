"""What the loading card shows: ingredients that add up to a dessert, a row of five things, or the time."""
import itertools

from kit import *

from loading.screen import CARD_AT

FOLDER = "game/p251_loading/"
Y = CARD_AT[1]
SEATS = {"change1": 300, "change2": 485, "change3": 670}
DESSERT_AT = (992, Y - 160)
BEAT = .2
STYLES = dict(zip(range(1, 7), (PINK, LEMON, MINT, LILAC, SKY, APRICOT)))


def pictures(pattern, draw, variants, **options):
    return family(FOLDER + pattern, draw, variants, **options)


FRUIT = pictures("fruit%d.png", lambda n: fruit(n, 108), FRUITS, centred=True)
picture(FOLDER + "dot2.png", circle(0, 0, 40).stroke(pale(LILAC, .3), 7, dash=(1, 17)), centred=True)
PLUS = picture(FOLDER + "plus.png", (box(0, 0, 34, 12, 6) + box(0, 0, 12, 34, 6)).solid(PINK, shine=False, line=3), centred=True)
SAUCER = picture(FOLDER + "saucer.png", circle(0, 0, 70).soft(CREAM) + circle(0, 0, 70).stroke(pale(WOOD, .2), 4), centred=True)
RAYS = picture(FOLDER + "rays.png", around(taper(0, -150, 0, 40, 0, 8).flat(pale(LEMON, .55)), 12), glow(0, 0, 130), centred=True)
ARROW = picture(FOLDER + "arrow.png", arrow().scaled(.58), centred=True)


def sum_layout(name, ingredients, *parts):
    """`ingredients` maps sprite names to a first picture; the game swaps in its own choice."""
    places = list(SEATS.values()) if len(ingredients) == 3 else [360, 600]
    beats = [BEAT * (i + .7) for i in range(len(ingredients))]
    done = beats[-1] + 1.5 * BEAT
    pluses = [f"plus{i}" for i in range(1, len(places))]
    layout(f"game/json/loading/{name}.json",
           [sprite(plus, PLUS, ((left + right) / 2, Y)) for plus, (left, right) in zip(pluses, itertools.pairwise(places))],
           [layer(f"{key}Holder", (x, Y), sprite("", SAUCER), sprite(key, art))
            for (key, art), x in zip(ingredients.items(), places)],
           layer("arrowHolder", (796, Y), sprite("arrow", ARROW)),
           sprite("rays", RAYS, (DESSERT_AT[0], Y)),
           layer("dessert", DESSERT_AT, *parts),
           # Each saucer comes with its picture, so that the card never shows an empty one.
           clip("loading",
                [[pop_in(f"{key}Holder", at), event(str(i + 1), at)] for i, (key, at) in enumerate(zip(ingredients, beats))],
                [pop_in(plus, at + BEAT / 2, .2) for plus, at in zip(pluses, beats)],
                pop_in("arrowHolder", beats[-1] + BEAT / 2, .2),
                pulse("arrow", 1.25, done - BEAT, .3), pop_in("dessert", done, .4), event("5", done),
                pop_in("rays", done), turn("rays", {0: 0, done + .8: 40}, "linear")))


def three_fruits():
    return {key: FRUIT[n] for n, key in enumerate(SEATS, 1)}


def flavour(n):
    return pale(FLAVOURS[n], .3)


def cone():
    waffle = [stripes(darker(BISCUIT, .5), 3, 20, degrees, 200) for degrees in (35, -35)]
    return polygon((-62, -160), (62, -160), (0, 8), round=14).solid("#f6c27c", waffle, shine=False)


def ball_third(n, part):
    """A is the whole ball; B and C lie over it in wavy bands."""
    ball = scoop(flavour(n), width=176)
    tops = {"B": -26, "C": 14}
    if part == "A":
        return ball.at(0, -196)
    return ball.without(drips(-110, 110, -120, *(120 + tops[part] + wave for wave in (-8, 8, -8, 8, -8)))).at(0, -196)


BALLS = pictures("icecream/ball%d%s.png", ball_third, itertools.product(FRUITS, "ABC"))
sum_layout("icecream", three_fruits(), sprite("", cone()),
           [sprite(f"ball{i}", BALLS[i, part]) for i, part in enumerate("ABC", 1)], sprite("", cherry(20), (0, 272)))


def ice_tier(n, tier):
    width, y = {1: (108, -128), 2: (84, -180), 3: (54, -230)}[tier]
    frost = sprinkles(ellipse(0, y - 8, width * .7, 22), 14 - 3 * tier, tier, (WHITE,), 6)
    return scalloped(0, y, width, 46, 16 - 2 * tier).solid(flavour(n), frost)


ICE = pictures("ice/ice%d_%d.png", ice_tier, itertools.product(FRUITS, (1, 2, 3)))
sum_layout("ice", three_fruits(), [sprite(f"ice{tier}", ICE[tier, tier]) for tier in (3, 2, 1)],
           sprite("", symmetric("M0-116H118C114-58 68-32 28-26V-18Q56-16 58 0H0").solid(
               SKY, union(heart(x, -76 - abs(x) * .1, 13) for x in (-64, 0, 64)).flat(WHITE))))

STRAW = line((6, -40), (26, -282), (72, -300))
sum_layout("juice", three_fruits(),
           sprite("", STRAW.tube(PINK, 14) + STRAW.stroke(WHITE, 14, dash=(1, 32)) + taper(0, -240, 0, 168, 124, 20).glass()),
           sprite("water", taper(0, -200, -8, 148, 112, 16).flat(linear(WHITE, "#e4e4e4"))),
           sprite("", gleam("M-58-182l10 110") + face(0, -96, 96)))

POP = path("M-76-232a76 76 0 0 1 152 0V-104q0 24-24 24H-52q-24 0-24-24z")
sum_layout("icepop", three_fruits(),
           sprite("", box(0, -50, 34, 104, 17).solid(WOOD, shine=False)),
           sprite("ice", POP.solid("#f4f4f4", edge="#999999", shine=False)),
           sprite("", gleam("M-54-226q2-40 34-56", 11) + face(0, -170, 100, "laugh")))


def paper_cup(n, side):
    if side == "B":
        return ellipse(0, -14, 76, 28).solid(BISCUIT, shine=False).at(0, -36)
    pleats = path("M-38-46l8 92M0-46v92M38-46l-8 92").stroke(pale(STYLES[n]), 12)
    return taper(0, -42, 42, 136, 98, 12).solid(STYLES[n], pleats, shine=False)


def cupcake_top(n):
    """The baked top of a cupcake with its piped cream, sprinkles and a cherry: a cake even before it has its case,
    which covers the lower half of the sponge."""
    cream = pale(STYLES[n], .35)
    sponge = path("M-64 0C-70-18-48-30 0-30S70-18 64 0C50 10-50 10-64 0z")
    crumbs = dots(darker(BISCUIT, .25), 2.5, 15).clipped(ellipse(0, -8, 52, 14))
    grains = sprinkles(ellipse(2, -46, 40, 30), 12, n, (WHITE, BERRY, SKY, LEMON, MINT), 9)
    return group(sponge.solid(BISCUIT, crumbs, shine=False), swirl(cream, grains, width=118).at(0, -12),
                 cherry(14).at(2, -104)).at(0, 50)


CUPS = pictures("cupcake/cup%d%s.png", paper_cup, itertools.product(STYLES, "AB"), centred=True)
CREAMS = pictures("cupcake/cream%02d.png", cupcake_top, STYLES, centred=True)
sum_layout("cupcake", {"change1": CREAMS[1], "change3": CUPS[4, "A"]},
           layer("", sprite("cupB", CUPS[4, "B"], (0, 42)), sprite("cream", CREAMS[1], (0, 150), scale=1.1),
                 sprite("cupA", CUPS[4, "A"], (0, 42)), scale=1.4))


def dough(n):
    return (ellipse(0, 0, 128, 120) - ellipse(0, -6, 34, 29)).solid(mix("#f3bb72", FLAVOURS[n], .2), shine=False)


def icing(n):
    ring = scalloped(0, -10, 102, 90, 13) - ellipse(0, -10, 46, 40)
    return ring.solid(flavour(n), sprinkles(ellipse(0, -10, 90, 78) - ellipse(0, -10, 58, 52), 22, n, (WHITE, *CANDY), 12))


def cream_bag(n):
    return group(taper(0, 28, 60, 26, 8, 3).solid(STEEL, shine=False),
                 symmetric("M0-58H18L10-40Q44-30 38-6L14 36H0").solid(flavour(n), dots(WHITE, 4, 20, 60)),
                 box(0, -40, 30, 10, 5).solid(BERRY, shine=False, line=3)).turned(25)


BOTTLES = pictures("dount/colorpour%d.png", lambda n: bottle(FLAVOURS[n], fruit_piece(n, 50), height=120).centred(), FRUITS, centred=True)
BAGS = pictures("dount/creambag%d.png", cream_bag, FRUITS, centred=True)
sum_layout("donut", {"change1": BOTTLES[1], "change3": BAGS[1]},
           sprite("dount", pictures("dount/dount%d.png", dough, FRUITS)[1], (0, 160)),
           sprite("donutcream", pictures("dount/donutcream%d.png", icing, FRUITS)[1], (0, 160)))


def row_layout(name, arts, step, backing=lambda places: (), held=sprite):
    keys = [f"change{n}" for n in range(1, 6)]
    places = [(CARD_AT[0] + step * (i - 2), Y) for i in range(5)]
    layout(f"game/json/loading/{name}.json", backing(places),
           [layer(f"{key}Holder", at, held(key, art)) for key, art, at in zip(keys, arts, places)],
           clip("loading", [[pop_in(f"{key}Holder", .13 + .12 * i), event(str(i + 1), .13 + .12 * i),
                             hop(f"{key}Holder", 34, .8 + .07 * i, .3)] for i, key in enumerate(keys)]))


pictures("treat_%s.png", lambda name: dessert(name, 170), DESSERTS, centred=True)
FACES = pictures("heart%d.png", lambda n: heart(0, 0, 66).solid(CANDY[n], face(0, 0, 70, ("smile", "joy")[n % 2])), range(5), centred=True)
pictures("star%d.png", lambda n: star(0, 0, 78).solid(CANDY[n], face(0, 6, 64, ("laugh", "sleep")[n % 2])), range(5), centred=True)
SETS = [[f"treat_{name}" for name in DESSERTS[:5]], [f"treat_{name}" for name in DESSERTS[:0:-1]],
        [f"heart{n}" for n in range(5)], [f"star{n}" for n in range(5)], [f"fruit{n}" for n in (1, 2, 4, 7, 8)]]
for key, names in enumerate(SETS, 1):
    row("Loading", str(key), **{f"change{n}": name for n, name in enumerate(names, 1)})
row_layout("special", list(FACES.values()), 182,
           held=lambda key, art: [sprite("", SAUCER, scale=1.2), sprite(key, art)])


def alarm_clock():
    bells = (path("M-56 0a56 46 0 0 1 112 0z").solid(LEMON).at(-220, -138, turn=-14)).mirrored()
    feet = box(-250, 156, 70, 36, 18).solid(LEMON, shine=False).mirrored()
    return group(bells, feet, box(0, 0, 740, 296, 90).solid(SKY), box(0, 0, 660, 216, 56).flat(WHITE))


DIGITS = pictures("%d.png", lambda n: numeral(str(n), 130, outline_of(PINK)), range(10), centred=True)
COLON = (circle(0, -32, 14) + circle(0, 32, 14)).flat(outline_of(PINK))
row_layout("time", [DIGITS[1], DIGITS[2], COLON, DIGITS[3], DIGITS[0]], 124,
           backing=lambda places: sprite("", alarm_clock(), places[2]))
