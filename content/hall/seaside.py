"""The seaside behind the hall, the title and the eat scene: sky, sea and sand, clouds, a gull, and two boats."""
import functools

from kit import *

LEFT, RIGHT = (WIDTH - WIDEST) / 2, (WIDTH + WIDEST) / 2
SEA_DEPTH = 125
SAND = "#ffeab8"
PALM = "#6fcf7f"


def ripples(y, height, length, bottom):
    """A band across the screen from a wavy edge at `y` down to `bottom`."""
    count = int(WIDEST / length) + 2
    return path(f"M{LEFT - 20} {y}" + f"q{length / 4} {-height} {length / 2} 0t{length / 2} 0" * count + f"V{bottom}H{LEFT - 20}z")


def crown_of_fronds(size=1):
    frond = path("M0 0C30-52 104-50 140 6 122-4 112-2 108 8 94-6 82-4 76 8 62-6 50-4 44 8 30-2 14-2 0 0z")
    fronds = [frond.soft(darker(PALM, shade)).turned(angle) for angle, shade in ((-52, .3), (34, .3), (-10, 0))]
    return group(group(fronds).mirrored(),
                 [circle(x, y, 14).soft("#c98f5c") for x, y in ((-14, 12), (14, 12), (0, 26))]).scaled(size)


def palm(height=300, lean=40):
    """The origin is its foot."""
    trunk = path(f"M-20 0Q-14 {-height * .6} {lean - 10} {-height}h20Q14 {-height * .55} 20 0z")
    rings = union(path(f"M-60 {-y}q70 22 140 0") for y in range(30, height, 38)).stroke("#d49d63", 5)
    return group(trunk.soft("#e8b87f", rings), path("M-52 6Q0-22 52 6 0 14-52 6z").flat("#f8d694"),
                 crown_of_fronds(height / 330).at(lean, -height))


def _lighthouse():
    tower = taper(0, -68, 0, 20, 32, 2)
    bands = union(rect(-30, y, 60, 14) for y in (-26, -54)).flat("#ff9aa8")
    return group(glow(0, -78, 34, "#fff6c2"), tower.stroke("#f7b9c2", 4), tower.soft(IVORY, bands),
                 box(0, -77, 15, 16, 2).flat(LEMON), box(0, -68, 28, 5, 2).flat("#ff9aa8"),
                 polygon((-14, -84), (14, -84), (0, -100), round=3).flat("#ff9aa8"))


def starfish(radius=18, colour="#ffab8a"):
    return star(0, 0, radius).soft(colour, union(circle(*polar(radius * .42, a), radius / 10)
                                                 for a in range(0, 360, 72)).flat(WHITE, .8))


def shell_shape(radius):
    return path("M-14 40L-50-2C-66-22-48-42-34-34-34-56-12-58-12-46-8-62 8-62 12-46 12-58 34-56 34-34 48-42 66-22 50-2L14 40z").scaled(radius / 56)


def shell_ribs(radius, colour):
    return path("M-8 34L-34-32M-3 34L-12-44M3 34L12-44M8 34L34-32").scaled(radius / 56).stroke(colour, max(2, radius / 16))


def _rainbow():
    return [arc(0, 0, 470 - i * 22, -90, 90).stroke(pale(colour, .4), 23)
            for i, colour in enumerate((PINK, APRICOT, LEMON, MINT, LILAC))]


