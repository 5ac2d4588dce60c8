"""The seven customers: a head, whatever else gives each its own outline, three outfits and a little act."""
from kit import *
from nuba.headwear import crown, propeller_cap

from .clothes import *
from .figure import CHEST, SKULL, Customer, Outfit, declare
from .motions import loop

FANGS = ((-15, 13, 16, True), (15, 13, 16, True))


def round_ear(skin, x=120, y=26):
    return ellipse(x, y, 22, 25).solid(skin, path(f"M{x - 5} {y - 10}q15 4 4 19").stroke(darker(skin, .6), 4), shine=False)


def button_nose(skin):
    return path("M-35 28q8 8 17 0").stroke(darker(skin, .8), 4.5)


def music_notes(colour):
    note = group(path("M12-2V-46q4 12 18 15").stroke(outline_of(colour), 6), ellipse(0, 0, 14, 11).solid(colour))
    return group(note.at(0, 0, turn=-8), note.at(-40, -44, .75, 10)).flipped()


def boy():
    skin, hair = "#ffd3ae", "#9a5a32"
    locks = path("M-128 2C-152-62-112-118-54-128C-62-140-58-152-48-158C-40-144-22-136-2-136C2-146 14-152 28-152"
                 "C22-144 26-136 36-132C106-122 146-66 130 8Q116 2 106 10L98 26C86 12 82-16 84-46C58-42 30-52 16-70"
                 "C6-56-18-48-42-50Q-35-60-36-72C-58-54-88-48-112-52Q-126-28-128 2z")
    collar = path("M-58-204L-12-150L56-204L40-212L-12-182L-44-212z").solid(NAVY, shine=False)
    return Customer(
        "boy", skin, group(SKULL.solid(skin, button_nose(skin), shine=False), locks.solid(hair), round_ear(skin)),
        brows=hair, crown=(22, -122, 1, 12), puff=music_notes(SKY),
        special=dict(head=loop(0, 8, -8, 8, -8), near_leg=loop(0, 34, times=4), far_leg=loop(0, -24, 20, times=3),
                     lean=loop(0, -4, 3, -4, 3), eyes=["open", "shut", "shut", "shut", "open"],
                     mouth=["smile", "oh", "oh", "oh", "smile"]),
        outfits=[Outfit(WHITE, [hoops(BERRY), waist(DENIM)], sleeves=.4, sleeve_colour=BERRY, trousers=DENIM, shoes=LEMON,
                        hat=cap(BERRY, LEMON).at(6, -76, 1.06, 5)),
                 Outfit(LEMON, dungarees("#58bf9b", heart(0, 0, 14).flat(WHITE)), sleeves=.4, trousers="#58bf9b", legs=.8,
                        shoes=CHOCOLATE, hat=sun_hat("#f7d98a", BERRY).at(6, -92, 1, 6)),
                 Outfit(WHITE, waist(NAVY), [collar, bow(BERRY, .7).at(CHEST, -152)], sleeves=.9, trousers=NAVY, shoes=BERRY,
                        hat=sailor_cap(NAVY).at(8, -104, 1, 6))])


