"""The desktop client's drawing data: the low-poly figures of the heroes, enemies, bosses, dragons and
the guard, the hand-held arms, the props of each chapter's place and the particle effects. Called by
generate_assets.py, which writes the result to assets/client/looks.json.

The game never reads this file: it is drawing only, so nothing here can change how the game plays.

A figure is a list of parts, each a primitive (box, sphere, cylinder, cone, wedge) with a position,
size and turn (degrees about x, y, z) in the model's own units, feet at y = 0 and the front at +z.
Each part hangs from a bone (body, head, armL, armR, legL, legR, wingL, wingR, tail) that the client
swings by the model's animation state, about the bone's pivot. A part's colour is either fixed
([r, g, b] in 0..1) or a multiple of the model's own colour ({"body": k}), which the client takes at
run time from the model's look, so a colour changed in the model data changes the figure too.
"""

import math


def r(x):
    return round(x, 3)


def hexrgb(h, k=1.0):
    return [r(min(1.0, int(h[i:i + 2], 16) / 255 * k)) for i in (0, 2, 4)]


BODY = {"body": 1.0}


def shade(k):
    return {"body": k}


SKIN = hexrgb("e0b090")
PALE = hexrgb("c8c8b8")
METAL = hexrgb("b8bcc8")
DARK_METAL = hexrgb("50545c")
LEATHER = hexrgb("5a3a22")
BONE = hexrgb("e8e0c8")
EYE_RED = hexrgb("ff3020")
EYE_GLOW = hexrgb("80f0ff")
GOLD = hexrgb("e8c040")
WOOD = hexrgb("6a4424")
BLACK = hexrgb("1a1a1e")


class Figure:
    def __init__(self, origin_y=0.0):
        self.parts = []
        self.pivots = {}
        self.holds = {}
        self.origin_y = origin_y
        self.flies = False
        self.shadow = 0.5
        self.turn = None

    def part(self, shape, bone, colour, at, size, turn=(0, 0, 0)):
        p = {"shape": shape, "bone": bone, "colour": colour, "at": [r(v) for v in at],
             "size": [r(v) for v in size]}
        if any(turn):
            p["turn"] = [r(v) for v in turn]
        self.parts.append(p)
        return self

    def pivot(self, bone, at):
        self.pivots[bone] = [r(v) for v in at]
        return self

    def json(self):
        out = {"origin": [0, r(self.origin_y), 0], "shadow": r(self.shadow), "parts": self.parts}
        if self.pivots:
            out["pivots"] = self.pivots
        if self.holds:
            out["holds"] = self.holds
        if self.flies:
            out["flies"] = True
        if self.turn:
            out["turn"] = list(self.turn)
        return out

# ---------------------------------------------------------------------------------------------
# Upright figures: legs, a body, arms and a head, dressed by style.