@functools.cache
def coast(horizon, rainbow=False):
    """Sky, sea and sand as a backdrop; the horizon is measured from the top."""
    shore = horizon + SEA_DEPTH
    glints = union(line((x - 22, y), (x + 22, y))
                   for x, y, _ in scatter(rect(LEFT, horizon + 14, WIDEST, SEA_DEPTH - 44), 26, 5))
    return backdrop(
        f"game/seaside/coast{horizon}{'_rainbow' * rainbow}.png",
        rect(LEFT, 0, WIDEST, horizon + 2).flat(linear("#7fd0f7", "#bfeafc", "#fff4e2")),
        rainbow and group(_rainbow()).scaled(1.25, 1).at(WIDTH / 2, horizon + 90),
        [cloud(x, horizon - 8, width).faded(.75) for x, width in ((60, 300), (640, 260), (830, 190), (1340, 320))],
        path(f"M{LEFT} {horizon}V{horizon - 50}C-40 {horizon - 100} 120 {horizon - 70} 260 {horizon}z").soft("#b5e6b4"),
        path(f"M1010 {horizon}C1080 {horizon - 50} 1170 {horizon - 56} 1240 {horizon - 26}C1330 {horizon - 80} 1460 {horizon - 70} {RIGHT} {horizon - 40}V{horizon}z").soft("#a9e2a6"),
        _lighthouse().at(1138, horizon - 34, .8),
        rect(LEFT, horizon, WIDEST, SEA_DEPTH + 20).flat(linear("#4fbfe6", "#74d6e8", "#a9f0e6")),
        glints.stroke(WHITE, 4, .55),
        ripples(shore - 12, 12, 190, shore + 40).flat(WHITE, .9),
        ripples(shore + 2, 14, 310, HEIGHT + 20).flat(linear(SAND, "#ffdf9f")),
        union(circle(x, y, 2.5)
              for x, y, _ in scatter(rect(LEFT, shore + 20, WIDEST, HEIGHT - shore), 90, 2)).flat("#efc47f", .7))


def _sailing_boat():
    return group(line((0, -18), (0, -118)).tube(WOOD, 4, 2),
                 polygon((2, -122), (28, -113), (2, -104), round=2).flat(BERRY),
                 path("M-6-108Q-50-66-52-30H-6z").solid(IVORY, stripes(PINK, 13, turn=90), line=3, shine=False,
                                                        edge="#d98aa5"),
                 path("M7-98Q34-66 42-30H7z").solid(LEMON, line=3, shine=False),
                 path("M-64-24H58Q52 4 30 6H-32Q-56 2-64-24z").solid("#ff8d7a", rect(-70, -16, 140, 6).flat(WHITE),
                                                                     line=3, shine=False))


def _steamer():
    return group(cloud(34, -102, 40), cloud(56, -116, 26),
                 taper(14, -88, -52, 24, 20, 3).solid(BERRY, rect(0, -80, 30, 7).flat(WHITE), line=3, shine=False),
                 box(2, -42, 72, 36,
                     9).solid(IVORY, [circle(x, -44, 7).solid(SKY, line=2, shine=False) for x in (-18, 2, 22)], line=3,
                              shine=False, edge="#9db4cf"),
                 path("M-68-32Q0-20 62-28Q60 4 36 6H-34Q-60 0-68-32z").solid(LEMON, face(-18, -11, 40), line=3,
                                                                             shine=False))


BOATS = family("game/p101_main/bg/boat%02d.png", lambda n: (_sailing_boat, _steamer)[n - 1](), (1, 2))

rig("game/skeleton/p101_main/wave1",
    bone("foam", (0, 0)), bone("wake", (70, 0)),
    slot("foam", "foam", union(ellipse(x, 0, 17, 7 + i % 2 * 2) for i, x in enumerate(range(-48, 60, 24))).flat(WHITE)),
    slot("wake", "wake", path("M72 0h24M106 1h10M84 8h18").stroke(WHITE, 4)),
    clip("aniIdle", pulse("foam", (1.08, 1.3), time=1.6), move("wake", {0: (-8, 0), 1.6: (14, 0)}, "linear"),
         fade("wake", {0: 0, .5: 1, 1.6: 0})))


def _wing(colour):
    return path("M-14-2C-16-36 12-62 50-66 46-54 42-50 36-46 38-38 34-32 26-28 28-18 22-8 16 0z").solid(
        colour, circle(54, -66, 20).flat("#8fa3c2"), edge="#8fa3c2", line=3, shine=False)


