"""The talk dialog: Nuba at the right, and an iced speech board that grows with its text."""
from kit import *

WIDTH, RIM, PAPER = 572, 12, IVORY
TAIL = (WIDTH + 44, 30)  # the tip of the board's tail, from the bottom left of its stretching part
SEAM = 3  # how far the two caps overlap that part


def board(shape, *inside):
    return group(shape.stroke(outline_of(PINK), RIM + 8), shape.stroke(PINK, RIM), shape.flat(PAPER), inside)


def band():
    """The part that stretches: nothing in it changes from top to bottom."""
    return board(rect(0, -200, WIDTH, 300))


def foot():
    shape = path(f"M0-60H{WIDTH}V0Q{WIDTH + 8} 26 {TAIL[0]} {TAIL[1]}Q{WIDTH + 24} 62 {WIDTH - 40} 62H50Q0 62 0 14z")
    return board(shape)


def top():
    """Rides on the top edge, 20 in from the left, and carries the donut."""
    shape = rect(0, -46, WIDTH, 200, 46)
    icing = drips(0, WIDTH, -50, 44, 30, 48, 28, 42, 30, 50, 28, 44, 30, 46, 28, 42)
    glaze = group(icing.flat(pale(PINK, .45)), sprinkles(rect(90, -38, 450, 14), 16, colours=(WHITE, LEMON, MINT, SKY)))
    cap = board(shape, glaze.clipped(shape)).clipped(rect(-20, -80, WIDTH + 40, 80 + SEAM))
    return (cap + dessert("donut", 118).at(18, -30, turn=-14)).at(-20, 0)


# Anchors are kept to a hundredth, and on these canvases that is exact: the three parts meet without a step.
SIDES = (-70, 630)
BAND = picture("game/p041_talk/board.png", band(), canvas=(SIDES[0], -100, SIDES[1], 0))
FOOT = picture("game/p041_talk/foot.png", foot(), canvas=(SIDES[0], -SEAM, SIDES[1], 100 - SEAM))
TOP_CAP = picture("game/p041_talk/top.png", top(), canvas=(SIDES[0], -105, SIDES[1], 45))

CORNER = (-TAIL[0], TAIL[1])  # the board pops out of the tip of its tail
OFF_STAGE = (0, -680)

layout("game/json/p041_talk.json",
       layer("gray", (0, 0), size=(1363, 768), fill="#000000", fill_opacity=.6),
       layer("eventLayer", (0, 0)),
       layer("nuba", (976, 44), scale=.86),
       layer("speech", (830, 290),
             sprite("talkboard", BAND, CORNER),
             sprite("foot", FOOT, CORNER),
             sprite("donut", TOP_CAP, CORNER),
             layer("content", CORNER, label("Text", "", (0, 0))),
             sprite("wait", round_button("play", LEAF, 45), (-120, -34), hidden=True)),
       clip("nubaIn", slide_in("nuba", OFF_STAGE), scale("speech", 0)),
       clip("talkIn", pop_in("speech")),
       clip("talkWait", pulse("wait", 1.2, time=.7)),
       clip("talkOut", pop_out("speech", time=.25)),
       clip("nubaOut", slide_out("nuba", OFF_STAGE)))

sound("P041:sfx_01", sfx.boing() * .7 + sfx.sparkle().at(.15) * .6)
sound("P041:sfx_03", sfx.clap(.8) * .7 + voice("Nuba", "cheer"))
sound("P041:sfx_04", sfx.chime() + sfx.sparkle().at(.1) * .7)
