"""The nine hats, drawn with the origin on the crown of the head, and the nine things for the face, about its middle."""
from kit import *

GOLD, NAVY, PURPLE, RED = "#ffcb3d", "#4a63a8", "#8465d8", "#f0505f"


def daisy(radius, petals=WHITE, heart_colour=LEMON):
    petal = ellipse(0, 0, radius * .3, radius * .44).solid(petals, shine=False, line=3)
    return around(petal, 7, radius * .58) + circle(0, 0, radius * .36).solid(heart_colour, line=3)


def bow(width, colour, *inside):
    loop = path("M6 0C20-26 52-40 56-22Q62 0 56 22C52 40 20 26 6 0z").scaled(width / 120)
    return group([each.solid(colour, *inside, line=4) for each in (loop, loop.flipped())],
                 box(0, 0, width * .2, width * .25, width * .08).solid(colour, line=4))


def toque():
    puff = circle(-44, -58, 34) + circle(0, -76, 42) + circle(46, -58, 34) + box(0, -34, 96, 44, 8)
    folds = path("M-22-20q-6-20-4-32M24-20q6-20 4-32").stroke("#ddd0ea", 5)
    band = path("M-50-20q50-12 100 0v34q-50-12-100 0z").solid("#f5edfb", edge="#b79fc4", line=5, shine=False)
    return (puff.solid(WHITE, folds, edge="#b79fc4", line=4.5, shine=False) + band).turned(6)


def crown():
    tips = ((-66, -58), (0, -80), (66, -58))
    points = polygon((-54, 14), tips[0], (-29, -26), tips[1], (29, -26), tips[2], (54, 14), round=5)
    return group(points.solid(GOLD), [circle(x, y, 11).solid(WHITE) for x, y in tips],
                 path("M-58-2q58-12 116 0v20q-58-12-116 0z").solid(PINK, line=4, shine=False),
                 heart(0, -28, 15).solid(BERRY, shine=False)).turned(-5)


def strawberry_cap():
    dome = path("M-92 36C-104-84 104-84 92 36Q0 4-92 36z")
    seeds = [drop(x, y, 4).flat("#ffe9a8") for x, y in ((-62, 4), (-34, -16), (-18, 6), (16, -14), (32, 6), (60, -6))]
    leaves = [leaf(0, -52, 52, turn).solid(LEAF, shine=False, line=4) for turn in (-104, 104, -140, 140, 180)]
    return group(dome.solid(RED, seeds), path("M0-52q-2-22 14-32").tube(LEAF, 9), leaves)


def pirate_hat():
    felt = symmetric("M0-76C44-76 56-34 112-30Q122 8 96 28 50 4 0 4")
    badge = star(0, -34, 24).solid(WHITE, shine=False, line=4) + circle(0, -32, 7).flat(GOLD)
    return felt.solid(NAVY, felt.stroke(GOLD, 20), badge, shine=False).turned(-4)


def wizard_hat():
    cone = path("M-60 8C-46-40-26-112 24-124Q62-128 72-92 48-104 38-88C38-52 52-24 60 8z")
    stars = [star(x, y, r).flat(LEMON) for x, y, r in ((-10, -44, 16), (12, -90, 10), (28, -30, 9))]
    return group(ellipse(0, 12, 104, 21).solid(PURPLE, shine=False),
                 cone.solid(PURPLE, stars, path("M-70-4q70 12 140 0").stroke(LEMON, 15), shine=False),
                 star(74, -82, 16).solid(GOLD, shine=False))


def sun_hat():
    straw = "#f6d58a"
    ribbon = path("M-70-2q70 18 140 0").stroke(PINK, 22)
    return group(ellipse(0, 14, 124, 27).solid(straw, ellipse(0, 12, 100, 18).stroke(darker(straw), 3, dash=(8, 8)),
                                               shine=False),
                 path("M-62 8C-68-76 68-76 62 8Q0 28-62 8z").solid(straw, ribbon), daisy(28).at(48, -4)).turned(-6)