def humanoid(h, k, style="plain", head_colour=None, eyes=None):
    """A figure h tall and k wide whose middle (h / 2) is the model's origin (the look's centre)."""
    f = Figure(origin_y=-h / 2)
    f.shadow = 0.45 * k + 0.1
    hip, shoulder, neck = 0.46 * h, 0.76 * h, 0.8 * h
    leg_w, arm_w = 0.2 * k, 0.16 * k
    torso_w, torso_d = 0.56 * k, 0.34 * k
    head = 0.17 * h
    head_colour = head_colour or SKIN
    f.pivot("legL", (-0.14 * k, hip, 0)).pivot("legR", (0.14 * k, hip, 0))
    f.pivot("armL", (-0.36 * k, shoulder, 0)).pivot("armR", (0.36 * k, shoulder, 0))
    f.pivot("head", (0, neck, 0)).pivot("body", (0, hip, 0))
    robe = style in ("mage", "witch", "queen", "wraith")
    if robe:
        # A long robe instead of legs; the legs still swing under its hem.
        f.part("cone", "body", shade(0.8), (0, hip * 0.55, 0), (torso_w * 1.7, hip * 1.1, torso_d * 2.2))
        f.part("box", "legL", DARK_METAL if style == "queen" else BLACK, (-0.12 * k, 0.06 * h, 0.02),
               (leg_w, 0.12 * h, leg_w * 1.3))
        f.part("box", "legR", DARK_METAL if style == "queen" else BLACK, (0.12 * k, 0.06 * h, 0.02),
               (leg_w, 0.12 * h, leg_w * 1.3))
    else:
        legs = shade(0.55) if style not in ("skeleton",) else BONE
        for side, bone in ((-1, "legL"), (1, "legR")):
            x = side * 0.14 * k
            f.part("box", bone, legs, (x, hip * 0.55, 0), (leg_w, hip * 0.9, leg_w))
            f.part("box", bone, LEATHER if style != "skeleton" else BONE, (x, 0.04 * h, 0.04 * k),
                   (leg_w * 1.15, 0.08 * h, leg_w * 1.5))
    # The body, the model's own colour at its middle.
    torso_h = shoulder - hip + 0.06 * h
    if style == "skeleton":
        f.part("box", "body", BONE, (0, hip + torso_h * 0.5, 0), (torso_w * 0.5, torso_h, torso_d * 0.6))
        for i in range(3):
            f.part("box", "body", BODY, (0, hip + torso_h * (0.35 + 0.2 * i), 0),
                   (torso_w, 0.05 * h, torso_d * 0.8))
        f.part("box", "body", BODY, (0, hip + torso_h * 0.15, 0), (torso_w * 0.9, torso_h * 0.3, torso_d))
    else:
        f.part("box", "body", BODY, (0, hip + torso_h * 0.5, 0), (torso_w, torso_h, torso_d))
        f.part("box", "body", shade(0.6), (0, hip + 0.02 * h, 0), (torso_w * 1.04, 0.05 * h, torso_d * 1.05))
    # Arms.
    arm_len = shoulder - hip * 0.92
    for side, bone in ((-1, "armL"), (1, "armR")):
        x = side * (torso_w / 2 + arm_w / 2)
        colour = BONE if style == "skeleton" else shade(0.85)
        f.part("box", bone, colour, (x, shoulder - arm_len / 2, 0), (arm_w, arm_len, arm_w))
        f.part("box", bone, head_colour if style not in ("knight", "captain") else METAL,
               (x, shoulder - arm_len - 0.03 * h, 0), (arm_w * 1.1, 0.07 * h, arm_w * 1.1))
    # Head.
    hy = neck + head * 0.55
    if style == "skeleton":
        f.part("box", "head", BONE, (0, hy, 0), (head * 0.95, head, head * 1.05))
        f.part("box", "head", BLACK, (0, hy + 0.02 * h, head * 0.5), (head * 0.7, head * 0.22, 0.02))
    else:
        f.part("box", "head", head_colour, (0, hy, 0), (head, head * 1.05, head))
    if eyes:
        for side in (-1, 1):
            f.part("box", "head", eyes, (side * head * 0.22, hy + head * 0.1, head * 0.51),
                   (head * 0.16, head * 0.12, 0.02))
    # Dress.
    if style in ("knight", "captain", "guard"):
        f.part("box", "head", METAL if style != "captain" else shade(0.7), (0, hy + head * 0.1, 0),
               (head * 1.15, head * 0.9, head * 1.15))
        f.part("box", "head", BLACK, (0, hy + head * 0.05, head * 0.58), (head * 0.8, head * 0.12, 0.02))
        for side, bone in ((-1, "armL"), (1, "armR")):
            f.part("box", bone, METAL, (side * (torso_w / 2 + arm_w / 2), shoulder, 0),
                   (arm_w * 1.8, 0.08 * h, arm_w * 1.8))
        if style == "captain":
            f.part("box", "body", shade(0.5), (0, hip + torso_h * 0.45, -torso_d * 0.6),
                   (torso_w * 1.1, torso_h * 1.4, 0.04))
        if style == "guard":
            f.part("cone", "head", GOLD, (0, hy + head * 0.7, 0), (head * 0.3, head * 0.6, head * 0.3))
    elif style == "hero_knight":
        f.part("box", "body", METAL, (0, hip + torso_h * 0.7, 0.01), (torso_w * 1.02, torso_h * 0.4, torso_d * 1.04))
        f.part("box", "body", shade(0.5), (0, hip + torso_h * 0.45, -torso_d * 0.6),
               (torso_w * 1.1, torso_h * 1.5, 0.04))
        f.part("box", "head", hexrgb("6a4a2a"), (0, hy + head * 0.42, -head * 0.05), (head * 1.08, head * 0.3, head * 1.1))
    elif style == "hero_mage":
        f.part("cone", "head", shade(0.6), (0, hy + head * 1.0, 0), (head * 1.6, head * 1.4, head * 1.6))
        f.part("cylinder", "head", shade(0.6), (0, hy + head * 0.45, 0), (head * 2.2, head * 0.12, head * 2.2))
        f.part("box", "body", GOLD, (0, hip + torso_h * 0.3, torso_d * 0.5), (torso_w * 0.2, torso_h * 0.6, 0.03))
    elif style == "hero_stalker":
        f.part("box", "head", hexrgb("2a1a30"), (0, hy + head * 0.25, -head * 0.15), (head * 1.12, head * 0.85, head * 1.0))
        f.part("box", "head", hexrgb("2a1a30"), (0, hy - head * 0.6, -head * 0.45), (head * 0.5, head * 1.4, head * 0.3))
        f.part("box", "body", shade(0.5), (0, hip - 0.02 * h, 0), (torso_w * 1.1, 0.12 * h, torso_d * 1.2))
    elif style in ("mage", "wraith"):
        f.part("cone", "head", shade(0.55), (0, hy + head * 0.75, -head * 0.1), (head * 1.4, head * 1.3, head * 1.4))
    elif style == "witch":
        f.part("cone", "head", BLACK, (0, hy + head * 1.3, 0), (head * 1.5, head * 2.2, head * 1.5), (-12, 0, 0))
        f.part("cylinder", "head", BLACK, (0, hy + head * 0.45, 0), (head * 2.8, head * 0.1, head * 2.8))
    elif style == "queen":
        for i in range(5):
            a = 2 * math.pi * i / 5
            f.part("cone", "head", GOLD, (math.sin(a) * head * 0.42, hy + head * 0.75, math.cos(a) * head * 0.42),
                   (head * 0.18, head * 0.5, head * 0.18))
        f.part("box", "body", shade(0.5), (0, hip + torso_h * 0.3, -torso_d * 0.7),
               (torso_w * 1.6, torso_h * 1.8, 0.04), (8, 0, 0))
    elif style == "ghoul":
        f.part("box", "body", shade(0.7), (0, shoulder - 0.02 * h, -torso_d * 0.3), (torso_w * 0.8, 0.12 * h, torso_d * 0.8))
    elif style == "troll":
        f.part("box", "body", shade(0.7), (0, hip + torso_h * 0.4, torso_d * 0.3), (torso_w * 0.9, torso_h * 0.6, torso_d * 0.6))
        f.part("cone", "head", BONE, (-head * 0.3, hy + head * 0.3, head * 0.55), (head * 0.15, head * 0.3, head * 0.15), (60, 0, 0))
        f.part("cone", "head", BONE, (head * 0.3, hy + head * 0.3, head * 0.55), (head * 0.15, head * 0.3, head * 0.15), (60, 0, 0))
    elif style == "nomad":
        f.part("box", "head", hexrgb("e8dcc0"), (0, hy + head * 0.3, 0), (head * 1.2, head * 0.6, head * 1.2))
        f.part("box", "body", hexrgb("e8dcc0"), (0, hip + torso_h * 0.4, -torso_d * 0.55), (torso_w * 1.1, torso_h * 1.2, 0.04))
    elif style == "mummy":
        for i in range(4):
            f.part("box", "body", hexrgb("b8ac88"), (0, hip + torso_h * (0.15 + 0.22 * i), 0),
                   (torso_w * 1.05, 0.03 * h, torso_d * 1.05), (0, 0, 8 if i % 2 else -8))
    elif style == "gladiator":
        f.part("box", "head", GOLD, (0, hy + head * 0.1, 0), (head * 1.15, head * 0.95, head * 1.15))
        f.part("box", "head", hexrgb("c02020"), (0, hy + head * 0.75, 0), (head * 0.2, head * 0.4, head * 1.3))
        f.part("box", "armL", GOLD, (-(torso_w / 2 + arm_w / 2), shoulder, 0), (arm_w * 1.8, 0.08 * h, arm_w * 1.8))
    elif style == "lion":
        f.part("sphere", "head", hexrgb("a86a20"), (0, hy, -head * 0.1), (head * 1.6, head * 1.5, head * 1.4))
        f.part("box", "head", GOLD, (0, hy, head * 0.25), (head * 0.9, head * 0.9, head * 0.8))
        f.part("box", "body", shade(0.5), (0, hip + torso_h * 0.45, -torso_d * 0.6), (torso_w * 1.2, torso_h * 1.5, 0.04))
    elif style == "scarab":
        f.part("sphere", "body", shade(0.7), (0, hip + torso_h * 0.6, -torso_d * 0.55), (torso_w * 1.3, torso_h * 1.1, torso_d * 0.9))
        f.part("cone", "head", shade(0.6), (0, hy + head * 0.6, head * 0.2), (head * 0.3, head * 0.9, head * 0.3), (-30, 0, 0))
    elif style == "water_giant":
        f.part("sphere", "body", shade(1.25), (0, hip + torso_h * 0.95, 0), (torso_w * 1.1, torso_h * 0.5, torso_d * 1.4))
        f.part("cone", "head", shade(1.3), (0, hy + head * 0.8, 0), (head * 0.8, head * 1.2, head * 0.8))
    return f


def hold(f, sword="armR", shield="armL"):
    if sword:
        f.holds["Sword"] = sword
    if shield:
        f.holds["Sheild"] = shield
    return f


def claws(f, h, k, colour=BONE):
    for side, bone in ((-1, "armL"), (1, "armR")):
        for i in (-1, 0, 1):
            f.part("cone", bone, colour, (side * 0.36 * k + i * 0.04 * k, 0.26 * h, 0.05 * k),
                   (0.04 * k, 0.1 * h, 0.04 * k), (180, 0, 0))
    return f


def staff(f, h, k, orb):
    x = 0.36 * k + 0.1 * k
    f.part("cylinder", "armR", WOOD, (x, 0.42 * h, 0.12 * k), (0.05 * k, 0.9 * h, 0.05 * k))
    f.part("sphere", "armR", orb, (x, 0.9 * h, 0.12 * k), (0.16 * k, 0.16 * k, 0.16 * k))
    return f


