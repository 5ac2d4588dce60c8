"""Sound effects, each modelled on its event. All take `pitch` (a ratio) and `seed` besides their own parameters.

Those whose `seconds` default to 2 are sustained: they keep a steady level, and loop without a seam.
"""

from .sound_music import notes
from .sound_recipe import effect
from .sound_wave import Wave, beat, buzz, count, drone, hiss, noise, ring, scatter, sine, vibrato, wander

# How a material rings: base frequency in Hz, seconds, and modes of (ratio, strength, share of the length).
MATERIALS = {
    "wood": (520, 0.13, ((1, 1, 1), (1.83, 0.6, 0.7), (2.9, 0.4, 0.45), (4.4, 0.2, 0.3))),
    "plastic": (780, 0.07, ((1, 1, 1), (1.6, 0.7, 0.8), (2.7, 0.5, 0.5), (4.1, 0.3, 0.4))),
    "glass": (1900, 0.45, ((1, 1, 1), (2.32, 0.5, 0.6), (4.25, 0.2, 0.3))),
    "china": (1250, 0.2, ((1, 1, 1), (1.71, 0.7, 0.8), (2.63, 0.5, 0.6), (3.9, 0.3, 0.4))),
    "metal": (690, 0.55, ((1, 1, 1), (1.47, 0.8, 0.8), (2.56, 0.7, 0.7), (3.91, 0.5, 0.5), (5.4, 0.3, 0.3))),
    "ice": (2600, 0.08, ((1, 1, 1), (1.52, 0.7, 0.7), (2.4, 0.4, 0.5))),
    "soft": (210, 0.14, ((1, 1, 1), (1.6, 0.5, 0.6), (2.3, 0.3, 0.4))),
}
_BELL = ((1, 1, 1), (1.004, 0.4, 0.9), (2.76, 0.3, 0.45), (5.4, 0.1, 0.2))
_PENTATONIC = [1047 * 2 ** (octave + semitone / 12) for octave in range(3) for semitone in (0, 2, 4, 7, 9)]


def _burst(rng, frequency, seconds, q=1.0):
    return noise(rng, seconds).bandpass(frequency, q).unit().struck(0.0005) * 0.4


def _gust(rng, curve, seconds, q=1.5, peak=0.5):
    return noise(rng, seconds).bandpass(curve, q).lowpass(6000).unit().swelled(peak) * 0.3


def _hit(rng, material, size=1.0):
    frequency, seconds, modes = MATERIALS[material]
    frequency *= rng.uniform(0.97, 1.03) / size
    return ring(frequency, seconds, modes) * 0.5 + _burst(rng, frequency * 2.5, 0.015) * 0.6


def _thump(frequency, seconds=0.16):
    return sine((frequency * 1.7, frequency, frequency * 0.8, frequency * 0.7), seconds).struck(0.002)


def _bubble(frequency, seconds=None, rise=1.9):
    """A bubble rings higher as it nears the surface, and the smaller it is the sooner it is gone."""
    return sine((frequency, frequency * rise), seconds or 0.02 + 35 / frequency).struck(0.002)


def _bubbling(rng, seconds, rate, low, high):
    return scatter(rng, seconds, rate, lambda _: _bubble(low * (high / low) ** rng.random()) * rng.uniform(0.2, 1))


def _crackle(rng, seconds, rate, low, high, length=0.012):
    grains = [_burst(rng, rng.uniform(low, high), length * rng.uniform(0.5, 1.5), 2.5) for _ in range(16)]
    return scatter(rng, seconds, rate, lambda _: rng.choice(grains) * (0.15 + rng.random() ** 3))


# Liquids


@effect
def pour(rng, seconds=2.0, thick=False):
    """A stream into a cup; `thick` is syrup or batter."""
    if thick:
        return _bubbling(rng, seconds, 16, 170, 480) + hiss(rng, seconds, wander(rng, seconds, 9, 350, 900), 3) * 0.06
    stream = hiss(rng, seconds, wander(rng, seconds, 25, 900, 2400), 2) * 0.07
    return _bubbling(rng, seconds, 70, 450, 2200) * 0.6 + _bubbling(rng, seconds, 9, 280, 480) * 0.6 + stream


