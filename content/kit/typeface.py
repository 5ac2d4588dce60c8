"""The bundled font: where it comes from, and which characters it can show."""
import functools
import shutil
import struct
from pathlib import Path

from .catalog import ContentError, job

FONT = "fonts/default.ttc"
FONT_FAMILY = "WenQuanYi Micro Hei"
_INSTALLED = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")


def bundle_font(path=FONT):
    job(path, lambda target: shutil.copyfile(_INSTALLED, target), _INSTALLED, costly=False)


def check_glyphs(text):
    missing = sorted({letter for letter in text if letter != "\n" and not _has_glyph(ord(letter))})
    if missing:
        raise ContentError(f'the font lacks {" ".join(missing)} of "{text}"')


@functools.cache
def _has_glyph(code):
    return any(first <= code <= last for first, last in _ranges())


@functools.cache
def _ranges():
    """The ranges of characters in the segmented (format 12) character map of the collection's first face."""
    data = _INSTALLED.read_bytes()

    def read(layout, offset):
        return struct.unpack_from(">" + layout, data, offset)

    face, = read("I", 12)
    tables = dict(read("4s4xI", face + 12 + 16 * i) for i in range(read("H", face + 4)[0]))
    maps = tables[b"cmap"]
    offsets = (maps + read("I", maps + 8 + 8 * i)[0] for i in range(read("H", maps + 2)[0]))
    segmented = next(offset for offset in offsets if read("H", offset) == (12,))
    return [read("II", segmented + 16 + 12 * i) for i in range(read("I", segmented + 12)[0])]
