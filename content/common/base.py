"""Files that the engine and the toolkit expect, whatever the screen."""
from kit.tables import write_tables
from kit.typeface import bundle_font

bundle_font()
write_tables()
