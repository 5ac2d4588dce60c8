"""The sounds that every screen shares."""
from kit import *

sound("Common:button", sfx.pop() + notes("G6", "marimba") * 0.5)
sound("Common:button1", sfx.pop() * 0.6 + notes("C6 G6", "marimba", 0.08))  # Next
sound("Common:popup", sfx.whoosh(0.2) * 0.4 + notes("C5 G5 C6", "marimba", 0.06).at(0.05))
sound("Common:close", sfx.whoosh(0.2, rising=False) * 0.4 + notes("C6 G5 C5", "marimba", 0.06))
sound("Common:menuin_02", sfx.whoosh(0.35) + sfx.pop(pitch=0.8).at(0.3) * 0.7)  # a board slides in
sound("Common:sfx_03", sfx.whoosh(0.35, rising=False), volume=0.8)  # and out
sound("Common:camera", sfx.shutter(), mutex=["Common:camera"])  # the recipe photo asks for it twice at once
sound("Common:countdown", notes("C5 - - - C5 - - - C5 - - - C5+G5+C6 . .", "xylophone", 0.25))
sound("Common:12", sfx.tick(0.25), volume=0.7)  # each second of the countdown

# Props
sound("Common:01", *(sfx.pop(pitch=pitch) for pitch in (0.9, 1.0, 1.12)))  # picked up
sound("Common:touch", *(sfx.drip(pitch=pitch) for pitch in (0.7, 0.8, 0.9)))  # a titbit picked up
sound("Common:10", sfx.slide(0.5), volume=0.8)  # slides in
sound("Common:moveinout", sfx.whoosh(0.55, pitch=0.8), volume=0.8)
sound("Common:moveback", sfx.whistle(0.3, rising=False) * 0.6 + sfx.whoosh(0.3, rising=False), volume=0.7)
sound("Common:sfx_02", sfx.whoosh(0.14, pitch=1.3), volume=0.7)  # snaps to its place
sound("Common:13", sfx.knock("china"))  # a bowl is put down
sound("Common:15", sfx.knock("wood"))  # a bottle or a bag is put down
sound("Common:17", sfx.knock("china", pitch=0.8) + sfx.knock("wood") * 0.6)  # a cup or a dessert is put down
sound("Common:24", sfx.knock("glass", pitch=0.7) + sfx.thud() * 0.7)  # the juicer's jug settles

# Verdicts and rewards
sound("Common:20", sfx.right())
sound("Common:21", sfx.wrong(), volume=0.8)
sound("Common:fly", sfx.magic() + sfx.whoosh(0.6) * 0.4)
sound("Common:heartfly", *(sfx.coin(pitch=pitch) for pitch in (2 / 3, 3 / 4, 5 / 6, 1, 9 / 8)), mode="Order")

# Characters and scenery
sound("Common:16", sfx.plop(pitch=1.3).times(2, 0.1) * 0.6 + sfx.pop(pitch=1.2).at(0.22))  # a thought bubble
sound("Common:walk", sfx.steps(rate=3), loop=True, volume=0.8)
sound("Common:18", sfx.steps(rate=6, pitch=1.15), loop=True, volume=0.8)  # running
sound("Common:22", sfx.bite(), sfx.bite(pitch=1.1), sfx.bite(pitch=0.92))
sound("Common:23", sfx.slurp(0.7).then(sfx.gulp() * 0.8))
sound("Common:19", sfx.horn() * 0.5 + sfx.gull().at(1.3) * 0.25)  # a boat passes
