"""Nuba put together: the rig, the layout that the game builds the character from, and the voice."""
from kit import *

from . import figure
from .figure import FACE, HIP, LEFT, RIGHT, SHOULDER, paw_of
from .motions import CLIPS
from .wardrobe import dress_slot

SHADOW_PICTURE = picture("game/skeleton/npc/dy.png", ellipse(0, -2, 110, 16).flat(INK, .18))


def on_side(side, point):
    return side * point[0], point[1]


NUBA = rig(
    "game/skeleton/nuba/nuba",
    bone("shadow", (0, 0)),
    bone("hips", (0, 0),
         bone("legL", on_side(LEFT, HIP)), bone("legR", HIP),
         bone("body", (0, -60),
              bone("tail", (52, -88)),
              bone("armL", on_side(LEFT, SHOULDER), bone("grip", paw_of(LEFT))), bone("armR", SHOULDER),
              bone("heart", (0, -112)),  # where a gift is held
              bone("shoul", (-165, -150)),  # where the dish rests
              bone("head", (0, -200),
                   bone("earL", (-70, -360)), bone("earR", (70, -360)),
                   bone("face", FACE, bone("eyes", (FACE[0], FACE[1] + 6)), bone("brows", FACE))))),

    slot("diying", "shadow", SHADOW_PICTURE),
    dress_slot("body04", "body"), slot("tail", "tail", figure.tail()), dress_slot("item02", "body"),
    slot("furLegL", "legL", figure.leg(LEFT)), dress_slot("legz", "legL"),
    slot("furLegR", "legR", figure.leg(RIGHT)), dress_slot("legy", "legR"),
    slot("torso", "body", figure.torso()),
    dress_slot("body01", "body"), dress_slot("bag", "body"), dress_slot("body03", "body"),
    slot("earL", "earL", figure.ear(LEFT)), slot("earR", "earR", figure.ear(RIGHT)),
    slot("skull", "head", figure.head()),
    slot("cheeks", "face", figure.cheeks_and_nose()),
    slot("mouth", "face", figure.mouths()),
    slot("eyes", "eyes", figure.eyes()),
    slot("brows", "brows", figure.brows()),
    dress_slot("head", "face"), dress_slot("hat", "head"),
    dress_slot("item01", "grip"), dress_slot("item03", "grip"),
    slot("furArmL", "armL", figure.arm(LEFT)), dress_slot("armz", "armL"),
    slot("furArmR", "armR", figure.arm(RIGHT)), dress_slot("army", "armR"),
    hit_box("clickBox", "root", box(0, -230, 270, 450)),
    CLIPS, skins=["front"],
    # Her wardrobe is large: on her page it would more than double the picture that every scene decodes for her.
    wardrobe_on_page=False)

# The game puts the middle of this layout on the character's origin.
layout("game/json/nuba.json",
       skeleton("nuba", NUBA, CENTRE, skin="front"),
       layer("nubaBubbleRight", (CENTRE[0] + 120, CENTRE[1] + 400)))

particles("particles/changecloth.plist", star(0, 0, 20).solid(WHITE, shine=False, edge=WHITE), burst=36,
          radius=(60, 130), speed=(220, 460), drag=3, life=(.5, .9), size=(22, 46), endScale=.3, spin=(-240, 240),
          colors=CANDY)
sound("Effect:changecloth", sfx.magic())

sound("Nuba:hello", voice("Nuba", "hello"))
sound("Nuba:happy", voice("Nuba", "happy"), voice("Nuba", "cheer"))
sound("Nuba:change", voice("Nuba", "wow"), voice("Nuba", "giggle"), voice("Nuba", "happy"))
sound("Nuba:cloth", voice("Nuba", "ask", syllables=6), voice("Nuba", "ask", syllables=8))
sound("Nuba:dessertup", voice("Nuba", "wow").then(voice("Nuba", "cheer")))
