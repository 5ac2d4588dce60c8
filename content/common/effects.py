"""The rewards and hints that every kitchen shares."""
from kit import *

STAR = star(0, 0, 30).solid(WHITE, edge="#e6dccf", shine=False)
TUMBLING = dict(rotation=(0, 360), spin=(-280, 280))

particles("particles/correctbig.plist", STAR, burst=38, life=(.7, 1.1), radius=(30, 90), speed=(420, 900), drag=2.6,
          gravityY=-300, size=(32, 68), endScale=.4, colors=(LEMON, LEMON, *CANDY), **TUMBLING)
particles("particles/correctsmall.plist", sparkle(0, 0, 24), burst=14, life=(.4, .7), radius=(10, 30), speed=(160, 340),
          drag=3, size=(24, 48), endScale=.3, colors=(WHITE, LEMON, pale(PINK)), spin=(-120, 120))
particles("particles/skip.plist", STAR, burst=12, life=(.4, .7), radius=(40, 56), speed=(120, 260), drag=3,
          size=(18, 34), endScale=.3, colors=(LEMON, WHITE, MINT), **TUMBLING)
particles("particles/finish.plist", box(0, 0, 30, 15, 7).soft(WHITE), burst=70, rate=90, duration=.8, life=(1.3, 1.9),
          x=(-330, 330), y=(-200, -80), angle=(55, 125), speed=(600, 1250), drag=1.5, gravityY=-620, size=(22, 38),
          colors=(*CANDY, BERRY, WHITE), rotation=(0, 360), spin=(-520, 520))

sound("Effect:correctbig", sfx.chime() + sfx.sparkle() * .6)
sound("Effect:correctsmall", sfx.sparkle(pitch=1.2))
sound("Effect:skip", sfx.ding(pitch=1.25), volume=.7)
sound("Effect:finish", sfx.fanfare())

# The game puts this skeleton's origin 40 right of and 40 below the spot to be tapped.
TIP = (-40, -40)
rig("game/skeleton/finger/finger",
    bone("ripple", TIP), bone("hand", (40, 40)),
    slot("ripple", "ripple", circle(*TIP, 44).stroke(WHITE, 12) + circle(*TIP, 44).stroke(LEMON, 6), opacity=0),
    slot("hand", "hand", hand().at(*TIP)),
    clip("aniClick",
         move("hand", {0: (20, -22), .25: 0, .45: 0, .8: (20, -22)}),
         scale("hand", {0: 1.06, .25: 1, .33: .93, .45: 1, .8: 1.06}),
         scale("ripple", {0: .2, .25: .2, .75: 1.4}, "out"),
         fade("ripple", {0: 0, .24: 0, .28: 1, .75: 0})))