def dragon():
    skin, belly, fin = "#7fd46a", "#fff0b0", "#ff9a5c"
    skull = path("M4-106C76-106 122-62 122 6C122 74 70 110-14 110C-90 110-162 100-162 48C-162 18-142 4-116 0"
                 "C-116-64-68-106 4-106z")
    muzzle = ellipse(-66, 76, 112, 52).flat(pale(skin, .5))
    nostrils = group(ellipse(x, y, 5, 7.5).flat(outline_of(skin)) for x, y in ((-134, 30), (-100, 34)))
    spots = group(circle(x, y, r).flat(darker(skin, .3)) for x, y, r in ((72, -52, 11), (94, -24, 7), (48, -76, 6)))
    horn = path("M-20 10C-24-24-10-56 18-74C14-46 24-22 22 10z")

    def spike(x, y, size, turn):
        return polygon((-22, 12), (0, -40), (22, 12), round=10).at(x, y, size, turn).solid(fin, shine=False, line=4)

    wing = path("M30-170C70-228 130-246 186-226C170-212 166-196 170-178C150-184 136-176 130-156C114-166 98-160 88-140z")
    wing = wing.solid(fin, path("M50-176Q110-214 176-224M70-170Q120-196 166-182M76-160Q106-172 128-160").stroke(darker(fin), 3.5),
                      shine=False)
    tail = path("M40-130C80-92 130-84 176-134C184-70 130-30 40-66z")
    plates = ellipse(CHEST - 4, -118, 44, 62).solid(belly, 
                                                    path("M-70-146q54 14 108 0M-70-120q54 14 108 0M-70-94q54 14 108 0")
                                                    .stroke(darker(belly, .5), 3.5), shine=False, line=3.5)
    return Customer(
        "dragon", skin, skull.solid(skin, muzzle, nostrils, spots),
        crest=[spike(*each) for each in ((104, -52, 1, 58), (120, 0, .9, 88), (110, 48, .75, 116))]
        + [horn.at(x, y, 1, turn).solid(belly, shine=False) for x, y, turn in ((-62, -88, -30), (56, -92, 14))],
        wings=group(wing.flipped().at(22, 4), wing),
        tail=group(spike(104, -100, .6, 4), spike(142, -110, .55, -22), heart(182, -146, 23).turned(200, (182, -146)).solid(fin),
                   tail.solid(skin, shine=False)),
        eyes=((-68, -18, 23), (22, -14, 26)), brows=outline_of(skin), mouth=(-54, 60, 1.1), cheeks=((60, 38),),
        teeth=((-17, 13, 13, True), (17, 13, 13, True)), crown=(-2, -102, .9, 0),
        puff=group(drop(0, 0, 30).solid(APRICOT, drop(0, 8, 17).flat(LEMON), shine=False).at(-24, 30, turn=-50),
                   sparkle(-30, -30, 13, LEMON)),
        special=dict(stretch=[0, 9, -5, 0, 0, 0], head=[0, -13, 5, 2, 0, 0], wag=loop(0, 22, -12, times=4),
                     near=[0, 50, 10, 10, 0], far=[0, 50, 10, 10, 0], eyes=["shut", "open", "open", "happy"],
                     mouth=["munch", "oh", "oh", "laugh"]),
        outfits=[Outfit(None, plates, neckerchief(BERRY), hat=crown().at(-2, -108, .76)),
                 Outfit(SKY, [hoops(WHITE), waist(NAVY, -92)], sleeves=.35, trousers=NAVY, legs=.3,
                        hat=propeller_cap().at(-2, -108, .76)),
                 Outfit(LILAC, [plates, belt(PLUM)], bow(LEMON).at(CHEST, -180), hat=top_hat(LILAC, LEMON).at(-2, -102, .85, -4))])