def blade(f, h, k, colour=METAL, length=0.55):
    x = 0.36 * k + 0.1 * k
    f.part("box", "armR", LEATHER, (x, 0.4 * h, 0.06 * k), (0.05 * k, 0.1 * h, 0.05 * k))
    f.part("box", "armR", GOLD, (x, 0.36 * h, 0.1 * k), (0.06 * k, 0.03 * h, 0.25 * k))
    f.part("box", "armR", colour, (x, 0.36 * h, 0.1 * k + length * h / 2), (0.03 * k, 0.025 * h, length * h))
    return f


def bow(f, h, k):
    x = -(0.36 * k + 0.1 * k)
    f.part("box", "armL", WOOD, (x, 0.38 * h, 0.15 * k), (0.04 * k, 0.7 * h, 0.04 * k))
    f.part("box", "armL", PALE, (x, 0.38 * h, 0.1 * k), (0.01, 0.65 * h, 0.01))
    return f


def shield(f, h, k, colour):
    x = -(0.36 * k + 0.12 * k)
    f.part("box", "armL", colour, (x, 0.45 * h, 0.1 * k), (0.06 * k, 0.3 * h, 0.4 * k))
    f.part("box", "armL", METAL, (x - 0.01, 0.45 * h, 0.1 * k), (0.07 * k, 0.05 * h, 0.1 * k))
    return f

# ---------------------------------------------------------------------------------------------
# Beasts and things that fly.


def quadruped(h, k, length=None, tail=0.5, head=0.3, low=False, colour_belly=None):
    """Four legs: the front pair swings as the arms do, the back pair as the legs."""
    f = Figure(origin_y=-h / 2)
    length = length or k
    f.shadow = 0.5 * max(k, length) + 0.1
    leg_h = (0.25 if low else 0.45) * h
    body_h = h - leg_h - head * h * 0.3
    body_y = leg_h + body_h / 2
    half = length * 0.42
    f.pivot("armL", (-0.3 * k, leg_h, half * 0.8)).pivot("armR", (0.3 * k, leg_h, half * 0.8))
    f.pivot("legL", (-0.3 * k, leg_h, -half * 0.8)).pivot("legR", (0.3 * k, leg_h, -half * 0.8))
    f.pivot("head", (0, body_y + body_h * 0.2, half)).pivot("tail", (0, body_y, -half))
    f.pivot("body", (0, leg_h, 0))
    f.part("box", "body", BODY, (0, body_y, 0), (0.7 * k, body_h, length * 0.9))
    if colour_belly:
        f.part("box", "body", colour_belly, (0, body_y - body_h * 0.35, 0), (0.6 * k, body_h * 0.35, length * 0.8))
    for bone, x, z in (("armL", -0.3, 0.8), ("armR", 0.3, 0.8), ("legL", -0.3, -0.8), ("legR", 0.3, -0.8)):
        f.part("box", bone, shade(0.6), (x * k, leg_h / 2, z * half), (0.16 * k, leg_h, 0.18 * k))
    hs = head * h
    f.part("box", "head", shade(0.9), (0, body_y + body_h * 0.3, half + hs * 0.5), (0.45 * k, hs, hs * 1.2))
    f.part("box", "head", shade(0.75), (0, body_y + body_h * 0.15, half + hs * 1.2), (0.3 * k, hs * 0.5, hs * 0.7))
    for side in (-1, 1):
        f.part("box", "head", EYE_RED, (side * 0.13 * k, body_y + body_h * 0.4, half + hs * 1.1),
               (0.06 * k, 0.05 * k, 0.02))
    if tail:
        f.part("cone", "tail", shade(0.7), (0, body_y, -half - tail * length * 0.5), (0.14 * k, tail * length, 0.14 * k), (-100, 0, 0))
    return f


def wolf(h, k):
    f = quadruped(h, k, length=1.6 * k, tail=0.5, head=0.35)
    for side in (-1, 1):
        f.part("cone", "head", shade(0.6), (side * 0.14 * k, h * 0.92, 0.9 * k), (0.1 * k, 0.18 * h, 0.08 * k))
    return f


def bear(h, k):
    f = quadruped(h, k, length=1.3 * k, tail=0.1, head=0.28)
    for side in (-1, 1):
        f.part("sphere", "head", shade(0.7), (side * 0.16 * k, h * 0.86, 0.66 * k), (0.12 * k, 0.12 * k, 0.08 * k))
    return f


def rat(h, k):
    f = quadruped(h, k, length=1.4 * k, tail=1.0, head=0.3, low=True)
    f.part("cone", "head", GOLD, (0, h * 0.95, 0.62 * k), (0.28 * k, 0.2 * h, 0.28 * k))
    return f


def lizard(h, k):
    f = quadruped(h, k, length=1.6 * k, tail=1.1, head=0.35, low=True, colour_belly=shade(1.3))
    for i in range(4):
        f.part("cone", "body", shade(0.6), (0, h * 0.72, (0.4 - 0.25 * i) * k), (0.08 * k, 0.15 * h, 0.12 * k))
    return f


def scorpion(h, k):
    f = quadruped(h, k, length=1.2 * k, tail=0, head=0.25, low=True)
    f.pivot("tail", (0, h * 0.45, -0.5 * k))
    for i in range(4):
        f.part("sphere", "tail", shade(0.8), (0, h * (0.55 + 0.18 * i), -0.5 * k - 0.18 * k * math.cos(i * 0.7)),
               (0.22 * k, 0.22 * k, 0.22 * k))
    f.part("cone", "tail", EYE_RED, (0, h * 1.25, -0.2 * k), (0.08 * k, 0.25 * h, 0.08 * k), (130, 0, 0))
    for side, bone in ((-1, "armL"), (1, "armR")):
        f.part("box", bone, shade(0.8), (side * 0.35 * k, h * 0.35, 0.75 * k), (0.18 * k, 0.14 * h, 0.3 * k))
        f.part("box", bone, shade(0.9), (side * 0.42 * k, h * 0.35, 0.95 * k), (0.2 * k, 0.18 * h, 0.2 * k))
    return f


def wisp(h, k):
    f = Figure(origin_y=0)
    f.shadow = 0.3
    f.pivot("body", (0, 0, 0)).pivot("head", (0, 0, 0))
    f.part("sphere", "body", BODY, (0, 0, 0), (k * 0.8, k * 0.8, k * 0.8))
    f.part("sphere", "head", hexrgb("ffffff"), (0, 0.05, 0.1), (k * 0.4, k * 0.4, k * 0.4))
    f.part("cone", "body", shade(0.8), (0, -k * 0.55, -0.1), (k * 0.35, k * 0.6, k * 0.35), (160, 0, 0))
    return f


def brute(h, k):
    """Ezamo: a hulking horned giant, almost as wide as he is tall."""
    f = humanoid(h, k * 0.75, "troll", head_colour=shade(0.8), eyes=EYE_RED)
    f.part("box", "body", shade(0.5), (0, h * 0.6, 0), (k * 0.8, h * 0.08, k * 0.45))
    for side in (-1, 1):
        f.part("cone", "head", BONE, (side * 0.2 * k, h * 0.98, 0), (0.08 * k, 0.2 * h, 0.08 * k), (0, 0, -side * 35))
        f.part("sphere", "arm" + ("L" if side < 0 else "R"), shade(0.7), (side * 0.42 * k, h * 0.76, 0),
               (0.3 * k, 0.2 * h, 0.3 * k))
    return f


