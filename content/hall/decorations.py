"""What build mode offers: the pictures, icons and prices of the items, the hammers, and the boards."""
from kit import *

from common.buttons import GO

from .displays import hammer
from .furniture import FLOOR_DEPTH, STYLES, chair, fence, floor, mat, parasol, table
from .signs import sign

PICTURES = {category: family(f"game/p101_main/{category}/{category}%d.png", draw, STYLES) for category, draw in {
    "groud": lambda style: floor(style, WIDTH + 2), "fence": lambda style: fence(style, WIDTH + 2),
    "mat": mat, "desk": table, "chair": chair, "sunshade": parasol}.items()}

# A dessert earns 1 to 5 hearts. The first-time talk has the player buy the second table.
PRICES = {"desk": (0, 3, 4, 5, 6, 8), "sunshade": (0, 3, 4, 5, 6, 8), "sign": (0, 4, 5, 6, 7, 9),
          "groud": (0, 5, 6, 7, 8, 10)}


def _floor_icon(style):
    window = box(0, 0, 92, 84, 16)
    view = group(window.flat("#c5ecfb"), floor(style, 300).at(0, FLOOR_DEPTH * .5 - 4, .5),
                 fence(style, 300).at(-22, -2, .5))
    return view.clipped(window) + window.stroke(WHITE, 3)


_ICONS = {"desk": lambda style: chair(style).at(-52, -12) + table(style).at(30, 0),
          "sunshade": lambda style: parasol(style, 130),
          "sign": sign, "groud": _floor_icon}
ICONS = {category: family(f"game/p101_main/icon/{category}/{category}%d.png", lambda style,
                          draw=draw: draw(style).fitted(104, 92), STYLES, centred=True)
         for category, draw in _ICONS.items()}
for _category, _prices in PRICES.items():
    for _style, _price in zip(STYLES, _prices):
        row("Level", f"{_category}:{_style}", value=_price)

HAMMER = picture("game/p101_main/ui/hammer.png", glow(0, 0, 58, "#fff8c8"), round_button(hammer(), LEMON, 46),
                 centred=True)

_TILE = box(0, 0, 120, 136, 22)
TILE = picture("game/p101_main/ui/smallboard.png", _TILE.solid(CREAM, edge=WOOD, shine=False, line=4),
               canvas=(128, 144))
picture("game/p101_main/ui/smallboard2.png", _TILE.solid("#e2fad2", edge=GO, shine=False, line=6),
        tick(30).at(0, 50), canvas=(128, 144))

_PITCH, _WINDOW = 130, (462, 152)  # half of the fourth tile shows, to tell that the row goes on
_TILES = range(1, 8)


def _tile(number):
    tag = box(0, 0, 92, 36, 18).solid("#7d4a6b", shine=False, line=3, fill="#3b2036") + red_heart(14).at(-22, 0)
    return sprite(f"smallboard_{number}", TILE, ((number - .5) * _PITCH, _WINDOW[1] / 2),
                  sprite("deco", ICONS["desk"][1], (0, 14)), sprite("priceboard", tag, (0, -48)),
                  label("price", "0", (16, -47), size=31, colour=WHITE),
                  sprite("hintmask", _TILE.flat(WHITE), hidden=True) if number == 2 else [])


def _board(path, offset):
    """The origin is the hammer; the board's middle is at `offset`, and its tail points back."""
    side = 1 if offset[1] > 0 else -1
    tail = polygon((-26, 0), (26, 0), (0, side * 38), round=6).solid(LEMON, shine=False).at(-offset[0], side * 98)
    icons = [f"smallboard_{number}/deco" for number in _TILES]
    # The talk's spotlight takes the place of "hintmask" as "boardIn" begins, so the tiles themselves stay put.
    layout(path,
           layer("board", offset,
                 sprite("frame", tail + card(_WINDOW[0] + 52, _WINDOW[1] + 54, LEMON), swallows=True),
                 scroll("decolayer", (-_WINDOW[0] / 2, -_WINDOW[1] / 2), [_tile(number) for number in _TILES],
                        size=_WINDOW, vertical=False)),
           clip("boardIn", fade_in("board", time=.15), scale("frame", {0: .7, .3: 1}, "overshoot"),
                stagger(pop_in, icons, .025, time=.25)),
           clip("boardOut", scale("board", {0: 1, .2: .7}, "windup"), fade_out("board", time=.2)))


_board("game/json/p101_maindeco.json", (-110, 190))
_board("game/json/p101_maindeco02.json", (-85, -150))
_board("game/json/p101_maindeco03.json", (0, -150))

message("P101:needheart", "Make desserts to earn more hearts!", "做甜点，赚更多爱心吧！",
        "Fais des desserts pour gagner des cœurs !", "디저트를 만들어 하트를 모아요!")

layout("game/json/needheart.json",
       layer("popup", sprite("", card(640, 240, PINK)),
             sprite("", dessert("cupcake", 100), (-140, 30)), sprite("", arrow(84), (0, 28)),
             sprite("wanted", red_heart(50) + face(0, -2, 56, "laugh"), (140, 28)),
             label("needheart", "...", (0, -60), size=28, colour=outline_of(PINK))),
       clip("heartHint", scale("popup", {0: 0, .3: 1, 2.1: 1, 2.4: 0}, ["overshoot", "linear", "windup"]),
            pulse("wanted", 1.2, at=.4, time=.5, times=3)))
