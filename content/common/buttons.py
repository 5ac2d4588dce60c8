"""The buttons that scenes, toolbars and the hall's menu make by file name."""
from kit import *

GO, ORANGE, BLUE, QUIET = "#6ccb52", "#ffa53f", "#58bdee", "#b3b0c6"

for name, symbol, colour, radius in [
    ("next", "next", GO, 62), ("back", "back", ORANGE, 54), ("home", "home", ORANGE, 48),
    ("menu", "menu", PINK, 52), ("menu_opened", "close", PINK, 52), ("camera", "camera", LILAC, 48),
    ("rate", "info", BLUE, 48), ("moregame", "more", GO, 48), ("more", "more", GO, 52),
    ("music_on", "music", darker(MINT), 48), ("music_off", "mute", QUIET, 48),
    ("music_def_on", "music", darker(MINT), 48), ("music_def_off", "mute", QUIET, 48),
    ("privacy", "lock", LILAC, 58),
]:
    picture(f"button/{name}.png", round_button(symbol, colour, radius), centred=True)

# The title's buttons, as small as a finger allows: they wait just beyond the screen's edge, and only their rims show.
for name, symbol, colour in [
    ("uiButton014", "info", BLUE), ("uiButton015", "music", darker(MINT)),
    ("uiButton016", "mute", QUIET), ("forParents", "parents", LILAC),
]:
    picture(f"button/{name}.png", round_button(symbol, colour, 45), centred=True)

CLOSE = picture("button/close.png", round_button("close", "#f8647a", 48), centred=True)
picture("game/p051_recipe/retry.png", round_button("retry", BLUE, 54), centred=True)
# The margin on its left keeps it off the name on a 4:3 screen.
picture("button/age8.png", box(0, 0, 96, 68, 24).solid(MINT, shine=False).sticker(5),
        numeral("3+", 34, WHITE, darker(MINT, 1)), canvas=(-180, -42, 56, 108))

# Shrinks onto the Next button from ten times this size.
picture("button/nexthint.png", circle(0, 0, 110).stroke(LEMON, 20).blurred(10), circle(0, 0, 110).stroke(WHITE, 9),
        around(sparkle(radius=13), 8, 138), centred=True)
