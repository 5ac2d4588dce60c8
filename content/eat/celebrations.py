"""What fills the sky behind the dancing customer, one for each dessert. The game paints them in the player's choices."""
from desserts.fruit import PIECES
from donut.dessert import FRIED, ICINGS
from kit import *

from .scene import SEAT

FOLDER = "game/step_eat/effect/"
REACH = 800  # from the middle of a band to either end: it may sway without showing one
BEAT = .8
IDLE = 4 * BEAT
MIDDLE_X = WIDTH / 2

SHEET = box(0, 0, 36, 20).flat(WHITE)
RAYS = around(polygon((0, 0), (-42, -330), (42, -330)).flat(WHITE), 12).clipped(circle(0, 0, 320))

# Cola and milk float among the fruits of a juice.
family("game/fruit/fruit%d.png", fruit_piece, (9, 10), centred=True)


def celebration(name, colour, *nodes, arrive, idle, leave):
    """The nodes over a wash of that colour with turning rays, and a light that sets the dancer off from them."""
    layout(f"game/json/eat_effect/{name}.json",
           sprite("wash", SHEET, CENTRE, scale=44, colour=colour), sprite("rays", RAYS, (MIDDLE_X, 330), scale=2.7), nodes,
           sprite("light", glow(0, 0, 100), (SEAT[0], SEAT[1] + 240), scale=4.2),
           clip("EffectIn", fade_in("wash"), fade("rays", {0: 0, .5: .4}), fade_in("light", .3), arrive),
           clip("EffectIdle", turn("rays", {0: 0, IDLE: 30}, "linear"), idle),
           clip("EffectOut", fade_out("wash", .3), fade("rays", {0: .4, .3: 0}), fade_out("light"), leave))


