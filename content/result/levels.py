"""What it takes to rise. Every recipe gives the house a point when it is first made, and one for each further star."""
from kit import *

# The thirty recipes, made once each, are just enough for the last level.
HOUSE_POINTS = {2: 2, 3: 5, 4: 9, 5: 14}
# Hearts that lead on from each level. A bought recipe starts at 0; nothing comes of filling the last.
RECIPE_HEARTS = {0: 1, 1: 2, 2: 3, 3: 5}

for level, points in HOUSE_POINTS.items():
    row("Level", f"house:{level}", value=points)
for level, hearts in RECIPE_HEARTS.items():
    row("Level", f"recipe:{level}", value=hearts)
