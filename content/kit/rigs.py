"""Rigs: skeletons with their atlas. A figure is drawn whole, in one drawing whose origin is its feet.

Bones name their pivot in that drawing and slots hold their part of it as drawn, so nobody works out local offsets.
"""
import json
import math
from pathlib import PurePosixPath

from . import catalog
from .art import group
from .catalog import ContentError, flatten
from .colours import hex_colour
from .geometry import Matrix
from .motion import Clip, Key, Motion, by_name
from .pictures import Picture, canvas_for, page

_BEZIERS = {"smooth": [.37, 0, .63, 1], "in": [.333, 0, .667, .333], "out": [.333, .667, .667, 1],
            "windup": [.333, 0, .667, -.567], "overshoot": [.333, 1.567, .667, 1], "linear": "linear", "step": "step"}
_SAMPLE_RATE = 30  # keys a second, for what no single Bézier curve can ease
_TIMELINES = {"move": "position", "turn": "rotation", "scale": "scale", "fade": "color", "tint": "color",
              "show": "attachment", "swap": "attachment", "event": "event"}
_BONE_RESTS = {"move": (0, 0), "turn": 0, "scale": (1, 1)}


class Bone:
    """`pivot` is a point of the drawing. `turn` tilts the bone's own axes; what it carries stays as drawn."""

    def __init__(self, name, pivot, *children, turn=0):
        self.name, self.pivot, self.children, self.turn = name, pivot, list(flatten(children)), turn


class Slot:
    """`looks` is art or a picture, or a dict of them by name, of which the first shows at rest.

    `skins` gives other looks by skin name. For dress-up, pass a picture of the family that the game swaps in.
    """

    def __init__(self, name, bone, looks=None, skins=None, canvas=None, hidden=False, opacity=1):
        self.name, self.bone, self.hidden, self.opacity = name, bone, hidden, opacity
        self.pictures = {}  # (skin, look) -> Picture
        for skin, sources in {"default": looks, **(skins or {})}.items():
            for look, source in (sources if isinstance(sources, dict) else {name: sources}).items():
                if isinstance(source, Picture):
                    self.pictures[skin, look] = source
                elif source is not None:
                    art = group(source)
                    self.pictures[skin, look] = Picture(None, art, canvas_for([art], canvas))
        self.look = next((look for _, look in self.pictures), "")
        self.outline = None

    def rest(self, channel):
        return {"fade": self.opacity, "tint": (255, 255, 255), "show": not self.hidden, "swap": ...}[channel]

    def look_named(self, look):
        if look is not ... and all(look != each for _, each in self.pictures):
            raise ContentError(f'the slot "{self.name}" has no look "{look}"')
        return self.look if look is ... else look


def hit_box(name, bone, shape):
    """A slot that draws nothing and holds the outline of a shape, for touches."""
    result = Slot(name, bone)
    points = list(dict.fromkeys(shape.outlines[0]))
    result.look, result.outline = name, points[::math.ceil(len(points) / 16)]
    return result