@effect
def glug(rng, seconds=2.0):
    """A bottle emptying."""
    gulps = beat(seconds, 5.5, lambda _: _bubble(rng.uniform(210, 270), 0.2, 2.4))
    return gulps + _bubbling(rng, seconds, 40, 600, 1900) * 0.2


@effect
def bubbles(rng, seconds=2.0):
    return _bubbling(rng, seconds, 14, 300, 1100)


@effect
def fizz(rng, seconds=2.0):
    return (_bubbling(rng, seconds, 160, 2000, 5000) * 0.3 + hiss(rng, seconds, 4500) * 0.03).lowpass(6000)


@effect
def splash(rng):
    spray = _burst(rng, (1200, 3000, 2000), 0.55, 0.8).faded(0.012, 0)
    return _bubble(240, 0.16) * 0.8 + spray + _bubbling(rng, 0.45, 50, 600, 2600).shaped(0.6, 0.4, 0.1).at(0.04)


@effect
def drip(rng):
    return _bubble(rng.uniform(850, 1000), 0.13, 2.6).echoed(0.09, 0.15, 2)


@effect
def plop(rng):
    """Something falls into a liquid."""
    droplets = _bubbling(rng, 0.15, 20, 900, 1800).at(0.12) * 0.2
    return _thump(230, 0.07) * 0.6 + _bubble(330, 0.2, 3.2).at(0.025) + droplets


@effect
def splat(rng):
    """Something soft and wet lands: cream, jam, dough."""
    return _thump(170) * 0.8 + _burst(rng, (2400, 700, 400), 0.24, 2.5) + _bubbling(rng, 0.12, 50, 400, 1300) * 0.25


@effect
def squirt(rng, seconds=0.45):
    """A piping bag or a sauce bottle."""
    nozzle = _gust(rng, (600, 1500, 2100, 1300), seconds, 4, 0.25).pulsed(wander(rng, seconds, 12, 28, 55), 0.8)
    return nozzle + _bubbling(rng, seconds, 35, 350, 1200) * 0.2


@effect
def ooze(rng, seconds=2.0):
    """Cream flowing or being spread."""
    paste = hiss(rng, seconds, wander(rng, seconds, 10, 500, 1500), 4).pulsed(wander(rng, seconds, 8, 20, 40), 0.7)
    return paste * 0.2 + _bubbling(rng, seconds, 22, 220, 700) * 0.4


@effect
def sizzle(rng, seconds=2.0):
    spit = _crackle(rng, seconds, 170, 1500, 5000, 0.007)
    fat = spit + hiss(rng, seconds, 3500, 0.9) * 0.05 + _bubbling(rng, seconds, 18, 600, 1800) * 0.08
    return fat.lowpass(5000)  # a hiss that reaches far above 6 kHz is harsh on small ears


@effect
def steam(rng, seconds=0.8):
    return _gust(rng, (3000, 5000, 4200), seconds, 1.2, 0.12)


# Eating


@effect
def bite(rng):
    """One bite and two chews."""
    out = _crackle(rng, 0.15, 300, 900, 4200).shaped(1, 0.8, 0.1) + _thump(190, 0.09) * 0.4
    for start, strength in ((0.25, 0.7), (0.47, 0.5)):
        chew = _crackle(rng, 0.12, 220, 500, 1900).swelled(0.3) + _thump(170, 0.1) * 0.25
        out.put(chew * strength, start)
    return out


@effect
def slurp(rng, seconds=0.8):
    """Through a straw."""
    straw = _gust(rng, (700, 1100, 1500, 2300), seconds, 8, 0.6).pulsed(wander(rng, seconds, 14, 22, 42), 0.9)
    return straw + scatter(rng, seconds, 45, lambda p: _bubble(rng.uniform(500, 900) * (1 + p)) * 0.14)


@effect
def gulp(rng):
    return sine((420, 190, 170, 260), 0.11).swelled(0.3) + _bubble(260, 0.16, 2.6).at(0.11)


# Things touched, put down and worked on


@effect
def pop(rng):
    return sine((380, 900, 1150, 1250), 0.1).struck(0.002) + _burst(rng, 1800, 0.01) * 0.4


