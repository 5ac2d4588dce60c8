"""The scene in which a donut is made. Each step's layout is shown when its turn comes."""
from desserts.scene import dessert_scene
from kit import *

from .dough import CUTTING_STEP, ROLLING_STEP
from .frying import FRYING_STEP
from .icing import ICING_STEP, SPRINKLING_STEP

_STEPS = {"step_p917_rollingpin": ROLLING_STEP, "step_p924_donutshape": CUTTING_STEP, "step_p923_frydonut": FRYING_STEP,
          "step_p918_donutcream": ICING_STEP, "step_p921_donutpowder": SPRINKLING_STEP}

dessert_scene("game/json/p006_donut.json", "donut", APRICOT, *(nested(name, step, hidden=True) for name, step in _STEPS.items()))