def alien():
    skin = "#c3a2f7"
    skull = path("M0-104C92-104 152-70 150-10C148 56 70 110-8 110C-86 110-150 56-152-10C-154-70-92-104 0-104z")
    freckles = group(circle(x, y, r).flat(darker(skin, .3)) for x, y, r in ((104, -42, 11), (124, -12, 6), (80, -68, 6)))

    def feeler(side):
        return group(path("M56-90Q62-140 96-158").tube(skin, 10), glow(102, -164, 38, LEMON, .6),
                     circle(102, -164, 21).solid(LEMON)).scaled(side, 1)

    trumpet = group(path("M130-4Q160-2 178-22V38Q160 18 126 26z").solid(skin, shine=False),
                    ellipse(178, 8, 11, 30).solid(PINK, shine=False, edge=outline_of(skin)))
    saucer = group(path("M-30-22C-30-66 30-66 30-22z").solid(GLASS), ellipse(0, -14, 62, 19).solid(STEEL, shine=False),
                   [circle(x, -11 - abs(x) / 12, 5.5).flat(colour) for x, colour in ((-36, BERRY), (0, LEMON), (36, MINT))])
    planet = group(circle(0, -32, 34).solid(APRICOT), path("M-32-44C-90-16-20-8 22-26S70-62 30-50").tube(LEMON, 6, 3))
    panel = box(CHEST, -146, 58, 38, 10).solid(STEEL, [circle(CHEST + x, -146, 6).flat(colour)
                                                       for x, colour in ((-16, BERRY), (0, LEMON), (16, MINT))], shine=False)
    stars = [star(x, y, 12).flat(LEMON) for x, y in ((-38, -160), (14, -168), (-10, -126), (42, -116), (-48, -98), (8, -84))]
    return Customer(
        "alien", skin, skull.solid(skin, freckles), crest=[feeler(-1), feeler(1), trumpet.mirrored()],
        eyes=((-88, 0, 28), (-24, -34, 33), (42, 0, 30)), eye_whites=True, mouth=(-24, 52, .95),
        cheeks=((-88, 50), (56, 52)), crown=(0, -100, .9, 0),
        puff=group(gold_star(24), sparkle(-36, -36, 16, LEMON), sparkle(16, -54, 12, PINK)),
        special=dict(lift=[0, 50, 62, 50, 62, 0], tilt=[0, 10, -10, 10, -6, 0], near=[0, 70, 50, 70, 50, 0],
                     far=[0, 70, 50, 70, 50, 0], wag=loop(0, 26, -26, times=3), mouth=["oh", "laugh", "laugh", "smile"]),
        outfits=[Outfit(WHITE, [belt(APRICOT, SKY, -98), panel], sleeves=1, trousers=WHITE, legs=.9, shoes=APRICOT,
                        hat=saucer.at(0, -98)),
                 Outfit(NAVY, stars, sleeves=1, trousers=NAVY, legs=.9, shoes=LEMON, hat=planet.at(0, -96)),
                 Outfit(MINT, heart(CHEST, -152, 18).flat(WHITE), skirt(PINK, dots(WHITE, 4, 24).at(0, -90)), sleeves=.25,
                        shoes=PINK, hat=bow(PINK, 1.5).at(0, -108))])


def cave_dweller():
    skin, hair = "#e9ac7c", "#e8672e"
    mane = scalloped(4, -6, 156, 126, 13, .55).solid(hair, shine=False)
    fringe = path("M-130-6C-146-80-80-122 0-122S146-80 128 4L104-34L92-14L72-58L44-44L22-72L-6-50L-32-74L-62-50L-84-66"
                  "L-104-34L-114-44z")
    knob = circle(62, -11, 15) + circle(62, 11, 15)
    bone_pin = (box(0, 0, 124, 20) + knob + knob.flipped()).solid(IVORY, shine=False, line=3.5)
    knot = path("M-22-112C-60-150-52-184-34-196Q-26-180-16-178Q-10-206 10-212Q12-190 24-182Q36-196 54-194C62-164 50-140 26-112z")
    freckles = group(circle(x, y, 2.8).flat(darker(skin, .9)) for x, y in ((-108, 38), (-96, 46), (56, 42), (70, 40), (64, 52)))

    def pelt(colour, marks):
        hide = path("M-54-206L-24-210Q20-160 66-150Q80-110 80-58L56-70L36-48L12-66L-12-46L-34-66L-58-50L-78-64Q-76-140-54-206z")
        return hide.solid(colour, marks, shine=False)

    spots = [blob((x - 9, y), (x, y - 8), (x + 10, y - 1), (x + 2, y + 9)).flat(CHOCOLATE)
             for x, y in ((-42, -164), (-4, -140), (44, -122), (-48, -112), (6, -96), (54, -84), (-36, -78))]
    tiger = [polygon((side * 84, y - 10), (side * 18 - 8, y + 4), (side * 84, y + 12)).flat(WHITE)
             for side, y in ((-1, -160), (1, -134), (-1, -114), (1, -90))]
    beads = [circle(CHEST + x, -168 - x * x / 90, 8).solid(colour) for x, colour in zip(range(-34, 35, 17), CANDY)]
    feathers = group([leaf(0, 0, 92, turn, .36).solid(colour, shine=False) for turn, colour in ((8, SKY), (62, PINK), (35, LEMON))],
                     circle(0, 0, 13).solid(MINT))
    return Customer(
        "primitive", skin,
        group(SKULL.solid(skin, button_nose(skin), shine=False), fringe.solid(hair), round_ear(skin)),
        crest=[mane, knot.solid(hair, shine=False), bone_pin.at(2, -146, turn=-10)], fringe=freckles,
        teeth=((-7, 14, 13, False),), crown=(84, -92, .85, 36),
        puff=group(gold_star(20), gold_star(13).at(-34, -40)),
        special=dict(near=loop(0, *[-80, -20] * 4), far=loop(0, *[20, 80] * 4), stretch=loop(0, *[6, 1] * 4),
                     head=[0, -9, -9, -9, 0], wag=loop(0, 12, -12, times=3), eyes=["open", "happy", "happy", "happy", "open"],
                     mouth=["smile", "oh", "laugh", "oh", "laugh", "smile"]),
        outfits=[Outfit(trim=pelt(LEMON, spots), hat=blossom(WHITE, 32).at(92, -66)),
                 Outfit("#a6dc6e", trim=[skirt(LEAF, stripes(darker(LEAF), 3, 22), points=7), beads],
                        hat=wreath(PINK, WHITE, LEMON).at(0, -92)),
                 Outfit(trim=pelt(SKY, tiger), shoes=BISCUIT, hat=feathers.at(92, -70))])


