"""The scene in which a baked cupcake is topped, and the sounds that the cupcake's scenes share."""
from desserts.scene import dessert_scene
from kit import *
from toppings.deco_step import DECO_STEP
from toppings.powder import POWDER_STEP

KITCHEN = "game/kitchen/cupcake.png"

dessert_scene("game/json/p005_cupcake.json", "cupcake", MINT, nested("step_p904_powder", POWDER_STEP),
              nested("step_p905_deco", DECO_STEP))

sound("P005:sfx_04", sfx.door())
sound("P005:sfx_16", sfx.beep().times(2, .2), volume=.6)
