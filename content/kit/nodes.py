"""The nodes of a layout. In a layout y points up, and a child's `at` is measured from its parent's own `at` point.

Each kind knows the keys that it adds to the layout file, and how it looks in a preview.
"""
from . import catalog
from .art import lettering, linear
from .catalog import ContentError, flatten
from .colours import INK, WHITE, rgb
from .files import BitmapFont
from .geometry import pair
from .pictures import as_picture
from .rigs import Rig
from .shapes import rect
from .typeface import FONT, check_glyphs

MIDDLE, BOTTOM = (.5, .5), (.5, 0)
ERASE, MASK = (0, 771), (0, 770)  # blend factors


def exact(value):
    """The reader cuts after two decimals, so .29 would come back as .28 without a nudge."""
    value = round(value, 2)
    return int(value) if value == int(value) else round(value + (.001 if value > 0 else -.001), 3)


def point_keys(value, x="X", y="Y"):
    return {x: exact(value[0]), y: exact(value[1])}


def colour_keys(channels):
    return dict(zip("RGB", map(round, channels)))


def file_keys(path):
    """No path is an empty one: the key is written all the same."""
    return {"Type": "Normal", "Path": str(path or "")}


def _is_point(value):
    return isinstance(value, tuple) and len(value) == 2 and all(isinstance(each, (int, float)) for each in value)


class Node:
    """What every kind takes: a name, then optionally `at`, then children, then these options."""
    ctype = None
    size = (0, 0)
    default_anchor = (0, 0)

    def __init__(self, name, *children, at=(0, 0), scale=1, turn=0, anchor=None, opacity=1, colour=WHITE, hidden=False,
                 tag=None, data=None, swallows=False):
        if children and _is_point(children[0]):
            at, *children = children
        self.name, self.at, self.children = name, at, nodes_of(children, name)
        self.scale, self.turn, self._anchor = tuple(pair(scale)), turn, anchor
        self.opacity, self.colour, self.hidden = opacity, colour, hidden
        self.tag, self.data, self.swallows = tag, data, swallows

    @property
    def anchor(self):
        return self._anchor or self.default_anchor

    @property
    def origin(self):
        """Its `at` point in the space of its children, which the engine measures from the bottom left."""
        return self.anchor[0] * self.size[0], self.anchor[1] * self.size[1]

    def keys(self):
        """Its own keys in the file, without position, action tag and children. The reader requires every key that is
        always written here; the optional ones have the format's default when they are left out."""
        optional = {
            "Scale": self.scale != (1, 1) and point_keys(self.scale, "ScaleX", "ScaleY"),
            "Rotation": self.turn != 0 and exact(self.turn),
            "CColor": self.colour != WHITE and colour_keys(rgb(self.colour)),
            "Alpha": self.opacity != 1 and round(self.opacity * 255),
            "Tag": self.tag is not None and self.tag,
            "UserData": self.data is not None and str(self.data),
            "CallBackName": self.swallows and "",
        }
        return {"ctype": self.ctype, "Name": self.name, "AnchorPoint": point_keys(self.anchor, "ScaleX", "ScaleY"),
                **{key: value for key, value in optional.items() if value is not False},
                **({"VisibleForFrame": False} if self.hidden else {}), **self.kind_keys()}

    def kind_keys(self):
        return {}

    def art(self):
        """How it looks, about its `at` point."""
        return None

    @property
    def frame(self):
        """Its rectangle about its `at` point, as a shape."""
        return rect(-self.origin[0], self.origin[1] - self.size[1], *self.size)


def nodes_of(items, parent):
    nodes, names = list(flatten(items)), set()
    for node in nodes:
        if not isinstance(node, Node):
            raise ContentError(f'a child of "{parent}" is a {type(node).__name__}, not a node')
        if node.name and node.name in names:
            raise ContentError(f'the name "{node.name}" is doubled in "{parent}"')
        names.add(node.name)
    return nodes


class Layer(Node):
    """A group of nodes. With a size it may have a `fill` (a colour, or top and bottom colours) and clip its children."""
    ctype = "PanelObjectData"

    def __init__(self, name, *children, size=(0, 0), fill=None, fill_opacity=1, clips=False, **options):
        super().__init__(name, *children, **options)
        self.size, self.fill, self.fill_opacity, self.clips = size, fill, fill_opacity, clips

    def kind_keys(self):
        keys = {"Size": point_keys(self.size), **({"ClipAble": True} if self.clips else {})}
        if isinstance(self.fill, str):
            keys.update(ComboBoxIndex=1, SingleColor=colour_keys(rgb(self.fill)))
        elif self.fill:
            keys.update(ComboBoxIndex=2, FirstColor=colour_keys(rgb(self.fill[0])),
                        EndColor=colour_keys(rgb(self.fill[1])),
                        ColorVector={"ScaleX": 0, "ScaleY": -1})
        return {**keys, **({"BackColorAlpha": round(self.fill_opacity * 255)} if self.fill else {})}

    def art(self):
        return self.fill and self.frame.flat(self.fill if isinstance(self.fill, str) else linear(*self.fill),
                                             self.fill_opacity)


def zone(name, at, size, **options):
    """A drop zone or hit area centred on `at`: a layer with a size and no children."""
    return Layer(name, at=at, size=size, **{"anchor": MIDDLE, **options})


class Scroll(Layer):
    """A scroll layer whose bottom left is at `at`. `kind` is "scroll", "list" or "page"."""

    def __init__(self, name, *items, size, vertical=False, kind="scroll", clips=True, **options):
        super().__init__(name, *items, size=size, clips=clips, **options)
        self.ctype = f"{kind.capitalize()}ViewObjectData"
        key = "ScrollDirectionType" if kind == "scroll" else "DirectionType"
        self.direction = {key: "Vertical" if vertical else "Horizontal"}

    def kind_keys(self):
        return {**super().kind_keys(), **self.direction}