def dragon(length, colour_wing=None, little=False):
    """A dragon along z, `length` long: body, neck and head, four legs, a tail and two wings that flap
    while it flies. The origin is the look's middle (2.5 above the feet for the big ones)."""
    s = length / 8.0
    f = Figure(origin_y=-2.5)
    f.shadow = 2.2 * s
    f.flies = True
    leg_h = 1.2 * s
    body_y = leg_h + 1.3 * s
    f.pivot("body", (0, body_y, 0))
    f.pivot("armL", (-1.2 * s, leg_h, 1.8 * s)).pivot("armR", (1.2 * s, leg_h, 1.8 * s))
    f.pivot("legL", (-1.2 * s, leg_h, -1.8 * s)).pivot("legR", (1.2 * s, leg_h, -1.8 * s))
    f.pivot("head", (0, body_y + 1.0 * s, 2.6 * s)).pivot("tail", (0, body_y, -2.6 * s))
    f.pivot("wingL", (-1.0 * s, body_y + 0.9 * s, 0.4 * s)).pivot("wingR", (1.0 * s, body_y + 0.9 * s, 0.4 * s))
    f.part("sphere", "body", BODY, (0, body_y, 0), (2.6 * s, 2.4 * s, 5.4 * s))
    f.part("sphere", "body", shade(1.35), (0, body_y - 0.6 * s, 0.3 * s), (1.8 * s, 1.2 * s, 4.2 * s))
    for i in range(5):
        f.part("cone", "body", shade(0.55), (0, body_y + 1.15 * s, (1.6 - 0.8 * i) * s), (0.3 * s, 0.6 * s, 0.5 * s))
    # Neck and head.
    f.part("cylinder", "head", BODY, (0, body_y + 0.9 * s, 3.0 * s), (1.0 * s, 2.0 * s, 1.0 * s), (-50, 0, 0))
    f.part("box", "head", BODY, (0, body_y + 1.7 * s, 4.0 * s), (1.2 * s, 0.9 * s, 1.6 * s))
    f.part("box", "head", shade(0.8), (0, body_y + 1.45 * s, 4.9 * s), (0.9 * s, 0.5 * s, 1.0 * s))
    for side in (-1, 1):
        f.part("cone", "head", BONE, (side * 0.4 * s, body_y + 2.3 * s, 3.6 * s), (0.2 * s, 0.9 * s, 0.2 * s), (-40, 0, 0))
        f.part("box", "head", hexrgb("ffd040"), (side * 0.45 * s, body_y + 1.9 * s, 4.6 * s), (0.15 * s, 0.15 * s, 0.2 * s))
    # Legs.
    for bone, x, z in (("armL", -1.2, 1.8), ("armR", 1.2, 1.8), ("legL", -1.2, -1.8), ("legR", 1.2, -1.8)):
        f.part("box", bone, shade(0.7), (x * s, leg_h / 2 + 0.2 * s, z * s), (0.7 * s, leg_h + 0.4 * s, 0.8 * s))
        f.part("box", bone, BONE, (x * s, 0.1 * s, z * s + 0.4 * s), (0.7 * s, 0.2 * s, 0.4 * s))
    # Tail.
    for i in range(4):
        w = (0.9 - 0.2 * i) * s
        f.part("box", "tail", shade(0.9 - 0.05 * i), (0, body_y - 0.2 * s * i, (-3.2 - 1.1 * i) * s), (w, w, 1.3 * s))
    f.part("cone", "tail", shade(0.55), (0, body_y - 0.8 * s, -7.6 * s), (0.4 * s, 0.8 * s, 0.1 * s), (-90, 0, 0))
    # Wings: a bony arm and a membrane, wide as the old wing box.
    wing = colour_wing or shade(0.75)
    for side, bone in ((-1, "wingL"), (1, "wingR")):
        f.part("box", bone, shade(0.6), (side * 3.2 * s, body_y + 1.2 * s, 0.4 * s), (5.0 * s, 0.25 * s, 0.3 * s), (0, 0, side * 8))
        f.part("wedge", bone, wing, (side * 3.3 * s, body_y + 1.0 * s, -0.8 * s), (5.2 * s, 0.08 * s, 2.6 * s), (0, 0, side * 8))
    return f


# ---------------------------------------------------------------------------------------------
# Hand-held arms (a figure of one bone each).


def sword_model(length, colour):
    f = Figure()
    f.shadow = 0
    f.part("box", "body", LEATHER, (0, -0.45 * length, 0), (0.06, 0.18 * length, 0.06))
    f.part("box", "body", GOLD, (0, -0.34 * length, 0), (0.07, 0.04, 0.3))
    f.part("box", "body", colour, (0, 0.1 * length, 0), (0.04, 0.82 * length, 0.12))
    f.part("cone", "body", colour, (0, 0.55 * length, 0), (0.04, 0.1 * length, 0.12))
    return f


def staff_model(length, colour):
    f = Figure()
    f.shadow = 0
    f.part("cylinder", "body", WOOD, (0, 0, 0), (0.07, length, 0.07))
    f.part("sphere", "body", colour, (0, length * 0.5, 0), (0.2, 0.2, 0.2))
    return f


def shield_model(w, h, colour):
    """A heater shield facing +z: a metal rim round a face in the model's colour with a pointed foot,
    a gold cross and a boss, so it reads as a shield from any side and not as a slab."""
    f = Figure()
    f.shadow = 0
    f.part("box", "body", METAL, (0, 0.1 * h, -0.01), (w * 1.04, h * 0.7, 0.06))
    f.part("wedge", "body", METAL, (0, -0.37 * h, -0.01), (w * 1.04, 0.26 * h, 0.06), (0, 0, 180))
    f.part("box", "body", colour, (0, 0.1 * h, 0.02), (w * 0.88, h * 0.64, 0.05))
    f.part("wedge", "body", colour, (0, -0.34 * h, 0.02), (w * 0.88, 0.22 * h, 0.05), (0, 0, 180))
    f.part("box", "body", GOLD, (0, 0.0, 0.05), (w * 0.12, h * 0.76, 0.02))
    f.part("box", "body", GOLD, (0, 0.22 * h, 0.05), (w * 0.78, h * 0.1, 0.02))
    f.part("sphere", "body", METAL, (0, 0.22 * h, 0.07), (w * 0.2, w * 0.2, 0.08))
    return f


def stalker_charge(colour):
    """One of the Stalker's sword charges, floating point up behind her shoulders."""
    f = Figure()
    f.shadow = 0
    f.part("box", "body", colour, (0, 0.12, 0), (0.06, 0.62, 0.03))
    f.part("cone", "body", colour, (0, 0.5, 0), (0.06, 0.16, 0.03))
    f.part("box", "body", GOLD, (0, -0.2, 0), (0.24, 0.05, 0.06))
    f.part("box", "body", LEATHER, (0, -0.32, 0), (0.05, 0.18, 0.05))
    return f

# ---------------------------------------------------------------------------------------------
# Props of the places and the things of the battle scenes.


def prop():
    f = Figure()
    f.shadow = 0
    return f


def house(colour_wall, colour_roof):
    f = prop()
    f.part("box", "body", colour_wall, (0, 1.6, 0), (5, 3.2, 4))
    f.part("wedge", "body", colour_roof, (0, 4.0, 0), (5.6, 1.8, 4.6))
    f.part("box", "body", WOOD, (0, 0.9, 2.01), (0.9, 1.8, 0.05))
    for x in (-1.6, 1.6):
        f.part("box", "body", hexrgb("ffd27a"), (x, 1.9, 2.01), (0.7, 0.7, 0.05))
    f.part("box", "body", hexrgb("5a5050"), (1.5, 4.6, -0.6), (0.5, 1.4, 0.5))
    return f