@effect
def click(rng):
    """A switch: down and up."""
    return _hit(rng, "plastic", 0.6) + _hit(rng, "plastic", 0.45).at(0.06) * 0.6


@effect
def knock(rng, material="wood"):
    """A thing of one of MATERIALS is put down, and settles."""
    return _hit(rng, material) + _thump(190, 0.08) * 0.3 + _hit(rng, material).at(0.07) * 0.25


@effect
def clink(rng):
    return _hit(rng, "glass")


@effect
def thud(rng):
    return _thump(160, 0.22) + _burst(rng, 500, 0.08) * 0.7


@effect
def rattle(rng, seconds=2.0, material="ice"):
    """Many small things tumbling: ice cubes, sweets."""
    return scatter(rng, seconds, 22, lambda _: _hit(rng, material, rng.uniform(0.8, 1.7)) * rng.uniform(0.25, 1))


@effect
def slice_through(rng):
    """A quick, juicy cut."""
    blade = _gust(rng, (2000, 5500), 0.15, 3, 0.7)
    return blade + (_burst(rng, (2600, 900), 0.16, 2) + _bubbling(rng, 0.1, 50, 700, 1800) * 0.25).at(0.1)


@effect
def crack(rng):
    """An egg shell or a sheet of ice."""
    return _hit(rng, "plastic", 0.7) + _crackle(rng, 0.14, 130, 1800, 5500, 0.008).shaped(1.6, 1, 0.3).at(0.03)


@effect
def shake(rng, seconds=2.0):
    """A shaker of sprinkles."""
    rattles = beat(seconds, 6, lambda i: _crackle(rng, 0.12, 700, 2400 + i % 2 * 700, 5000, 0.006).swelled(0.25))
    return rattles.lowpass(5000)


@effect
def sprinkle(rng, seconds=2.0):
    """Sugar or flour running out: a soft patter, kept below 6 kHz like the sizzle."""
    return (_crackle(rng, seconds, 420, 1800, 5000, 0.005) + hiss(rng, seconds, 2600, 0.8) * 0.04).lowpass(4500)


@effect
def roll(rng, seconds=2.0):
    """A rolling pin, or wheels on a counter."""
    rumble = hiss(rng, seconds, 280, 2).pulsed(round(3 * seconds) / seconds, 0.6) * 0.2
    return rumble + beat(seconds, 9, lambda _: _hit(rng, "wood", rng.uniform(1.4, 1.8)) * rng.uniform(0.1, 0.3))


@effect
def hammer(rng, hits=3):
    return beat(0.24 * hits, 1 / 0.24, lambda i: _hit(rng, "wood", 1.1 - 0.05 * i) + _hit(rng, "ice", 1.3) * 0.4)


@effect
def page(rng):
    """A page turned; lower, a cloth shaken out."""
    paper = _gust(rng, (1400, 3600, 2200), 0.28, 0.9, 0.65) + _crackle(rng, 0.25, 90, 2000, 6000) * 0.35
    return paper + _burst(rng, 900, 0.07).at(0.24) * 0.8


@effect
def shutter(rng):
    spring = buzz((420, 520), 0.07).bandpass(2400, 2).swelled() * 0.4
    opens, shuts = (_burst(rng, f, 0.045, 1.2) + _hit(rng, "ice", size) * 0.5 for f, size in ((3800, 1), (2300, 1.6)))
    return opens + spring.at(0.03) + shuts.at(0.11)


@effect
def door(rng, opening=True):
    """A latch and a small creak, or a swing and a soft slam."""
    latch = _hit(rng, "plastic", 0.8)
    if opening:
        hinge = buzz(vibrato((260, 380, 520, 480), 0.35, 23, 0.04), 0.35).bandpass(1300, 3).swelled() * 0.5
        return latch + _thump(200, 0.08) * 0.4 + (hinge + _gust(rng, (400, 900), 0.4) * 0.3).at(0.07)
    slam = _thump(150, 0.25) + _hit(rng, "wood", 2) + latch.at(0.04) * 0.5
    return _gust(rng, (900, 400), 0.16, peak=0.8) * 0.4 + slam.at(0.13)


