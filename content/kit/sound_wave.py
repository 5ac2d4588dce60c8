"""Samples and what shapes them: tones, noise, filters, envelopes, loops and levelling.

Wherever a `curve` is taken it is a number, or a tuple of values spread evenly over the wave's length.
"""

import math
from itertools import accumulate, repeat
from operator import add, mul

RATE = 44100
TAU = 2 * math.pi
EDGE = 0.08  # seconds over which a sustained sound comes and goes, and so the cross-fade of its loop
CEILING = 0.7  # leaves the lossy encoder room to overshoot
_BLOCK = 64  # samples between two updates of a moving filter


def count(seconds):
    return round(seconds * RATE)


def trace(curve, length):
    """The curve's value at each of `length` samples."""
    if not isinstance(curve, (tuple, list)):
        return [curve] * length
    values = []
    for index, (start, end) in enumerate(zip(curve, curve[1:]), 1):
        span = length * index // (len(curve) - 1) - len(values)
        step = (end - start) / max(span, 1)
        values += [start + step * i for i in range(span)]
    return values


class Wave:
    """Mono samples. `period` is where a loop or a following sound starts; whatever lies beyond it rings on."""

    def __init__(self, samples=(), period=None):
        self.samples = list(samples)
        self.period = len(self.samples) if period is None else period

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        return Wave(self.samples, max(self.period, other.period)).put(other, 0)

    def __mul__(self, factor):
        factors = factor.samples if isinstance(factor, Wave) else repeat(factor)
        return self._with(map(mul, self.samples, factors))

    def _with(self, samples):
        return Wave(samples, self.period)

    def put(self, other, seconds):
        """Mixes another wave into this one, in place."""
        start = count(seconds)
        end = start + len(other)
        self.samples += [0.0] * (end - len(self))
        self.samples[start:end] = map(add, self.samples[start:end], other.samples)
        return self

    def at(self, seconds):
        return Wave([0.0] * count(seconds) + self.samples, self.period + count(seconds))

    def shaped(self, *curve):
        return self._with(map(mul, self.samples, trace(curve, len(self))))

    def faded(self, rise, fall, power=1.0):
        samples = self.samples[:]
        for direction, first, seconds in ((1, 0, rise), (-1, -1, fall)):
            span = min(count(seconds), len(samples))
            for i in range(span):
                samples[first + direction * i] *= (i / span) ** power
        return self._with(samples)

    def struck(self, attack=0.001):
        """Starts at once and has died away (by 50 dB) at its end."""
        envelope = accumulate(repeat(0.003 ** (1 / len(self)), len(self)), mul)
        return self._with(map(mul, self.samples, envelope)).faded(attack, 0.003)

    def swelled(self, peak=0.5):
        """Grows smoothly until the fraction `peak` of its length, then fades."""
        seconds = len(self) / RATE
        return self.faded(seconds * peak, seconds * (1 - peak), 1.6)

    def pulsed(self, rate, depth=1.0):
        return self._with(x * (1 - depth * (0.5 + 0.5 * s)) for x, s in zip(self.samples, _sines(rate, len(self))))

    def lowpass(self, curve, q=0.7):
        return self._filtered(curve, q, low=1, band=0)

    def bandpass(self, curve, q=1.0):
        return self._filtered(curve, q, low=0, band=1 / q)

    def highpass(self, curve):
        return self + self._filtered(curve, 0.7, low=-1, band=-1 / 0.7)

    def _filtered(self, curve, q, low, band):
        """A state-variable filter, which stays stable however fast its frequency moves."""
        starts = range(0, len(self), _BLOCK)
        out = []
        append = out.append
        s1 = s2 = 0.0
        for start, frequency in zip(starts, trace(curve, len(starts))):
            g = math.tan(math.pi * min(frequency / RATE, 0.45))
            a = 1 / (1 + g * (g + 1 / q))
            for x in self.samples[start : start + _BLOCK]:
                v1 = a * (s1 + g * (x - s2))
                v2 = s2 + g * v1
                s1 = v1 + v1 - s1
                s2 = v2 + v2 - s2
                append(low * v2 + band * v1)
        return self._with(out)

    def echoed(self, delay, feedback, times=3):
        out = self._with(self.samples)
        for n in range(1, times + 1):
            out.put(self * feedback**n, delay * n)
        return out

    def faster(self, speed):
        """Higher and shorter, like a tape."""
        if speed == 1:
            return self
        source = (self.lowpass(RATE * 0.4 / speed) if speed > 1 else self).samples
        places = [i * speed for i in range(int((len(source) - 1) / speed))]
        samples = (source[i] + (source[i + 1] - source[i]) * (p - i) for p, i in zip(places, map(int, places)))
        return Wave(samples, round(self.period / speed))

    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def unit(self):
        """Scaled to a root mean square of 1, so that layers can be mixed by plain ratios."""
        return self * (math.sqrt(len(self)) / math.hypot(*self.samples))

    def loudness(self, window=0.2):
        """Root mean square of the loudest stretch of `window` seconds."""
        hop = count(window / 8)
        energies = [math.hypot(*self.samples[i : i + hop]) ** 2 for i in range(0, len(self), hop)]
        return math.sqrt(max(sum(energies[i : i + 8]) for i in range(len(energies))) / (8 * hop))

    def limited(self):
        """Rounds off the peaks so that none passes CEILING, and leaves everything below half of it alone."""
        knee = CEILING / 2
        return self._with(
            x if -knee < x < knee else math.copysign(knee + knee * math.tanh(abs(x) / knee - 1), x)
            for x in self.samples
        )

    def trimmed(self):
        """Without the inaudible end of its tail."""
        floor = self.peak() / 500
        end = next(i for i in range(len(self), 0, -1) if abs(self.samples[i - 1]) > floor)
        return Wave(self.samples[:end], min(self.period, end)).faded(0.0005, 0.01)

    def looped(self):
        """One period, with what rings on beyond it folded onto its start, so that the seam cannot be heard."""
        loop = Wave([0.0] * self.period)
        for start in range(0, len(self), self.period):
            loop.put(Wave(self.samples[start : start + self.period]), 0)
        return loop


