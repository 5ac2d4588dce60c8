"""The ice pop's scene."""
from desserts.scene import dessert_scene
from juice.juicer import juicer_step
from kit import *
from toppings.powder import POWDER_STEP

from .freezer import FREEZER_STEP

dessert_scene("game/json/p004_icepop.json", "icepop", LILAC,
              nested("step_p913_popmachine", juicer_step("game/json/step_p913_popmachine.json"), hidden=True),
              nested("step_p914_frozen", FREEZER_STEP, hidden=True),
              nested("step_p902_jammachine", "game/json/step_p902_jammachine.json"),
              nested("step_p904_powder", POWDER_STEP, hidden=True))
