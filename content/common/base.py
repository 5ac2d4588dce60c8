"""Files that the engine and the toolkit expect, whatever the screen."""
from kit import *
from kit.details import NUMERALS
from kit.tables import write_tables
from kit.typeface import bundle_font

bundle_font()
bundle_font("fonts/system.ttf")  # the name that talk lines ask for
write_tables()

picture("base/none.png", canvas=(2, 2))
picture("pen/solid_16.png", circle(0, 0, 8).flat(WHITE), canvas=(16, 16))

# Hints anchor the hand near its top left, where the fingertip is.
picture("game/p000_general/hand03.png", hand())

picture("appIcon.png",
        box(0, 0, 104, 104, 28).solid(SKY, around(taper(0, -80, 0, 30, 0).flat(WHITE, .3), 8), shine=False).sticker(5),
        dessert("cupcake", 88), centred=True)

bitmap_font("fonts/num.fnt", {letter: numeral(letter, 40, outline_of(PINK), WHITE) for letter in NUMERALS}, advance=36,
            line_height=64)
