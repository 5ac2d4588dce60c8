"""Motions: how one node or bone changes over seconds. Layout clips and rig animations are both made of them.

Keys are a dict from seconds to a value. Values are relative to the resting pose; y points up, degrees run clockwise.
"""
import math
from dataclasses import dataclass
from typing import NamedTuple

from .catalog import ContentError, flatten
from .colours import rgb
from .geometry import pair


def _bounce_out(t):
    for end, middle, floor in ((1, 0, 0), (2, 1.5, .75), (2.5, 2.25, .9375), (math.inf, 2.625, .984375)):
        if t * 2.75 < end:
            return 7.5625 * (t - middle / 2.75) ** 2 + floor


def _back_in(t):
    return t * t * (2.70158 * t - 1.70158)


class Easing(NamedTuple):
    tween_type: int  # its number in a layout file
    progress: object


EASINGS = {
    "linear": Easing(0, lambda t: t),
    "smooth": Easing(3, lambda t: (1 - math.cos(math.pi * t)) / 2),
    "in": Easing(4, lambda t: t * t),
    "out": Easing(5, lambda t: t * (2 - t)),
    "windup": Easing(25, _back_in),
    "overshoot": Easing(26, lambda t: 1 - _back_in(1 - t)),
    "elastic": Easing(23, lambda t: t and 1 + 2 ** (-10 * t) * math.sin((t - .075) * math.tau / .3)),
    "bounce": Easing(29, _bounce_out),
    "step": Easing(0, lambda t: 0),
}


class Key(NamedTuple):
    time: float
    value: object
    ease: str  # of the way to this key


@dataclass
class Motion:
    target: str
    channel: str
    keys: list

    def at(self, time):
        """The value at this time; the first and last key hold."""
        for before, key in zip(self.keys, self.keys[1:]):
            if before.time <= time < key.time:
                amount = EASINGS[key.ease].progress((time - before.time) / (key.time - before.time))
                return _blend(before.value, key.value, amount)
        return self.keys[0 if time < self.keys[0].time else -1].value


def _blend(first, second, amount):
    if not amount:
        return first
    if isinstance(first, tuple):
        return tuple(_blend(a, b, amount) for a, b in zip(first, second))
    return first + (second - first) * amount


def _motion(target, channel, keys, ease, convert=lambda value: value):
    """`target` may be a list. `keys` may be one value, held throughout; `ease` a list, one for each span."""
    keys = sorted(keys.items()) if isinstance(keys, dict) else [(0, keys)]
    eases = [ease] * len(keys) if isinstance(ease, str) else ["linear", *ease]
    if len(eases) != len(keys) or not set(eases) <= EASINGS.keys():
        raise ContentError(f'"{ease}" is not one of {", ".join(EASINGS)}, nor one of them for each span')
    if not keys or keys[0][0] < 0:
        raise ContentError(f'the keys of "{target}" must start at 0 s or later')
    return [Motion(name, channel, [Key(time, convert(value), each) for (time, value), each in zip(keys, eases)])
            for name in flatten([target])]


def move(target, keys, ease="smooth"):
    """Offsets (x, y) from the resting place; 0 is the resting place."""
    return _motion(target, "move", keys, ease, lambda value: tuple(pair(value)))


def place(target, keys, ease="smooth"):
    """Positions (x, y), as `at` gives them. Layouts only."""
    return _motion(target, "place", keys, ease, tuple)


def turn(target, keys, ease="smooth"):
    return _motion(target, "turn", keys, ease)


def scale(target, keys, ease="smooth"):
    """Factors of the resting scale, each a number or (x, y)."""
    return _motion(target, "scale", keys, ease, lambda value: tuple(pair(value)))


def fade(target, keys, ease="linear"):
    """Opacities from 0 to 1."""
    return _motion(target, "fade", keys, ease)


def tint(target, keys, ease="linear"):
    return _motion(target, "tint", keys, ease, rgb)


def show(target, keys=True):
    """True or False from each time on; before a late first key, the opposite."""
    if isinstance(keys, dict):
        keys = {0: not keys[min(keys)], **keys}
    return _motion(target, "show", keys, "step", bool)


def hide(target):
    return show(target, False)


def swap(target, keys):
    """A sprite's pictures, or the names of a slot's looks; before a late first key, the resting one."""
    return _motion(target, "swap", {0: ..., **keys} if isinstance(keys, dict) else keys, "step")


