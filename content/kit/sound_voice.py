"""Wordless babble: a buzz shaped by a moving mouth, in the pitch of a speaker and the melody of a mood."""

from dataclasses import dataclass

from .sound_recipe import effect
from .sound_wave import Wave, buzz, noise, vibrato


@dataclass(frozen=True)
class _Speaker:
    pitch: float  # Hz
    mouth: float  # scales the formants: a small mouth is above 1
    pace: float = 1.0
    waver: tuple = (6, 0.012)  # rate and depth of the vibrato
    growl: float = 0.0
    sounds: tuple = ("bdmnlwy", "aaeiou")  # the consonants and vowels of free talk


SPEAKERS = {
    "Nuba": _Speaker(400, 1.38),
    "Boy": _Speaker(310, 1.25, pace=1.05),
    "Dragon": _Speaker(200, 1.08, pace=0.9, growl=0.45, sounds=("bdwh", "aao")),
    "Alien": _Speaker(500, 1.5, pace=1.25, waver=(19, 0.07), sounds=("bdl", "iiu")),
    "Primitive": _Speaker(165, 0.98, growl=0.2, sounds=("bhm", "uua")),
    "Vampire": _Speaker(255, 1.12, pace=0.9, waver=(6.5, 0.04), sounds=("blw", "aae")),
    "Wolf": _Speaker(280, 1.15, growl=0.25, sounds=("wwy", "auo")),
    "Zombie": _Speaker(180, 1.05, pace=0.72, waver=(4, 0.045), growl=0.15, sounds=("mbn", "oua")),
}

# Each syllable is (letters, seconds, melody in semitones above the speaker's pitch).
_PHRASES = {
    "hello": [("ha", 0.15, (2, 4)), ("lou", 0.36, (7, 8, 4, 4))],
    "happy": [("ya", 0.14, (0, 4)), ("hui", 0.36, (7, 11, 12, 9))],
    "thanks": [("da", 0.14, (5, 7)), ("di", 0.12, (4, 4)), ("yu", 0.3, (7, 9, 5))],
    "eat": [("nam", 0.2, (2, 3, 0)), ("nam", 0.22, (4, 5, 1))],
    "full": [("m", 0.42, (0, 5, 7, 2)), ("ha", 0.42, (7, 5, 2, 0))],
    "wow": [("wau", 0.6, (-1, 6, 9, 7, 2))],
    "oops": [("a", 0.16, (6, 7)), ("ou", 0.36, (2, 2, 0, -1))],
    "puzzled": [("hm", 0.45, (0, -1, 1, 7))],
    "giggle": [("hi", 0.11, (top, top - 2)) for top in (9, 11, 9, 7, 6)],
    "cheer": [("hi", 0.13, (4, 5)), ("hi", 0.13, (4, 5)), ("hu", 0.15, (2, 3)), ("yei", 0.5, (7, 12, 12, 9))],
    "howl": [("a", 0.16, (0, 2)), ("wu", 0.7, (4, 10, 11, 11, 9, 5))],
}
_LAST_SYLLABLE = {"talk": (7, 8, 3, 2), "ask": (1, 2, 6, 10)}
MOODS = (*_LAST_SYLLABLE, *_PHRASES)

# The three formants of a grown-up's mouth in Hz, how strongly the voice sounds, and how much breath.
_LETTERS = {
    "a": (780, 1250, 2600, 1.0, 0.04),
    "e": (500, 1850, 2550, 0.9, 0.04),
    "i": (310, 2200, 2950, 0.8, 0.04),
    "o": (500, 860, 2500, 0.95, 0.03),
    "u": (330, 760, 2350, 0.8, 0.03),
    "b": (220, 750, 2200, 0.05, 0.0),
    "d": (220, 1750, 2700, 0.05, 0.1),
    "m": (260, 900, 2200, 0.45, 0.0),
    "n": (260, 1500, 2600, 0.45, 0.0),
    "l": (340, 1150, 2800, 0.55, 0.0),
    "w": (290, 620, 2200, 0.4, 0.0),
    "y": (270, 2200, 3000, 0.45, 0.0),
    "h": (600, 1500, 2600, 0.0, 0.35),
}
_FRAME = 0.02  # seconds in which the mouth moves from one letter to the next


def _free_talk(rng, speaker, mood, syllables):
    consonants, vowels = speaker.sounds
    phrase = []
    for index in range(syllables - 1):
        stressed = index % 2 == 0
        note = rng.choice((4, 5, 7) if stressed else (0, 2))
        letters = rng.choice(consonants) + rng.choice(vowels)
        phrase.append((letters, rng.uniform(0.15, 0.2) if stressed else 0.12, (note - 1, note + 1, note)))
    return phrase + [(rng.choice(consonants) + rng.choice("aao"), 0.32, _LAST_SYLLABLE[mood])]


def _syllable(rng, speaker, letters, seconds, melody):
    vowels = sum(letter in "aeiou" for letter in letters)
    held = max(1, round((seconds / _FRAME - 2 * (len(letters) - vowels)) / max(vowels, 1)))
    frames = []
    for letter in letters:
        long = letter in "aeiou" or (not vowels and letter == letters[-1])
        frames += [_LETTERS[letter]] * (held if long else 2)
    neighbours = zip(frames[:1] + frames, frames, frames[1:] + frames[-1:])
    frames = [[(before + 2 * now + after) / 4 for before, now, after in zip(*near)] for near in neighbours]
    *formants, voicing, breath = zip(*frames)

    pitch = [speaker.pitch * 2 ** (semitones / 12) for semitones in melody]
    throat = buzz(vibrato(pitch, seconds, *speaker.waver), seconds).pulsed(38, speaker.growl)
    source = throat + noise(rng, seconds).shaped(*breath)
    mouth = throat.lowpass(speaker.pitch * 1.5) * 0.35
    for formant, q, strength in zip(formants, (3.5, 6, 8), (1.0, 1.1, 0.6)):
        mouth += source.bandpass([f * speaker.mouth for f in formant], q) * strength
    sighed = noise(rng, seconds).bandpass(1500 * speaker.mouth, 1.5).shaped(*breath) * 1.2
    return (mouth.unit().shaped(*voicing) + sighed).lowpass(5500).faded(0.012, min(0.1, seconds / 4))


@effect
def voice(rng, speaker="Nuba", mood="talk", syllables=6):
    """One of SPEAKERS in one of MOODS. "talk" and "ask" make up `syllables` syllables, anew for each key."""
    who = SPEAKERS[speaker]
    phrase = _free_talk(rng, who, mood, syllables) if mood in _LAST_SYLLABLE else _PHRASES[mood]
    lift = rng.uniform(-0.7, 0.7)
    out = Wave()
    for letters, seconds, melody in phrase:
        spoken = _syllable(rng, who, letters, seconds / who.pace, [note + lift for note in melody])
        out = Wave(out.samples + spoken.samples)
    return out.echoed(0.045, 0.12, 2)
