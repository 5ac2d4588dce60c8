"""The parts of a layout by which a glass or a mould fills with juice, and the chips that float in it."""
import math
from typing import NamedTuple

from kit import *

COLA, MILK = 9, 10
_TILE = 295  # the game scrolls the surface in tiles of this width
_SWELL = 11  # from a wave's crest to its trough
_BLEND = 22  # how far a layer reaches down into the one below
_PIECE = 36  # about half the width of a whole piece of fruit in the glass
_RIM_POINTS = [(math.sin(math.radians(a)), math.cos(math.radians(a))) for a in range(0, 360, 45)]


def _chip(flavour):
    if flavour not in (COLA, MILK):
        return fruit_piece(flavour, 32).faded(.85)
    colour = "#f0b98a" if flavour == COLA else "#b9dcf5"
    return group(circle(0, 0, 10).flat(colour, .3), circle(0, 0, 10).stroke(colour, 2.5), circle(-3, -4, 2.6).flat(WHITE))


CHIPS = family("game/step_juicemachine/juice/fruitchip%02d.png", _chip, FLAVOURS, centred=True)


def _wavy(top, swell, far, waves=3):
    """What lies between a wavy line with its crests at `top` and the height `far`, a little wider than a tile."""
    step = _TILE / waves / 2
    bends = "".join(f"c{step * .36} 0 {step * .64} {rise} {step} {rise}" for rise in [swell, -swell] * (waves + 2))
    left = -_TILE / 2 - 2 * step
    return path(f"M{left} {far}V{top}{bends}V{far}z")


_AIR = picture("game/step_juicemachine/juice/wavemask.png", _wavy(0, _SWELL, -440).flat(WHITE), canvas=(_TILE, 840))


class Vessel(NamedTuple):
    """The hollow `inside` is drawn with y down; `floor` and `brim`, the heights of empty and full, have y up."""
    inside: object
    floor: float
    brim: float

    def level(self, layers):
        return self.floor + (self.brim - self.floor) * layers / 3

    def band(self, number, colour=WHITE):
        """A layer of juice, which melts into the one below. It has no upper edge: the surface or the next layer is that."""
        top, bottom = -self.level(number), -self.level(number - 1)
        reach = max(-self.inside.box.left, self.inside.box.right)
        shade = mix(colour, "#b08a8a", .22)
        sides = linear((colour, 1, .5 - reach / 1000), (colour, 1, .52), (shade, 1, .5 + reach / 491), angle=90)
        return _wavy(bottom + (_BLEND / 3 if number > 1 else 40), _SWELL, top - 40).flat(sides).blurred(4)

    def resting_places(self, radius=_PIECE):
        """Where three whole pieces settle when nothing holds them up: the first in the lowest spot, the others
        against the wall and the first, one on each side, each touching what is below it."""
        def fits(x, height):
            return all(self.inside.contains(x + dx * radius, -height + dy * radius) for dx, dy in _RIM_POINTS)

        def settle(xs, placed):
            for height in range(round(self.floor), round(self.brim), 2):
                free = [x for x in xs if all(math.dist((x, height), other) > 1.7 * radius for other in placed)
                        and fits(x, height)]
                if free:
                    return min(free, key=abs), height
            raise ValueError("no room for a piece")

        area = self.inside.box
        xs = range(round(area.left + radius), round(area.right - radius) + 1, 4)
        first = settle([x for x in xs if abs(x) <= radius], [])
        second = settle([x for x in xs if x <= first[0] - radius * .4], [first])
        third = settle([x for x in xs if x >= first[0] + radius * .4], [first, second])
        return first, second, third

    def chip_places(self, number):
        """Five places, well apart and clear of the wall."""
        low, high = self.level(number - 1) + 22, self.level(number) - 24
        places = []
        for x, y, degrees in scatter(self.inside.scaled(.78, 1), 90, number):
            if low < -y < high and all(math.dist((x, -y), other[:2]) > 44 for other in places):
                places.append((x, -y, degrees))
        return places[:5]

    def filled(self, layers, pieces, places):
        """How it looks with those layers and pieces of fruit, for an icon."""
        def flavours(entry):
            return entry if isinstance(entry, (tuple, list)) else (entry,)

        def colour(entry):
            first, *others = (FLAVOURS[each] for each in flavours(entry))
            for other in others:
                first = mix(first, other)
            return first

        juice = group(self.band(number, colour(entry)).clipped(_wavy(-self.level(number) - 12, _SWELL, 1000))
                      for number, entry in enumerate(layers, 1))
        chips = (_chip(flavours(entry)[i % len(flavours(entry))]).at(x, -y, turn=degrees)
                 for number, entry in enumerate(layers, 1) for i, (x, y, degrees) in enumerate(self.chip_places(number)))
        return group(juice, chips, (fruit_piece(n, 80).at(x, -y) for n, (x, y) in zip(pieces, places))).clipped(self.inside)


def liquid_contents(word, cup, vessel, piece_places):
    """The juice, its chips and the whole pieces, back to front."""
    def juice_layer(number):
        top = vessel.level(number)
        height = 2 * round((top - vessel.level(number - 1) + _BLEND + 16) / 2)
        middle = top - height / 2
        band = picture(f"game/dessert/{word}/band{cup}{number}.png", vessel.band(number).at(0, middle),
                       canvas=(_TILE + 1, height))
        return layer(f"{word}{number:02}", sprite(f"{word}layerA", band, (0, middle)))

    def chip_layer(number):
        return layer(f"fruitchipLayer{number}",
                     [sprite(f"fruitchip{i}", CHIPS[1], (x, y), turn=degrees, scale=1 - i % 3 * .14)
                      for i, (x, y, degrees) in enumerate(vessel.chip_places(number), 1)])

    return (layer(word, [juice_layer(number) for number in (1, 2, 3)], hidden=True),
            layer("fruitchip", [chip_layer(number) for number in (1, 2, 3)], hidden=True),
            layer("fruit", [sprite(f"fruitpos{i}", "game/fruit/fruit1.png", at, scale=1.15, hidden=True)
                            for i, at in enumerate(piece_places, 1)]))


def liquid_masks(word, cup, vessel):
    """The two shapes that cut the juice. Shown, they would cut the whole screen."""
    area = vessel.inside.box
    middle = round(area.centre[1])
    mask = picture(f"game/dessert/{word}/mask{cup}.png", vessel.inside.at(0, -middle).flat(WHITE), centred=True)
    return (sprite("mask", mask, (0, -middle), hidden=True),
            layer("waveMaskLayer", (0, vessel.floor), sprite("wavemask", _AIR), sprite("wavemask2", _AIR, (-_TILE, 0)),
                  hidden=True))
