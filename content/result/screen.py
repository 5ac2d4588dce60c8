"""The recipe result screen: a photo of a new recipe, or the name board of a known one. Both send a star to the house."""
from kit import *

from common.buttons import GO
from common.photo import BUTTONS, tape
from hint.panel import STAND_IN, sunburst, veil

PHOTO, PHOTO_AT = (560, 430), (0, 46)
PRINT_AT, BOARD_AT, HOUSE_AT = (660, 376), (CENTRE[0], 350), (256, 680)
BAR, BAR_AT, GOAL_AT = (270, 40), (176, -104), (326, -100)
ICON_AT, STARS_AT = (-214, -22), (166, 16)
ABOVE = (0, 760)
# The bunches rise from the bottom corners, below the photo's buttons and the next button, so that they stay clear.
BALLOONS_IN, BALLOONS_LOW = 150, -130
RAY_COUNT = 14

message("unlock:max", "Max", "满级", "Max", "최고")

sound("P003:sfx_09", sfx.whoosh() * .5 + notes("G4 C5 E5 G5 . E5 G5 . .", "marimba").at(.1))
sound("P003:sfx_12", sfx.whoosh(pitch=1.2) * .6 + sfx.magic().at(.15))
sound("Effect:upstar", sfx.sparkle())
sound("Effect:upricipe1", sfx.fanfare())

particles("particles/upstar.plist", gold_star(26), rate=45, duration=2, radius=(0, 14), speed=(20, 70), life=(.4, .7),
          size=(30, 58), endScale=.2, spin=(-200, 200), fadeOut=.4)
particles("particles/upricipe1.plist", box(0, 0, 20, 12, 3).flat(WHITE), burst=46, speed=(200, 560), drag=2.2,
          gravityY=-380, life=(.9, 1.5), size=(14, 24), rotation=(0, 360), spin=(-400, 400), colors=CANDY, fadeOut=.3)
particles("particles/upricipe2.plist", sparkle(radius=22), rate=26, duration=1.2, radius=(60, 100), speed=(20, 70),
          life=(.4, .7), size=(24, 48), colors=[WHITE, LEMON], fadeIn=.2, fadeOut=.4)

RAYS = picture("game/p051_recipe/result_rays.png", sunburst(260, "#fff3cf", RAY_COUNT), centred=True)
BAR_HEARTS = family("game/p051_recipe02/baricon/icon%d.png",
                    lambda kind: heart(0, 0, 44).solid(pale(BERRY, .25), shine=False).sticker(3)
                    + dessert(DESSERTS[kind - 1], 48).sticker(2.5).at(0, -2), range(1, 7), centred=True)


def house():
    """The house's level, in a ring that fills with its points."""
    hut = group(box(0, 12, 58, 44, 6).solid(CREAM, line=3, shine=False), rect(-9, 10, 18, 24, 6).solid(WOOD, line=3),
                polygon((-42, -4), (0, -40), (42, -4), round=7).solid(PINK, line=3))
    badge = group(circle(0, 5, 72).flat(SHADOW, .25), circle(0, 0, 72).flat(WHITE),
                  circle(0, 0, 58).stroke(pale(LILAC, .45), 16), circle(0, 0, 48).soft(pale(SKY, .3)), hut)
    ring = picture("game/p051_recipe/house_ring.png", circle(0, 0, 58).tube("#ffc933", 12), centred=True)
    return layer("house", HOUSE_AT, sprite("menu", badge), sprite("menuProgress", ring),
                 sprite("levelNum", None, (-54, -48), scale=.85))  # on the side away from the photo


def balloon(colour):
    """Held at the origin."""
    return group(path("M0-120C-14-80 14-40 0 0").stroke(WHITE, 3),
                 polygon((0, -132), (10, -114), (-10, -114), round=3).solid(colour, shine=False, line=3),
                 symmetric("M0-250C66-250 66-160 0-126").solid(colour, face(0, -190, 56, "joy")))


