"""Notes to music: a small notation, written as MIDI and played by FluidSynth.

A line of notes has one word a step: a note ("C5", "F#4", "Bb5"; "C5+E5" sounds both), "." to hold it, "-" to rest.
"|" ends a bar. Chords are one word a bar ("C", "Am", "G7"; "F,G" splits the bar).
"""

import os
import random
import re
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from .catalog import ContentError
from .sound_recipe import effect
from .sound_wave import RATE, Wave, count

SOUND_FONT = os.environ.get("PELLORA_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2")

# General MIDI program, and the channel volume at which all are equally loud in the sound font.
INSTRUMENTS = {
    "piano": (0, 76), "celesta": (8, 85), "glockenspiel": (9, 95), "music box": (10, 68), "vibraphone": (11, 58),
    "marimba": (12, 88), "xylophone": (13, 119), "bells": (14, 66), "accordion": (21, 69), "ukulele": (24, 68),
    "bass": (32, 80), "pizzicato": (45, 67), "harp": (46, 52), "strings": (48, 71), "trumpet": (56, 66),
    "tuba": (58, 80), "muted trumpet": (59, 90), "brass": (61, 88), "bassoon": (70, 66), "clarinet": (71, 60),
    "flute": (73, 55), "recorder": (74, 59), "whistle": (78, 53), "ocarina": (79, 49), "banjo": (105, 70),
    "kalimba": (108, 70), "steel drum": (114, 81),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "cymbal": 49, "tambourine": 54, "bongo": 60,
    "low bongo": 61, "conga": 63, "shaker": 70, "claves": 75, "block": 76, "low block": 77, "triangle": 81,
}

_DRUM_CHANNEL = 9
_VOLUME, _PAN, _REVERB = 7, 10, 91  # MIDI controllers
_TICKS_A_SECOND = 1000
_RING_OUT = 2.0  # seconds left for the last notes and the room to die away
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "": 0, "#": 1, "b": -1}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


def _spell(word, rest):
    """Splits "F#4" or "F#m" into its semitone above C and what follows."""
    match = re.fullmatch(f"([A-G])([#b]?)({rest})", word)
    if not match:
        raise ContentError(f"cannot read {word!r} as a note or chord")
    return _SEMITONES[match[1]] + _SEMITONES[match[2]], match[3]


def key_of(note):
    semitone, octave = _spell(note, r"\d")
    return 12 * (int(octave) + 1) + semitone


def _steps(line):
    """(first step, length in steps, word) of everything that sounds in a line."""
    words = line.replace("|", " ").split()
    for start, word in enumerate(words):
        if word not in ".-":
            end = next((i for i in range(start + 1, len(words)) if words[i] != "."), len(words))
            yield start, end - start, word


@dataclass(frozen=True)
class Part:
    """One player. With no pattern it plays the melody, moved by `octave`.

    A pattern is a line that repeats, with "x" for the whole chord (or a hit of a drum, "o" a softer one) and 1, 3, 5, 8
    for single tones of the chord, placed from C of `octave` up. `pan` runs from -1, left, to 1.
    """

    instrument: str
    pattern: str = ""
    octave: int = 0
    level: float = 1.0
    pan: float = 0.0

    def keys(self, word, chord):
        if self.instrument in DRUMS:
            return [DRUMS[self.instrument]]
        if not self.pattern:
            return [key_of(note) + 12 * self.octave for note in word.split("+")]
        root, kind = _spell(chord, "|".join(_CHORDS))
        lowest = 12 * (self.octave + 1)
        if word == "x":  # the closest voicing around the C, so that chords move little
            return sorted(lowest - 5 + (root + tone + 5) % 12 for tone in _CHORDS[kind])
        return [lowest + root % 12 + {"1": 0, "3": _CHORDS[kind][1], "5": 7, "8": 12}[word]]