class Rig:
    """Declares `path`.json, .atlas and .png. `parts` are bones, slots from back to front, and clips. With
    `wardrobe_on_page`, every picture that may dress a slot lies on the page too."""

    def __init__(self, path, *parts, skins=(), wardrobe_on_page=True):
        parts, stem = list(flatten(parts)), path.removesuffix(".json")
        self.path = stem + ".json"
        self.bones, self._parents, self._angles = {}, {}, {}
        self._add_bone(Bone("root", (0, 0), [part for part in parts if isinstance(part, Bone)]), None)
        self.slots = by_name(part for part in parts if isinstance(part, Slot))
        self.clips = by_name(part for part in parts if isinstance(part, Clip))
        drawn_skins = {skin for slot in self.slots.values() for skin, _ in slot.pictures}
        self.skins = sorted({*skins, *drawn_skins} - {"default"})
        self._check(parts)
        regions = self._write_atlas(stem, wardrobe_on_page)
        catalog.text_file(self.path, json.dumps(self._document(regions), separators=(",", ":")))
        catalog.declared[self.path] = self

    def __str__(self):
        return self.path

    def pose(self, clip=None, time=0, skin=None):
        """The figure as art: at rest, or at a time of a clip."""
        if clip and clip not in self.clips or skin and skin not in self.skins:
            raise ContentError(f'"{self.path}" lacks the animation "{clip}" or the skin "{skin}"')
        state = {key: motion.at(time) for key, motion in self.clips[clip].motions.items()} if clip else {}
        skin = skin or next(iter(self.skins), None)
        worlds, parts = {None: Matrix()}, []
        for name, bone in self.bones.items():
            (dx, dy), degrees, factors = (state.get((name, channel), rest) for channel, rest in _BONE_RESTS.items())
            x, y = self._into(self._parents[name])(bone.pivot)
            worlds[name] = worlds[self._parents[name]] @ Matrix.placing(x + dx, y - dy, bone.turn + degrees, factors)
        for slot in self.slots.values():
            opacity, colour, shown, look = (state.get((slot.name, each), slot.rest(each))
                                            for each in ("fade", "tint", "show", "swap"))
            look = slot.look_named(look)
            picture = slot.pictures.get((skin, look)) or slot.pictures.get(("default", look))
            if picture and shown:
                art = picture.shown if colour == slot.rest("tint") else picture.shown.tinted(hex_colour(colour))
                parts.append(art.faded(opacity).transformed(worlds[slot.bone] @ self._into(slot.bone)))
        return group(parts)

    def _add_bone(self, bone, parent):
        if bone.name in self.bones:
            raise ContentError(f'the bone name "{bone.name}" is doubled')
        self.bones[bone.name], self._parents[bone.name] = bone, parent
        self._angles[bone.name] = self._angles.get(parent, 0) + bone.turn
        for child in bone.children:
            self._add_bone(child, bone.name)

    def _check(self, parts):
        if strays := [part for part in parts if not isinstance(part, (Bone, Slot, Clip))]:
            raise ContentError(f"a {type(strays[0]).__name__} is not a bone, a slot or a clip")
        for slot in self.slots.values():
            if slot.bone not in self.bones:
                raise ContentError(f'the slot "{slot.name}" hangs on the missing bone "{slot.bone}"')
        for clip in self.clips.values():
            for target, channel in clip.motions:
                known = self.bones.keys() - {"root"} if channel in _BONE_RESTS else self.slots
                if channel not in _TIMELINES or channel != "event" and target not in known:
                    raise ContentError(f'"{clip.name}" cannot {channel} "{target}": bones other than "root" move, turn '
                                       "and scale; slots fade, tint, show and swap")

    def _into(self, bone):
        """From the drawing into the resting bone's space, y still down."""
        if bone is None:
            return Matrix()
        x, y = self.bones[bone].pivot
        return Matrix.placing(degrees=-self._angles[bone]) @ Matrix(x=-x, y=-y)

    def _local(self, bone, point):
        x, y = self._into(bone)(point)
        return [round(x, 2), round(-y, 2)]

    def _write_atlas(self, stem, wardrobe_on_page):
        regions = {}
        for slot in self.slots.values():
            for (skin, look), picture in slot.pictures.items():
                regions.setdefault(picture, f"{skin}/{slot.name}/{look}")
        # The pictures that dress a slot share its page, so that a dressed figure is still one draw call. Each
        # declared picture is also named by its file, where the game looks for it first.
        dressing = {each: None for picture in regions for each in picture.family} if wardrobe_on_page else {}
        corners = page(stem + ".png", {**dressing, **regions})
        names = list(regions.items())
        names += [(each, each.path) for each in corners if each.path]
        lines = [f"{name}\n  xy: {corners[each][0]}, {corners[each][1]}\n  size: {each.width}, {each.height}\n"
                 for each, name in names]
        catalog.text_file(stem + ".atlas", f'\n{PurePosixPath(stem).name}.png\n{"".join(lines)}')
        return regions

    def _document(self, regions):
        bones = [{"name": name, "parent": parent, **dict(zip("xy", self._local(parent, self.bones[name].pivot))),
                  "rotation": -self.bones[name].turn} for name, parent in self._parents.items() if parent]
        slots = [{"name": slot.name, "bone": slot.bone, "color": [1, 1, 1, slot.opacity],
                  **({"attachment": slot.look} if slot.look and not slot.hidden else {})}
                 for slot in self.slots.values()]
        attachments = [each for slot in self.slots.values() for each in self._attachments(slot, regions)]
        # Nothing resets the pose between animations, so each keys whatever any of them moves.
        moved = sorted({(target, _TIMELINES[channel]) for clip in self.clips.values()
                        for target, channel in clip.motions})
        animations = [{"name": clip.name, "duration": round(clip.length, 3),
                       "timelines": list(filter(None, (self._timeline(clip, *each) for each in moved)))}
                      for clip in self.clips.values()]
        return {"bones": [{"name": "root"}, *bones], "slots": slots, "skins": self.skins, "attachments": attachments,
                "animations": animations}

    def _attachments(self, slot, regions):
        if slot.outline:
            yield {"slot": slot.name, "name": slot.look, "type": "polygon",
                   "points": [self._local(slot.bone, point) for point in slot.outline]}
        for (skin, look), picture in slot.pictures.items():
            yield {"slot": slot.name, "name": look, "skin": skin, "region": regions[picture],
                   **dict(zip("xy", self._local(slot.bone, picture.box.centre))), "rotation": self._angles[slot.bone]}

    def _timeline(self, clip, target, kind):
        if kind == "event":
            events = clip.motions.get(("", "event"))
            return events and {"type": kind,
                               "keys": [{"time": round(key.time, 3), "name": key.value} for key in events.keys]}
        channels = [channel for channel, each in _TIMELINES.items() if each == kind]
        slot = None if channels[0] in _BONE_RESTS else self.slots[target]
        motions = [clip.motions.get((target, channel))
                   or Motion(target, channel, [Key(0, slot.rest(channel) if slot else _BONE_RESTS[channel], "step")])
                   for channel in channels]
        keys = [{"time": round(time, 3), **_value_keys(kind, values, slot), **({"ease": ease} if ease else {})}
                for time, values, ease in _joint_keys(motions)]
        return {"type": kind, "slot" if slot else "bone": target, "keys": keys}


