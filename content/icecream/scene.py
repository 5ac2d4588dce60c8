"""The ice-cream kitchen, and the step in which fruit pieces go on top."""
from desserts.fridge import LIFT_CORNER, fridge, fridge_clips, fruit_hint
from desserts.fruit import PIECES
from desserts.scene import dessert_scene
from kit import *
from toppings.deco_step import DECO_STEP
from toppings.powder import DESSERT_PLACE, POWDER_STEP

dessert_scene("game/json/p001_icecream.json", "icecream", PINK,
              nested("step_p904_pwder", POWDER_STEP), nested("step_p905_deco", DECO_STEP))

# The bowl goes hidden with the finger, and the piece that follows it is what the player carries.
layout("game/json/step_p903_putfruit.json",
       layer("dessert", DESSERT_PLACE), fridge(anchor=LIFT_CORNER), fruit_hint(PIECES[1]),
       fridge_clips((DESSERT_PLACE[0], DESSERT_PLACE[1] + 280)))

sound("P001:vo_03", voice("Nuba", "happy", syllables=7, seed=5))
sound("P001:sfx_11", sfx.splat(pitch=1.4) * .6 + sfx.pop(), sfx.splat(pitch=1.6) * .6 + sfx.pop(pitch=1.2))
