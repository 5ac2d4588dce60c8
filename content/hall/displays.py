"""The hall's displays in the top right corner: hearts, the house level on the recipe book, and the way to build mode."""
from kit import *

LEVELS = range(1, 6)
LEVEL_NUMBERS = family("game/p101_main/ui/levelNum%02d.png",
                       lambda level: star(0, 0, 36).solid(LEMON, shine=False) + numeral(level, 25, BERRY, WHITE).at(0, 2),
                       LEVELS, centred=True)