GULL = rig("game/skeleton/p101_main/bird",
           bone("body", (0, 0), bone("near", (0, -2)), bone("far", (-8, -4))),
           slot("far", "far", _wing("#dfe8f5").at(-12, -2, .9, -14)),
           slot("body", "body", group(
               polygon((-46, -14), (-68, -6), (-46, 0), round=3).solid("#ffb03f", shine=False),
               (ellipse(0, 6, 38, 19) + circle(-31, -8, 20)
                + polygon((24, -4), (60, -8), (52, 14), (24, 18), round=5)).solid(WHITE, edge="#8fa3c2", line=3,
                                                                                  shine=False),
               eye(-36, -11, 6), ellipse(-27, -1, 6, 4).flat(BLUSH))),
           slot("near", "near", _wing(WHITE).at(4, 4)),
           clip("aniIdle", scale(["near", "far"], {0: 1, .22: (1, -.7), .5: 1}), bob("body", 7, time=.5)))

flight_paths("game/p101_main/birdfly.plist",
             [(-300, 600), (300, 700), (800, 610), (1660, 720)],
             [(1660, 600), (1000, 690), (500, 620), (-300, 730)],
             [(-300, 720), (500, 600), (880, 640), (820, 730), (680, 680), (900, 590), (1660, 660)],
             [(1660, 740), (1100, 600), (700, 560), (200, 680), (-300, 640)])

_CLOUDS = [(240, 205, 170), (545, 130, 130), (950, 125, 150), (1270, 150, 170)]  # x, height over the horizon, width


def _puff(width):
    return cloud(0, 5, width, "#dff2fd") + cloud(0, 0, width)


def _sun():
    return glow(0, 0, 120, "#fff8d0") + circle(0, 0, 46).soft("#ffe070") + face(0, 4, 66, "joy")


def seaside(horizon=500, hideout=-100, sun=None, rainbow=False):
    """The nodes of the whole view, back to front, with the horizon at that height of the layout.

    The boats end and begin their crossings at x = `hideout`, where something must hide them. `sun` is its place.
    """
    view = sprite("coast", coast(HEIGHT - horizon, rainbow), CENTRE)
    rays = around(taper(0, -82, -60, 9, 13, 5).flat("#ffe691"), 12)
    routes = layer("boats",
                   sprite("boatstart2", None, (hideout, horizon - 26), scale=(-.62, .62)),
                   sprite("boatend2", None, (WIDTH + 70, horizon - 26)),
                   sprite("boatstart1", None, (WIDTH + 70, horizon - 72), scale=.85),
                   sprite("boatend1", None, (hideout, horizon - 72)))
    return [layer("view", view, layer("sun", sun, sprite("", _sun()), sprite("sunRays", rays)) if sun else [],
                  [sprite(f"cloud{i}", _puff(width), (x, horizon + rise))
                   for i, (x, rise, width) in enumerate(_CLOUDS)],
                  sprite("surf", ripples(0, 9, 150, 0).stroke(WHITE, 5, .7).clipped(rect(LEFT, -12, WIDEST, 9.5)),
                         (0, horizon - SEA_DEPTH + 22)),
                  routes, skeleton("bird", GULL, (-300, 600), animation="aniIdle", loop=True, scale=.75)),
            [layer(f"wave{n}", (boat.size[0] * boat.anchor[0], boat.size[1] * boat.anchor[1] - 4))
             for n, boat in BOATS.items()]]


def seaside_idle(time=12, sun=False):
    """The motions of a looping clip of that many seconds."""
    return [[move(f"cloud{i}", cycle([0, ((-1) ** i * 45, 0)], time=time)) for i in range(len(_CLOUDS))],
            move("surf", cycle([0, (14, -9)], time=time / 3, times=3)),
            turn("sunRays", {0: 0, time: 60}, "linear") if sun else []]
