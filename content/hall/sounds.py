"""The sounds of the hall, its customers' comings and goings, and the seaside."""
from kit import *

sound("P101:sfx_01", notes("E6 C6 . .", "celesta", .22), volume=.7)  # the bell at the gate, soft and round
sound("P101:sfx_02", sfx.boing() * .7 + sfx.knock("wood") * .4)  # sitting down and getting up
sound("P101:sfx_03", sfx.whoosh(.3) * .5 + notes("C5 E5 G5 C6 E6 G6", "marimba", .07).at(.2))  # the menu opens
sound("P101:sfx_04", sfx.gull(), sfx.gull(pitch=1.15), volume=.5)
sound("P101:sfx_05", sfx.waves(7), volume=.4, mutex=["P101:sfx_05"])
sound("P101:sfx_06", sfx.slide(.3) * .6 + sfx.pop().at(.25))  # a board of decorations opens
sound("P101:sfx_07", sfx.hammer().times(2, .13) + sfx.sparkle().at(.25) * .7)  # a part changes
sound("P101:sfx_08", sfx.wrong(pitch=1.2), volume=.8)
sound("P101:sfx_09", sfx.hammer().times(3, .12) * .7 + sfx.whoosh(.4) * .4)  # build mode begins or ends
sound("P101:sfx_10", sfx.whoosh(.3, rising=False) * .5 + notes("G5 E5 C5", "marimba", .07))

sound("P101:vo_01", voice("Nuba", "hello", syllables=3), delay=.3)  # welcome
sound("P101:vo_02", voice("Nuba", "thanks", syllables=4), delay=.3)  # come again
sound("P101:vo_03", voice("Nuba", "cheer", syllables=3), delay=.9)  # the game's name
sound("P101:vo_07", voice("Nuba", "oops"), delay=.2, mutex=["P101:vo_07"])
sound("P101:vo_08", voice("Nuba", "ask", syllables=6), delay=.4)  # what shall we make?
sound("rovev:happy", sfx.squeak(pitch=.6).times(2, .2) + notes("G5 E5 C5 .", "marimba", .3).at(.5) * .5)