def party_hat():
    cone = path("M-48 10L0-104 48 10Q0 26-48 10z")
    return group(cone.solid(SKY, stripes(PINK, 17, turn=62)), scalloped(0, -106, 17, bumps=8).solid(LEMON),
                 [circle(x, 19 - abs(x) * .16, 11).solid(WHITE) for x in (-44, 44, -23, 23, 0)]).turned(9)


def propeller_cap():
    panels = path("M0-52Q-40-30-36 30H36Q40-30 0-52z").flat(LEMON) + path("M0-52Q40-30 36 30H90V-60z").flat("#58b7ee")
    blades = [ellipse(side * 34, -80, 32, 10).solid(colour, shine=False) for side, colour in ((-1, LEAF), (1, RED))]
    return group(line((0, -48), (0, -78)).tube(STEEL, 6), blades, circle(0, -80, 9).solid(LEMON),
                 path("M-76 22C-82-76 82-76 76 22z").solid(RED, panels),
                 path("M-78 14Q0-6 78 14 70 30 20 30-70 46-104 34-100 20-78 14z").solid(LEAF, shine=False, line=4))


def anchor_badge(colour):
    return (path("M0-10V14M-8-3H8M-14 4Q-12 15 0 15T14 4") + circle(0, -14, 4)).stroke(colour, 4)


def sailor_cap():
    return group(circle(0, -62, 15).solid(RED), path("M-58-6C-124-70 124-70 58-6z").solid(WHITE, edge="#8fa3cf"),
                 path("M-62-12q62-12 124 0v30q-62-12-124 0z").solid(NAVY, shine=False, line=4),
                 anchor_badge(NAVY).at(0, -35, .8)).turned(8)


HATS = (toque, crown, strawberry_cap, pirate_hat, wizard_hat, sun_hat, party_hat, propeller_cap, sailor_cap)


def glasses(lens, frame, tint, opacity):
    """`lens` is centred on the origin."""
    pair = [lens.at(x, 0) for x in (-52, 52)]
    return group(path("M-18-6q18-12 36 0M-88-8l-26-8M88-8l28-8").tube(frame, 5, line=2.5),
                 [each.flat(tint, opacity) + each.tube(frame, 6, line=2.5) for each in pair])


def flower_clip():
    return group(leaf(0, 0, 46, 150).solid(LEAF, shine=False), daisy(29)).at(90, -68)


def hair_bow():
    return bow(112, PINK, dots(WHITE, 4.5, 21, 70)).at(-84, -76, turn=-32)


def spectacles():
    return glasses(circle(0, 0, 37), RED, WHITE, .2)


def eye_patch():
    patch = path("M20-24Q50-36 82-22C86 20 70 34 50 34S16 16 20-24z")
    return path("M-34-98Q10-40 50-20T122 2").stroke("#35477c", 7) + patch.solid(NAVY, heart(51, 0, 13).flat(WHITE))


def star_glasses():
    return glasses(star(0, 0, 54, inner=.64), GOLD, LEMON, .25)


def heart_glasses():
    return glasses(heart(0, 2, 45), "#f2609a", PINK, .4)


def clown_face():
    return group(star(-68, 50, 23).solid(SKY, shine=False), star(68, 50, 23).solid(LEMON, shine=False),
                 circle(0, 24, 24).solid(RED))


def hero_mask():
    mask = symmetric("M0-22C30-44 76-48 116-40 108 10 84 40 50 38Q22 36 0 14")
    return (mask - ellipse(-50, 0, 26, 29) - ellipse(50, 0, 26, 29)).solid("#3f9be8", shine=False, line=4)


def moustache():
    half = path("M0 40C18 24 36 40 52 42Q70 42 68 24C92 44 72 68 42 64Q14 62 0 48z")
    return half.mirrored().solid(CHOCOLATE, shine=False, line=2.5)


FACE_WEAR = (flower_clip, hair_bow, spectacles, eye_patch, star_glasses, heart_glasses, clown_face, hero_mask, moustache)