def party():
    """A warm light, confetti, bunting and balloons, behind either result."""
    confetti = [(star(0, 0, 13), heart(0, 0, 11), box(0, 0, 20, 9, 4))[i % 3].flat(pale(CANDY[i % 5], .2)).at(x, y, turn=degrees)
                for i, (x, y, degrees) in enumerate(scatter(box(0, 0, WIDTH, HEIGHT), 70, 4))]
    swag = path("M-170 0Q0 70 170 0").stroke(WHITE, 4) + group(
        polygon((-22, 0), (22, 0), (0, 46), round=4).solid(CANDY[i], shine=False, line=3)
        .at(x, 35 * (1 - (x / 170) ** 2), turn=-x / 8) for i, x in enumerate(range(-124, 125, 62)))
    bunches = [sprite(name, group(balloon(CANDY[(i + first) % 5]).at(0, 0, size, lean)
                                  for i, (size, lean) in enumerate(((1.25, 2), (.9, -24), (.85, 24)))), (x, BALLOONS_LOW))
               for name, x, first in (("balloons1", BALLOONS_IN, 0), ("balloons2", WIDTH - BALLOONS_IN, 2))]
    return layer("party", sprite("light", glow(0, 0, 100, "#ff9ecb"), CENTRE, scale=(11, 8)),
                 sprite("confetti", group(confetti), CENTRE),
                 layer("bunting", [sprite("", swag, (CENTRE[0] + i * 340, HEIGHT)) for i in range(-2, 3)]), bunches)


def name_ribbon(label_name, at, width=560):
    tail = polygon((width / 2 - 30, -18), (width / 2 + 56, -18), (width / 2 + 30, 16), (width / 2 + 56, 50),
                   (width / 2 - 30, 50), round=5).solid(darker(BERRY, .1), line=4, shine=False)
    band = box(0, 0, width, 78, 16).solid(pale(BERRY, .15), box(0, 0, width - 18, 60, 10).stroke(WHITE, 2.5, .7, dash=(9, 9)),
                                          shine=False)
    return sprite(f"{label_name}Ribbon", tail.mirrored() + band, at,
                  label(label_name, "...", size=40, colour=WHITE, outline=(WHITE, 1)))


def photo_button(number, symbol, colour):
    caption = label(f"text{number}", "...", (0, -62), size=24, colour=WHITE, outline=(outline_of(LILAC), 2))
    return layer(f"holder{number}", (270, 664 - 140 * number),
                 sprite(f"button{number}", round_button(symbol, colour, 45), caption))


def new_recipe():
    width, height = PHOTO
    paper = box(0, 0, width + 52, height + 144, 20)
    frame = paper.at(0, 10).flat(SHADOW, .3) + paper.solid(WHITE, edge=darker(PINK, .1), line=4, shine=False, fill=WHITE)
    rosette = scalloped(0, 0, 70, 70, 14).solid(MINT, shine=False).sticker(5) + star(0, 0, 54).solid(
        LEMON, face(0, 4, 48, "joy"))
    return layer("photoLayer", sprite("photoRays", RAYS, PRINT_AT, scale=3, opacity=.5),
                 layer("print", PRINT_AT, sprite("dessertphoto", frame),
                       sprite("photomask", box(0, 0, width, height, 22).flat(WHITE), PHOTO_AT),
                       zone("pic", PHOTO_AT, PHOTO),
                       sprite("tape", tape(LEMON), (16 - width / 2, height / 2 + 56), turn=-38),
                       name_ribbon("textName1", (0, -226)),
                       sprite("rosette", rosette, (width / 2 + 6, height / 2 + 44), turn=12), turn=-2),
                 [photo_button(number, *each) for number, each in enumerate(BUTTONS, 1)],
                 layer("closeHolder", (1100, 330), sprite("close", round_button("next", GO, 72))))


def star_places():
    return [((i - 1) * 108, (0, 16, 0)[i], (i - 1) * 12) for i in range(3)]