def lamp():
    f = prop()
    f.part("cylinder", "body", BLACK, (0, 1.5, 0), (0.12, 3, 0.12))
    f.part("box", "body", hexrgb("ffdf80"), (0, 3.1, 0), (0.35, 0.45, 0.35))
    f.part("cone", "body", BLACK, (0, 3.45, 0), (0.5, 0.3, 0.5))
    return f


def tree(trunk, crown, tiers=3, height=5.0):
    f = prop()
    f.part("cylinder", "body", trunk, (0, height * 0.2, 0), (0.35, height * 0.4, 0.35))
    for i in range(tiers):
        w = 2.4 - 0.6 * i
        f.part("cone", "body", crown, (0, height * (0.35 + 0.2 * i), 0), (w, height * 0.35, w))
    return f


def round_tree(trunk, crown):
    f = prop()
    f.part("cylinder", "body", trunk, (0, 1.2, 0), (0.4, 2.4, 0.4))
    f.part("sphere", "body", crown, (0, 3.2, 0), (3, 2.6, 3))
    f.part("sphere", "body", crown, (0.7, 3.8, 0.3), (1.8, 1.6, 1.8))
    return f


def dead_tree(colour):
    f = prop()
    f.part("cylinder", "body", colour, (0, 1.5, 0), (0.35, 3, 0.35))
    f.part("cylinder", "body", colour, (0.5, 2.7, 0), (0.18, 1.6, 0.18), (0, 0, -40))
    f.part("cylinder", "body", colour, (-0.4, 2.3, 0.2), (0.15, 1.2, 0.15), (20, 0, 45))
    return f


def grave():
    f = prop()
    f.part("box", "body", hexrgb("7a7a80"), (0, 0.5, 0), (0.7, 1.0, 0.2))
    f.part("cylinder", "body", hexrgb("7a7a80"), (0, 1.0, 0), (0.7, 0.2, 0.7), (90, 0, 0))
    return f


def fence():
    f = prop()
    for x in (-1.4, 0, 1.4):
        f.part("box", "body", WOOD, (x, 0.5, 0), (0.15, 1.0, 0.15))
    f.part("box", "body", WOOD, (0, 0.75, 0), (3.0, 0.12, 0.08))
    f.part("box", "body", WOOD, (0, 0.4, 0), (3.0, 0.12, 0.08))
    return f


def rock(colour, w=1.6, h=1.0):
    f = prop()
    f.part("sphere", "body", colour, (0, h * 0.35, 0), (w, h, w * 0.8), (10, 30, 5))
    f.part("sphere", "body", [r(c * 0.85) for c in colour], (w * 0.35, h * 0.2, w * 0.2), (w * 0.6, h * 0.6, w * 0.5))
    return f


def mushroom():
    f = prop()
    f.part("cylinder", "body", hexrgb("e8e0d0"), (0, 0.3, 0), (0.2, 0.6, 0.2))
    f.part("sphere", "body", hexrgb("c03040"), (0, 0.6, 0), (0.7, 0.35, 0.7))
    return f


def log():
    f = prop()
    f.part("cylinder", "body", WOOD, (0, 0.3, 0), (0.6, 3.0, 0.6), (0, 0, 90))
    return f


def dune(colour):
    f = prop()
    f.part("sphere", "body", colour, (0, 0, 0), (14, 4, 9))
    f.part("sphere", "body", [r(c * 1.05) for c in colour], (3, 0.4, 1), (8, 3, 6))
    return f


def cactus():
    f = prop()
    g = hexrgb("4a8a40")
    f.part("cylinder", "body", g, (0, 1.2, 0), (0.5, 2.4, 0.5))
    f.part("cylinder", "body", g, (0.45, 1.4, 0), (0.3, 0.9, 0.3))
    f.part("cylinder", "body", g, (0.6, 1.9, 0), (0.28, 0.8, 0.28))
    f.part("cylinder", "body", g, (-0.45, 1.0, 0), (0.3, 0.7, 0.3))
    f.part("cylinder", "body", g, (-0.6, 1.4, 0), (0.26, 0.7, 0.26))
    return f


def palm():
    f = prop()
    f.part("cylinder", "body", hexrgb("8a6a40"), (0.3, 2.0, 0), (0.35, 4.0, 0.35), (0, 0, -8))
    for i in range(6):
        a = 60 * i
        f.part("wedge", "body", hexrgb("3a8a30"), (0.6 + 1.1 * math.cos(math.radians(a)), 4.0, 1.1 * math.sin(math.radians(a))),
               (2.4, 0.1, 0.8), (0, -a, -20))
    return f


def bones():
    f = prop()
    f.part("box", "body", BONE, (0, 0.1, 0), (1.2, 0.12, 0.12), (0, 30, 0))
    f.part("box", "body", BONE, (0.2, 0.1, 0.2), (0.9, 0.1, 0.1), (0, -40, 0))
    f.part("sphere", "body", BONE, (-0.5, 0.2, -0.2), (0.4, 0.35, 0.45))
    return f


def spire(colour):
    f = prop()
    f.part("cone", "body", colour, (0, 3, 0), (2.4, 6, 2.2))
    f.part("cone", "body", [r(c * 0.8) for c in colour], (1.1, 1.5, 0.4), (1.2, 3, 1.2))
    return f


def crystal(colour):
    f = prop()
    f.part("cone", "body", colour, (0, 1.0, 0), (0.6, 2.0, 0.6))
    f.part("cone", "body", colour, (0.4, 0.6, 0.2), (0.4, 1.2, 0.4), (0, 0, -25))
    f.part("cone", "body", colour, (-0.3, 0.5, -0.2), (0.35, 1.0, 0.35), (15, 0, 20))
    return f


def floating_stone(colour, glow):
    f = prop()
    f.part("sphere", "body", colour, (0, 0, 0), (2.6, 1.0, 2.2), (0, 20, 0))
    f.part("cone", "body", [r(c * 0.8) for c in colour], (0, -0.9, 0), (2.0, 1.6, 1.8), (180, 0, 0))
    f.part("cone", "body", glow, (0.3, 0.8, 0), (0.4, 1.2, 0.4))
    return f


def pillar(colour):
    f = prop()
    f.part("cylinder", "body", colour, (0, 2.5, 0), (0.9, 5, 0.9))
    f.part("box", "body", colour, (0, 5.1, 0), (1.3, 0.3, 1.3))
    f.part("box", "body", colour, (0, 0.15, 0), (1.3, 0.3, 1.3))
    return f


def portal():
    f = prop()
    # A stone arch over the portal's spot (the look's middle is 1.5 above the ground), its floor in
    # the look's colour.
    stone = hexrgb("6a6a78")
    for x in (-2.0, 2.0):
        f.part("box", "body", stone, (x, -0.5, 0), (0.6, 2.0, 0.6))
    for i in range(9):
        a = math.pi * i / 8
        f.part("box", "body", stone, (2.0 * math.cos(a), 0.5 + 2.0 * math.sin(a), 0), (0.6, 0.6, 0.6),
               (0, 0, math.degrees(a)))
    f.part("cylinder", "body", BODY, (0, -1.45, 0), (3.8, 0.1, 3.8))
    return f