def vampire():
    skin, hair = "#f3e6f7", "#54468f"
    edge = "#a386bd"
    locks = path("M-129 8C-146-40-140-92-118-146Q-92-124-62-118Q0-134 58-118Q92-124 120-146C144-92 146-40 127 12L100 4"
                 "C104-44 78-76 40-76C10-76-14-58-26-34C-36-58-56-74-80-72C-108-68-124-34-129 8z")
    ear = path("M108 10Q140 2 172-24C172 26 150 58 110 56z").solid(skin, path("M124 30Q144 22 156 4Q152 36 124 44z").flat(BLUSH, .7),
                                                                  edge=edge, shine=False)

    def cape(lining):
        cloth = symmetric("M0-210H50C96-176 128-120 140-62Q112-78 94-50Q68-70 46-46Q20-62 0-48")
        collar = symmetric("M0-190H56Q112-204 146-250L0-262")
        return group(shape.solid(lining, shine=False, edge=outline_of(hair), line=7) for shape in (cloth, collar))

    def waistcoat(tie, buttons_colour=LEMON):
        return [polygon((-48, -212), (CHEST, -132), (34, -212)).solid(WHITE, shine=False, line=3),
                buttons(buttons_colour, -118, -96), bow(tie, .75).at(CHEST, -180)]

    wing = path("M8-6Q30-34 60-22Q50-12 52 2Q40-4 34 10Q22 2 8 12z")
    bat = group(wing.solid(PLUM, shine=False).mirrored(), polygon((2, -12), (15, -30), (17, -4)).solid(PLUM).mirrored(),
                circle(0, 0, 19).solid(PLUM, shine=False), circle(7, -3, 4).flat(WHITE).mirrored(),
                path("M-5 7q5 5 10 0").stroke(WHITE, 2.5))
    return Customer(
        "vampire", skin,
        group(ear.flipped().at(10, 0), SKULL.solid(skin, button_nose(edge), edge=edge, shine=False),
              locks.solid(hair, gleam("M-96-98Q-70-104-50-96M20-102Q56-106 84-92", 7).faded(.5), shine=False), ear),
        brows=hair, teeth=FANGS, crown=(0, -118, .9, 0), puff=bat,
        special=dict(wag=[0, 34, 10, 34, 10, 34, 0], near=[0, 85, 55, 85, 55, 85, 0], far=[0, 85, 55, 85, 55, 85, 0],
                     lift=[0, 22, 10, 30, 12, 22, 0], eyes=["open", "happy", "open"], mouth=["smile", "laugh", "laugh", "smile"]),
        outfits=[Outfit(PLUM, waistcoat(BERRY), sleeves=1, trousers=hair, legs=.9, shoes=BERRY, cape=cape(BERRY),
                        hat=top_hat(PLUM, BERRY).at(4, -118, .85, 6)),
                 Outfit(PINK, waistcoat(PLUM, WHITE), sleeves=1, sleeve_colour=WHITE, trousers=PLUM, shoes=PINK, cape=cape(LILAC),
                        hat=crown().at(0, -124, .72)),
                 Outfit(APRICOT, [hoops(PLUM, 11), waist(hair)], bow(MINT, .8).at(CHEST, -180), sleeves=1, trousers=hair, legs=.9,
                        shoes=MINT, cape=cape(MINT), hat=bat.at(0, -140, 1.1))])


