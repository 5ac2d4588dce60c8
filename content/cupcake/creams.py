"""The six creams, which differ in shape as well as in colour. The origin is the middle of a cream's foot."""
from kit import *

_COCOA = "#a8694a"
CREAM_COLOURS = dict(enumerate((IVORY, PINK, LEMON, MINT, LILAC, _COCOA), 1))
_VANILLA_EDGE = "#d2ad80"


def _coils(colours, edge=None):
    """Three fat coils and a curl, from the bottom up."""
    def coil(y, half, colour):
        shape = path(f"M{-half + 26} {y - 62}C{-half - 14} {y - 52} {-half - 12} {y} {-half + 40} {y + 6}"
                     f"Q0 {y + 24} {half - 36} {y}C{half + 12} {y - 10} {half + 12} {y - 66} {half - 30} {y - 74}z")
        return shape.solid(colour, gleam(f"M{-half + 18} {y - 28}q4 12 22 16", 7), edge=edge, shine=False)

    curl = path("M-34-146C-60-170-14-182 2-212 34-204 58-168 34-150Q0-136-34-146z")
    return group(coil(-6, 134, colours[0]), coil(-58, 104, colours[1]), coil(-106, 70, colours[2]),
                 curl.solid(colours[3], edge=edge, shine=False))


def _vanilla():
    return _coils([IVORY] * 4, _VANILLA_EDGE)


def _rose():
    def petals(y, reach, count, colour):
        places = sorted((reach * (2 * i / (count - 1) - 1) for i in range(count)), key=abs, reverse=True)
        return group(path("M0 40C-56 34-58-40-22-42Q0-54 22-42C58-40 56 34 0 40z").at(x, y - abs(x) * .16, turn=x * .3)
                     .solid(colour, line=4, shine=False) for x in places)

    whorl = path("M0-176c14-8 24 6 8 12s-42-4-30-18 52-14 58 6").stroke(outline_of(PINK), 4)
    return group(ellipse(0, -156, 54, 46).solid(PINK, whorl, shine=False), petals(-112, 38, 2, pale(PINK, .12)),
                 petals(-70, 70, 3, pale(PINK, .24)), petals(-22, 98, 4, pale(PINK, .36)))


def _kisses():
    kiss = path("M0-52C10-30 46-20 46 10 46 44-46 44-46 10-46-20-14-26 0-52z")
    ridges = path("M0-44Q-30 0-22 32M0-44V36M0-44Q30 0 22 32").stroke(darker(LEMON, .45), 3.5)
    places = ((0, -156), (-36, -108), (36, -108), (-68, -68), (68, -68), (0, -62), (-96, -28), (96, -28), (-34, -16), (34, -16))
    return group(kiss.solid(pale(LEMON, .2), ridges, edge=outline_of(LEMON), line=4, shine=False).at(x, y) for x, y in places)


def _cloud():
    puffs = ((0, -152, 50), (-48, -100, 52), (48, -100, 52), (-94, -42, 46), (94, -42, 46), (0, -76, 50), (-36, -26, 44),
             (36, -26, 44))
    return group(circle(x, y, r).solid(pale(MINT, .2), edge=outline_of(MINT), line=4) for x, y, r in puffs)


def _rainbow():
    return _coils([LILAC, SKY, pale(PINK, .2), LEMON])


def _chocolate():
    dome = path("M0-202C30-200 40-176 62-160 116-124 140-70 136-24 134 6 110 8 104-8 98 30 66 34 60 6 52-6 40-4 34 12"
                " 26 44-8 42-12 14-16-2-34-2-40 10-48 34-78 28-80 0-84-10-94-10-98-2-110 16-138 4-136-24-140-70-116-124-62-160"
                "-40-176-30-200 0-202z")
    drizzle = path("M-50-160Q0-140 60-150L-96-104Q0-84 112-100L-124-52Q0-30 130-48").stroke("#fff1e0", 8)
    return dome.solid(_COCOA, drizzle, gleam("M-22-184q8-8 20-8", 6), shine=False)


def cream(number):
    return (_vanilla, _rose, _kisses, _cloud, _rainbow, _chocolate)[number - 1]()


CREAMS = family("game/step_cakemachine/cream/cream%02d.png", cream, CREAM_COLOURS)
