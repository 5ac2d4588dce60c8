"""The nine things to carry, drawn upright with the origin where the paw grips them; the wings about the shoulders."""
from kit import *

from .headwear import GOLD, RED, bow, daisy


def stick(colour, length, width=9):
    return line((0, 32), (0, -length)).tube(colour, width, line=3)


def whisk():
    wires = [symmetric(f"M0-44C{w * .5}-60 {w}-92 {w}-112 {w}-132 {w * .5}-142 0-142").tube(STEEL, 3.5, line=2)
             for w in (32, 14)]
    return group(wires, box(0, -6, 22, 80, 11).solid(PINK, shine=False, line=4), box(0, -46, 26, 12, 5).solid(STEEL))


def sceptre():
    return group(stick(GOLD, 90, 11), circle(0, 34, 11).solid(GOLD), heart(0, -122, 44).solid(GOLD, shine=False),
                 heart(0, -122, 29).solid(BERRY), box(0, -78, 36, 13, 6).solid(WHITE))


def lollipop():
    spiral = curve([polar(2 + step * 1.9, step * 40) for step in range(27)]).stroke(WHITE, 8).at(0, -116)
    return group(stick(WHITE, 80), circle(0, -116, 47).solid(PINK, spiral), bow(58, MINT).at(0, -58))


def bubble_wand():
    """A ring on a stick, with the bubbles that it has just blown."""
    bubbles = [circle(x, y, r).glass(gleam(f"M{x - r * .5} {y - r * .2}q{r * .1}-{r * .4} {r * .45}-{r * .5}", 4))
               for x, y, r in ((40, -190, 24), (-30, -206, 16), (18, -238, 12))]
    return group(stick(MINT, 84), circle(0, -124, 34).tube(PINK, 12), bubbles)


def wand():
    return group(stick(LILAC, 90), star(0, -120, 50).solid(LEMON, face(0, -116, 46), shine=False),
                 sparkle(-50, -74, 12, GOLD), sparkle(44, -166, 11, GOLD))


def sunflower():
    return group(stick(LEAF, 90, 8), leaf(0, -36, 50, -60).solid(LEAF, shine=False), daisy(56, GOLD).at(0, -124),
                 circle(0, -124, 27).solid(BISCUIT, face(0, -124, 42), shine=False))


def balloons():
    def balloon(x, y, colour):
        return group(path(f"M0 0Q{x * .2} {y * .5} {x} {y + 40}").stroke("#b79fc4", 3),
                     taper(x, y + 36, y + 48, 4, 16, 2).solid(colour), ellipse(x, y, 34, 40).solid(colour))

    return group(balloon(0, -236, LEMON), balloon(-26, -150, SKY), balloon(30, -178, RED))


def wings():
    upper, lower = path("M10 0C50-70 150-104 176-62 196-20 110 22 10 14z"), path("M10 10C80 0 156 24 146 66 130 104 40 70 10 10z")
    wing = lower.solid(SKY, circle(112, 52, 14).flat(WHITE, .7)) + upper.solid(
        "#c9b0fa", circle(142, -48, 18).flat(WHITE, .7), circle(104, -22, 10).flat(LEMON))
    return wing.mirrored()


def ice_cream():
    waffle = stripes(darker(BISCUIT), 3, 13, 35) + stripes(darker(BISCUIT), 3, 13, -35)
    return group(taper(0, -58, 36, 68, 8, 5).solid(BISCUIT, waffle, shine=False), scoop(MINT, width=84).at(0, -72),
                 scoop(PINK, width=76).at(0, -116), cherry(13).at(0, -156))


TOYS = (whisk, sceptre, lollipop, bubble_wand, wand, sunflower, balloons, wings, ice_cream)