def wolf():
    fur, pale_fur = "#9db0d3", "#f6f4fb"
    skull = path("M-2-104C62-104 108-72 118-14L150 14L128 26L152 54L118 62C98 96 52 110-6 110C-64 110-104 98-122 66L-152 56"
                 "L-130 30L-148 16L-122-12C-112-72-66-104-2-104z")
    mask = path("M-160 44C-120 22-80 44-62 22Q-44-6-30-44Q-22-2-4 20C24 50 90 20 160 46V120H-160z").flat(pale_fur)
    muzzle = path("M-36 20C-70 14-112 14-122 34C-130 60-90 84-40 82").solid(pale_fur, line=0, shine=False, fill=pale_fur)

    def ear(x, turn):
        return path("M-44 20C-48-30-28-76 0-104C30-76 50-30 44 20z").solid(
            fur, path("M-22 14C-24-18-14-46 0-66C16-46 26-18 22 14z").flat("#ffc9d4"), shine=False).at(x, -80, turn=turn)

    tuft = path("M-34-96Q-40-120-26-134Q-18-118-8-116Q-2-134 14-138Q12-118 30-96z").solid(fur, shine=False)
    nose = path("M-66 22Q-44 12-22 22Q-24 42-44 46Q-64 42-66 22z").solid("#4c4662", gleam("M-55 24q6-3 12-3", 4.5), shine=False)
    brush = path("M44-112C84-104 100-130 110-168L122-156C130-184 146-204 172-216C196-170 200-120 174-88L188-84C150-46 84-46 44-72z")
    tip = path("M110-170L138-150L150-168L168-144L178-164L204-150V-230H110z").flat(pale_fur)
    checks = [stripes(darker(LEAF, .7), 12, 20).faded(.45), stripes(darker(LEAF, .7), 12, 20, turn=90).faded(.45)]
    pocket = path("M-46-124H22L34-88H-58z").stroke(outline_of(BERRY), 4)
    return Customer(
        "wolf", fur, group(tuft, skull.solid(fur, mask, muzzle)), crest=[ear(-72, -18), ear(68, 18)], fringe=nose,
        tail=brush.solid(fur, tip, shine=False), eyes=((-80, -12, 23), (18, -10, 26)), brows=outline_of(fur),
        mouth=(-42, 60, .95), cheeks=((-106, 52), (62, 52)), teeth=((-16, 13, 13, True), (16, 13, 13, True)),
        crown=(-2, -104, .9, 0), puff=music_notes(LILAC),
        special=dict(head=[0, -22, -25, -22, -25, 0], lean=[0, -6, -6, -6, 0], stretch=[0, 6, 7, 6, 0],
                     wag=loop(0, 20, -14, times=4), eyes=["open", "shut", "shut", "shut", "shut", "open"],
                     mouth=["smile", "oh", "oh", "oh", "oh", "smile"]),
        outfits=[Outfit(BERRY, [pocket, path("M-30-196v40M6-196v36").stroke(WHITE, 5)], sleeves=1, trousers=NAVY, shoes=WHITE,
                        hat=bobble_hat(BERRY, WHITE).at(-2, -96, .85)),
                 Outfit("#a6dc6e", [checks, waist(BISCUIT), belt(CHOCOLATE)], neckerchief(LEMON), sleeves=.5, trousers=BISCUIT,
                        legs=.8, shoes=CHOCOLATE, hat=sun_hat(BISCUIT, CHOCOLATE).at(-2, -104, .55)),
                 Outfit(LEMON, [waist(MINT), star(CHEST, -146, 27).solid(WHITE, shine=False)], sleeves=.3, sleeve_colour=MINT,
                        trousers=MINT, legs=.3, shoes=APRICOT, hat=propeller_cap().at(-2, -110, .76))])


