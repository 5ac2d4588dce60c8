"""What the desktop shows while the game starts: Nuba among the six desserts."""
from kit import *

from nuba.figure import portrait


def launch_picture():
    rays = around(taper(0, -1000, 0, 180, 0).flat(WHITE, .45), 16)
    treats = [dessert(name, 150).sticker(6).at(x * 1.3, y, turn=x / 26)
              for i, name in enumerate(DESSERTS) for x, y in [polar(290, 30 + 60 * i)]]
    badge = scalloped(0, 0, 220, 220, 18).solid(MINT, circle(0, 0, 190).flat(pale(MINT, .6)), shine=False).sticker(8)
    return group(box(0, 0, WIDEST, HEIGHT).flat(radial(CREAM, pale(PINK, .5))), rays, badge, portrait().fitted(340), treats)


picture("launch.png", launch_picture(), canvas=(WIDEST, HEIGHT))
