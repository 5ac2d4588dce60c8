"""The juice's scene."""
from desserts.scene import dessert_scene
from kit import *
from toppings.deco_step import DECO_STEP

from .juicer import juicer_step

dessert_scene("game/json/p003_juice.json", "juice", APRICOT,
              nested("step_p912_juicemachine", juicer_step("game/json/step_p912_juicemachine.json"),
                     hidden=True),
              nested("step_p905_deco", DECO_STEP))
