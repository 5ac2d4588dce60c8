"""What every customer can do. An animation is written as channels: how far it sits, how high an arm is, which mouth."""
from kit import *

# How far a pupil goes for each unit that the game moves it.
GAZE, GAZE_IN_WHITES = .55, 1.4


def _channels(customer):
    """Each makes the motions for its keys. Arms count outwards; legs, body and head forwards."""
    def mapped(motion, target, convert):
        return lambda keys, ease: motion(target, {time: convert(value) for time, value in keys.items()}, ease)

    def together(*channels):
        return lambda keys, ease: [channel(keys, ease) for channel in channels]

    def looks(target):
        return lambda keys, _: swap(target, keys)

    def turning(target, sign=1):
        return mapped(turn, target, lambda degrees: degrees * sign)

    pupils = [f"pupil{n + 1}" for n in range(len(customer.eyes))]
    return {
        "sit": together(mapped(move, "seat", lambda v: (0, -58 * v)), mapped(scale, "shadow", lambda v: 1 - v),
                        mapped(move, "nearHip", lambda v: (-24 * v, -2 * v)), turning("nearHip", 44),
                        mapped(move, "farHip", lambda v: (-12 * v, 2 * v)), turning("farHip", 52)),
        "lift": mapped(move, "hips", lambda v: (0, v)),
        "shift": mapped(move, "stance", lambda v: (-v, 0)),
        "tilt": turning("hips", -1),
        "stretch": mapped(scale, "body", lambda v: (1 - v / 150, 1 + v / 100)),
        "lean": turning("body", -1),
        "head": turning("head", -1),
        "glance": mapped(move, "face", lambda v: v),
        "jaw": mapped(scale, "mouth", lambda v: v),
        "near": turning("near", -1),
        "far": turning("far"),
        "narrow": together(mapped(move, "nearLeg", lambda v: (-v, 0)), mapped(move, "farLeg", lambda v: (v, 0))),
        "near_leg": turning("nearLeg"),
        "far_leg": turning("farLeg"),
        "wag": together(turning("tail"), turning("crest", .3), turning("hat", .12),
                        mapped(scale, "wings", lambda v: (1 + v / 90, 1))),
        "props": mapped(scale, ["nearHand", "farHand"], lambda v: v),
        "eyes": together(looks("eyes"), lambda keys, _: show(pupils, {t: look == "open" for t, look in keys.items()})),
        "mouth": looks("lips"),
    }


def act(customer, name, seconds, *extras, **channels):
    """A channel is one value to hold, a list spread evenly over the time, or keys by seconds.

    A list of eyes or mouths gives each an equal share of the time. The customer sits unless told otherwise.
    """
    makers, motions = _channels(customer), []
    for channel, values in {"sit": 1, **channels}.items():
        if isinstance(values, list):
            spans = len(values) if channel in ("eyes", "mouth") else len(values) - 1
            values = {seconds * i / spans: value for i, value in enumerate(values)}
        motions.append(makers[channel](values if isinstance(values, dict) else {0: values}, "smooth"))
    gaze = GAZE_IN_WHITES if customer.eye_whites else GAZE
    sockets = [[scale(f"socket{n}", gaze), scale(f"yanzhu{n}", 1 / gaze)] for n in range(1, len(customer.eyes) + 1)]
    return clip(name, motions, sockets, extras, length=seconds)


def loop(*values, times=1):
    return [*values * times, values[0]]


def blinking(at):
    return {0: "open", at: "shut", at + .12: "open"}


def puff(look, at, time):
    """Something pops up in front of the face and floats away."""
    return [swap("puff", look), show("puff", {at: True, at + time: False}), pop_in("puff", at, .3),
            move("puff", {at: (30, -30), at + time: (-15, 70)}, "out"), fade_out("puff", at + time - .3)]


