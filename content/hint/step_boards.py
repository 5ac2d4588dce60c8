"""The cards on the hint panel. Each hangs from its origin, at the top of the screen."""
from kit import *
from kit.recipes import ICON_BOARD, LIST_BOARD, MOST_BALLS, MOST_ITEMS, PIECES_BOARD, SKIP_BOARD, column_board

from hint.icons import CUT_FRUITS, DECORATE, SKIP

CARD_TOP, MARGIN, ROW_PITCH = -70, 52, 112
COLUMN_WIDTH, SINGLE_WIDTH = 610, 480
TO_DO = "#d9cdbf"


def awning(width):
    """On two cords."""
    bays = round(width / 62)
    bay = (width + 16) / bays
    lefts = [-width / 2 - 8 + i * bay for i in range(bays)]
    frill = union(path(f"M{left} -14h{bay}V22a{bay / 2} {bay / 2.6} 0 0 1 {-bay} 0z") for left in lefts)
    bands = (rect(left, -20, bay, 80).flat(PINK) for left in lefts[::2])
    cord = line((width / 2 - 110, -200), (width / 2 - 110, 0)).tube(BISCUIT, 8)
    return group(cord.mirrored(), frill.at(0, 6).flat(SHADOW, .15),
                 frill.solid(WHITE, bands, edge=outline_of(PINK), line=4, shine=False, fill=WHITE),
                 box(0, -14, width + 34, 20, 10).solid(WOOD, line=4, shine=False))


def tray(width, height, colour=LEMON):
    return box(0, 0, width, height, 28).flat(pale(colour, .72))


def marker(name, to_do, done, at, size, **options):
    """The game shows the pressed picture once the step is done."""
    looks = [picture(f"game/p051_recipe/{name}{state}.png", art, canvas=(size, size))
             for state, art in (("", to_do), ("_done", done))]
    return lambda where=at, **more: button(name, looks[0], where, pressed=looks[1], **options, **more)


_POINTER = polygon((-13, -20), (17, 0), (-13, 20), round=7)
_TICK_BOX = circle(0, 0, 27).solid(WHITE, edge=TO_DO, line=4, shine=False, fill=WHITE)
pointer = marker("arrow", _POINTER.flat(TO_DO), _POINTER.solid(LEAF, line=3, shine=False), (-140, 0), 52)
tick_box = marker("nextarrow", _TICK_BOX, _TICK_BOX + tick(66).at(5, -6), (226, 0), 88)


def item_rows(at, pitch, size):
    """A row for each number of things; the game shows one."""
    def items(count):
        return [sprite(f"item{i + 1}", CUT_FRUITS[i + 1], ((i - (count - 1) / 2) * pitch, 0), scale=size)
                for i in range(count)]

    return layer("itemLayer", at, [layer(f"itemLayer{count}", items(count), hidden=count < MOST_ITEMS)
                                   for count in range(1, MOST_ITEMS + 1)])


def column_step(name, place, colour):
    return layer(name, (0, CARD_TOP - MARGIN - 2 - ROW_PITCH * (place + .5)),
                 sprite("", tray(COLUMN_WIDTH - 68, ROW_PITCH - 8, colour)),
                 sprite("stepicon", DECORATE, (-214, 0), scale=.66), pointer(), item_rows((38, 0), 100, .7), tick_box())


def verdict_stamps(at):
    glad = glow(0, 0, 190, LEMON) + star(0, 0, 135).solid(LEMON, face(0, 8, 112, "joy")).sticker(8)
    sorry = group(circle(0, 0, 98).solid(SKY, face(0, 6, 125, "sad")).sticker(8), cross(86).sticker(6).at(80, 74))
    unsure = group(circle(0, 0, 98).solid(APRICOT, face(0, 6, 125, "wow")).sticker(8),
                   drop(84, -62, 20).solid(SKY, line=3).sticker(4))
    return [sprite(name, art, at, hidden=True) for name, art in (("glad", glad), ("sorry", sorry), ("unsure", unsure))]


def board(board_id, width, height, *contents):
    """Only the card itself is under "hintboard", so that a greyed board still shows what to pick."""
    def verdict(name, stamp, *motions):
        return clip(name, show(stamp), pop_in(stamp), delayed(.35, *motions), length=1.1)

    free = group(scalloped(0, 0, 44, 44, 12).solid(LILAC, line=4, shine=False), icon("heart").scaled(.8)).sticker(4)
    layout(f"game/json/dessert_hint/hintboard{board_id}.json",
           layer("swing",
                 layer("hintboard", sprite("card", card(width, height, MINT), (0, CARD_TOP - height / 2))),
                 sprite("awning", awning(width), (0, CARD_TOP)), contents,
                 sprite("free", free, (26 - width / 2, CARD_TOP - height + 30), turn=-12, hidden=True),
                 verdict_stamps((0, CARD_TOP - height / 2 - 10))),
           verdict("rightIn", "glad", sway("glad", 9, time=.6, times=2), hop("swing", 14, time=.5, times=2)),
           verdict("wrongIn", "sorry", shake("swing", 12, time=.5)),
           verdict("warningIn", "unsure", sway("swing", 2.5, time=.7)),
           start=[hide(["glad", "sorry", "unsure"])], size=(0, 0))


def column(board_id, names):
    board(board_id, COLUMN_WIDTH, MARGIN + 36 + ROW_PITCH * len(names),
          [column_step(name, place, (LEMON, PINK)[place % 2]) for place, name in enumerate(names)])


def numbered(count):
    return [f"step{number}" for number in range(1, count + 1)]


for each in (ICON_BOARD, SKIP_BOARD):
    board(each, 400, 400, sprite("", tray(326, 310), (0, -282)), sprite("icon", SKIP, (0, -284)),
          sprite("correct", tick(120).sticker(6), (128, -392)))

board(LIST_BOARD, SINGLE_WIDTH + 20, 450,
      layer("step1", (0, -400), sprite("", tray(SINGLE_WIDTH - 48, 160)), sprite("stepicon", DECORATE, (0, 196)),
            pointer((0, 100), turn=90), item_rows((0, 0), 138, 1), tick_box((172, 190))))

for count in range(2, MOST_BALLS + 2):
    column(column_board(count), numbered(count))
column(PIECES_BOARD, ["normalstep", *numbered(3)])
