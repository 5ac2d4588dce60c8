"""The body that all customers share: its parts, its face, and the rig and wardrobe pictures made of them.

A figure stands on the origin, three quarters to the left. "Near" limbs are those on the right of the drawing.
Heads, and all that they carry, are drawn about the middle of the head.
"""
from dataclasses import dataclass, field

from kit import *
from nuba.headwear import party_hat

from .motions import PROPS, animations

HEAD = (0, -305)
SKULL = path("M0-108C72-108 124-66 126 4C128 72 76 110-4 110C-84 110-132 74-128 6C-124-66-72-108 0-108z")
TORSO = symmetric("M0-214C30-214 48-204 56-178C64-150 72-118 70-96C68-70 40-60 0-60")
# Where the middle of the chest is seen, the body being turned.
CHEST = -12
SHOULDER, HAND = (50, -178), (88, -108)
NEAR_HIP, FAR_HIP = (28, -84), (-28, -84)
MOUTH_RED, LIP = "#b5384d", "#6b2a26"

SHADOW_PICTURE = picture("game/p031_costume/shadow.png", ellipse(-4, -2, 104, 19).flat("#5a3a2a", .2))


@dataclass
class Outfit:
    """A colour that is None leaves the skin bare. `sleeves` and `legs` say how much of the limb is covered."""
    top: str = None
    pattern: object = None  # clipped to the torso
    trim: object = None  # over the torso
    sleeves: float = 0
    sleeve_colour: str = None
    trousers: str = None
    legs: float = .5
    shoes: str = None
    cape: object = None
    hat: object = None


@dataclass
class Customer:
    name: str
    skin: str
    head: object
    outfits: list
    crown: tuple  # where a small hat sits: x, y, scale, turn
    special: dict  # its own little act, as channels of `motions.act`
    puff: object  # what floats up during that act
    crest: object = None  # ears, horns or feelers: behind the head, and they wobble
    fringe: object = None  # over the eyes
    tail: object = None
    wings: object = None
    eyes: tuple = ((-72, 4, 24), (22, 4, 26))  # x, y, half the height
    eye_whites: bool = False
    brows: str = None
    mouth: tuple = (-26, 52, 1)
    teeth: tuple = ()  # x, width, length, pointed
    cheeks: tuple = ((-102, 44), (64, 48))
    walk: dict = field(default_factory=dict)


def on_head(art):
    return group(art).at(*HEAD)


def in_head(x, y):
    return x + HEAD[0], y + HEAD[1]


# ---- Body

def torso(customer, outfit):
    return group(TORSO.solid(outfit.top or customer.skin, outfit.pattern, ellipse(0, -206, 70, 24).flat(INK, .12),
                             shine=False), outfit.trim)


def arm(customer, outfit):
    """The near one."""
    limb = path("M-17 0A17 17 0 0 1 17 0L18 62C30 60 34 72 23 80C24 108-22 110-22 80Q-22 70-18 62z").flipped()
    cuff = 14 + 50 * outfit.sleeves
    sleeve = path(f"M-21 0A21 21 0 0 1 21 0L23 {cuff}Q0 {cuff + 9}-23 {cuff}z")
    return group(limb.solid(customer.skin, shine=False, line=4.5),
                 outfit.sleeves > 0 and sleeve.solid(outfit.sleeve_colour or outfit.top, shine=False, line=4.5)
                 ).at(*SHOULDER, turn=-28)


def leg(customer, outfit, hip):
    bare = path("M-20-96H20V-18Q22 0 8 0H-26C-44 0-44-28-20-32z")
    toes = path("M-29-1v-10M-16-1v-11").stroke(outline_of(customer.skin), 3.5)
    shoe = path("M-21-38Q0-30 22-38L24-10Q24 1 12 1H-30C-52 1-50-32-21-38z")
    hem = -70 + 40 * outfit.legs
    trouser = path(f"M-23-100H23L25 {hem}Q0 {hem + 9}-25 {hem}z")
    return group(bare.solid(customer.skin, shine=False, line=4.5),
                 shoe.solid(outfit.shoes, rect(-60, -8, 100, 12).flat(IVORY), gleam("M-35-20q4-7 12-9", 5), shine=False,
                            line=4.5) if outfit.shoes else toes,
                 outfit.trousers and trouser.solid(outfit.trousers, shine=False, line=4.5)).at(hip[0], 0)


