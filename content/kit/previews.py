"""Pictures for the artist: contact sheets, a layout or rig in a pose, and film strips of a clip."""
from pathlib import PurePosixPath

from . import catalog
from .art import group, lettering
from .catalog import ContentError
from .geometry import Box
from .layouts import Layout
from .pictures import HEIGHT, WIDTH, Picture, pack, render
from .rigs import Rig
from .shapes import line, rect

_PAPER, _CELL = "#cfc8d8", "#e9e4ee"
_SHEET_WIDTH, _CAPTION, _NARROWEST_CELL = 1900, 22, 110
_FILM_FRAMES = 8
_TABLET_EDGES = (170, 1193)


def contact_sheet(root, wanted, target, zoom=1):
    """Of the pictures and rigs that one of the folders or files declares, or whose path contains one of the texts."""
    cells = []
    for path, each in catalog.declared.items():
        source = catalog.jobs[path].source.file
        if any(source.is_relative_to(root / text) if (root / text).exists() else text in path for text in wanted):
            if isinstance(each, Picture):
                cells.append((f"{PurePosixPath(path).stem} {each.width}x{each.height}", each.shown, each.box))
            elif isinstance(each, Rig) and (art := each.pose()).box:
                cells.append((PurePosixPath(path).name, art, art.box))
    _write(cells, (620 * zoom, 280 * zoom), target, zoom)


def preview(names, target, clip=None, time=None, skin=None, guides=False, zoom=1):
    """Of layouts and rigs, named by the end of their paths. A clip without a time gives a film strip."""
    cells = []
    for subject in map(_find, names):
        if clip and clip not in subject.clips:
            raise ContentError(f'"{subject}" has the clips {", ".join(subject.clips)}')
        film = clip and time is None
        times = [subject.clips[clip].length * i / (_FILM_FRAMES - 1)
                 for i in range(_FILM_FRAMES)] if film else [time or 0]
        arts = [subject.pose(clip, each, skin if isinstance(subject, Rig) else guides) for each in times]
        box = Box.union([art.box for art in arts] + [Box(-20, -20, 20, 20)]).grown(10)
        if isinstance(subject, Layout) and box.right > WIDTH / 2:
            box = Box(0, -HEIGHT, WIDTH, 0)
            arts = [group(art, [line((x, 0), (x, -HEIGHT)).stroke("#d0007f", 1) for x in _TABLET_EDGES if guides])
                    for art in arts]
        cells += [(f"{each:.2f} s" if film else str(subject), art, box) for each, art in zip(times, arts)]
    columns = 1 if len(cells) == 1 else 2 if len(cells) <= 6 else 4 if cells[0][2].width < WIDTH else 3
    _write(cells, (_SHEET_WIDTH / columns - 12, 1200), target, zoom)


def _find(name):
    found = [each for path, each in catalog.declared.items()
             if isinstance(each, (Layout, Rig)) and ("/" + path).endswith("/" + name.removesuffix(".json") + ".json")]
    if len(found) != 1:
        raise ContentError(f'"{name}" names {len(found)} layouts and rigs, not one: {", ".join(map(str, found))}')
    return found[0]


def _write(cells, largest, target, zoom):
    if not cells:
        raise ContentError("there is nothing to show")
    scales = [min(zoom, largest[0] / box.width, largest[1] / box.height) for _, _, box in cells]
    sizes = [(max(_NARROWEST_CELL, box.width * scale), box.height * scale + _CAPTION)
             for (_, _, box), scale in zip(cells, scales)]
    corners, sheet = pack(sizes, _SHEET_WIDTH, 8)
    parts = [rect(0, 0, sheet.width, sheet.height).flat(_PAPER)]
    for (caption, art, box), scale, (x, y), (width, height) in zip(cells, scales, corners, sizes):
        frame = rect(box.left, box.top, box.width, box.height)
        cell = group(frame.flat(_CELL), art.clipped(frame)).at(-box.centre[0], -box.top)
        parts += [cell.at(x + width / 2, y, scale),
                  lettering(caption, min(13, 1.8 * width / len(caption))).at(x + width / 2, y + height - _CAPTION / 2)]
    render(group(parts).svg(sheet), target)
    print(target)