def everyday(customer):
    walk = dict(near_leg=loop(34, -24), far_leg=loop(-34, 26), near=loop(16, -44), far=loop(26, -18),
                lift=loop(-3, 11, times=2), head=loop(2.5, -1, times=2), lean=3, narrow=loop(18, 4), wag=loop(9, -9, times=2))
    return [
        act(customer, "aniWalk", .72, sit=0, **{**walk, **customer.walk}),
        act(customer, "aniIdle", 2.4, stretch=loop(0, 2.5), head=loop(0, -2), near=loop(0, 5), far=loop(0, 6),
            near_leg=loop(0, 15, times=2), far_leg=loop(0, -13, times=2), wag=loop(0, 7, 0, -5), eyes=blinking(1.5)),
        act(customer, "aniHello", 1.4, sit=0, near=[0, 90, 52, 92, 52, 92, 60, 0], far=[0, 14, 14, 14, 0],
            head=[0, 8, 7, 8, 0], lean=[0, 4, 4, 0], lift={0: 0, .18: 20, .36: 0}, stretch=[0, 5, -3, 2, 0, 0, 0],
            wag=loop(0, 14, -10, times=2), eyes=["open", "happy", "happy", "happy", "open"],
            mouth={0: "smile", .1: "laugh", 1.25: "smile"}),
        act(customer, "aniPuzzle", 1.8, near=[0, -128, -120, -130, -120, -128, 0], head=[0, -9, -9, -5, -8, 2, 0],
            glance=[0, (-5, 9), (-5, 9), (6, 9), (-5, 9), 0, 0], wag=loop(0, 8, -8), near_leg=loop(0, 12, times=3),
            eyes={0: "open", 1.35: "happy", 1.7: "open"}, mouth={0: "smile", .15: "hmm", 1.35: "yum"}),
        act(customer, "aniSpecial", 2, puff("own", .5, 1.3), **customer.special),
        act(customer, "aniHappy", 1.3, puff("hearts", .15, 1.1), lift=[0, 0, 44, 0, 36, 0, 0],
            stretch=[0, -8, 7, -7, 6, -5, 0], near=[0, 10, 88, 55, 88, 50, 0], far=[0, 10, 82, 50, 82, 45, 0],
            near_leg=loop(0, 26, times=3), far_leg=loop(0, -20, 22), head=[0, 3, -6, 2, -6, 2, 0],
            wag=loop(0, 18, -14, times=2), eyes={0: "happy", 1.2: "open"}, mouth={0: "laugh", 1.2: "smile"}),
    ]


def dining(customer):
    eager = dict(lean=5, head=-5, near=34, far=44)
    sipping = dict(lean=7, head=-2, near=-60, far=50)

    def between(start, end):
        return {channel: [start.get(channel, 0), end.get(channel, 0)] for channel in {**start, **end}}

    return [
        act(customer, "aniEat", .25, **between({}, eager), mouth="wide", jaw=[.5, 1]),
        act(customer, "aniEat1", 1.2, lean=5, head=loop(-5, -7), near=loop(34, 46, times=2), far=loop(44, 56, times=2),
            mouth="wide", jaw=loop(1, 1.08, times=2), near_leg=loop(0, 20, times=3), far_leg=loop(0, -18, times=3),
            wag=loop(0, 14, times=3)),
        act(customer, "aniEat2", .8, lean=[5, 10, 3, 1, 0, 0], head=[-5, 5, -2, 3, -2, 3, 0], near=[34, -30, -46, -30, 0],
            far=[44, 20, 30, 0], stretch=loop(0, -4, times=3), eyes="happy", mouth=["chew", "munch"] * 3,
            jaw=loop(1, (1.15, .9), times=3), wag=loop(0, 14, times=2)),
        act(customer, "aniEat3", .3, **between(eager, {}), mouth=["oh", "smile"]),
        act(customer, "aniDrink2", .6, **sipping, stretch=loop(0, 4), eyes="shut", mouth="oh", jaw=loop(1, .7),
            near_leg=loop(0, 16), far_leg=loop(0, -14), wag=loop(0, 12)),
        act(customer, "aniDrink3", .8, **between(sipping, {}), stretch=[0, 6, -3, 0], eyes="happy", mouth=["laugh", "yum"]),
    ]


# ---- Dances. A prop is drawn about the near hand of an arm that hangs down, so it points up once the arm is raised.

def _held(*parts):
    return group(parts).turned(84)