bone, slot, rig = Bone, Slot, Rig


def _joint_keys(motions):
    """(time, each motion's value, ease onwards) for the one timeline that the motions share."""
    moving = [motion for motion in motions if len(motion.keys) > 1] or motions[:1]
    times = sorted({0, *(key.time for motion in moving for key in motion.keys)})
    eases = {key.ease for motion in moving for key in motion.keys}
    if eases == {"step"}:
        return [(time, [motion.at(time) for motion in motions], "step") for time in times]
    if len(moving) > 1 or not eases <= _BEZIERS.keys():
        times = sorted({*times, *(i / _SAMPLE_RATE for i in range(int(times[-1] * _SAMPLE_RATE)))})
        return [(time, [motion.at(time) for motion in motions], None) for time in times]
    keys = moving[0].keys
    return [(key.time, [key.value if motion is moving[0] else motion.at(0) for motion in motions],
             following and _BEZIERS[following.ease]) for key, following in zip(keys, keys[1:] + [None])]


def _value_keys(kind, values, slot):
    match kind, values:
        case "rotation", [degrees]:
            return {"value": round(-degrees, 2)}
        case "color", [opacity, channels]:
            return {"value": [round(channel / 255, 3) for channel in channels] + [round(opacity, 3)]}
        case "attachment", [shown, look]:
            return {"name": slot.look_named(look) if shown else ""}
    return {"value": [round(each, 3) for each in values[0]]}
