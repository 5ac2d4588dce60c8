"""The hall's particles."""
from kit import *

HEART = heart(0, 0, 20).solid(PINK, line=3)
STAR = star(0, 0, 22).solid(LEMON, shine=False, line=3)
GLINT = sparkle(radius=20)
PUFF = scalloped(0, 0, 40, 36, 7).flat(WHITE)
CONFETTI = box(0, 0, 22, 12, 4).flat(WHITE)
_GOLDEN = (WHITE, "#fff3b0", LEMON)

# A served table, and the wanted dessert in the menu
particles("particles/p101correct01.plist", HEART, burst=6, rate=8, duration=2.2, life=(1, 1.5), x=(-50, 50),
          angle=(70, 110),
          speed=(70, 150), size=(22, 42), fadeIn=.15)
# Round the top of the dish only, clear of its label.
particles("particles/menuhint.plist", STAR, burst=10, rate=22, duration=-1, life=(.7, 1), angle=(-10, 190),
          radius=(94, 104), speed=(5, 25), size=(34, 52),
          endScale=.4, spin=(-120, 120), fadeIn=.2)

# The house grows
particles("particles/p101menu.plist", STAR, burst=20, life=(.5, .9), radius=40, speed=(120, 280), drag=2, size=(20, 40),
          spin=(-200, 200))
particles("particles/p101fly.plist", STAR, rate=70, duration=-1, life=(.4, .8), radius=(0, 18), speed=(10, 70),
          size=(26, 56), endScale=.2, spin=(-200, 200))
particles("particles/p101house.plist", PUFF, burst=60, life=(.7, 1.3), x=(-170, 170), y=(-200, 200), speed=(60, 220),
          drag=2, size=(90, 170),
          endScale=.4, spin=(-60, 60), colors=(WHITE, WHITE, pale(PINK), pale(LEMON)), fadeOut=.5)

# Build mode
particles("particles/completebutton.plist", GLINT, rate=6, duration=-1, life=(.6, 1), radius=(50, 60), speed=(5, 20),
          size=(18, 32), colors=_GOLDEN, fadeIn=.3)
particles("particles/p101purchase.plist", HEART, burst=14, life=(.5, .9), speed=(140, 300), gravityY=-300,
          size=(20, 36), spin=(-120, 120))
particles("particles/p101change.plist", GLINT, burst=30, life=(.5, 1), radius=(10, 70), speed=(80, 260), drag=2.5,
          size=(24, 54), colors=_GOLDEN)

# Nuba goes to dress up. These fly at her scale, which is about a half.
particles("particles/dressUp01.plist", STAR, burst=16, life=(.7, 1.1), radius=80, speed=(300, 560), drag=2,
          size=(50, 80), spin=(-200, 200))
particles("particles/dressUp02.plist", HEART, rate=12, duration=1, life=(.8, 1.2), x=(-170, 170), angle=90,
          speed=(180, 320), size=(44, 70), fadeIn=.2)
particles("particles/dressUp03.plist", GLINT, rate=30, duration=1.2, life=(.4, .7), radius=(100, 260), size=(44, 84),
          colors=_GOLDEN, fadeIn=.4)
particles("particles/dressUp04.plist", CONFETTI, burst=36, life=(1, 1.5), angle=(40, 140), speed=(500, 900),
          gravityY=-900, drag=1, size=(28, 40),
          spin=(-400, 400), colors=CANDY)

# Hearts that fly to the counter
picture("game/ui/heart_Get.png", red_heart(32), centred=True)
particles("particles/ballfire.plist", GLINT, rate=40, duration=-1, life=(.3, .6), radius=(0, 14), speed=(10, 50),
          size=(18, 36), endScale=.3, colors=(WHITE, pale(PINK), LEMON))
particles("particles/star2.plist", STAR, burst=8, life=(.3, .6), radius=20, speed=(140, 240), drag=2, size=(16, 30),
          spin=(-200, 200))