@effect
def steps(rng, seconds=2.0, rate=3.0):
    """Small feet, `rate` steps a second."""

    def step(index):
        size = 1.15 if index % 2 else 1.4
        return _hit(rng, "wood", size) * 0.6 + _thump(280 / size, 0.07) * 0.6 + _burst(rng, 1800, 0.05).at(0.02) * 0.2

    return beat(seconds, rate, step)


# Movement


@effect
def whoosh(rng, seconds=0.4, rising=True):
    sweep = (350, 700, 1900, 1500)
    return _gust(rng, sweep if rising else sweep[::-1], seconds, 2.2, 0.6 if rising else 0.3)


@effect
def slide(rng, seconds=0.6):
    """Furniture glides in and stops with a bump."""
    glide = _gust(rng, (300, 700, 1000, 600), seconds, 2, 0.6).pulsed((14, 30, 16), 0.35)
    return glide + (_thump(190, 0.12) * 0.5 + _hit(rng, "wood", 1.5) * 0.4).at(seconds * 0.88)


@effect
def whistle(rng, seconds=0.4, rising=True):
    """A slide whistle."""
    sweep = (520, 640, 900, 1350)
    curve = vibrato(sweep if rising else sweep[::-1], seconds, 9, 0.015)
    return (sine(curve, seconds) + _gust(rng, curve, seconds, 9) * 0.3).faded(0.04, seconds / 3)


@effect
def boing(rng, seconds=0.55):
    spring = vibrato((170, 290, 330, 350), seconds, (17, 11), (0.3, 0.16, 0.05))
    return buzz(spring, seconds).lowpass((2200, 900, 500), 3).faded(0.004, seconds, 1.5)


@effect
def squeak(rng):
    """A rubber toy."""
    return buzz(vibrato((900, 1400, 1500, 1150), 0.18, 35, 0.02), 0.18).bandpass(1900, 2).swelled(0.35)


# Machines


@effect
def crank(rng, seconds=2.0):
    """A ratchet."""
    pawl = beat(seconds, 12, lambda i: _hit(rng, "plastic", (0.7, 0.85, 0.78)[i % 3]) * (1, 0.6, 0.75)[i % 3])
    return pawl + hiss(rng, seconds, 420, 3) * 0.02


@effect
def grind(rng, seconds=2.0):
    """Ice being shaved."""
    scrape = _crackle(rng, seconds, 330, 1200, 5200) + hiss(rng, seconds, 2200) * 0.04
    return scrape.pulsed(round(4 * seconds) / seconds, 0.6)


@effect
def motor(rng, seconds=2.0):
    """A friendly machine chugging along."""
    chug = beat(seconds, 8, lambda i: _thump(170 if i % 2 else 210, 0.1) + _burst(rng, 1500, 0.06) * 0.35)
    return drone(110, seconds, 750).pulsed(round(8 * seconds) / seconds, 0.5) * 0.22 + chug * 0.6


@effect
def blender(rng, seconds=2.0):
    whine = drone(196, seconds, 2200).pulsed(round(24 * seconds) / seconds, 0.35) + drone(591, seconds, 1800) * 0.35
    slosh = hiss(rng, seconds, wander(rng, seconds, 8, 700, 2000), 1.5) * 0.5
    return whine + slosh + _bubbling(rng, seconds, 25, 300, 1000) * 1.5


@effect
def hum(rng, seconds=2.0):
    """An oven or a fridge at work."""
    return drone(120, seconds, 520) + drone(241, seconds, 400) * 0.4 + hiss(rng, seconds, 700, 0.8) * 0.3


@effect
def tick(rng, seconds=2.0, rate=4.0):
    """A kitchen timer."""
    return beat(seconds, rate, lambda i: _hit(rng, "wood", 0.5 if i % 2 else 0.38))


@effect
def beep(rng, seconds=0.16):
    return (sine(880, seconds) + sine(2640, seconds) * 0.12).faded(0.006, 0.04)


@effect
def ignite(rng):
    """A cooker lights."""
    return beat(0.24, 12, lambda _: _hit(rng, "ice")) * 0.6 + _gust(rng, (200, 700, 450, 350), 0.7, 0.9, 0.15).at(0.22)