def event(name, at):
    return _motion("", "event", {at: name}, "step")


def delayed(seconds, *motions):
    return [Motion(each.target, each.channel, [key._replace(time=key.time + seconds) for key in each.keys])
            for each in flatten(motions)]


def stagger(make, targets, step=.08, **options):
    """`make(target, at=..., **options)` for each target in turn: stagger(pop_in, ["a", "b", "c"])."""
    return [make(target, at=i * step, **options) for i, target in enumerate(targets)]


def slide_in(target, offset, at=0, time=.5):
    """Arrives from this offset with an overshoot."""
    return move(target, {at: offset, at + time: 0}, "overshoot")


def slide_out(target, offset, at=0, time=.4):
    """Winds up and leaves to this offset."""
    return move(target, {at: 0, at + time: offset}, "windup")


def drop_in(target, height=800, at=0, time=.7):
    return move(target, {at: (0, height), at + time: 0}, "bounce")


def pop_in(target, at=0, time=.35):
    return scale(target, {at: 0, at + time: 1}, "overshoot")


def pop_out(target, at=0, time=.3):
    return scale(target, {at: 1, at + time: 0}, "windup")


def fade_in(target, at=0, time=.3):
    return fade(target, {at: 0, at + time: 1})


def fade_out(target, at=0, time=.3):
    return fade(target, {at: 1, at + time: 0})


def cycle(values, at=0, time=1, times=1):
    """Keys that run evenly through the values and back to the first, `times` over within `time`."""
    values = list(values) * times + [values[0]]
    return {at + time * i / (len(values) - 1): value for i, value in enumerate(values)}


def _swing(make, target, extreme, opposite, at, time, times):
    return make(target, cycle([0, extreme, 0, opposite], at, time, times), ["out", "in"] * 2 * times)


def bob(target, height=10, at=0, time=1, times=1):
    return move(target, cycle([0, (0, height)], at, time, times))


def hop(target, height=40, at=0, time=.5, times=1):
    return move(target, cycle([0, (0, height)], at, time, times), ["out", "in"] * times)


def pulse(target, size=1.1, at=0, time=.8, times=1):
    """Also breathing, with a size like (1.02, .98)."""
    return scale(target, cycle([1, size], at, time, times))


def sway(target, degrees=6, at=0, time=1, times=1):
    return _swing(turn, target, degrees, -degrees, at, time, times)


def shake(target, distance=8, at=0, time=.4, times=3):
    return _swing(move, target, (distance, 0), (-distance, 0), at, time, times)


def squash(target, amount=.15, at=0, time=.4):
    """A jelly wobble, as on landing."""
    return scale(target, cycle([1, (1 + amount, 1 - amount), (1 - amount / 2, 1 + amount / 2)], at, time))


def spin(target, turns=1, at=0, time=1):
    return turn(target, {at: 0, at + time: 360 * turns}, "linear")


def blink(target, at=1):
    return scale(target, cycle([1, (1, .08)], at, .2))


class Clip:
    """Named motions, joined into one for each target and channel. It lasts to its last key unless given a length."""

    def __init__(self, name, *motions, length=None):
        self.name, self.motions = name, {}
        for motion in flatten(motions):
            joined = self.motions.setdefault((motion.target, motion.channel), Motion(motion.target, motion.channel, []))
            self._join(joined, motion)
        last = max((motion.keys[-1].time for motion in self.motions.values()), default=0)
        self.length = last if length is None else length
        if last > self.length + 1e-6:
            raise ContentError(f'"{name}" has a key at {last:g} s, after its end')

    def _join(self, joined, motion):
        keys = motion.keys
        if joined.keys and motion.channel in ("show", "swap") and len(keys) > 1 and keys[0].time == 0:
            keys = keys[1:]  # the state before its first key is the earlier motion's business
        if joined.keys and keys[0].ease != "step":
            if keys[0].time < joined.keys[-1].time - 1e-6 and keys[-1].time > joined.keys[0].time + 1e-6:
                raise ContentError(f'"{self.name}" has two {motion.channel} motions of "{motion.target}" at once')
        joined.keys = sorted(joined.keys + keys, key=lambda key: round(key.time, 5))


clip = Clip


def by_name(items):
    named = {}
    for each in items:
        if named.setdefault(each.name, each) is not each:
            raise ContentError(f'the {type(each).__name__.lower()} name "{each.name}" is doubled')
    return named