class Plain(Node):
    """A bare engine node: it takes no touches and adds nothing to its layer's hit box."""
    ctype = "SpriteObjectData"

    def kind_keys(self):
        return {"LayoutOnly": True}


class Sprite(Node):
    """`source` is a picture, its path, art, or None. The anchor is the drawing's origin unless one is given."""
    ctype = "SpriteObjectData"

    def __init__(self, name, source=None, *children, flip=False, blend=None, **options):
        super().__init__(name, *children, **options)
        if _is_point(source):
            raise ContentError(f'the sprite "{name}" needs a picture or None before its position')
        self.source, self.flip, self.blend = source, flip, blend

    picture = property(lambda self: self.source and as_picture(self.source, self.name))
    size = property(lambda self: self.picture.size if self.source else (0, 0))

    @property
    def default_anchor(self):
        x, y = self.picture.anchor if self.source else MIDDLE
        return 1 - x if self.flip else x, y

    def kind_keys(self):
        # The size stands in for the picture's if that cannot be read, so that the node still takes its touches.
        optional = {"Size": self.source and point_keys(self.size), "FlipX": self.flip,
                    "BlendFunc": self.blend and dict(zip(("Src", "Dst"), self.blend))}
        return {"FileData": file_keys(self.picture), **{key: value for key, value in optional.items() if value}}

    def art(self, picture=None):
        picture = picture or self.picture
        if not picture or self.blend in (ERASE, MASK):
            return None
        width, height = self.size if picture is self.picture else picture.size
        stretch = ((-1 if self.flip else 1) * width / picture.width, height / picture.height)
        return picture.shown.centred().at((.5 - self.anchor[0]) * width, (self.anchor[1] - .5) * height, stretch)


class Image(Sprite):
    """An image view. With a `size` the picture is stretched to it, keeping a `border` on each side as it is."""
    ctype = "ImageViewObjectData"

    def __init__(self, name, source, *children, size=None, border=0, **options):
        super().__init__(name, source, *children, **options)
        self._size, self.border = size, border

    size = property(lambda self: self._size or self.picture.size)

    def kind_keys(self):
        keys = {**super().kind_keys(), "Size": point_keys(self.size)}
        if self._size:
            keys.update(Scale9Enable=True, Scale9OriginX=self.border, Scale9OriginY=self.border,
                        Scale9Width=self.picture.width - 2 * self.border,
                        Scale9Height=self.picture.height - 2 * self.border)
        return keys


class Button(Sprite):
    ctype = "ButtonObjectData"

    def __init__(self, name, source, *children, pressed=None, disabled=None, **options):
        super().__init__(name, source, *children, **options)
        self.states = {"NormalFileData": source, "PressedFileData": pressed, "DisabledFileData": disabled}

    def kind_keys(self):
        files = {key: file_keys(as_picture(source, self.name)) for key, source in self.states.items() if source}
        return {**super().kind_keys(), "Size": point_keys(self.size), **files}


class Label(Node):
    """Text in the bundled font. `outline` is (colour, width); with a `box` (width, height) the text wraps in it."""
    ctype = "TextObjectData"
    default_anchor = MIDDLE

    def __init__(self, name, text, *children, size=32, colour=INK, outline=None, box=None, align="centre", **options):
        super().__init__(name, *children, **options)
        check_glyphs(text)
        self.text, self.font_size, self.text_colour = text, size, colour
        self.outline, self.box, self.align = outline, box, align

    def kind_keys(self):
        keys = {"LabelText": self.text, "FontSize": self.font_size, "FontResource": file_keys(FONT),
                "CColor": colour_keys(rgb(self.text_colour)), "VerticalAlignmentType": "VT_Center"}
        if self.align != "left":
            keys["HorizontalAlignmentType"] = {"centre": "HT_Center", "right": "HT_Right"}[self.align]
        if self.outline:
            keys.update(OutlineEnabled=True, OutlineColor=colour_keys(rgb(self.outline[0])),
                        OutlineSize=self.outline[1])
        if self.box:
            keys.update(IsCustomSize=True, Size=point_keys(self.box))
        return keys

    def art(self):
        return lettering(self.text, self.font_size, self.text_colour,
                         {0: "start", 1: "end"}.get(self.anchor[0], "middle"))


class Counter(Node):
    """A label in a bitmap font."""
    ctype = "TextBMFontObjectData"
    default_anchor = MIDDLE

    def __init__(self, name, text, *children, font="fonts/num.fnt", **options):
        super().__init__(name, *children, **options)
        self.text, self.font = str(text), font

    def kind_keys(self):
        self.art()
        return {"LabelText": self.text, "LabelBMFontFile_CNB": file_keys(self.font)}

    def art(self):
        return catalog.find(self.font, BitmapFont).art(self.text, self.anchor[0])


class Skeleton(Node):
    """`source` is a rig or the path of its JSON file."""
    ctype = "ZuKobrelObjectData"

    def __init__(self, name, source, *children, animation=None, loop=True, skin=None, **options):
        super().__init__(name, *children, **options)
        self.source, self.animation, self.loop, self.skin = source, animation, loop, skin

    def kind_keys(self):
        self.art()
        return {"JsonFile": file_keys(catalog.find(self.source, Rig)), "Skin": self.skin or "",
                "Animation": self.animation or "", "AutoPlay": bool(self.animation), "Loop": self.loop}

    def art(self):
        return catalog.find(self.source, Rig).pose(self.animation, skin=self.skin)


layer, scroll, plain, sprite, image, button = Layer, Scroll, Plain, Sprite, Image, Button
label, counter, skeleton = Label, Counter, Skeleton
