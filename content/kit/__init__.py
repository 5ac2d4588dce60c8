"""All that a content folder needs: `from kit import *`. docs/content.md is the guide."""
from .catalog import ContentError, code_key, job, later, text_file
from .tables import message, row, talk