def _cycles(curve, length):
    return accumulate(f / RATE for f in trace(curve, length))


def _sines(curve, length):
    return [math.sin(TAU * c) for c in _cycles(curve, length)]


def sine(curve, seconds):
    return Wave(_sines(curve, count(seconds)))


def buzz(curve, seconds):
    """A sawtooth with its corner rounded against aliasing: the source of motors, reeds and voices."""
    samples = []
    phase = 0.5
    for frequency in trace(curve, count(seconds)):
        step = frequency / RATE
        phase = (phase + step) % 1
        x = 2 * phase - 1
        if phase < step:
            x += (1 - phase / step) ** 2
        elif phase > 1 - step:
            x -= (1 + (phase - 1) / step) ** 2
        samples.append(x)
    return Wave(samples)


def vibrato(curve, seconds, rate, depth):
    """A frequency curve that wavers `rate` times a second by the fraction `depth` (both curves too)."""
    length = count(seconds)
    return [f * (1 + d * s) for f, d, s in zip(trace(curve, length), trace(depth, length), _sines(rate, length))]


def noise(rng, seconds):
    draw = rng.random
    return Wave(2 * draw() - 1 for _ in range(count(seconds)))


def wander(rng, seconds, rate, low, high):
    """A curve that takes `rate` random values a second."""
    return [rng.uniform(low, high) for _ in range(2 + int(seconds * rate))]


def ring(frequency, seconds, modes):
    """A struck object. Each mode is (frequency ratio, strength, share of the length)."""
    out = Wave()
    for ratio, strength, share in modes:
        if frequency * ratio < RATE * 0.4:
            out += sine(frequency * ratio, seconds * share).struck() * strength
    return out


def scatter(rng, seconds, rate, grain):
    """About `rate` grains a second, at random but without long gaps; `grain(progress)` makes each."""
    out = Wave([0.0] * count(seconds))
    total = max(1, round(seconds * rate))
    for index in range(total):
        progress = (index + rng.random()) / total
        out.put(grain(progress), progress * seconds)
    return out


def beat(seconds, rate, grain):
    """A whole number of evenly spaced grains, about `rate` a second; `grain(index)` makes each."""
    out = Wave([0.0] * count(seconds))
    total = max(1, round(seconds * rate))
    for index in range(total):
        out.put(grain(index), seconds * index / total)
    return out


def hiss(rng, seconds, curve, q=1.0):
    """A sustained band of noise of unit level that loops after `seconds`."""
    band = noise(rng, seconds + EDGE).bandpass(curve, q).lowpass(9000).unit()
    return Wave(band.faded(EDGE, EDGE, 0.5).samples, count(seconds))


def drone(frequency, seconds, brightness):
    """A sustained buzz of unit level, tuned to a whole number of cycles so that it loops after `seconds`."""
    tone = buzz(round(frequency * seconds) / seconds, seconds + EDGE).lowpass(brightness, 1.2).unit()
    return Wave(tone.faded(EDGE, EDGE).samples, count(seconds))
