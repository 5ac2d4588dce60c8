"""The bottle of milk of every kitchen."""
from kit import *


def milk_bottle(width=100, height=200):
    """Centred and open."""
    stretch = (width / 116, height / 220)
    body = symmetric("M0-104H26V-74C26-52 58-46 58-10V86Q58 110 34 110H0").scaled(*stretch)
    spots = union([blob((-64, 6), (-40, 2), (-34, 24), (-62, 36)), blob((64, 44), (40, 48), (38, 72), (64, 76)),
                   ellipse(50, 4, 14, 10), ellipse(-46, 72, 13, 9)])
    band = group(rect(-60, -6, 120, 90).flat(pale(SKY, .2)), spots.flat(WHITE), gleam("M-44-20q4-16 18-26", 7))
    cow = group(ellipse(25, 22, 11, 6).solid("#6b5a73", shine=False, line=2).mirrored(),
                line((13, 16), (17, 5)).tube(LEMON, 5, 2).mirrored(),
                ellipse(0, 36, 25, 24).solid(WHITE, edge="#6b5a73", line=3, shine=False), eye(10, 30, 4).mirrored(),
                ellipse(0, 50, 21, 13).solid(PINK, circle(7, 49, 2.5).flat(outline_of(PINK)).mirrored(), shine=False, line=3))
    return group(body.solid(WHITE, band.scaled(*stretch), cow.scaled(stretch[1]), edge=outline_of(SKY), shine=False,
                            fill=linear(WHITE, "#e6f2fb", angle=90)),
                 box(0, -102, 66, 18, 9).scaled(*stretch).solid(SKY, shine=False, line=4))
