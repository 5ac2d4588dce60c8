"""Loads the content folders and brings an assets folder up to date with what they declare."""
import gc
import importlib
import json
import multiprocessing
import os
import shutil
import subprocess
import sys
import time
import traceback
from pathlib import Path

from . import catalog
from .catalog import KIT, ContentError

MANIFEST = ".manifest.json"  # beside the assets folder, named after it: the game has no use for it
CACHE_SECONDS = 14 * 24 * 3600


class Refusal(Exception):
    """The content cannot be built; holds one message for each fault."""


def load(root, first=None):
    """Imports every Python file in a folder of `root`, bar the kit, and finishes their declarations.

    Stops after the folders `first` if what they declare refers to nothing else, which makes previews quick.
    """
    gc.disable()  # loading makes millions of small objects that all stay alive
    sys.path.insert(0, str(root))
    files = [file for file in sorted(root.glob("*/**/*.py")) if KIT not in file.parents]
    if first:
        _import(root, [file for file in files if any(file.is_relative_to(root / folder) for folder in first)])
        if not catalog.finish():
            return
    _import(root, files)
    if faults := catalog.finish():
        raise Refusal("\n".join(faults))


def _import(root, files):
    for file in files:
        try:
            importlib.import_module(".".join(file.relative_to(root).with_suffix("").parts))
        except ContentError as fault:
            raise Refusal(f"{_declaring_line(fault)}: {fault}") from None


def _declaring_line(fault):
    frames = [frame for frame in traceback.extract_tb(fault.__traceback__) if Path(frame.filename).parent != KIT]
    return f"{frames[-1].filename}:{frames[-1].lineno}"


def build(root, out, cache, only=None):
    """Makes what has changed since the last build into `out`: everything, or what the folder `only` declares."""
    started = time.monotonic()
    sources = _sources_key(root)
    manifest = _read_manifest(out)
    built = {path: key for path, key in manifest["files"].items() if (out / path).is_file()}
    if manifest["sources"] == sources and len(built) == len(manifest["files"]):
        return
    load(root)

    for path in built.keys() - catalog.jobs.keys():
        (out / path).unlink()
        del built[path]
    due = [job.path for job in catalog.jobs.values()
           if built.get(job.path) != job.key and (not only or job.source.file.is_relative_to(root / only))]
    # Until a job is done its file may be old or new, so an interrupted build must not trust it.
    built.update(dict.fromkeys(due, ""))
    _write_manifest(out, "", built)

    faults = []
    for count, (path, fault) in enumerate(_run_all(due, out, cache), 1):
        if fault:
            faults.append(f'{catalog.jobs[path].source}: "{path}": {fault}')
        else:
            built[path] = catalog.jobs[path].key
        _show_progress(count, len(due))
    _write_manifest(out, "" if faults or only else sources, built)
    if faults:
        raise Refusal("\n".join(sorted(faults)))
    _prune(cache)
    print(f"content: made {len(due)} of {len(catalog.jobs)} files in {time.monotonic() - started:.1f} s")


def _sources_key(root):
    files = sorted({file for folder in (root, KIT) for file in folder.rglob("*")
                    if file.is_file() and "__pycache__" not in file.parts})
    return catalog.digest(*files, catalog.code_key(*files))


def _manifest_of(out):
    out = out.resolve()
    return out.with_name(out.name + MANIFEST)


def _read_manifest(out):
    # Builds before kept it in the assets folder.
    for file in (_manifest_of(out), out / MANIFEST):
        try:
            return json.loads(file.read_text())
        except (OSError, ValueError):
            pass
    return {"sources": "", "files": {}}


def _write_manifest(out, sources, files):
    out.mkdir(parents=True, exist_ok=True)
    (out / MANIFEST).unlink(missing_ok=True)
    _manifest_of(out).write_text(json.dumps({"sources": sources, "files": files}, indent=0, sort_keys=True))


def _run_all(paths, out, cache):
    if not paths:
        return
    cache.mkdir(parents=True, exist_ok=True)
    # Forked workers inherit the catalog, so a job may be any closure and only its path has to travel.
    with multiprocessing.get_context("fork").Pool(min(len(paths), os.cpu_count())) as pool:
        yield from pool.imap_unordered(_run, [(path, out, cache) for path in paths])


def _run(task):
    path, out, cache = task
    job, target = catalog.jobs[path], out / path
    try:
        target.parent.mkdir(parents=True, exist_ok=True)
        if job.costly:
            shutil.copyfile(_cached(job, cache), target)
        else:
            job.make(target)
    except (ContentError, OSError) as fault:
        return path, str(fault)
    except subprocess.CalledProcessError as fault:
        return path, f"{fault} {fault.stderr or ''}"
    except Exception:
        return path, traceback.format_exc()
    return path, None


def _cached(job, cache):
    entry = cache / (job.key + Path(job.path).suffix)
    if entry.exists():
        entry.touch()
    else:
        unfinished = entry.with_name(f"{os.getpid()}-{entry.name}")
        job.make(unfinished)
        unfinished.replace(entry)
    return entry


def _prune(cache):
    oldest = time.time() - CACHE_SECONDS
    for entry in cache.glob("*"):
        try:
            if entry.stat().st_mtime < oldest:
                entry.unlink()
        except FileNotFoundError:
            pass  # another build shares the cache


def _show_progress(count, total):
    if sys.stdout.isatty():
        print(f"content: {count}/{total}", end="\r", flush=True)
    elif count % 200 == 0:
        print(f"content: {count}/{total}", flush=True)