def quest_board():
    f = prop()
    f.part("box", "body", WOOD, (-1.1, -0.2, 0), (0.2, 2.6, 0.2))
    f.part("box", "body", WOOD, (1.1, -0.2, 0), (0.2, 2.6, 0.2))
    f.part("box", "body", BODY, (0, 0.4, 0), (2.5, 1.6, 0.15))
    f.part("box", "body", hexrgb("e8d4a0"), (-0.5, 0.5, 0.09), (0.8, 1.0, 0.02))
    f.part("box", "body", hexrgb("e8d4a0"), (0.55, 0.3, 0.09), (0.7, 0.8, 0.02))
    f.part("wedge", "body", hexrgb("5a3020"), (0, 1.45, 0), (2.9, 0.5, 0.5))
    return f


def fight_post():
    f = prop()
    f.part("cylinder", "body", hexrgb("3a3a40"), (0, -1.2, 0), (1.4, 0.6, 1.4))
    f.part("cylinder", "body", BODY, (0, 0.2, 0), (0.5, 2.4, 0.5))
    f.part("sphere", "body", hexrgb("ffb040"), (0, 1.6, 0), (0.6, 0.6, 0.6))
    return f


def gate_leaf():
    f = prop()
    f.part("box", "body", BODY, (0, 0, 0), (3, 5, 0.4))
    for y in (-1.6, 0, 1.6):
        f.part("box", "body", DARK_METAL, (0, y, 0.22), (3.05, 0.25, 0.05))
    return f

# ---------------------------------------------------------------------------------------------
# Which figure each model wears.

HERO_STYLES = {
    "Prefabs/PrefabPlayer/Materials/arthur_01": lambda: hold(humanoid(1.9, 0.8, "hero_knight"), "armR", "armL"),
    "Prefabs/PrefabPlayer/Materials/Muryotaisu": lambda: hold(humanoid(1.9, 0.8, "hero_mage"), "armR", "armL"),
    # Her sword charges float behind her shoulders of their own; she holds only the shield.
    "Prefabs/PrefabPlayer/Materials/HuaYao_02": lambda: hold(humanoid(1.9, 0.8, "hero_stalker"), None, "armL"),
    "Prefabs/PrefabPlayer/Materials/arya_01": lambda: humanoid(1.7, 0.7, "plain", head_colour=SKIN),
}


def creature_figure(leaf, shape, k, h):
    def ranged(f):
        return f

    if leaf.startswith("Little") and leaf.endswith("Dragon"):
        f = dragon(2.6, little=True)
        f.origin_y = -h / 2
        return f
    table = {
        "WillOWisp": lambda: wisp(h, k),
        "BlackWitch": lambda: staff(humanoid(h, k, "witch", head_colour=hexrgb("a0b890"), eyes=EYE_GLOW), h, k, hexrgb("a040ff")),
        "Ghoul": lambda: claws(humanoid(h, k, "ghoul", head_colour=hexrgb("9ab070"), eyes=EYE_RED), h, k),
        "SkeletonWarrior": lambda: shield(blade(humanoid(h, k, "skeleton", eyes=EYE_RED), h, k, METAL), h, k, hexrgb("6a4a2a")),
        "SkeletonArcher": lambda: bow(humanoid(h, k, "skeleton", eyes=EYE_RED), h, k),
        "GraveyardWolf": lambda: wolf(h, k),
        "BoneMage": lambda: staff(humanoid(h, k, "mage", head_colour=BONE, eyes=EYE_GLOW), h, k, hexrgb("b080ff")),
        "NightWatchCaptain": lambda: shield(blade(humanoid(h, k, "captain", eyes=None), h, k), h, k, shade(0.8)),
        "CursedKnight": lambda: blade(humanoid(h, k, "knight", eyes=EYE_RED), h, k, hexrgb("a02020"), 0.7),
        "Ghast": lambda: claws(humanoid(h, k, "ghoul", head_colour=hexrgb("d8e0d0"), eyes=EYE_GLOW), h, k),
        "WraithCaster": lambda: staff(humanoid(h, k, "wraith", head_colour=BLACK, eyes=EYE_GLOW), h, k, hexrgb("60ffb0")),
        "PlagueRatKing": lambda: rat(h, k),
        "LionCommander": lambda: shield(blade(humanoid(h, k, "lion"), h, k, GOLD), h, k, GOLD),
        "MossTroll": lambda: claws(humanoid(h, k, "troll", head_colour=shade(0.9), eyes=EYE_RED), h, k),
        "ThornStalker": lambda: claws(humanoid(h, k, "ghoul", head_colour=shade(1.2), eyes=hexrgb("ffe040")), h, k, hexrgb("a0c040")),
        "FenWitch": lambda: staff(humanoid(h, k, "witch", head_colour=hexrgb("90c0a0"), eyes=EYE_GLOW), h, k, hexrgb("40ffc0")),
        "MistBear": lambda: bear(h, k),
        "SandLizard": lambda: lizard(h, k),
        "DuneLizard": lambda: lizard(h, k),
        "EmberLizard": lambda: lizard(h, k),
        "DesertNomad": lambda: blade(humanoid(h, k, "nomad"), h, k, METAL, 0.5),
        "GiantScorpion": lambda: scorpion(h, k),
        "SandShaman": lambda: staff(humanoid(h, k, "mage", head_colour=hexrgb("a87850"), eyes=None), h, k, hexrgb("ffa020")),
        "TombMummy": lambda: claws(humanoid(h, k, "mummy", head_colour=hexrgb("d8cca8"), eyes=EYE_RED), h, k),
        "SunGladiator": lambda: shield(blade(humanoid(h, k, "gladiator"), h, k), h, k, GOLD),
        "DuneReaver": lambda: blade(humanoid(h, k, "nomad", eyes=EYE_RED), h, k, hexrgb("d0d0d0"), 0.7),
        "ScarabLord": lambda: blade(humanoid(h, k, "scarab", head_colour=shade(0.8), eyes=hexrgb("40ffa0")), h, k, GOLD),
        "SandstormSorcerer": lambda: staff(humanoid(h, k, "mage", head_colour=hexrgb("c09060"), eyes=hexrgb("ffe040")), h, k, hexrgb("ffe060")),
        "Aquarius": lambda: blade(humanoid(h, k, "water_giant", head_colour=shade(1.2), eyes=hexrgb("ffffff")), h, k, hexrgb("a0f0ff"), 0.6),
        "MistDrake": lambda: quadruped(h, k, length=1.8 * k, tail=0.9, head=0.3),
        "ShadowDrake": lambda: quadruped(h, k, length=1.8 * k, tail=0.9, head=0.3),
        "Ezamo": lambda: brute(h, k),
        "VoidQueen": lambda: staff(humanoid(h, k, "queen", head_colour=hexrgb("c8a0e0"), eyes=hexrgb("ff60ff")), h, k, hexrgb("d060ff")),
        "GuardianKnight": lambda: shield(blade(humanoid(h, k, "guard"), h, k), h, k, hexrgb("3050a0")),
    }
    make = table.get(leaf)
    if make:
        return make()
    return humanoid(h, k, "plain")


