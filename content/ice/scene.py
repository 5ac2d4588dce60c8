"""The scene in which a shaved ice is made."""
from desserts.scene import dessert_scene
from kit import *
from toppings.deco_step import DECO_STEP
from toppings.powder import POWDER_STEP

from .crusher import CRUSHER_STEP

dessert_scene("game/json/p002_ice.json", "ice", PINK, nested("step_p911_icemachine", CRUSHER_STEP),
              nested("step_p904_pwder", POWDER_STEP), nested("step_p905_deco", DECO_STEP))