def band(depth, length=200, swell=34):
    """Its wavy top is at the origin."""
    waves = f"q{length / 4} {-swell} {length / 2} 0t{length / 2} 0" * (2 * REACH // length)
    return path(f"M{-REACH} 0{waves}V{depth}H{-REACH}z")


def drift(target, distance):
    return move(target, cycle([0, (distance, 10), 0, (-distance, -6)], time=IDLE))


def alternating(index):
    return 1 if index % 2 else -1


def numbered(stem, count):
    return [f"{stem}{n}" for n in range(1, count + 1)]


# ---- Ice cream: hills of cream, and scoops that bounce on them

def cream_hill(flavour):
    colour, shape = pale(FLAVOURS[flavour], .74), band(190, 320, 56)
    return shape.solid(colour, shape.at(0, 16).stroke(WHITE, 9, .55), sprinkles(rect(-REACH, 40, 2 * REACH, 60), 30, flavour, size=16),
                       fill=linear(pale(colour, .3), darker(colour, .12)), edge=darker(colour, .4), shine=False, line=4)


def scoop_stripe(flavour, stripe):
    """The first stripe is the whole scoop; each later one covers the lower part of the one before."""
    ball = scoop(pale(FLAVOURS[flavour], .25), width=170)
    return ball if stripe == 1 else ball.clipped(drips(-100, 100, 100, *[44 * stripe - 222 + wave for wave in (0, 12, 0, 12, 0)]))


def ice_cream():
    hills = family(FOLDER + "iceream/iceream_bg%02d.png", cream_hill, FRUITS)
    stripes_of = family(FOLDER + "iceream/ball%d_%d.png", scoop_stripe,
                        [(flavour, stripe) for flavour in FRUITS for stripe in (1, 2, 3)])
    spots = [(930, 660), (640, 610), (1130, 500), (120, 440), (900, 370), (1180, 260)]
    waves, balls = numbered("wave", 6), numbered("ball", 6)
    celebration(
        "icecream", pale(PINK),
        [sprite(wave, hills[i + 1], (MIDDLE_X + alternating(i) * 40, 690 - i * 92)) for i, wave in enumerate(waves)],
        [layer(ball, spot, layer("balls", [sprite("", stripes_of[1, stripe]) for stripe in (1, 2, 3)]),
               sprite("", face(0, 0, 100, ("joy", "laugh", "yum")[i % 3]) + cherry(15).at(6, -68)))
         for i, (ball, spot) in enumerate(zip(balls, spots))],
        arrive=[stagger(slide_in, waves[::-1], .06, offset=(0, -800)), delayed(.5, stagger(pop_in, balls, .06))],
        idle=[[drift(wave, alternating(i) * 50) for i, wave in enumerate(waves)],
              [[hop(ball, 40, time=IDLE, times=4 - i % 2 * 2), sway(ball, alternating(i) * 10, time=IDLE, times=2)]
               for i, ball in enumerate(balls)]],
        leave=[[pop_out(ball) for ball in balls], stagger(slide_out, waves, .04, offset=(0, -800))])


# ---- Shaved ice: a wall of ice cubes tumbles in

def ice_cube(flavour):
    colour = pale(FLAVOURS[flavour], .4)
    return box(0, 0, 124, 118, 30).solid(colour, box(0, -4, 98, 88, 22).flat(WHITE, .3), sparkle(38, -34, 13),
                                         face(0, 10, 84, ("joy", "laugh", "yum")[flavour % 3]), edge=darker(colour, .7), line=4)


def shaved_ice():
    cubes = family(FOLDER + "ice/ice_block%02d.png", ice_cube, FRUITS, centred=True)
    blocks = numbered("ice_block", 32)
    celebration(
        "ice", pale(SKY, .35),
        [sprite(block, cubes[i % 8 + 1], (50 + i % 8 * 170 + i // 8 % 2 * 76, 250 + i // 8 * 150), turn=i * 7 % 21 - 10)
         for i, block in enumerate(blocks)],
        arrive=[drop_in(block, 640, at=i // 8 * .1 + i * 3 % 8 * .02) for i, block in enumerate(blocks)],
        idle=[[sway(block, alternating(i + i // 8) * 12, time=IDLE, times=2), hop(block, 26, at=i % 8 * .3, time=.5)]
              for i, block in enumerate(blocks)],
        leave=[slide_out(block, (0, -820), at=i // 8 * .05 + i * 3 % 8 * .01) for i, block in enumerate(blocks)])


# ---- Juice: the three layers rise like a tide, with fruit afloat

def juice():
    surf = band(270, 400, 60)
    surf = picture(FOLDER + "juice/wave.png", surf.flat(linear(WHITE, (WHITE, 1, .75), (WHITE, 0))))
    fizz = group(circle(x, y, 6 + abs(size) % 11).stroke(WHITE, 3.5, .7) for x, y, size in scatter(rect(-680, 40, 1360, 130), 22, 3))

    def wave(n):
        shift = n * 110 % 170
        return layer(f"wave{n}", (MIDDLE_X, 110 + n * 190),
                     layer("waves", [sprite(f"bg{i}", surf, ((i - 2) * 46, 48 - i * 16), opacity=opacity, flip=(i + n) % 2 == 0)
                                     for i, opacity in ((1, .3), (2, .4), (3, .55))]),
                     sprite("fizz", fizz, flip=n == 2),
                     layer("fruitchips", [sprite(f"fruitchip{i}", PIECES[1], (i * 190 - 840 + shift, -70 - i * 37 % 60), anchor=MIDDLE,
                                                 turn=i * 50) for i in range(1, 8)]),
                     layer("fruits", [sprite(f"fruit{i}", PIECES[i], (i * 320 - 880 + shift, -5), scale=1.35) for i in range(1, 5)]))

    waves = numbered("wave", 3)
    celebration(
        "juice", pale(LEMON, .7), [wave(n) for n in (3, 2, 1)],
        arrive=stagger(slide_in, waves, .15, offset=(0, -800), time=.7),
        idle=[[[drift(f"{name}/waves/bg{i}", alternating(i + n) * 45) for i in (1, 2, 3)], bob(f"{name}/fizz", 30, time=IDLE),
               drift(f"{name}/fruitchips", 24),
               [[bob(f"{name}/fruits/fruit{i}", alternating(i) * 26, time=IDLE, times=2), sway(f"{name}/fruits/fruit{i}", 20, time=IDLE)]
                for i in range(1, 5)]] for n, name in enumerate(waves)],
        leave=stagger(slide_out, waves[::-1], .08, offset=(0, -800)))


# ---- Ice pop: three rows of pops march in

def ice_pop():
    places = [((i - 2.5) * 270, alternating(i) * 9) for i in range(6)]

    def row(art):
        return group(art.at(x, 0, turn=lean) for x, lean in places)

    pop = path("M-52 46V-32C-52-100 52-100 52-32V46Q52 60 38 60H-38Q-52 60-52 46z")
    ice = row(pop.solid(WHITE, edge="#a9a9a9", fill=linear(WHITE, "#e2e2e2"), shine=False))
    sticks = row(box(0, 72, 26, 60, 13).solid(WOOD, shine=False))
    faces = row(group(gleam("M-35-26Q-34-58-10-66"), ellipse(0, 12, 42, 30).flat(WHITE, .55), face(0, 8, 72, "joy")))
    waves = numbered("wave", 3)
    celebration(
        "icepop", pale(MINT, .4),
        [layer(name, (MIDDLE_X + (i % 2 - .5) * 130, 290 + i * 190), sprite("", sticks), sprite("bg", ice), sprite("", faces),
               layer("fruits", [sprite(f"fruit{n}", PIECES[n], ((n - 3) * 270, 0), scale=1.15) for n in range(1, 6)]))
         for i, name in enumerate(waves)],
        arrive=[slide_in(name, (alternating(i) * 1700, 0), i * .12, .7) for i, name in enumerate(waves)],
        idle=[[move(name, cycle([0, (alternating(i) * 25, 22), (alternating(i) * 50, 0), (alternating(i) * 25, 22)], time=IDLE, times=2)),
               [spin(f"{name}/fruits/fruit{n}", alternating(n), time=IDLE) for n in range(1, 6)]] for i, name in enumerate(waves)],
        leave=[slide_out(name, (alternating(i) * -1700, 0), i * .06, .5) for i, name in enumerate(waves)])


# ---- Cupcake: little cupcakes float up in soap bubbles

def cupcake_bubble(colour):
    case = taper(0, 18, 74, 104, 76, 10).solid(colour, stripes(pale(colour), 9, 11), shine=False)
    return group(circle(0, 0, 108).glass(colour=pale(SKY, .4), opacity=.5, line=4), ellipse(0, 16, 56, 22).solid(BISCUIT, shine=False),
                 case, face(0, 44, 62, "joy"))


def cupcake():
    spots = [(110, 330), (150, 620), (420, 690), (680, 560), (900, 660), (930, 360), (1160, 520), (1250, 280)]
    bubbles = numbered("bubble", 8)
    celebration(
        "cupcake", pale(LILAC, .35),
        [sprite(name, cupcake_bubble(CANDY[i % 5]), spot, sprite("cream", swirl(pale(PINK), width=108), (0, -14), anchor=BOTTOM),
                scale=(1, .85, .7, 1.1)[i % 4]) for i, (name, spot) in enumerate(zip(bubbles, spots))],
        arrive=stagger(slide_in, bubbles, .05, offset=(0, -850), time=.8),
        idle=[[bob(name, alternating(i) * 30, time=IDLE, times=1 + i % 2), sway(name, alternating(i) * 10, time=IDLE),
               pulse(name, (1.05, .95), time=IDLE, times=4)] for i, name in enumerate(bubbles)],
        leave=stagger(pop_out, bubbles, .04))


# ---- Donut: three ribbons of icing, with donuts rolling along them

def icing_ribbon(number):
    colour, shape = pale((LEMON, LILAC, PINK, MINT)[number - 1], .62), band(250, 160, 30)
    return shape.solid(colour, sprinkles(rect(-REACH, 30, 2 * REACH, 150), 60, number, CANDY, 16), shine=False, line=8, edge=WHITE,
                       fill=colour)


def donut():
    ribbons = family(FOLDER + "donut/donut_bg%02d.png", icing_ribbon, range(1, 5))
    rows = (1, 2, 3)
    celebration(
        "donut", pale(APRICOT),
        [layer(f"bg{n}", (MIDDLE_X, 1000 - n * 205), sprite("bg", ribbons[n])) for n in rows],
        [layer(f"donutLayer{n}", (MIDDLE_X + (n % 2 - .5) * 130, 890 - n * 205),
               [sprite(f"dount{i}", FRIED[1, 1], ((i - 3) * 280, 0), sprite("donutcream", ICINGS[1, 1]), scale=.48)
                for i in range(1, 6)]) for n in rows],
        arrive=[[slide_in(f"bg{n}", (0, -850), (3 - n) * .08), slide_in(f"donutLayer{n}", (alternating(n) * 1600, 0), .3, .7)] for n in rows],
        idle=[[drift(f"bg{n}", alternating(n) * -40), drift(f"donutLayer{n}", alternating(n) * 60),
               [sway(f"donutLayer{n}/dount{i}", alternating(n) * 35, time=IDLE) for i in range(1, 6)]] for n in rows],
        leave=[[slide_out(f"bg{n}", (0, -850), n * .06), slide_out(f"donutLayer{n}", (alternating(n) * -1600, 0))] for n in rows])


for declare in (ice_cream, shaved_ice, juice, ice_pop, cupcake, donut):
    declare()