def figures(creature_table, dragon_paths, arms_table):
    """creature_table: model path -> (shape, k, h, colour); dragon_paths: model paths of the dragons;
    arms_table: material path -> kind ("sword", "staff", "shield"). Figures are keyed by the material
    path of the renderer whose look they replace."""
    out = {}
    for key, make in HERO_STYLES.items():
        out[key] = make().json()
    for path, (shape, k, h, colour) in sorted(creature_table.items()):
        folder, leaf = path.rsplit("/", 1)
        out[f"{folder}/Materials/{leaf}"] = creature_figure(leaf, shape, k, h).json()
    for path in sorted(dragon_paths):
        leaf = path.rsplit("/", 1)[-1]
        out[f"Prefabs/Enemies/Materials/{leaf}"] = dragon(8.0).json()
        # The wing box of the dragon model is part of the figure: the client draws nothing for it.
        out[f"Prefabs/Enemies/Materials/{leaf}_wing"] = {"origin": [0, 0, 0], "shadow": 0, "parts": []}
    metal = METAL
    # The Knight's own blade lies along the holder's forward axis.
    blade_z = sword_model(1.3, metal)
    blade_z.turn = (90, 0, 0)
    out["Prefabs/PrefabPlayer/Materials/arthur_sword"] = blade_z.json()
    out["Prefabs/PrefabPlayer/Materials/Muryotaisu_staff"] = staff_model(1.6, hexrgb("5fd3ff")).json()
    out["Prefabs/PrefabPlayer03/Materials/Stalker_Sword"] = stalker_charge(BODY).json()
    for name in ("arthur_01", "Muryotaisu", "HuaYao_02"):
        out[f"Prefabs/PrefabPlayer/Materials/{name}_shield"] = shield_model(0.7, 0.9, BODY).json()
    out["Prefabs/PrefabArms/Materials/Longsword"] = sword_model(8.0, BODY).json()
    for mat, (kind, size) in sorted(arms_table.items()):
        if kind == "shield":
            out[mat] = shield_model(size[0], size[1], BODY).json()
        elif kind == "staff":
            out[mat] = staff_model(size[1], BODY).json()
        else:
            out[mat] = sword_model(size[1], BODY).json()
    return out

# ---------------------------------------------------------------------------------------------
# Scenery: objects of the scenes that get a figure by their name ("*" ends a prefix).

SCENERY = {
    "SceneTransport_*": {"figure": "scenery/portal", "effect": "fx/portal"},
    "MissionQuestBoard": {"figure": "scenery/quest_board"},
    "FightClub_*": {"figure": "scenery/fight_post"},
    "Leaf": {"figure": "scenery/gate_leaf"},
}


def scenery_figures():
    return {
        "scenery/portal": portal().json(),
        "scenery/quest_board": quest_board().json(),
        "scenery/fight_post": fight_post().json(),
        "scenery/gate_leaf": gate_leaf().json(),
    }

# ---------------------------------------------------------------------------------------------
# Places: the look of each chapter scene. Props are scattered by the client at start, by a fixed
# seed, clear of the areas, portals, boards and the spawn.


def places():
    return {
        "Scene_1": {
            "title": "Night Town",
            "sky": hexrgb("1a2040"), "fog": hexrgb("283050"), "fogStart": 30, "fogEnd": 90,
            "light": hexrgb("a0b0e0"), "ambient": 0.5,
            "ground": {"pattern": "cobble", "colours": [hexrgb("4a4c58"), hexrgb("363842")], "tile": 6},
            "props": [
                {"figure": "props/house", "count": 46, "scale": [0.9, 1.4], "edge": 0.35},
                {"figure": "props/house_b", "count": 20, "scale": [0.9, 1.3]},
                {"figure": "props/lamp", "count": 40, "scale": [1, 1]},
                {"figure": "props/dead_tree", "count": 18, "scale": [0.8, 1.4]},
                {"figure": "props/grave", "count": 30, "scale": [0.8, 1.2]},
                {"figure": "props/fence", "count": 24, "scale": [1, 1]},
            ],
            "motes": {"colour": hexrgb("ffe0a0"), "count": 60},
        },
        "Scene_2": {
            "title": "Misty Woods",
            "sky": hexrgb("506a60"), "fog": hexrgb("8aa098"), "fogStart": 18, "fogEnd": 60,
            "light": hexrgb("d0e0c0"), "ambient": 0.55,
            "ground": {"pattern": "grass", "colours": [hexrgb("34582e"), hexrgb("2a4424")], "tile": 5},
            "props": [
                {"figure": "props/pine", "count": 170, "scale": [0.8, 1.6], "edge": 0.3},
                {"figure": "props/round_tree", "count": 50, "scale": [0.8, 1.3]},
                {"figure": "props/mossy_rock", "count": 40, "scale": [0.6, 1.6]},
                {"figure": "props/mushroom", "count": 40, "scale": [0.8, 1.8]},
                {"figure": "props/log", "count": 20, "scale": [0.8, 1.2]},
            ],
            "motes": {"colour": hexrgb("c0ffb0"), "count": 80},
        },
        "Scene_3": {
            "title": "Sun Desert",
            "sky": hexrgb("f0c890"), "fog": hexrgb("f0d8a8"), "fogStart": 40, "fogEnd": 120,
            "light": hexrgb("fff0d0"), "ambient": 0.6,
            "ground": {"pattern": "sand", "colours": [hexrgb("dcbc80"), hexrgb("c8a468")], "tile": 8},
            "props": [
                {"figure": "props/dune", "count": 60, "scale": [0.7, 1.6], "edge": 0.45},
                {"figure": "props/cactus", "count": 60, "scale": [0.8, 1.5]},
                {"figure": "props/palm", "count": 24, "scale": [0.9, 1.3]},
                {"figure": "props/sand_rock", "count": 50, "scale": [0.6, 2.0]},
                {"figure": "props/bones", "count": 30, "scale": [0.8, 1.5]},
            ],
            "motes": {"colour": hexrgb("fff0c0"), "count": 40},
        },
        "Scene_4": {
            "title": "Dragon Valley",
            "sky": hexrgb("5a2a24"), "fog": hexrgb("7a3a2a"), "fogStart": 35, "fogEnd": 110,
            "light": hexrgb("ffc8a0"), "ambient": 0.5,
            "ground": {"pattern": "rock", "colours": [hexrgb("5a3428"), hexrgb("40241c")], "tile": 7},
            "props": [
                {"figure": "props/spire", "count": 60, "scale": [0.8, 2.2], "edge": 0.4},
                {"figure": "props/valley_rock", "count": 80, "scale": [0.6, 2.4]},
                {"figure": "props/bones", "count": 40, "scale": [1.0, 2.0]},
                {"figure": "props/charred_tree", "count": 30, "scale": [0.8, 1.4]},
            ],
            "motes": {"colour": hexrgb("ff8040"), "count": 90},
        },
        "Scene_5": {
            "title": "Void",
            "sky": hexrgb("0c0618"), "fog": hexrgb("1c1030"), "fogStart": 25, "fogEnd": 95,
            "light": hexrgb("c8b0ff"), "ambient": 0.5,
            "ground": {"pattern": "void", "colours": [hexrgb("241838"), hexrgb("140c22")], "tile": 6},
            "props": [
                {"figure": "props/floating_stone", "count": 60, "scale": [0.6, 1.8], "float": [3, 12]},
                {"figure": "props/crystal", "count": 70, "scale": [0.8, 2.0]},
                {"figure": "props/pillar", "count": 30, "scale": [0.8, 1.4], "edge": 0.3},
            ],
            "motes": {"colour": hexrgb("c080ff"), "count": 120},
        },
    }


