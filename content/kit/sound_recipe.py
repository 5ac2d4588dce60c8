"""Sounds as descriptions. Naming one costs nothing; it is synthesised only when its file is out of date."""

import functools
import inspect
import random

from .catalog import code_key
from .sound_wave import Wave, count

_MIX_LEVEL = 0.1  # every effect is brought to this loudness, so that `a + b * 0.5` means what it says


class Sound:
    """`a + b` mixes, `a * 0.5` softens, `a.at(0.3)` starts later, `a.then(b)` follows, `a.times(3, 0.2)` repeats."""

    def __init__(self, description, render):
        self._description = description
        self.render = render  # random generator -> Wave

    def __repr__(self):
        return self._description

    def channels(self, seed):
        return [self.render(random.Random(seed))]

    def __add__(self, other):
        return Sound(f"({self} + {other})", lambda rng: self.render(rng) + other.render(rng))

    def __mul__(self, gain):
        return Sound(f"{self} * {gain}", lambda rng: self.render(rng) * gain)

    def at(self, seconds):
        return Sound(f"({self}).at({seconds})", lambda rng: self.render(rng).at(seconds))

    def then(self, other):
        def render(rng):
            first, second = self.render(rng), other.render(rng)
            return first + Wave([0.0] * first.period + second.samples, first.period + second.period)

        return Sound(f"({self}).then({other})", render)

    def times(self, number, every):
        """Played `number` times, `every` seconds apart; as a loop it keeps that beat."""

        def render(rng):
            out = Wave(period=count(number * every))
            for index in range(number):
                out.put(self.render(rng), index * every)
            return out

        return Sound(f"({self}).times({number}, {every})", render)


def effect(synthesise):
    """Turns `synthesise(rng, ...) -> Wave` into a maker of Sounds that also takes `pitch` (a ratio) and `seed`."""
    signature = inspect.signature(synthesise)
    name = f"{synthesise.__name__}@{code_key(inspect.getfile(synthesise))}"

    @functools.wraps(synthesise)
    def describe(*args, pitch=1.0, seed=0, **options):
        bound = signature.bind(None, *args, **options)
        bound.apply_defaults()
        _, *given = bound.arguments.items()
        arguments = dict(given)
        if "seconds" in arguments:
            arguments["seconds"] *= pitch  # so that the pitch change leaves the asked length

        def render(rng):
            wave = synthesise(random.Random(f"{rng.random()} {seed}"), **arguments).faster(pitch)
            return wave * (_MIX_LEVEL / wave.loudness())

        return Sound(f"{name}({arguments}, {pitch}, {seed})", render)

    return describe
