"""All that a content folder needs: `from kit import *`. docs/content.md is the guide."""
from .catalog import ContentError, code_key, job, later, text_file
from .tables import message, row, talk
from . import sound_effects as sfx
from .sound import music, sound
from .sound_music import Part, Tune, Verse, notes
from .sound_voice import voice
