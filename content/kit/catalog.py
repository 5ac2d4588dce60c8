"""Everything that the content folders have declared: which files the assets hold, and how each is made.

Declaring is cheap and makes nothing. The builder runs the jobs afterwards, and only those whose key has changed.
"""
import hashlib
import sys
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Callable

KIT = Path(__file__).resolve().parent


class ContentError(Exception):
    """Broken content. The builder adds the place that declared it."""


@dataclass(frozen=True)
class Source:
    file: Path
    line: int

    def __str__(self):
        return f"{self.file}:{self.line}"


@dataclass
class Job:
    path: str
    make: Callable[[Path], None]
    key: str
    source: Source
    costly: bool


jobs = {}  # asset path -> Job
declared = {}  # asset path -> the Picture, Layout, Rig ... that stands behind it
_finishers = []  # (source, function)
_finishing = []  # the source of the finisher that is running, if one is


def current_source():
    """The top-level statement of a content file that led to this call."""
    if _finishing:
        return _finishing[-1]
    frame = sys._getframe(1)
    while frame.f_back and frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return Source(Path(frame.f_code.co_filename), frame.f_lineno)


def digest(*parts):
    result = hashlib.sha1()
    for part in parts:
        result.update(part if isinstance(part, bytes) else str(part).encode())
        result.update(b"\0")
    return result.hexdigest()


def code_key(*files):
    """A key that changes with the given source files, for a job whose result depends on their code."""
    return digest(*(Path(file).read_bytes() for file in files))


def job(path, make, key, costly=True):
    """Declares the asset `path`, written by `make(target)` in a worker process.

    `key` is anything with a stable str() that says all that the result depends on. A costly result is kept in the
    cache under it.
    """
    name = PurePosixPath(path)
    if name.is_absolute() or ".." in name.parts or str(name) != path:
        raise ContentError(f'"{path}" is not a plain path inside the assets')
    if path in jobs:
        raise ContentError(f'"{path}" is already declared at {jobs[path].source}')
    jobs[path] = Job(path, make, digest(name.suffix, key), current_source(), costly)
    return path


def text_file(path, text):
    return job(path, lambda target: target.write_bytes(text.encode()), text, costly=False)


def later(finish):
    """Calls `finish()` once every folder is loaded, so that it may look at what any of them declares."""
    _finishers.append((current_source(), finish))


def find(reference, kind):
    """The declared object of class `kind` that `reference` is, or whose asset path it is."""
    found = declared.get(reference) if isinstance(reference, str) else reference
    if not isinstance(found, kind):
        raise ContentError(f'the {kind.__name__.lower()} "{reference}" is missing')
    return found


def flatten(items):
    """Opens nested lists and generators and drops None and False, so that callers may pass parts as they come."""
    for item in items:
        if isinstance(item, (list, tuple)) or hasattr(item, "__next__"):
            yield from flatten(item)
        elif item is not None and item is not False:
            yield item


def finish():
    """Runs what was put off with `later`, and returns a message for each piece of broken content.

    What failed stays due, and is tried again by the next call.
    """
    faults, failed = [], []
    for source, function in _finishers:
        _finishing.append(source)
        try:
            function()
        except ContentError as fault:
            faults.append(f"{source}: {fault}")
            failed.append((source, function))
        except Exception as fault:
            fault.add_note(f"while finishing what {source} declares")
            raise
        finally:
            _finishing.pop()
    _finishers[:] = failed
    return faults + _sound_name_clashes()


def _sound_name_clashes():
    """The game registers a sound under its base name, whatever its folder."""
    first, faults = {}, []
    for sound in (each for each in jobs.values() if each.path.endswith(".ogg")):
        other = first.setdefault(PurePosixPath(sound.path).stem, sound)
        if other is not sound:
            faults.append(f'{sound.source}: "{sound.path}" has the base name of "{other.path}" ({other.source})')
    return faults