# ---- Face

def eye_looks(customer):
    """All of the eyes but their pupils, which have bones of their own."""
    def brows(lift):
        if customer.brows:
            return [path("M-15 3Q0-7 15 3").at(x, y - size - 17 - lift).stroke(customer.brows, 6.5)
                    for x, y, size in customer.eyes]

    def closed(look):
        return [eye(x, y + 3, min(size, 26), look) for x, y, size in customer.eyes]

    blush = [ellipse(x, y, 19, 12).flat(BLUSH, .8) for x, y in customer.cheeks]
    whites = customer.eye_whites and [ellipse(x, y, size * .92, size).solid(WHITE, edge=outline_of(customer.skin), line=4,
                                                                            shine=False, fill=WHITE)
                                      for x, y, size in customer.eyes]
    return {"open": on_head([blush, whites, brows(0)]), "happy": on_head([blush, closed("happy"), brows(3)]),
            "shut": on_head([blush, closed("shut"), brows(-4)])}


def pupil(customer, x, y, size):
    if customer.eye_whites:
        return on_head(eye().at(x - 2, y, (size / 31, size / 39)))
    return on_head(eye(x, y, size))


def mouth_looks(customer):
    def teeth(top):
        """`top(x)` is the height of the upper lip."""
        return [polygon((x - width / 2, top(x) - 2), (x + width / 2, top(x) - 2),
                        *([(x, top(x) + length)] if pointed else
                          [(x + width / 2, top(x) + length), (x - width / 2, top(x) + length)]), round=2.5)
                .solid(WHITE, edge=LIP, line=1.8, shine=False, fill=WHITE) for x, width, length, pointed in customer.teeth]

    def opened(shape, top):
        tongue = ellipse(3, shape.box.bottom - 2, shape.box.width * .33, shape.box.height * .4).flat("#ff93a3")
        return shape.solid(MOUTH_RED, tongue, teeth(top), edge=LIP, line=4.5, shine=False, fill=MOUTH_RED)

    def lips(data):
        return path(data).stroke(LIP, 6)

    smile = lips("M-27-2Q0 24 27-2")
    tongue = path("M4 9C8 30 34 24 24 1z").solid("#ff93a3", edge=LIP, line=3.5, shine=False)
    looks = {
        "smile": group(teeth(lambda x: 11 - x * x / 56), smile),
        "laugh": opened(path("M-31-6Q0 3 31-6C31 46-31 46-31-6z"), lambda x: -1 - x * x / 220),
        "wide": opened(path("M-33-13Q0-5 33-13Q41-14 40-4C38 24 22 41 0 41S-38 24-40-4Q-41-14-33-13z"),
                       lambda x: -8 - x * x / 270),
        "oh": opened(ellipse(0, 10, 13, 15), lambda x: -40),
        "chew": lips("M-22 4q11 16 22 3 11 13 22-3M-29-4q-9 12 0 24M29-4q9 12 0 24"),
        "munch": lips("M-16 6Q0 18 16 6M-27-6q-12 14 0 28M27-6q12 14 0 28"),
        "hmm": lips("M-16 10Q2 14 18 2"),
        "yum": group(tongue, smile),
    }
    x, y, size = customer.mouth
    return {name: on_head(art.at(x, y, size)) for name, art in looks.items()}


# ---- The rig