@dataclass(frozen=True)
class Verse:
    melody: str
    chords: str

    def __post_init__(self):
        lengths = [len(bar.split()) for bar in self.melody.split("|")]
        if len(set(lengths)) != 1 or len(lengths) != len(self.chords.split()):
            raise ContentError(f"bars of {lengths} steps do not fit the chords {self.chords!r}")

    def __len__(self):
        return len(self.melody.replace("|", " ").split())

    def chord_at(self, step):
        bars = self.chords.split()
        bar, within = divmod(step * len(bars), len(self))
        shared = bars[bar].split(",")
        return shared[within * len(shared) // len(self)]

    def line_of(self, part):
        words = part.pattern.replace("|", " ").split()
        return " ".join((words * len(self))[: len(self)]) if words else self.melody


@dataclass(frozen=True)
class Tune:
    """`form` lists (verse, parts) in playing order. A step is half a beat; `swing` delays every second one."""

    tempo: float
    form: list
    swing: float = 0.0

    def _seconds(self, step):
        return (step + self.swing * (step % 2)) * 30 / self.tempo

    def channels(self, seed):
        """The left and the right Wave, each with the tune's length as its period."""
        touch = random.Random(seed)
        played = []
        first = 0
        for verse, parts in self.form:
            for part in parts:
                for step, length, word in _steps(verse.line_of(part)):
                    start, end = self._seconds(first + step), self._seconds(first + step + length)
                    force = (100 if step % 2 == 0 else 88) * (0.7 if word == "o" else 1) + touch.uniform(-4, 4)
                    for strum, key in enumerate(part.keys(word, verse.chord_at(step))):
                        played.append((part, key, force, start + 0.008 * strum, end - 0.03))
            first += len(verse)
        return _perform(played, self._seconds(first))


def _setup(channel, part):
    program, volume = INSTRUMENTS[part.instrument]
    controls = {_VOLUME: min(127, round(volume * part.level**0.5)), _PAN: round(64 + 63 * part.pan), _REVERB: 50}
    return [bytes([0xC0 | channel, program]), *(bytes([0xB0 | channel, *control]) for control in controls.items())]


def _midi(played, seconds):
    """A MIDI file of (part, key, force, start, end) notes."""
    events = []
    free = [channel for channel in range(16) if channel != _DRUM_CHANNEL]
    channels = {}
    for part, key, force, start, end in played:
        if part.instrument in DRUMS:
            channel, force = _DRUM_CHANNEL, force * part.level**0.5
        elif (channel := channels.get(part)) is None:
            channel = channels[part] = free.pop(0)
            events += [(-1, message) for message in _setup(channel, part)]
        events.append((start, bytes([0x90 | channel, key, min(127, round(force))])))
        events.append((end, bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((seconds + _RING_OUT, b"\xff\x2f\x00"))

    track = bytearray()
    now = 0
    for time, message in events:
        wait = max(0, round(time * _TICKS_A_SECOND)) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    ticks_a_beat = _TICKS_A_SECOND // 2  # a file without a tempo has two beats a second
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_a_beat, b"MTrk", len(track)) + track


def _perform(played, seconds):
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(_midi(played, seconds))
        options = f"-niq -C0 -r{RATE} -Traw -Ofloat -osynth.reverb.room-size=0.45 -osynth.lock-memory=0".split()
        subprocess.run(["fluidsynth", *options, "-F", recording, SOUND_FONT, score], check=True, capture_output=True)
        samples = array("f", recording.read_bytes())[: 2 * count(seconds + _RING_OUT)]
    return [Wave(samples[side::2], count(seconds)) for side in (0, 1)]


@effect
def notes(rng, line, instrument="glockenspiel", step=0.1):
    """A jingle: a line of notes on one of INSTRUMENTS (or a pattern on one of DRUMS), `step` seconds a word."""
    part = Part(instrument)
    played = [
        (part, key, 100, first * step, (first + length - 0.1) * step)
        for first, length, word in _steps(line)
        for key in part.keys(word, None)
    ]
    left, right = _perform(played, len(line.replace("|", " ").split()) * step)
    return (left + right).faded(0, _RING_OUT, 3).trimmed()