# Bells, magic and verdicts


@effect
def ding(rng, seconds=1.3):
    return ring(1568, seconds, _BELL) + _burst(rng, 5000, 0.008) * 0.3


@effect
def coin(rng):
    return ring(1568, 0.2, _BELL) * 0.7 + ring(2093, 0.6, _BELL).at(0.07)


@effect
def sparkle(rng, seconds=0.7):
    """A rising shower of tiny bells."""

    def glint(progress):
        return ring(_PENTATONIC[int(progress * 7) + rng.randrange(5)], 0.4, _BELL[::2]) * rng.uniform(0.4, 1)

    return scatter(rng, seconds, 20, glint).shaped(0.8, 1, 0.5).echoed(0.11, 0.25, 2)


@effect
def freeze(rng, seconds=2.0):
    """A cold wind with ice forming in it."""
    crystals = scatter(rng, seconds, 7, lambda _: ring(rng.choice(_PENTATONIC[6:12]), 0.5, _BELL[::2]) * 0.25)
    wind = hiss(rng, seconds, wander(rng, seconds, 2, 700, 1500), 7) * 0.09
    return wind + crystals + _crackle(rng, seconds, 40, 3500, 8000, 0.005) * 0.5


def chime(**options):
    return notes("C6 E6 G6 C7 . .", "celesta", 0.08, **options)


def magic(**options):
    return notes("C5 D5 E5 G5 A5 C6 D6 E6 G6 C7 . .", "harp", 0.045, **options) + sparkle(**options).at(0.2) * 0.5


def right(**options):
    return notes("G5 C6 E6+G6 . .", "vibraphone", 0.09, **options) + sparkle(0.3, **options).at(0.18) * 0.35


def wrong(**options):
    """A gentle "uh-oh": nobody is scolded."""
    return notes("G4 - Eb4 . .", "clarinet", 0.09, **options) + notes("G4 - Eb4 . .", "marimba", 0.09, **options)


def fanfare(**options):
    call = notes("G4 C5 E5 E5+G5 . C5+E5 E5+G5+C6 . . . . .", "trumpet", 0.12, **options)
    return call + (notes("x", "cymbal", **options) * 0.3 + chime(**options) * 0.5).at(0.72)


@effect
def clap(rng, seconds=2.0, people=6):
    out = Wave(period=count(seconds))
    for _ in range(people):
        hands = rng.uniform(900, 2300)
        claps = beat(seconds, rng.uniform(3.5, 5.5), lambda _: _burst(rng, hands, 0.06, 2).at(rng.uniform(0, 0.03)))
        out.put(claps * rng.uniform(0.5, 1), rng.uniform(0, 0.2))
    return out.echoed(0.031, 0.3)


# Outdoors


@effect
def waves(rng, seconds=6.0):
    """The sea, with a breaker every three seconds or so. Loops."""
    surf = beat(seconds, 1 / 3, lambda _: _gust(rng, (350, 900, 1700, 2300, 2600), 4.0, 0.6, rng.uniform(0.25, 0.4)))
    return surf + hiss(rng, seconds, 380, 0.7) * 0.05


@effect
def gull(rng, cries=3):
    out = Wave()
    for index in range(cries):
        seconds, top = (0.42, 1500) if index == 0 else (0.22, 1400 - 40 * index)
        cry = buzz([top * f for f in (0.7, 1, 0.95, 0.8, 0.66)], seconds).pulsed(75, 0.35).bandpass(2400, 1.8)
        out += cry.swelled(0.25).at(0.2 + 0.28 * index if index else 0)
    return out.echoed(0.14, 0.18, 2)


@effect
def horn(rng):
    """A little boat, far off: toot-toot."""

    def toot(seconds):
        pipes = buzz((212, 220, 220, 220, 218), seconds) + buzz((268, 277, 277, 277, 275), seconds)
        return pipes.lowpass(800, 1.3).faded(0.05, 0.12)

    return (toot(0.3) + toot(0.75).at(0.4)).echoed(0.23, 0.22, 2)