def wardrobe(customer):
    """The first picture of each dress-up slot, having declared them all."""
    def pictures(slot_name, draw, numbers=(1, 2, 3)):
        return family(f"game/p031_costume/npc/{customer.name}/clothesside/cloth%02d_{slot_name}.png", draw, numbers)[1]

    def worn(slot_name, draw):
        return pictures(slot_name, lambda n: draw(customer.outfits[n - 1]))

    hats = [outfit.hat for outfit in customer.outfits] + [party_hat().at(0, -10, .88).at(*customer.crown)]
    return {"body": worn("body", lambda outfit: torso(customer, outfit)),
            "arml": worn("arml", lambda outfit: arm(customer, outfit)),
            "armr": worn("armr", lambda outfit: arm(customer, outfit).flipped()),
            "legl": worn("legl", lambda outfit: leg(customer, outfit, NEAR_HIP)),
            "legr": worn("legr", lambda outfit: leg(customer, outfit, FAR_HIP)),
            "pifeng": customer.outfits[0].cape and worn("pifeng", lambda outfit: outfit.cape),
            "hat": pictures("hat", lambda n: on_head(hats[n - 1]), (1, 2, 3, 4))}


def mirror(point):
    return -point[0], point[1]


def bones(customer):
    # The game moves a pupil as if its socket were turned by a quarter and the pupil turned back.
    eyes = [bone(f"socket{n}", in_head(x, y), bone(f"yanzhu{n}", in_head(x, y), turn=-90), turn=90)
            for n, (x, y, _) in enumerate(customer.eyes, 1)]
    head = bone("head", (0, -205), bone("crest", in_head(0, -50)), bone("hat", in_head(0, -90)),
                bone("face", HEAD, eyes, bone("mouth", in_head(*customer.mouth[:2]))))
    body = bone("body", (0, -66), head, bone("tail", (50, -92)), bone("wings", (0, -190)),
                bone("near", SHOULDER, bone("nearHand", HAND)), bone("far", mirror(SHOULDER), bone("farHand", mirror(HAND))))
    legs = [bone(f"{side}Hip", hip, bone(f"{side}Leg", hip)) for side, hip in (("near", NEAR_HIP), ("far", FAR_HIP))]
    return [bone("shadow", (0, 0)), bone("bubble1", (-110, -400)),
            bone("stance", (0, 0), bone("seat", (0, 0), bone("hips", (0, -84), legs, body, bone("puff", (-170, -300)))))]


def declare(customer):
    """The customer's rig, wardrobe and voice."""
    for mood in ("hello", "thanks", "happy", "eat", "full"):
        sound(f"{customer.name.title()}:{mood}", voice(customer.name.title(), mood))

    clothes = wardrobe(customer)
    hearts = group(red_heart(24).at(0, 0, turn=-14), heart(-34, -44, 15).solid(PINK), heart(14, -62, 11).solid(PINK))
    return rig(
        f"game/skeleton/npc/{customer.name}/{customer.name}side",
        bones(customer),
        slot("diying", "shadow", SHADOW_PICTURE),
        slot("wings", "wings", customer.wings),
        slot("pifeng", "wings", clothes["pifeng"]),
        slot("tail", "tail", customer.tail),
        slot("crest", "crest", customer.crest and on_head(customer.crest)),
        slot("armr", "far", clothes["armr"]),
        slot("legr", "farLeg", clothes["legr"]),
        slot("legl", "nearLeg", clothes["legl"]),
        slot("body", "body", clothes["body"]),
        slot("head", "head", on_head(customer.head)),
        slot("eyes", "face", eye_looks(customer)),
        [slot(f"pupil{n}", f"yanzhu{n}", pupil(customer, *each)) for n, each in enumerate(customer.eyes, 1)],
        slot("lips", "mouth", mouth_looks(customer)),
        slot("fringe", "face", customer.fringe and on_head(customer.fringe)),
        slot("hat", "hat", clothes["hat"]),
        slot("farProp", "farHand", {name: art.at(*HAND).flipped() for name, art in PROPS.items()}, hidden=True),
        slot("nearProp", "nearHand", {name: art.at(*HAND) for name, art in PROPS.items()}, hidden=True),
        slot("arml", "near", clothes["arml"]),
        slot("puff", "puff", {"hearts": hearts.at(-170, -300), "own": customer.puff.at(-170, -300)}, hidden=True),
        hit_box("eatBox", "mouth", circle(*in_head(*customer.mouth[:2]), 40)),
        animations(customer),
        skins=["Empty"])
