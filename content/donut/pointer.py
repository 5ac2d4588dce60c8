"""An arrow that keeps nudging to the left, from what is to be taken to where it goes."""
from kit import *

_POINTER = rig("game/skeleton/p006_donut/pointer", bone("arrow", (0, 0)), slot("arrow", "arrow", arrow(120).flipped()),
               clip("aniIdle", move("arrow", {0: (14, 0), .45: (-22, 0), .9: (14, 0)})))


def pointer(at, name="pointer"):
    return skeleton(name, _POINTER, at, animation="aniIdle", loop=True)
