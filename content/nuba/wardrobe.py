"""The pictures that dress the rig's slots, and the icon of each item."""
from kit import *

from .figure import FACE, HEAD, LEFT, RIGHT, SHOULDER, on_arm, on_leg, paw_of
from .headwear import FACE_WEAR, HATS
from .outfits import OUTFITS
from .toys import TOYS

FOLDER = "game/p031_costume"
ICON = 124
TOY_LEAN = -30  # away from the face
TOY_SLOTS = {1: "item03", 2: "item03", 8: "item02"}  # the others go on "item01"


def pieces_of(outfit):
    """By slot, back to front."""
    return {"body04": None, "legz": on_leg(LEFT, outfit.shoe), "legy": on_leg(RIGHT, outfit.shoe), "body01": outfit.body,
            "bag": None, "body03": None, "armz": on_arm(LEFT, outfit.sleeve), "army": on_arm(RIGHT, outfit.sleeve),
            **outfit.extras}


def carried(number, toy):
    name = TOY_SLOTS.get(number, "item01")
    return {name: toy.at(0, SHOULDER[1] + 14) if name == "item02" else toy.at(*paw_of(LEFT), turn=TOY_LEAN)}


def declare(kind, items):
    """`items` holds each item's art by slot. Gives each slot's pictures by item number."""
    by_slot = {}
    for number, pieces in enumerate(items, 1):
        for name, art in pieces.items():
            if art:
                by_slot.setdefault(name, {})[number] = art
    return {name: family(f"{FOLDER}/{kind}/image/{kind}%02d_{name}.png", arts.get, arts)
            for name, arts in by_slot.items()}


def outfit_icon(number):
    return group(*pieces_of(OUTFITS[number - 1]()).values())


def icons(kind, arts):
    for number, art in enumerate(arts, 1):
        picture(f"{FOLDER}/{kind}/icon/{kind}{number:02}.png", art.fitted(ICON - 16, ICON - 16).centred(),
                canvas=(ICON, ICON))


PICTURES = {**declare("hat", [{"hat": draw().at(HEAD[0], HEAD[1] - 106)} for draw in HATS]),
            **declare("head", [{"head": draw().at(*FACE)} for draw in FACE_WEAR]),
            **declare("cloth", [pieces_of(draw()) for draw in OUTFITS]),
            **declare("item", [carried(number, draw()) for number, draw in enumerate(TOYS, 1)])}

icons("hat", [draw() for draw in HATS])
icons("head", [draw() for draw in FACE_WEAR])
icons("cloth", [outfit_icon(number) for number in range(1, len(OUTFITS) + 1)])
icons("item", [draw().turned(0 if number == 8 else 25) for number, draw in enumerate(TOYS, 1)])


def dress_slot(name, bone_name):
    """Shows the first outfit, or nothing where that has no piece, on the canvas that the slot's pictures share."""
    pictures = PICTURES[name]
    return slot(name, bone_name, pictures.get(1, []), canvas=next(iter(pictures.values())).box)
