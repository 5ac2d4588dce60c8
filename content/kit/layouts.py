"""Layouts: a tree of nodes and its clips, written as the game's JSON or composed into art for a preview.

Each clip has tracks of its own, keyed on its first and last frame. The game narrows the timeline to the tracks that
touch a clip before playing it, so a clip drives what it names and nothing else, whatever the order of the clips.
"""
import json
from pathlib import PurePosixPath

from . import catalog
from .art import group, lettering
from .catalog import ContentError, flatten
from .colours import hex_colour, rgb
from .motion import EASINGS, Clip, Key, by_name
from .nodes import Node, Sprite, colour_keys, file_keys, nodes_of, point_keys
from .pictures import SCREEN, as_picture
from .shapes import circle

FRAME_RATE = 60
_FRAMES_BETWEEN_CLIPS = 2
_GUIDE = "#d0007f"
_PROPERTIES = {"move": "Position", "place": "Position", "turn": "RotationSkew", "scale": "Scale", "fade": "Alpha",
               "tint": "CColor", "show": "VisibleForFrame", "swap": "FileData", "event": "FrameEvent"}


class Layout:
    """`parts` are nodes and clips. On load a node shows the first key of the first clip that moves it.

    `start` holds motions that override this, such as hide("arrow"). `played_whole` is for a layout whose clips the game
    plays without narrowing: there a property has one track, which keeps its value through the clips that leave it out.
    """

    def __init__(self, path, *parts, start=(), size=SCREEN, played_whole=False):
        parts = list(flatten(parts))
        self.path, self.size, self.played_whole = path, size, played_whole
        self.children = nodes_of([part for part in parts if not isinstance(part, Clip)], path)
        self.clips = by_name(part for part in parts if isinstance(part, Clip))
        self.start = Clip("", start)
        self._entries = list(_walk(self.children, None, ""))
        catalog.declared[path] = self
        catalog.later(lambda: catalog.text_file(path, json.dumps(self._document(), ensure_ascii=False)))

    def __str__(self):
        return self.path

    def pose(self, clip=None, time=0, guides=False):
        """The layout as art about its origin: at rest, or at a time of a clip."""
        if clip and clip not in self.clips:
            raise ContentError(f'"{self.path}" has no clip "{clip}"')
        states = {}
        for motion in self.clips[clip].motions.values() if clip else ():
            if motion.channel != "event":
                states.setdefault(self._find(motion.target)[0], {})[motion.channel] = motion.at(time)
        return group(_posed(node, states, guides) for node in self.children)

    def _find(self, target):
        """The node with this name, or with this end of a path like "heart/num", and its parent."""
        found = [(node, parent) for route, node, parent in self._entries if route.endswith("/" + target)]
        if len(found) != 1:
            raise ContentError(f'a clip moves "{target}", but {len(found)} nodes of "{self.path}" have that name')
        return found[0]

    def _document(self):
        tags, tracks, ranges, first = {}, [], [], 0
        for clip in ([self.start] if self.start.motions else []) + list(self.clips.values()):
            last = first + max(1, round(clip.length * FRAME_RATE))
            # Every track writes its first value on load, in file order; the earliest clip has to have the last word.
            tracks[:0] = [self._track(motion, first, last, tags) for motion in clip.motions.values()]
            if clip is not self.start:
                ranges.append({"Name": clip.name, "StartIndex": first, "EndIndex": last})
            first = last + _FRAMES_BETWEEN_CLIPS
        root = {"ctype": "LayerObjectData", "Name": PurePosixPath(self.path).stem, "Size": point_keys(self.size),
                "Position": point_keys((0, 0)), "AnchorPoint": point_keys((0, 0), "ScaleX", "ScaleY"),
                "Children": [_node_keys(node, (0, 0), tags) for node in self.children]}
        timeline = {"Duration": max(0, first - _FRAMES_BETWEEN_CLIPS), "Speed": 1,
                    "Timelines": _joined(tracks) if self.played_whole else tracks}
        return {"Content": {"Content": {"ObjectData": root, "AnimationList": ranges, "Animation": timeline}}}

    def _track(self, motion, first, last, tags):
        node, parent = (None, None) if motion.channel == "event" else self._find(motion.target)
        keys = motion.keys
        if motion.channel != "event":  # keys at the clip's ends would repeat an event
            keys = [Key(0, keys[0].value, "step"), *keys, Key((last - first) / FRAME_RATE, keys[-1].value, "step")]
        frames = {}
        for key, following in zip(keys, keys[1:] + [None]):
            index = first + round(key.time * FRAME_RATE)
            frame = {"FrameIndex": index, **_value_keys(motion.channel, key.value, node, parent)}
            if not following or following.ease == "step":
                frame["Tween"] = False
            elif following.ease != "linear":
                frame["EasingData"] = {"Type": EASINGS[following.ease].tween_type}
            earlier = frames.get(index)
            if earlier and motion.channel == "event":
                raise ContentError(f'two of "{key.value}" and the event before it fall on one frame')
            if earlier and index > first and index - 1 not in frames and _values(earlier) != _values(frame):
                frames[index - 1] = {**earlier, "FrameIndex": index - 1}  # a jump: the way there keeps its end
            frames[index] = frame
        return {"ActionTag": tags.setdefault(node, len(tags) + 1) if node else 0,
                "Property": _PROPERTIES[motion.channel],
                "Frames": [frames[index] for index in sorted(frames)]}