def zombie():
    skin, hair = "#a5e0cf", "#4f7f94"
    skull = path("M-84-118Q0-126 86-116Q118-112 118-74L120 44C120 92 70 110-4 110S-124 92-122 44L-118-78Q-116-114-84-118z")
    locks = path("M-124-52L-128-104Q-126-130-96-132Q0-142 98-130Q128-126 128-98L124-10L102-26L96-74L72-62L56-86L26-70L4-92"
                 "L-24-74L-48-94L-74-72L-96-88z")
    stitches = path("M62 10Q86 14 104 32M72 4l-4 16M86 9l-7 15M99 18l-10 13").stroke(outline_of(skin), 4)
    plaster = group(box(0, 0, 50, 20, 8).solid("#ffd9b0", shine=False), box(0, 0, 16, 14, 3).flat(WHITE, .8)).at(-78, -54, turn=-14)
    sprout = group(path("M-40-126Q-48-156-38-176").tube(LEAF, 6, 3), leaf(-38, -172, 54, -64, .6).solid(LEAF, shine=False),
                   leaf(-38, -172, 62, 48, .6).solid(LEAF, shine=False))

    def tatters(colour):
        return path("M-80-220V-84L-54-102L-38-80L-18-100L4-78L22-100L44-82L56-102L80-88V-220z").solid(colour, shine=False, line=4)

    tie = polygon((CHEST, -196), (CHEST + 15, -138), (CHEST + 4, -118), (CHEST - 12, -136), round=3).solid(BERRY, hoops(WHITE, 6))
    snore = group(circle(0, 0, 28).glass(), circle(-32, -42, 16).glass(), circle(-8, -72, 10).glass())
    return Customer(
        "zombie", skin,
        group(round_ear(skin, -122, 22), skull.solid(skin, stitches, plaster, button_nose(skin), shine=False),
              locks.solid(hair, gleam("M-104-108Q-80-120-50-120", 7).faded(.6), shine=False), round_ear(skin, 124)),
        crest=sprout, eyes=((-72, 0, 25), (18, -8, 36)), eye_whites=True, mouth=(-26, 56, 1), cheeks=((-94, 50), (60, 58)),
        teeth=((10, 13, 13, False),), crown=(48, -128, .9, 10), puff=snore,
        walk=dict(near=loop(-104, -116), far=loop(66, 54), head=loop(6, -5), tilt=loop(-3, 3)),
        special=dict(head=[0, 8, 15, 19, 21, -8, 0], lean=[0, 2, 5, 7, 8, -3, 0], lift=[0, 0, 0, 0, 0, 24, 0],
                     near=[0, -10, -14, -14, -14, 70, 0], far=[0, -10, -14, -14, -14, 70, 0], wag=[0, 0, -9, -12, -14, 24, 0],
                     eyes={0: "open", .25: "shut", 1.5: "open"}, mouth={0: "smile", .4: "oh", 1.5: "laugh"}),
        outfits=[Outfit(LILAC, [waist(BISCUIT, -116), tatters(LILAC), patch(22, -132, LEMON)], sleeves=.5, trousers=BISCUIT, legs=.6,
                        hat=beret(BERRY).at(50, -122, .9, 10)),
                 Outfit(BISCUIT, [polygon((-46, -212), (CHEST, -100), (30, -212)).solid(WHITE, shine=False, line=3), tie,
                                  patch(40, -104, MINT)], sleeves=.85, trousers=DENIM, legs=.8, shoes=CHOCOLATE,
                        hat=top_hat(CHOCOLATE, MINT).at(52, -128, .85, 12)),
                 Outfit(PINK, dungarees(DENIM, patch(0, 0, LEMON)), sleeves=.4, trousers=DENIM, legs=.7, shoes=LEMON,
                        hat=bobble_hat(LEMON, APRICOT).at(52, -122, .9, 10))])


CAST = [boy(), dragon(), alien(), cave_dweller(), vampire(), wolf(), zombie()]
RIGS = {customer.name: declare(customer) for customer in CAST}
