"""Declares a row of the sound table together with its files, and brings every file to a common level."""

import subprocess
from array import array
from functools import partial
from itertools import chain

from .catalog import KIT, code_key, job
from .sound_wave import RATE, Wave
from .tables import row

# Loudness in dB below full scale: what goes on and on stays under what happens once.
ONCE_LEVEL = -19
LOOP_LEVEL = -23
MUSIC_LEVEL = -26

_SMALL_SPEAKER = 180  # Hz; a tablet plays little below it, so that does not count as loudness
# The encoder smears an attack on a file's first sample into a click; a moment of silence before it takes the smear.
_LEAD_IN = 0.003  # seconds
_CODE = code_key(*(KIT / f"sound{name}.py" for name in ("", "_wave", "_recipe", "_music")))


def sound(key, *takes, loop=False, volume=1.0, delay=0, duration=0, mode="NoRepetitionRandom", mutex=()):
    """The key plays one of `takes`, chosen by `mode`, unless a key in `mutex` is sounding."""
    master = _as_loop if loop else _as_one_shot
    files = [_file(key, number, take, master) for number, take in enumerate(takes, 1)]
    silent_keys = {*mutex, key} if loop else mutex  # a second start would leave the first looping for good
    row("Sound", key, Name=":".join(files), PlayMode=mode, Duration=duration, Delay=delay, IsLoop=loop,
        Mutex=",".join(sorted(silent_keys)), Volume=volume)
    return key


def music(key, tune, volume=1.0):
    row("Sound", key, Name=_file(key, 1, tune, _as_music), IsLoop=True, Mutex=key, Volume=volume)
    return key


def _file(key, number, source, master):
    path = f"sound/{key.replace(':', '_')}-{number}.ogg"
    return job(path, partial(_write, source, master, path), (_CODE, path, source, master.__name__))


def _write(source, master, seed, target):
    channels = master(source.channels(seed))
    frames = array("f", chain.from_iterable(zip(*(channel.samples for channel in channels))))
    command = f"sox -R -t f32 -r {RATE} -c {len(channels)} - -C 5 -t ogg".split()
    subprocess.run([*command, target], input=frames.tobytes(), check=True, capture_output=True)


def _as_one_shot(channels):
    return _levelled([channel.highpass(50).trimmed().at(_LEAD_IN) for channel in channels], ONCE_LEVEL, 0.2)


def _as_loop(channels):
    loop = channels[0].highpass(50).looped().samples

    # The file's two ends meet where the wave rests: starting it makes no click, and the encoder has no edge to blur.
    start = min(range(0, -RATE // 10, -4), key=lambda i: sum(abs(loop[i - near]) for near in range(12))) - 6
    return _levelled([Wave(loop[start:] + loop[:start])], LOOP_LEVEL, 0.4)


def _as_music(channels):
    return _levelled([channel.looped() for channel in channels], MUSIC_LEVEL, 4.0)


def _levelled(channels, level, window):
    gain = 10 ** (level / 20) / channels[0].highpass(_SMALL_SPEAKER).loudness(window)
    return [(channel * gain).limited() for channel in channels]