def known_recipe():
    track = box(0, 0, BAR[0] + 14, BAR[1] + 14, 27).solid(WHITE, edge=darker(PINK, .3), line=4, shine=False, fill=WHITE)
    filling = box(0, 0, *BAR, 20).soft(PINK, stripes(lighter(PINK), 14, turn=30), gleam("M-110-10H120", 5))
    sockets = group(star(0, 0, 50).at(x, -y, turn=degrees).flat(pale(WOOD, .55)) for x, y, degrees in star_places())
    won = star(0, 0, 52).solid(LEMON, face(0, 4, 46, "smile"))
    doily = scalloped(0, 0, 136, 136, 20).solid(pale(SKY, .4), circle(0, 0, 116).flat(pale(SKY, .75)), line=3, shine=False)
    return layer("boardLayer", sprite("boardRays", RAYS, BOARD_AT, scale=3, opacity=.5),
                 layer("nameBoard", BOARD_AT, sprite("card", card(820, 420, LILAC)), sprite("doily", doily, ICON_AT),
                       sprite("icon", STAND_IN, ICON_AT, scale=1.05), name_ribbon("textName2", (0, 196)),
                       layer("stars", STARS_AT, sprite("sockets", sockets),
                             [layer(f"star{count}", [sprite("", won, (x, y), turn=degrees)
                                                     for x, y, degrees in star_places()[:count]])
                              for count in (1, 2, 3)]),
                       layer("bar", BAR_AT, sprite("bar1", track),
                             sprite("bar2", picture("game/p051_recipe/heart_bar.png", filling, canvas=BAR)),
                             label("rate", "0/0", size=30, colour=WHITE, outline=(outline_of(PINK), 3)),
                             sprite("heart", BAR_HEARTS[1], (-BAR[0] / 2 - 18, 0))),
                       sprite("staricon", gold_star(38).sticker(3), GOAL_AT, hidden=True),
                       sprite("staricon2", star(0, 0, 34).solid(pale(LEMON, .6), edge=darker(LEMON, .6)).sticker(3), GOAL_AT),
                       sprite("prize", gold_star(48).sticker(4), GOAL_AT, hidden=True)))


HOLDERS = ["holder1", "holder2", "holder3", "closeHolder"]
RAY_TURN = 360 / RAY_COUNT  # one ray on, so that the loop is seamless
BALLOONS = ["balloons1", "balloons2"]
PARTY_IN = [fade_in("light"), pop_in("confetti", at=.1, time=.45), slide_in("bunting", (0, 120)),
            [slide_in(bunch, (0, -360), time=.5) for bunch in BALLOONS]]
PARTY_OUT = [fade_out("light"), fade_out("confetti"), slide_out("bunting", (0, 120), time=.3),
             [slide_out(bunch, (0, -360), time=.3) for bunch in BALLOONS]]

layout("game/json/recipe_unlock.json",
       veil("mask", .62), party(), house(), new_recipe(), known_recipe(),
       sprite("gift", glow(0, 0, 110, LEMON) + star(0, 0, 64).solid(LEMON, face(0, 5, 56, "joy")), PRINT_AT, hidden=True),
       clip("photoIn", show("photoLayer"), fade_in("mask"), PARTY_IN, pop_in("house", at=.3), pop_in("print", time=.55),
            turn("print", {0: -24, .55: 0}, "overshoot"), pop_in("photoRays", at=.2), pop_in("rosette", at=.55),
            delayed(.5, stagger(pop_in, HOLDERS))),
       clip("photoIdle", turn("photoRays", {0: 0, 2.4: RAY_TURN}, "linear"), sway("rosette", 8, time=2.4),
            pulse("closeHolder", 1.12, time=2.4, times=2), sway(BALLOONS, 4, time=2.4)),
       clip("photoOut", PARTY_OUT, pop_out(["print", "photoRays"], time=.35), pop_out(HOLDERS, time=.25),
            show("gift", {0: False, .3: True, 1.05: False}), spin("gift", 1, at=.5, time=.55),
            scale("gift", {.3: 0, .5: 1.4, 1.05: .5}), place("gift", {.55: PRINT_AT, 1.05: HOUSE_AT}, "windup"),
            event("levelUp", 1.05), pulse("house", 1.3, at=1.05, time=.35), length=2),
       clip("nameBoardIn", show("boardLayer"), fade_in("mask"), PARTY_IN, pop_in("house", at=.2), slide_in("nameBoard", ABOVE),
            pop_in("boardRays", at=.25)),
       clip("nameBoardIdle", turn("boardRays", {0: 0, 2: RAY_TURN}, "linear"), sway("icon", 4, time=2),
            pulse("heart", 1.18, time=2, times=3), sway(BALLOONS, 4, time=2)),
       clip("nameBoardUpGrade", pulse("stars", 1.3, time=.5), show("prize", {0: True, .6: False}),
            place("prize", {0: GOAL_AT, .3: (50, 110), .6: ICON_AT}, ["out", "in"]), spin("prize", time=.6),
            event("moveEnd", .6), squash("icon", at=.6), pulse("house", 1.3, at=1.6, time=.35)),
       clip("nameBoardOut", PARTY_OUT, slide_out("nameBoard", ABOVE), pop_out("boardRays"), pop_out("house")),
       start=[hide(["photoLayer", "boardLayer", "gift", "prize"])])