def prop_figures():
    return {
        "props/house": house(hexrgb("6a6058"), hexrgb("3a2a40")).json(),
        "props/house_b": house(hexrgb("585a68"), hexrgb("5a2a22")).json(),
        "props/lamp": lamp().json(),
        "props/dead_tree": dead_tree(hexrgb("3a3030")).json(),
        "props/grave": grave().json(),
        "props/fence": fence().json(),
        "props/pine": tree(hexrgb("4a3020"), hexrgb("24482a")).json(),
        "props/round_tree": round_tree(hexrgb("5a3a22"), hexrgb("3a6a30")).json(),
        "props/mossy_rock": rock(hexrgb("5a6a58")).json(),
        "props/mushroom": mushroom().json(),
        "props/log": log().json(),
        "props/dune": dune(hexrgb("e0c488")).json(),
        "props/cactus": cactus().json(),
        "props/palm": palm().json(),
        "props/sand_rock": rock(hexrgb("b08a5a"), 1.8, 1.2).json(),
        "props/bones": bones().json(),
        "props/spire": spire(hexrgb("4a2a22")).json(),
        "props/valley_rock": rock(hexrgb("5a3a30"), 2.0, 1.4).json(),
        "props/charred_tree": dead_tree(hexrgb("201816")).json(),
        "props/floating_stone": floating_stone(hexrgb("3a3048"), hexrgb("b070ff")).json(),
        "props/crystal": crystal(hexrgb("a060ff")).json(),
        "props/pillar": pillar(hexrgb("4a4058")).json(),
    }

# ---------------------------------------------------------------------------------------------
# Effects: particles emitted from the effect objects the game spawns. Keyed by the look's "figure"
# (effect templates), or by the material of a plain shape (ground hazards), or by the object's name.
#   kind     "glow" (a ball with a bright core and sparks), "jet" (a stream along the object's
#            forward), "burst" (a puff at the start), "ring" (a circle on the ground), "rise"
#            (sparkles rising), "cloud" (slow puffs), "flame" (flames licking upward)
#   colours  start and end colour of each particle, rgba
#   rate     particles a second (bursts: how many at once); life seconds; size in units
#   blend    "add" for light, "alpha" for smoke, blood and poison


def fx(kind, c0, c1, rate, life, size, blend="add", speed=1.0, core=None):
    e = {"kind": kind, "colours": [c0, c1], "rate": rate, "life": life, "size": size, "blend": blend,
         "speed": speed}
    if core:
        e["core"] = core
    return e


def rgba(h, a=1.0):
    return hexrgb(h) + [a]


def effects():
    return {
        "fx/fire_bolt": fx("glow", rgba("ffd040"), rgba("ff3010", 0), 70, 0.45, 0.55, core=rgba("fff0b0")),
        "fx/frost_bolt": fx("glow", rgba("d0f0ff"), rgba("3a8aff", 0), 70, 0.5, 0.5, core=rgba("e8ffff")),
        "fx/light_bolt": fx("glow", rgba("fff8c0"), rgba("ffc020", 0), 70, 0.4, 0.45, core=rgba("ffffe0")),
        "fx/wind_bolt": fx("glow", rgba("c0ffc0"), rgba("30d050", 0), 60, 0.45, 0.5, core=rgba("f0fff0")),
        "fx/frost_trap": fx("ring", rgba("c0f0ff", 0.9), rgba("60c0ff", 0), 30, 0.9, 0.35),
        "fx/ice_trap": fx("ring", rgba("a0e0ff", 0.9), rgba("4080ff", 0), 30, 0.9, 0.35),
        "fx/poison": fx("cloud", rgba("90e040", 0.5), rgba("406010", 0), 40, 1.4, 1.6, "alpha", 0.5),
        "fx/fire_spread": fx("flame", rgba("ffb040"), rgba("c02000", 0), 60, 0.6, 1.0),
        "fx/falling_ball": fx("glow", rgba("e0f8ff"), rgba("4090ff", 0), 90, 0.5, 0.8, core=rgba("ffffff")),
        "fx/falling_circle": fx("ring", rgba("ff4030", 0.8), rgba("ff2010", 0), 20, 1.0, 0.3),
        "fx/heal_sphere": fx("rise", rgba("a0ffa0"), rgba("20c040", 0), 50, 1.2, 0.35),
        "fx/poison_pool": fx("cloud", rgba("70c030", 0.45), rgba("305010", 0), 50, 1.6, 2.2, "alpha", 0.3),
        "fx/explosion": fx("burst", rgba("fff0a0"), rgba("ff4010", 0), 60, 0.6, 1.0, speed=5),
        "fx/explosion_fire": fx("burst", rgba("ffc040"), rgba("ff3000", 0), 50, 0.7, 1.1, speed=4),
        "fx/smoke": fx("cloud", rgba("605850", 0.55), rgba("302a28", 0), 20, 1.4, 1.4, "alpha", 1.2),
        "fx/flame": fx("flame", rgba("ffc040"), rgba("d02000", 0), 40, 0.6, 0.8),
        "fx/flame_jet": fx("jet", rgba("ffe080"), rgba("ff3000", 0), 120, 0.45, 0.8, speed=12),
        "fx/embers": fx("flame", rgba("ffe0a0"), rgba("ff6000", 0), 30, 0.5, 0.4),
        "fx/blood": fx("burst", rgba("c01010"), rgba("500000", 0), 30, 0.6, 0.25, "alpha", 3),
        "fx/blood_spray": fx("jet", rgba("d01818"), rgba("600000", 0), 50, 0.4, 0.2, "alpha", 4),
        "fx/crush": fx("ring", rgba("a0f0ff"), rgba("40a0ff", 0), 30, 0.5, 0.5),
        "fx/heal": fx("rise", rgba("c0ffc0"), rgba("40ff80", 0), 50, 1.0, 0.3),
        "fx/gold_circle": fx("ring", rgba("ffe060"), rgba("ffa020", 0), 25, 0.8, 0.3),
        "fx/glow_circle": fx("ring", rgba("d090ff"), rgba("8040ff", 0), 25, 0.8, 0.3),
        "fx/red_circle": fx("ring", rgba("ff6050"), rgba("ff2010", 0), 25, 0.8, 0.3),
        # Tinted by the portal's own colour.
        "fx/portal": dict(fx("rise", rgba("ffffff"), rgba("ffffff", 0), 30, 1.5, 0.3), tinted=True),
    }


# Plain shapes of the hazards, by material path; objects by name ("*" ends a prefix). Names win.
EFFECT_MATERIALS = {
    "Prefabs/PrefabWoods01/Environment/EffectMat/Particle_glow_Add": "fx/falling_circle",
    "Prefabs/Decal/Materials/glow_dot_add": "fx/heal_sphere",
    "Prefabs/PrefabPlayer/FX/material/fx_g_aura_16": "fx/poison_pool",
}
EFFECT_NAMES = {
    "Falling_Ball": "fx/falling_ball",
}


def looks(creature_table, dragon_paths, arms_table):
    all_figures = figures(creature_table, dragon_paths, arms_table)
    all_figures.update(scenery_figures())
    all_figures.update(prop_figures())
    return {
        "figures": dict(sorted(all_figures.items())),
        "scenery": SCENERY,
        "effects": effects(),
        "effectMaterials": EFFECT_MATERIALS,
        "effectNames": EFFECT_NAMES,
        "places": places(),
    }
