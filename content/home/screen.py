"""The title screen: the name under a rainbow, the shop and Nuba on the beach, and one big button."""
from common.buttons import GO
from hall.furniture import parasol
from hall.houses import house
from hall.seaside import palm, seaside, seaside_idle, shell_ribs, shell_shape, starfish
from kit import *
from nuba.rig import NUBA

from .title import TITLE

HORIZON = 400
START_AT = (WIDTH / 2, 196)
IDLE_SECONDS = 12

sound("Homepage:01", sfx.magic() * .5 + notes("C5 E5 G5 C6 E6 G6 C7 . .", "marimba", .09).at(.4))  # the letters land
sound("Homepage:02", sfx.pop() + sfx.sparkle() * .7 + notes("G5 C6 E6", "glockenspiel", .07) * .6)

_BURST = dict(life=(.6, 1.1), radius=70, speed=(260, 560), drag=2, gravityY=-260, spin=(-240, 240))
particles("particles/home_start1.plist", star(0, 0, 22).solid(LEMON, shine=False), burst=12, size=(28, 50), **_BURST)
particles("particles/home_start2.plist", heart(0, 0, 20).solid(PINK), burst=10, size=(28, 46), **_BURST)
particles("particles/home_start3.plist", box(0, 0, 24, 10, 5).flat(WHITE), burst=30, colors=CANDY, **_BURST)
particles("particles/home_start4.plist", sparkle(radius=20), burst=14, size=(24, 48), **_BURST)


def _start_button():
    icing = scalloped(0, 0, 112, 112, 14)
    return group(icing.flat(SHADOW, .22).at(0, 9),
                 icing.solid(PINK, sprinkles(circle(0, 0, 120) - circle(0, 0, 98), 26, 2, (WHITE, LEMON, SKY), 9),
                             shine=False),
                 round_button("play", GO, 88))


def _sand_castle():
    def tower(x, height, width):
        return taper(x, -height, 0, width * .8, width, 4).soft("#f2c77f") + polygon((x - width * .45, -height),
                                                                                    (x + width * .45, -height),
                                                                                    (x, -height - 28),
                                                                                    round=4).soft("#e8b466")
    return group(ground_shadow(0, 0, 150), line((0, -100), (0, -128)).stroke(CHOCOLATE, 3),
                 polygon((0, -130), (24, -122), (0, -113)).flat(BERRY),
                 box(0, -20, 100, 40, 4).soft("#edbd70"), tower(-44, 50, 34), tower(44, 50, 34), tower(0, 76, 44),
                 path("M-10 0V-18a10 10 0 0 1 20 0V0z").flat("#c9924c"))


def _beach_ball():
    gores = [path(data).soft(colour)
             for data, colour in (("M6-18Q-30-20-44 10V-44H10z", BERRY), ("M6-18Q-14 10-10 44H24Q26 6 6-18z", LEMON),
                                  ("M6-18Q30-14 44 12V-30z", SKY))]
    return circle(0, 0, 36).solid(WHITE, gores, edge="#8fa3c2", line=3)


def _picnic():
    cloth = polygon((-52, -30), (82, -30), (62, 30), (-80, 30), round=8).soft(WHITE, stripes(pale(BERRY, .45), 14, turn=22))
    return cloth + dessert("juice", 64).at(-28, -18) + dessert("donut", 40).at(34, 6)


def _beach_things():
    shell = shell_shape(22).solid(pale(PINK), shell_ribs(22, PINK), shine=False)
    return [sprite("", art, at) for art, at in (
        (starfish(24).turned(15), (510, 40)), (shell.turned(-20), (850, 48)), (starfish(18, LILAC), (110, 130)),
        (_sand_castle(), (250, 44)), (ground_shadow(0, 0, 80), (440, 73)))]


layout("game/json/p201_home.json",
       seaside(HORIZON, rainbow=True),
       sprite("palm1", palm(370, 44), (60, 220)), sprite("palm2", palm(340, -44), (1310, 226)),
       sprite("shop", group(house(4)), (330, 196), scale=.55),
       sprite("towel", _picnic(), (1284, 150)),
       sprite("parasol", parasol(3).turned(-8), (1306, 170), scale=.58),
       layer("npc1", (-90, 156)), layer("npc2", (WIDTH + 90, 140)), layer("npcLayer"),
       _beach_things(), sprite("ball", _beach_ball(), (440, 108)),
       skeleton("title", TITLE, (WIDTH / 2, 560), scale=1, animation="aniWait"),
       layer("nubaPlace", (984, 128), skeleton("nuba", NUBA, animation="aniIdle", loop=True, skin="front", scale=.68)),
       layer("startPlace", START_AT, sprite("halo", glow(0, 0, 170, "#fffbe0")), sprite("start", _start_button())),
       clip("startIn", pop_in("startPlace", at=.7, time=.45), slide_in("nubaPlace", (620, 0), at=.1, time=.7)),
       clip("startIdle", pulse("startPlace", 1.08, time=1.2)),
       clip("homeIdle", seaside_idle(IDLE_SECONDS), sway(["palm1", "palm2"], 1.5, time=IDLE_SECONDS / 2, times=2),
            sway("ball", 14, time=IDLE_SECONDS / 3, times=3),
            place("bird", {0: (WIDTH + 90, 470), 4: (700, 440), 8: (-90, 560), IDLE_SECONDS: (-90, 560)}, "linear")),
       clip("startOut", pop_out("startPlace", at=.1, time=.35)))
