"""Rows of the game's XML tables. Any folder may declare rows; they are merged into one file a table and language."""
from xml.etree import ElementTree
from xml.sax.saxutils import quoteattr

from .catalog import ContentError, current_source, later, text_file
from .typeface import check_glyphs

COLUMNS = {
    "Sound": ("Name", "PlayMode", "Duration", "Delay", "IsLoop", "Mutex", "Volume"),
    "Talk": ("Text", "effect", "AniName", "sound"),
    "Message": ("Text",),
    "Recipe": ("module", "data", "order", "recipeModule"),
    "Level": ("value",),
    "Deco": ("type", "name"),
    "Loading": ("change1", "change2", "change3", "change4", "change5"),
}
_TRANSLATED = ("Talk", "Message")
_LANGUAGE_SUFFIXES = ("", "_Chinese", "_French", "_Korean")

rows = {table: {} for table in COLUMNS}  # table -> key -> columns
_sources = {}


def row(table, key, /, **columns):
    """One row of "Sound", "Recipe", "Level", "Deco" or "Loading". Texts go through `message` and `talk`."""
    key = str(key)
    if table not in COLUMNS:
        raise ContentError(f'there is no table "{table}"')
    if unknown := columns.keys() - set(COLUMNS[table]):
        raise ContentError(f'the {table} table has no column {", ".join(sorted(unknown))}')
    if key in rows[table]:
        raise ContentError(f'the {table} row "{key}" is already declared at {_sources[table, key]}')
    _check_xml(_element(table, key, columns, 0))
    rows[table][key] = columns
    _sources[table, key] = current_source()


def message(key, en, zh, fr, ko):
    row("Message", key, Text=_translations(en, zh, fr, ko))


def talk(key, en, zh, fr, ko, effect="null", animation="", sound=""):
    """One line of a talk. The texts are markup: write <BR/> as it stands, and "&" as &amp;."""
    for text in (en, zh, fr, ko):
        _check_xml(f"<line>{text}</line>")
    row("Talk", key, Text=_translations(en, zh, fr, ko), effect=effect or "null", AniName=animation, sound=sound)


def write_tables():
    """Declares the table files, which take in the rows of every folder."""
    def write():
        for table, keyed in rows.items():
            for language, suffix in enumerate(_LANGUAGE_SUFFIXES if table in _TRANSLATED else ("",)):
                body = "".join(f"  {_element(table, key, keyed[key], language)}\n" for key in sorted(keyed))
                text_file(f"configXml/{table}Template{suffix}.xml",
                          f'<?xml version="1.0" encoding="UTF-8"?>\n<XML_TABLE>\n{body}</XML_TABLE>\n')
    later(write)


def _translations(*texts):
    for text in texts:
        check_glyphs(text)
    return texts


def _element(table, key, columns, language):
    """Every column of the table is written, one that the row leaves out as empty: the reader wants them all."""
    def cell(value):
        if isinstance(value, tuple):
            return value[language]
        return str(value).lower() if isinstance(value, bool) else str(value)

    cells = "".join(f" {name}={quoteattr(cell(columns.get(name, '')))}" for name in COLUMNS[table])
    return f"<Row Key={quoteattr(key)}{cells}/>"


def _check_xml(text):
    try:
        ElementTree.fromstring(text)
    except ElementTree.ParseError as fault:
        raise ContentError(f"XML does not parse ({fault}): {text}") from None