def _stick(length, colour=WOOD):
    return line((0, 22), (0, -length)).tube(colour, 8, 3)


PROPS = {
    "maraca": _held(_stick(50), ellipse(0, -74, 31, 38).solid(BERRY, path("M-34-78l11 10 11-12 12 12 12-12 11 12 11-10")
                                                              .stroke(LEMON, 8))),
    "pompom": _held(scalloped(0, -22, 46, bumps=13).solid(PINK, around(line((0, 0), (0, -16)).stroke(WHITE, 5, .8), 9, 18)
                                                          .at(0, -22), shine=False)),
    "wand": _held(_stick(70, LILAC), gold_star(40).at(0, -92)),
    "flag": _held(polygon((0, -122), (92, -92), (0, -58), round=6).solid(MINT, heart(30, -90, 14).flat(WHITE)), _stick(122)),
    "bell": _held(_stick(30), symmetric("M0-34C22-34 26-58 28-76Q30-88 40-96H0").solid(LEMON), circle(0, -102, 9).solid(APRICOT)),
    "flower": _held(_stick(66, LEAF), around(ellipse(0, 0, 15, 19).solid(WHITE, shine=False), 7, 27).at(0, -88),
                    circle(0, -88, 17).solid(LEMON)),
}

# Each dance starts and ends in the first value of its channels. The customer's near side faces the edge of the screen,
# so the near arm and the outward lean (negative lean, tilt and shift) stay small enough to keep the props in view.
DANCES = {
    "maraca": dict(near=loop(72, 104, times=4), far=loop(80, 45, times=4), tilt=loop(0, 7, 0, -3), lift=loop(0, 10, times=4),
                   head=loop(0, -4, 0, 7), near_leg=loop(0, -18, 0, 8), far_leg=loop(0, -8, 0, 18)),
    "pompom": dict(near=loop(72, 116, times=2), far=loop(20, 80, times=2), lift=loop(0, 52, times=2),
                   near_leg=loop(0, -34, times=2), far_leg=loop(0, 34, times=2), stretch=loop(-6, 6, times=2)),
    "wand": dict(near=loop(74, 106, 74, 68), far=loop(58, 20, 58, 86), shift=loop(0, 30, 0, -8), tilt=loop(0, 10, 0, -3),
                 lift=loop(0, 18, times=2), near_leg=loop(0, -32, 0, 0), far_leg=loop(0, 0, 0, 32)),
    "flag": dict(near=loop(94, 120, times=2), far=loop(40, 78, times=2), near_leg=loop(0, 46, 0, 0, times=2),
                 far_leg=loop(0, 0, 0, 46, times=2), lift=loop(0, 12, times=4), head=loop(-4, 3, times=4)),
    "bell": dict(near=loop(76, 58, times=6), far=loop(68, 48, times=6), tilt=loop(0, 10, 0, -4, times=2),
                 lean=loop(0, -5, 0, 14, times=2), stretch=loop(0, -6, times=4)),
    "flower": dict(near=loop(76, 102, 76, 70), far=loop(58, 32, 58, 82), lean=loop(0, 12, 0, -4), head=loop(0, 8, 0, -3),
                   stretch=loop(-5, 5, times=2), lift=loop(0, 8, times=2)),
}


def dancing(customer):
    """For each dance, jumping up with its props (played backwards to sit down again), and one round of it."""
    for number, (prop, dance) in enumerate(DANCES.items(), 1):
        holding = [swap(["nearProp", "farProp"], prop), show(["nearProp", "farProp"])]
        ready = {channel: [0, values[0], values[0]] for channel, values in dance.items()}
        yield act(customer, f"aniGet{number:02}", .5, holding,
                  **{**ready, "sit": [1, 0, 0], "lift": [0, 36, 0], "props": [0, 0, 1.1, 1], "mouth": ["smile", "laugh"]})
        yield act(customer, f"aniDance{number:02}", 1.6, holding, sit=0, wag=loop(0, 16, 0, -12, times=2), mouth="laugh",
                  eyes=["happy", "happy", "open"], **dance)


def animations(customer):
    return [everyday(customer), dining(customer), dancing(customer)]
