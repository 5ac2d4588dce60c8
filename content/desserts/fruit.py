"""The fruit pieces that fly into machines and lie on desserts."""
from kit import *

PIECES = family("game/fruit/fruit%d.png", fruit_piece, FRUITS, centred=True)