class Nested(Node):
    """Another layout, or its path, with its origin at `at`."""
    ctype = "ProjectNodeObjectData"

    def __init__(self, name, source, *children, **options):
        super().__init__(name, *children, **options)
        self.source = source

    layout = property(lambda self: catalog.find(self.source, Layout))

    def kind_keys(self):
        return {"FileData": file_keys(self.layout)}

    def art(self):
        return self.layout.pose()


layout, nested = Layout, Nested


def _walk(nodes, parent, route):
    for node in nodes:
        yield f"{route}/{node.name}", node, parent
        yield from _walk(node.children, node, f"{route}/{node.name}")


def _joined(tracks):
    joined = {}
    for track in reversed(tracks):
        joined.setdefault((track["ActionTag"], track["Property"]), {**track, "Frames": []})["Frames"] += track["Frames"]
    return list(joined.values())


def _sum(*points):
    return tuple(map(sum, zip(*points)))


def _node_keys(node, parent_origin, tags):
    keys = {**node.keys(), "Position": point_keys(_sum(node.at, parent_origin))}
    if node in tags:
        keys["ActionTag"] = tags[node]
    if node.children:
        keys["Children"] = [_node_keys(child, node.origin, tags) for child in node.children]
    return keys


def _values(frame):
    return {key: value for key, value in frame.items() if key not in ("Tween", "EasingData")}


def _swapped(node, source):
    if not isinstance(node, Sprite):
        raise ContentError(f'"{node.name}" is not a sprite, so it has no picture to swap')
    return as_picture(node.source if source is ... else source, node.name)


def _value_keys(channel, value, node, parent):
    match channel:
        case "move" | "place":
            return point_keys(_sum(value, node.at if channel == "move" else (0, 0),
                                   parent.origin if parent else (0, 0)))
        case "turn":
            return point_keys([node.turn + value] * 2)
        case "scale":
            return point_keys([rest * factor for rest, factor in zip(node.scale, value)])
        case "fade":
            return {"Value": round(value * 255)}
        case "tint":
            return {"Color": colour_keys(value)}
        case "swap":
            return {"TextureFile": file_keys(_swapped(node, value))}
    return {"Value": value}


def _posed(node, states, guides):
    state = states.get(node, {})
    x, y = state.get("place") or _sum(node.at, state.get("move", (0, 0)))
    factors = [rest * factor for rest, factor in zip(node.scale, state.get("scale", (1, 1)))]
    if not state.get("show", not node.hidden) or not all(factors):
        return None
    own = node.art(_swapped(node, state["swap"])) if "swap" in state else node.art()
    art = group(own, (_posed(child, states, guides) for child in node.children))
    if getattr(node, "clips", False):
        art = art.clipped(node.frame)
    if (colour := state.get("tint", rgb(node.colour))) != (255, 255, 255):
        art = art.tinted(hex_colour(colour))
    if (opacity := state.get("fade", node.opacity)) < 1:
        art = art.faded(opacity)
    if guides and not own and not node.children:
        art = group(all(node.size) and node.frame.stroke(_GUIDE, 2, dash=(8, 6)), circle(0, 0, 4).flat(_GUIDE),
                    lettering(node.name, 15, _GUIDE).at(0, -14))
    return art.at(x, -y, factors, node.turn + state.get("turn", 0))
