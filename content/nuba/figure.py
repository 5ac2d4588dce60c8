"""Nuba's own fur and face, each part drawn in its place: feet at the origin, the tail to the right."""
from kit import *

FUR, FUR_EDGE, MUZZLE, EAR = "#f9a055", "#a9531f", "#fff6e8", "#ffd0c6"
FUR_FILL = radial("#ffc282", ("#fba458", 1, .6), "#f38c40", centre=(.4, .28), radius=.85)

HEAD = (0, -295)
FACE = (-4, -293)  # between the eyes
SHOULDER, ARM_LENGTH, ARM_SPREAD = (58, -165), 84, 30
HIP = (33, -66)
LEFT, RIGHT = -1, 1  # as the player sees them

TORSO = symmetric("M0-208H44C70-170 82-100 72-64Q66-42 0-42")
ARM = symmetric("M0-19C12-19 19-10 19 2L20 66C25 90 15 104 0 104")  # hanging from the origin
SKULL = symmetric("M0-108C74-108 116-60 121-4Q130 10 146 19Q136 28 123 29Q129 39 136 46"
                  "C104 90 58 107 0 107")


def fur(shape, *inside):
    return shape.solid(FUR, *inside, fill=FUR_FILL, edge=FUR_EDGE, shine=False)


def on_arm(side, art):
    """Places what was drawn hanging from the origin."""
    return art.at(side * SHOULDER[0], SHOULDER[1], (side, 1), -side * ARM_SPREAD)


def on_leg(side, art):
    """Places what was drawn standing on the origin, its toe to the right."""
    return art.at(side * HIP[0], 0, (side, 1))


def paw_of(side):
    x, y = polar(ARM_LENGTH, 180 - side * ARM_SPREAD)
    return side * SHOULDER[0] + x, SHOULDER[1] + y


def arm(side):
    mitten = path("M-30 72q8-9 15-2 7-9 15-1 8-8 15 1 7-7 15 2V120H-30z").flat(MUZZLE)
    return on_arm(side, fur(ARM, mitten) + path("M-6 102v-9M7 102v-9").stroke(FUR_EDGE, 3.5))


def leg(side):
    return on_leg(side, fur(rect(-19, -84, 38, 72, 16)))


def torso():
    return fur(TORSO, ellipse(0, -105, 44, 58).flat(MUZZLE))


def tail():
    brush = path("M46-62C130-30 206-74 206-160Q206-196 188-228C176-206 150-200 128-178 106-156 96-124 46-118z")
    tip = path("M112-190L146-176 142-152 166-160 176-134 192-152 220-136V-240H112z").flat(MUZZLE)
    return fur(brush, path("M60-60C130-44 190-76 204-140V-40H60z").flat("#e8772e", .3), tip)


def ear(side):
    outer = path("M114-34C136-78 138-128 126-164Q123-172 114-169C78-158 46-130 26-96z")
    inner = path("M101-62C114-86 116-116 111-140 88-130 70-114 58-96z")
    fluff = path("M56-92l20-12-1 13 19-7-6 15 16-1-8 24z")
    dipped = path("M84-176L96-150 107-156 116-140 125-150 140-134V-180z").flat("#b85c26")
    return group(fur(outer, dipped), inner.soft(EAR), fluff.flat(MUZZLE)).at(*HEAD, (side, 1))


def head():
    muzzle = symmetric("M0 16C20 16 36 36 68 26Q112 10 150 44V120H0").at(-4, 0)
    chin_shade = path("M-140 46C-90 112 90 112 140 46V120H-140z").flat("#f3cfa8", .55)
    return fur(SKULL, muzzle.flat(MUZZLE), chin_shade, gleam("M-98-44q12-30 42-44", 8).faded(.6)).at(*HEAD)


def cheeks_and_nose():
    nose = symmetric("M0 20Q14 20 14 27 12 38 0 40").flat(INK) + ellipse(-4, 25, 5, 2.5).flat(WHITE, .7)
    blush = ellipse(84, 46, 21, 13).flat(radial((BLUSH, .9), (BLUSH, .75, .7), (BLUSH, .2)))
    return group(blush, blush.flipped(), nose).at(*FACE)


def open_eye(x):
    ball = ellipse(0, 0, 21, 27)
    return group(ball.flat("#3d211b"), ellipse(0, 19, 16, 14).flat("#96542f").clipped(ball),
                 ellipse(0, 0, 13, 17).flat("#3d211b"), circle(-6, -11, 8.5).flat(WHITE),
                 circle(8, 11, 4).flat(WHITE)).at(x, 0)


def eyes():
    def shut(x):
        return path("M-19 8q19-28 38 0").stroke(INK, 8).at(x, 0)

    looks = {"open": open_eye(-50) + open_eye(50), "happy": shut(-50) + shut(50), "wink": open_eye(-50) + shut(50)}
    return {name: art.at(*FACE) for name, art in looks.items()}


def brows():
    return path("M66-43q-12-10-27-5").mirrored().stroke(FUR_EDGE, 5).at(*FACE)


def mouths():
    def opened(shape, tongue_y):
        tongue = ellipse(0, tongue_y, 16, 13).flat("#ff93a3")
        return stem + shape.solid("#b5384d", tongue, edge="#6b2a26", line=4, shine=False, fill="#b5384d")

    stem = path("M0 38v10").stroke("#6b2a26", 4)
    looks = {"laugh": opened(symmetric("M0 48Q12 57 25 50C24 72 12 82 0 82"), 79),
             "cheer": opened(symmetric("M0 48Q15 56 31 47C31 76 16 91 0 91"), 85),
             "oh": opened(ellipse(0, 63, 13, 14), 79),
             "smile": stem + path("M-26 50Q-12 66 0 48 12 66 26 50").stroke("#6b2a26", 4.5)}
    return {name: art.at(*FACE) for name, art in looks.items()}


def portrait(*worn):
    """The head alone, centred, with whatever it wears."""
    return group(ear(LEFT), ear(RIGHT), head(), cheeks_and_nose(), eyes()["open"], brows(), mouths()["laugh"],
                 worn).at(-HEAD[0], -HEAD[1])
