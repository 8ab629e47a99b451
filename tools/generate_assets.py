#!/usr/bin/env python3
"""Writes the model templates, animator controllers and resource table under assets/.

Run from anywhere: python3 tools/generate_assets.py. It reads the enemy and item records in
assets/content/ (their `animator` paths name the models) and rewrites

    assets/prefabs/heroes.json, creatures.json, effects.json, arms.json
    assets/animators/heroes.json, creatures.json
    assets/resources.json
    assets/client/looks.json (the desktop client's figures, places and effects; tools/client_looks.py)

Every look (shape, size, colour) is for the desktop client; every name, collider and animation
state is one the game looks up. A Look on the same object as a renderer stands for that renderer's
mesh and shows only while the renderer is enabled; a Look on its own always shows. Edit this
script, not its output.
"""

import json
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # no cache folder beside the generators
import client_looks  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

# ---------------------------------------------------------------------------------------------
# Output: readable JSON, short values on one line.

def dumps(value, indent=0, width=110):
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k, ensure_ascii=False)}: {dumps(v, indent + 2, width)}"
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(relative, value):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(value) + "\n", encoding="utf-8")


def r(x):
    """Rounds a generated length so the data stays readable."""
    return round(x, 3)

# ---------------------------------------------------------------------------------------------
# Resource table, filled while the templates are made.

SPRITES, TEXTURES, MATERIALS, CLIPS = {}, {}, {}, {}


def sprite(path, size, color):
    SPRITES[path] = {"size": list(size), "color": list(color)}


def texture(path, width, height, color):
    TEXTURES[path] = {"width": width, "height": height, "color": list(color)}


def material(path, color, main_texture=None, texture_color=None):
    """A material; with `main_texture` its "_MainTex" is that texture (made here when a colour is given)."""
    entry = {"color": list(color)}
    if main_texture:
        if texture_color is not None:
            texture(main_texture, 256, 256, texture_color)
        entry["textures"] = {"_MainTex": main_texture}
    MATERIALS[path] = entry
    return path

# ---------------------------------------------------------------------------------------------
# Components and nodes.

def node(name, components=(), children=(), position=None, rotation=None, scale=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = [r(v) for v in position]
    if rotation is not None:
        n["rotation"] = list(rotation)
    if scale is not None:
        n["scale"] = list(scale)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def look(shape, size, color, figure=None):
    """A look; `figure` names what the client draws for it instead (see tools/client_looks.py)."""
    c = {"type": "Look", "shape": shape, "size": [r(v) for v in size], "color": list(color)}
    if figure:
        c["figure"] = figure
    return c


def box(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "size": [r(v) for v in size]}
    if any(center):
        c["center"] = [r(v) for v in center]
    if trigger:
        c["isTrigger"] = True
    return c


def body(gravity=False, kinematic=False, constraints=None):
    c = {"type": "Rigidbody", "useGravity": gravity}
    if kinematic:
        c["isKinematic"] = True
    if constraints:
        c["constraints"] = constraints
    return c


def animator(controller):
    return {"type": "Animator", "controller": controller}


def skinned(material_path):
    return {"type": "SkinnedMeshRenderer", "material": material_path}


def mesh(material_path, enabled=True):
    c = {"type": "MeshRenderer", "material": material_path}
    if not enabled:
        c["enabled"] = False
    return c


def particles(size, center=(0, 0, 0), duration=None, collision=True):
    c = {"type": "ParticleSystem", "collision": collision, "collisionSize": [r(v) for v in size]}
    if any(center):
        c["collisionCenter"] = [r(v) for v in center]
    if duration is not None:
        c["duration"] = duration
    return c


def rgba(hex_rgb, alpha=1.0):
    return [r(int(hex_rgb[i:i + 2], 16) / 255) for i in (0, 2, 4)] + ([alpha] if alpha != 1.0 else [])

# ---------------------------------------------------------------------------------------------
# Animator controllers.

def state(name, length, loop=False, next_state=None):
    s = {"name": name, "length": length}
    if loop:
        s["loop"] = True
    if next_state:
        s["next"] = next_state
    return s


def when(source, target, parameter, value=True, duration=None):
    t = {"from": source, "to": target, "conditions": [{"parameter": parameter, "value": value}]}
    if duration:
        t["duration"] = duration
    return t


def bools(*names):
    return [{"name": n, "type": "bool"} for n in names]


HERO_CONTROLLER = "Animators/Heroes/Hero"
COMPANION_CONTROLLER = "Animators/Heroes/Companion"
ENEMY_CONTROLLER = "Animators/Creatures/Enemy"
BOSS_CONTROLLER = "Animators/Creatures/Boss"
DRAGON_CONTROLLER = "Animators/Creatures/Dragon"


def hero_controllers():
    idle = "arthur_idle_01"
    hero = {
        "defaultState": idle,
        "states": [
            state(idle, 2.0, loop=True),
            state("arthur_walk_01", 0.8, loop=True),
            # One-shots kept short enough that a swing fits between two sword hits on one enemy.
            state("arthur_attack_01", 0.6, next_state=idle),
            state("arthur_active_01", 0.7, next_state=idle),
            state("arthur_passive_01", 0.9, next_state=idle),
            state("arthur_roll_01", 0.6, next_state=idle),
            # Stays after its end: the revive panel waits for it to have played through.
            state("arthur_dead_01", 1.5),
        ],
        "parameters": bools("Walk", "Dead"),
        "transitions": [
            when("Any", "arthur_dead_01", "Dead", True, 0.1),
            when("arthur_dead_01", idle, "Dead", False),
            when(idle, "arthur_walk_01", "Walk", True, 0.1),
            when("arthur_walk_01", idle, "Walk", False, 0.1),
        ],
    }
    companion = {
        "defaultState": "Idle",
        "states": [state("Idle", 2.0, loop=True), state("Walking", 0.9, loop=True)],
        "parameters": bools("Walk"),
        "transitions": [when("Idle", "Walking", "Walk", True, 0.1), when("Walking", "Idle", "Walk", False, 0.1)],
    }
    return {HERO_CONTROLLER: hero, COMPANION_CONTROLLER: companion}


def fighter_states(basic, claw, flame, die):
    # Attack lengths stay under 0.8 of the attack interval, the time one swing locks its target, so
    # one swing never lands twice.
    return [
        state("Idle", 2.0, loop=True),
        state("Walking", 1.0, loop=True),
        state("Basic Attack", basic, next_state="Idle"),
        state("Claw Attack", claw, next_state="Idle"),
        state("Flame Attack", flame, next_state="Idle"),
        state("Defend", 0.3, next_state="Idle"),
        # Stays: the fighter is removed once it has played through.
        state("Die", die),
    ]


def ground_transitions():
    return [
        when("Any", "Die", "Die", True, 0.1),
        when("Idle", "Walking", "Walk", True, 0.1),
        when("Walking", "Idle", "Walk", False, 0.1),
    ]


def creature_controllers():
    enemy = {
        "defaultState": "Idle",
        "states": fighter_states(0.7, 0.8, 0.85, 1.2),
        "parameters": bools("Walk", "Die"),
        "transitions": ground_transitions(),
    }
    boss = {
        "defaultState": "Idle",
        "states": fighter_states(1.0, 1.1, 1.2, 2.0),
        "parameters": bools("Walk", "Die"),
        "transitions": ground_transitions(),
    }
    # Bosses circle in "Flying", which runs out into "Fly Flame Attack" and back, so the flying fire
    # shot comes from the controller alone. The frame a dragon fights on the ground ends with "Fly"
    # false, which brings it down through "Land". Arthur's dragon form hovers on "Dragon Fly" and plays
    # the hero's action states, which gate its buttons as they gate the hero's.
    dragon = {
        "defaultState": "Idle",
        "states": fighter_states(1.2, 1.4, 1.6, 2.0) + [
            state("Flying", 6.0, next_state="Fly Flame Attack"),
            state("Fly Flame Attack", 2.0, next_state="Flying"),
            state("Land", 1.5, next_state="Idle"),
            state("Hover", 1.5, loop=True),
            state("arthur_attack_01", 0.6, next_state="Idle"),
            state("arthur_active_01", 0.7, next_state="Idle"),
            state("arthur_passive_01", 0.9, next_state="Idle"),
        ],
        "parameters": bools("Dragon Fly", "Fly", "Land", "Die", "Walk"),
        "transitions": ground_transitions() + [
            when("Die", "Idle", "Die", False),
            when("Idle", "Flying", "Fly", True, 0.2),
            when("Flying", "Land", "Fly", False, 0.2),
            when("Fly Flame Attack", "Land", "Fly", False, 0.2),
            when("Idle", "Hover", "Dragon Fly", True, 0.2),
            when("Hover", "Idle", "Dragon Fly", False, 0.2),
        ],
    }
    return {ENEMY_CONTROLLER: enemy, BOSS_CONTROLLER: boss, DRAGON_CONTROLLER: dragon}

# ---------------------------------------------------------------------------------------------
# Heroes.

HERO_HALF_WIDTH = 0.5  # the hero's body box is 1 x 2 x 1 at the feet


def hero_body(name, colour):
    tex = f"Prefabs/PrefabPlayer/Textures/{name}"
    mat = material(f"Prefabs/PrefabPlayer/Materials/{name}", (1, 1, 1), tex, colour)
    return [
        animator(HERO_CONTROLLER),
        body(gravity=False, constraints="FreezeRotation"),
        box((1, 2, 1), (0, 1, 0)),
        # Off; the hero-choice screen switches it on for the hero on show.
        {"type": "Light", "enabled": False, "color": [1, 0.95, 0.8], "intensity": 1.5, "range": 6},
    ], node("Body", [skinned(mat), look("capsule", (0.8, 1.9, 0.8), colour)], position=(0, 1, 0))


def sword_collider():
    # Reaches 2.15 ahead of the hero: past the front of an enemy that stands at its own reach.
    return node("PlayerSwordCollider", [box((0.4, 0.4, 1.8), (0, 0, 0.9), trigger=True)])


def sheild_node(name, shown, colour):
    mat = material(f"Prefabs/PrefabPlayer/Materials/{name}_shield", colour)
    return node("Sheild", children=[
        # The shield the hero shows; the Wizard's shows only with his shield gift.
        node("ShieldMesh", [mesh(mat, enabled=shown), look("box", (0.7, 0.9, 0.1), colour)],
             position=(0, 0, 0.15)),
        node("PlayerSheildCollider", [box((0.8, 1.0, 0.5), (0, 0, 0.25), trigger=True)]),
    ], position=(-0.45, 1.0, 0.2))


def protect_sheild(colour):
    return node("ProtectSheild", [look("sphere", (2.6, 2.6, 2.6), colour)], position=(0, 1, 0), active=False)


def trail(colour):
    # The trail itself, and the switch that lays it while the hero swings.
    return [
        {"type": "WeaponTrail", "emit": False, "lifeTime": 0.25, "color": list(colour)},
        {"type": "SwordTrail", "trail": "."},
    ]


def heroes():
    out = {}

    comps, figure = hero_body("arthur_01", rgba("4f6fa8"))
    blade = material("Prefabs/PrefabPlayer/Materials/arthur_sword", rgba("c8ccd4"))
    out["Prefabs/PrefabPlayer/prefaps/arthur_01"] = node("arthur_01", comps, [
        figure,
        node("Sword", trail(rgba("bfe0ff", 0.8)), [
            node("Blade", [mesh(blade), look("box", (0.08, 0.08, 1.2), rgba("c8ccd4"))], position=(0, 0, 0.6)),
            sword_collider(),
        ], position=(0.45, 1.0, 0.35)),
        sheild_node("arthur_01", True, rgba("8a5a2b")),
        protect_sheild(rgba("66b3ff", 0.35)),
    ])

    comps, figure = hero_body("Muryotaisu", rgba("2e8b7a"))
    staff = material("Prefabs/PrefabPlayer/Materials/Muryotaisu_staff", rgba("7a4f2a"))
    out["Prefabs/Mryotaisu/Prefabs/Muryotaisu"] = node("Muryotaisu", comps, [
        figure,
        node("Sword", trail(rgba("9ff2e0", 0.8)), [
            # The staff the Wizard puts away when he takes up an equipped weapon.
            node("Staff", [mesh(staff), look("box", (0.07, 1.6, 0.07), rgba("7a4f2a"))], position=(0, 0.3, 0)),
            sword_collider(),
        ], position=(0.45, 1.0, 0.2)),
        sheild_node("Muryotaisu", False, rgba("5fd3ff", 0.8)),
        protect_sheild(rgba("66b3ff", 0.35)),
    ])

    comps, figure = hero_body("HuaYao_02", rgba("8e4fa8"))
    charge = material("Prefabs/PrefabPlayer03/Materials/Stalker_Sword", rgba("e0d0ff"))
    charges = [
        node(f"Stalker_Sword_{i + 1}", [mesh(charge), look("box", (0.08, 0.08, 1.0), rgba("e0d0ff"))],
             position=(x, y, 0))
        for i, (x, y) in enumerate(((-0.45, 0.0), (0.0, 0.2), (0.45, 0.0)))
    ]
    out["Prefabs/PrefabPlayer03/Demon/HuaYao/HuaYao_02"] = node("HuaYao_02", comps, [
        figure,
        # The floating sword charges behind her shoulders; the collider is her own blade at the front.
        node("Sword", trail(rgba("e0d0ff", 0.8)), charges + [
            node("PlayerSwordCollider", [box((0.4, 0.4, 1.8), (0, 0, 0.9), trigger=True)],
                 position=(0.45, -1.2, 0.95)),
        ], position=(0, 2.2, -0.6)),
        sheild_node("HuaYao_02", False, rgba("8e4fa8")),
        protect_sheild(rgba("66b3ff", 0.35)),
    ])

    # Arya, who escorts Arthur on the hero-choice screen.
    tex = "Prefabs/PrefabPlayer/Textures/arya_01"
    mat = material("Prefabs/PrefabPlayer/Materials/arya_01", (1, 1, 1), tex, rgba("c9a36b"))
    out["Prefabs/PrefabPlayer/prefaps/arya_01"] = node("arya_01", [
        animator(COMPANION_CONTROLLER),
        body(gravity=False, constraints="FreezeRotation"),
    ], [node("Body", [skinned(mat), look("capsule", (0.7, 1.7, 0.7), rgba("c9a36b"))], position=(0, 0.85, 0))])
    return out

# ---------------------------------------------------------------------------------------------
# Enemies, bosses, dragons and the guard.

# By model path: shape, girth k (footprint in units), height, colour. Girth sizes the hit boxes.
CREATURES = {
    "Prefabs/Enemies/LittleRedDragon": ("box", 1.2, 1.4, "b83a2e"),
    "Prefabs/Enemies/LittleBlueDragon": ("box", 1.2, 1.4, "3a6ab8"),
    "Prefabs/Enemies/LittleGreenDragon": ("box", 1.2, 1.4, "3a9a4a"),
    "Prefabs/Enemies/LittleBlackDragon": ("box", 1.2, 1.4, "2a2a30"),
    "Prefabs/Enemies/WillOWisp": ("sphere", 0.6, 0.8, "a8e8ff"),
    "Prefabs/Enemies/BlackWitch": ("capsule", 1.3, 2.2, "3a2050"),
    "Prefabs/Enemies/Ghoul": ("capsule", 1.0, 1.8, "7a9a50"),
    "Prefabs/Enemies/SkeletonWarrior": ("capsule", 1.0, 1.9, "e0dcc8"),
    "Prefabs/Enemies/SkeletonArcher": ("capsule", 0.9, 1.9, "d8d0b8"),
    "Prefabs/Enemies/GraveyardWolf": ("box", 0.8, 1.0, "6a6a70"),
    "Prefabs/Enemies/BoneMage": ("capsule", 0.9, 1.9, "8a70b0"),
    "Prefabs/Enemies/NightWatchCaptain": ("capsule", 1.1, 2.0, "2a3a6a"),
    "Prefabs/Enemies/CursedKnight": ("capsule", 1.1, 2.0, "6a1a1a"),
    "Prefabs/Enemies/Ghast": ("capsule", 1.0, 1.8, "c8d0c0"),
    "Prefabs/Enemies/WraithCaster": ("capsule", 0.9, 2.0, "4a2a6a"),
    "Prefabs/Enemies/PlagueRatKing": ("box", 0.9, 1.2, "6a5030"),
    "Prefabs/Enemies/LionCommander": ("capsule", 1.2, 2.1, "c8a040"),
    "Prefabs/Enemies/MossTroll": ("capsule", 1.5, 2.6, "4a6a30"),
    "Prefabs/Enemies/ThornStalker": ("capsule", 1.0, 1.8, "6a7a30"),
    "Prefabs/Enemies/FenWitch": ("capsule", 0.9, 1.8, "2a7a70"),
    "Prefabs/Enemies/MistBear": ("box", 1.4, 2.0, "7a8a9a"),
    "Prefabs/Enemies/SandLizard": ("box", 1.0, 1.0, "d8c080"),
    "Prefabs/Enemies/DuneLizard": ("box", 1.0, 1.0, "b8985a"),
    "Prefabs/Enemies/EmberLizard": ("box", 1.0, 1.0, "d8602a"),
    "Prefabs/Enemies/DesertNomad": ("capsule", 1.0, 1.9, "c8a878"),
    "Prefabs/Enemies/GiantScorpion": ("box", 1.4, 1.0, "5a3a20"),
    "Prefabs/Enemies/SandShaman": ("capsule", 0.9, 1.9, "a87a3a"),
    "Prefabs/Enemies/TombMummy": ("capsule", 1.0, 1.9, "d8cca8"),
    "Prefabs/Enemies/SunGladiator": ("capsule", 1.2, 2.1, "c87a2a"),
    "Prefabs/Enemies/DuneReaver": ("capsule", 1.2, 2.0, "8a6a3a"),
    "Prefabs/Enemies/ScarabLord": ("capsule", 1.3, 2.0, "2a7a8a"),
    "Prefabs/Enemies/SandstormSorcerer": ("capsule", 1.0, 2.0, "b8a060"),
    "Prefabs/Enemies/Aquarius": ("capsule", 2.2, 3.5, "3ab8c8"),
    "Prefabs/Enemies/MistDrake": ("box", 1.6, 1.8, "8aa0b0"),
    "Prefabs/Enemies/ShadowDrake": ("box", 1.6, 1.8, "30283a"),
    "Prefabs/Enemies/Ezamo": ("box", 3.0, 4.0, "a84a2a"),
    "Prefabs/Enemies/VoidQueen": ("capsule", 1.8, 3.0, "4a1a6a"),
    "Prefabs/Guards/GuardianKnight": ("capsule", 1.0, 2.0, "b0c0d8"),
}
# The dragon lords by record, in the colours their book pages give them: scarlet Pyra, green Sylva,
# blue Nerissa, violet Violetta.
DRAGON_COLOURS = {2: "c02a1a", 3: "3a9a4a", 4: "2a5ad0", 5: "8a3ab0"}
UNKNOWN_CREATURE = ("capsule", 1.0, 1.8, "909090")

HIT_BOX_FACTOR = 3       # reach from the nearest hit box: 3 x its diagonal on the ground
TARGET_HALF = 0.5        # half the hero's and the guard's body box
SMALLEST_ENEMY_HALF = 0.3  # half the narrowest enemy's body box: what the guard must reach
MARGIN = 0.2             # how far past the target's near face an attack box reaches


def hit_boxes(k, reach=None, target_half=TARGET_HALF):
    """Width, depth and forward offset of the head hit box of a fighter of girth k.

    A fighter stops and attacks once its target is within its reach, which the game takes from the
    hit box nearest the target (3 x the box's diagonal on the ground, as a squared distance) unless the
    record fixes it. The head box reaches forward from inside the body to the target's near face at
    that reach, plus a margin; its depth feeds back into the reach, so it is found by iteration.
    """
    width, back = 0.6 * k, 0.45 * k
    body_reach = math.sqrt(HIT_BOX_FACTOR * math.hypot(k, k))
    depth = 0.6 * k
    for _ in range(50):
        r = reach if reach else max(body_reach, math.sqrt(HIT_BOX_FACTOR * math.hypot(width, depth)))
        depth = max(r + MARGIN - target_half - back, 0.6 * k)
    return width, depth, back + depth / 2


def creature(path, name, shape, k, height, colour, controller, extra=(), reach=None, target_half=TARGET_HALF):
    head_w, head_d, head_z = hit_boxes(k, reach, target_half)
    leaf = path.rsplit("/", 1)[-1]
    folder = path.rsplit("/", 1)[0]
    tex = f"{folder}/Textures/{leaf}"
    mat = material(f"{folder}/Materials/{leaf}", (1, 1, 1), tex, rgba(colour))
    return node(name, [
        animator(controller),
        box((k, height, k), (0, height / 2, 0)),
        body(gravity=False, kinematic=True),
    ] + list(extra), [
        node("Body", [skinned(mat), look(shape, (k, height, k), rgba(colour))], position=(0, height / 2, 0)),
        # The spawner renames these after the fighter's id; they hit while an attack state plays.
        node("HeadCollider_", [box((head_w, 1.2, head_d), trigger=True)], position=(0, 1.0, head_z)),
        node("BodyCollider_", [box((k, height, k), trigger=True)], position=(0, height / 2, 0)),
    ])


def dragon(path, name, colour):
    leaf = path.rsplit("/", 1)[-1]
    tex = f"Prefabs/Enemies/Textures/{leaf}"
    mat = material(f"Prefabs/Enemies/Materials/{leaf}", (1, 1, 1), tex, rgba(colour))
    wing = material(f"Prefabs/Enemies/Materials/{leaf}_wing", rgba(colour, 0.85))
    return node(name, [
        animator(DRAGON_CONTROLLER),
        # Arthur's dragon form resizes this box and scales the whole model to 0.35.
        box((4, 5, 8), (0, 2.5, 0)),
        body(gravity=False),
    ], [
        node("Body", [skinned(mat), look("box", (4, 4, 8), rgba(colour))], position=(0, 2.5, 0)),
        node("Wings", [mesh(wing), look("box", (12, 0.3, 3), rgba(colour, 0.85))], position=(0, 4.2, -0.5)),
        # Turned so that the flame, which the spawner turns back by 90 degrees, leaves forward.
        node("UpperMouth01", position=(0, 3.0, 3.5), rotation=(0, 90, 0)),
        node("HeadCollider_", [box((2.5, 3, 2.5), trigger=True)], position=(0, 2.0, 3.5)),
        node("BodyCollider_", [box((4, 4, 7), trigger=True)], position=(0, 2.0, 0)),
    ])


def read_records(folder):
    out = {}
    for f in sorted((ASSETS / "content" / folder).glob("*.json")):
        record = json.loads(f.read_text(encoding="utf-8"))
        out[f.stem] = record
    return out


def creatures(records):
    out = {}
    for stem, rec in sorted(records.items(), key=lambda kv: kv[1]["id"]):
        path = rec.get("animator") or ""
        if not path or path in out:
            continue
        leaf = path.rsplit("/", 1)[-1]
        if 2 <= rec["id"] <= 5:
            out[path] = dragon(path, leaf, DRAGON_COLOURS.get(rec["id"], "a03020"))
            continue
        shape, k, height, colour = CREATURES.get(path, UNKNOWN_CREATURE)
        extra, reach, target_half = [], None, TARGET_HALF
        controller = BOSS_CONTROLLER if rec.get("isBoss") else ENEMY_CONTROLLER
        if stem.startswith("guard_"):
            controller = ENEMY_CONTROLLER
            reach, target_half = math.sqrt(rec["range"]), SMALLEST_ENEMY_HALF
        if leaf == "Ezamo":
            reach = math.sqrt(30)  # his reach is fixed, not taken from his hit boxes
        if leaf == "VoidQueen":
            # Off until her last phase.
            extra.append({"type": "Halo", "enabled": False, "color": rgba("b050ff", 0.8), "size": 4})
        out[path] = creature(path, leaf, shape, k, height, colour, controller, extra, reach, target_half)
    return out

# ---------------------------------------------------------------------------------------------
# Effects.

def effects():
    out = {}
    flat = (1, 1, 0.01)

    def visual(path, shape, size, colour, figure, **pose):
        leaf = path.rsplit("/", 1)[-1]
        out[path] = node(leaf, [look(shape, size, colour, figure)], **pose)

    visual("Prefabs/Decal/Bloom01", "sphere", (1.2, 0.3, 1.2), rgba("b070ff", 0.7), "fx/glow_circle")
    # Laid flat by the spawners (90 degrees about x).
    visual("Prefabs/Decal/Bloom03", "quad", flat, rgba("ff4a3a", 0.6), "fx/red_circle")
    visual("Prefabs/Decal/BloodStreamEffect", "sphere", (0.6, 0.6, 0.6), rgba("8a0a0a"), "fx/blood")
    visual("Prefabs/Decal/BloodSprayEffect", "box", (0.3, 0.3, 1.2), rgba("c01010", 0.8), "fx/blood_spray")
    visual("Prefabs/Decal/PlasmaExplosionEffect", "sphere", (2, 1, 2), rgba("60e0ff", 0.6), "fx/crush")
    visual("Prefabs/Decal/Prefabs/Particle revolver 001 Megido", "sphere", (1.5, 0.4, 1.5), rgba("ffd040", 0.7),
           "fx/gold_circle")
    visual("Prefabs/Decal/Prefabs/Particle revolver 002 Eternal charge", "capsule", (1.2, 2.4, 1.2),
           rgba("60ff90", 0.5), "fx/heal")

    # The spawner names every "FireEmbers" below it: the jet and the embers further out.
    out["Prefabs/Decal/FlameThrowerEffect"] = node("FlameThrowerEffect", children=[
        node("FireEmbers", [particles((2.5, 3, 6)),
                            look("box", (1.5, 1.5, 6), rgba("ff7a20", 0.7), "fx/flame_jet")], position=(0, -1, 3)),
        node("Flames", [look("sphere", (3, 2.5, 3), rgba("ffb040", 0.5), "fx/flame")], [
            node("FireEmbers", [particles((3.5, 3.5, 3)),
                                look("sphere", (0.5, 0.5, 0.5), rgba("ffd080"), "fx/embers")]),
        ], position=(0, -1.5, 6.5)),
    ])
    # The spawner names every "Fire" below it. It bursts: particles only for the first moments.
    out["Prefabs/Decal/SmallExplosionEffect"] = node("SmallExplosionEffect", children=[
        node("Fire", [particles((2, 2, 2), duration=0.6),
                      look("sphere", (2, 2, 2), rgba("ff8a20", 0.8), "fx/explosion_fire")]),
        node("Smoke", [look("sphere", (2.6, 2.2, 2.6), rgba("504840", 0.5), "fx/smoke")], position=(0, 0.6, 0)),
    ])

    # Balls and sprays that the spawners name and that hurt by particle contact. They move by their
    # behaviours (or lie still as drops), hence a kinematic body without gravity.
    balls = {
        "Magic fire pro red": ((1, 1, 1), (0.8, 0.8, 0.8), "ff4a20", "fx/fire_bolt"),
        "Magic fire pro blue": ((1, 1, 1), (0.8, 0.8, 0.8), "3a8aff", "fx/frost_bolt"),
        "Magic fire pro yellow": ((0.8, 0.8, 0.8), (0.6, 0.6, 0.6), "ffd020", "fx/light_bolt"),
        "Magic fire pro green": ((1, 1, 1), (0.8, 0.8, 0.8), "40e060", "fx/wind_bolt"),
        # Traps of the Wizard (and the healing drop).
        "Magic fire 0": ((3, 1, 3), (0.7, 0.7, 0.7), "a0f0ff", "fx/frost_trap"),
        "Magic fire 1": ((3, 1, 3), (0.7, 0.7, 0.7), "60c0ff", "fx/ice_trap"),
        # Scaled up twentyfold as the boss's poison wave (and lying as the stone drop).
        "Magic fire 2": ((0.3, 0.3, 0.3), (0.3, 0.3, 0.3), "80e040", "fx/poison"),
        # Scaled up as the spreading fire of the queen's crush.
        "Magic fire 3": ((0.3, 0.3, 0.3), (0.3, 0.3, 0.3), "ff6020", "fx/fire_spread"),
    }
    for name, (box_size, size, colour, figure) in balls.items():
        out["Prefabs/FireBall/" + name] = node(name, [
            particles(box_size), body(gravity=False, kinematic=True),
            look("sphere", size, rgba(colour, 0.85), figure),
        ])
    out["Prefabs/FireBall/Explosion"] = node("Explosion", [
        particles((2, 2, 2), duration=0.5), look("sphere", (2, 2, 2), rgba("fff0a0", 0.7), "fx/explosion"),
    ])
    # A flame patch, a flying flame or the ring of flames; the ring's spawner adds its own body.
    out["Prefabs/FireBallRotator/FlamesParticleEffect"] = node("FlamesParticleEffect", [
        particles((1, 1, 1), (0, 0.5, 0)),
    ], [node("Flame", [look("box", (1, 1, 1), rgba("ff5a10", 0.7), "fx/flame")], position=(0, 0.5, 0))])

    # The sweeping blade of the Wizard's melee attack and the guard's flying sword; the spawners add
    # the hit box along it.
    blade = material("Prefabs/PrefabArms/Materials/Longsword", rgba("d8dce8"))
    out["Prefabs/PrefabArms/Prefabs/Longsword Ver2"] = node("Longsword Ver2", children=[
        node("Blade", [mesh(blade), look("box", (0.5, 8, 0.15), rgba("d8dce8"))], position=(0, 3.5, 0)),
    ])
    return out

# ---------------------------------------------------------------------------------------------
# Hand-held item models.

GRADE_COLOURS = {2: "06790b", 3: "0935c1", 4: "c40ee5", 5: "f8024b", 6: "d74312"}


def arms(items):
    out = {}
    for rec in sorted(items.values(), key=lambda x: x["id"]):
        path = rec.get("animator") or ""
        if not path or path in out:
            continue
        leaf = path.rsplit("/", 1)[-1]
        colour = GRADE_COLOURS.get(rec.get("level", 1), "e8e8e8")
        slot = (rec.get("position") or [1])[0]
        mat = material(f"Prefabs/PrefabArms/Materials/{leaf}", rgba(colour))
        if slot == 2:
            size = (0.7, 0.8, 0.08)
        elif "Staff" in leaf:
            size = (0.07, 1.6, 0.07)
        else:
            size = (0.08, 1.1, 0.18)
        out[path] = node(leaf, [mesh(mat), look("box", size, rgba(colour))])
    return out

# ---------------------------------------------------------------------------------------------
# Sprites, textures, materials and clips the game names by path.

def resource_table(items):
    grey, dark = [0.55, 0.55, 0.58, 1], [0.2, 0.16, 0.12, 1]
    sprite("sprite/wizard_avatar", (128, 128), rgba("2e8b7a"))
    sprite("sprite/stalker_avatar", (128, 128), rgba("8e4fa8"))
    sprite("Prefabs/PrefabPlayer/Image/ui_icon_hero_arthur", (128, 128), rgba("4f6fa8"))
    for rec in sorted(items.values(), key=lambda x: x["id"]):
        sprite(f"sprite/item/item_{rec['id']}", (96, 96), rgba(GRADE_COLOURS.get(rec.get("level", 1), "e8e8e8")))
    for page in range(1, 13):
        sprite(f"sprite/end_pic/{page}", (512, 512), [0.3 + 0.05 * (page % 6), 0.25, 0.4, 1])
    gift = {1: "ffe040", 2: "ff4040", 3: "4080ff"}
    for prefix in ("sprite/skill/skill", "sprite/skill/wizard/skill", "sprite/skill/stalker/skill"):
        for skill in range(1, 5):
            for g in range(1, 4):
                sprite(f"{prefix}_{skill}_{g}", (128, 128), rgba(gift[g]))
    for n in range(1, 4):
        sprite(f"sprite/item/Icons/wizard_icon_0{n}", (128, 128), rgba("2e8b7a"))
        sprite(f"sprite/item/Icons/wizard_icon_0{n}_nobg", (128, 128), rgba("5fd3c0"))
    sprite("sprite/Gui_parts/Mini_background", (96, 96), grey)
    sprite("sprite/Gui_parts/Mini_frame1", (96, 96), rgba("8a7050"))
    sprite("sprite/Cristalred", (32, 32), rgba("e02030"))
    sprite("Sprite/Cristalred", (32, 32), rgba("e02030"))
    wooden = "sprite/FantasyWooden/normal_ui_set A/"
    sprite(wooden + "TextBTN_Medium", (200, 60), rgba("9a6a3a"))
    sprite(wooden + "TextBTN_Medium_Pressed", (200, 60), rgba("6a4020"))
    # Bars and the parchment are drawn as textures by the game and as images by the screens.
    for path, (w, h, colour) in {
        "sprite/Gui_parts/Hp_line": (256, 16, rgba("d01818")),
        "sprite/Gui_parts/Hp_frame": (256, 16, dark),
        wooden + "UI board Small  parchment": (400, 120, rgba("e8d4a0")),
    }.items():
        sprite(path, (w, h), colour)
        texture(path, w, h, colour)

    material("Prefabs/Decal/Materials/glow_dot_add", rgba("80ff80", 0.35))
    material("Prefabs/PrefabPlayer/FX/material/fx_g_aura_16", rgba("60c020", 0.5))
    material("Prefabs/PrefabWoods01/Environment/EffectMat/Particle_glow_Add", rgba("ff4020", 0.5))
    # The commander's look: the elite spawner takes this main texture.
    material("Prefabs/PrefabArms/Materials/LionCenter", (1, 1, 1), "Prefabs/PrefabArms/Textures/LionCenter",
             rgba("e0b030"))

    for path, length in {
        "Audio/dragon/Dragon be hitted": 0.45,
        "Audio/dragon/Crush": 1.2,
        "Audio/dragon/Blood Sword": 1.5,
        "Audio/dragon/Level up": 2.0,
        "Audio/dragon/Claw Attack": 0.5,
    }.items():
        CLIPS[path] = {"length": length}


def arms_kinds(items):
    """Material path -> (kind, look size) of each hand-held item model, for the client's figures."""
    out = {}
    for rec in items.values():
        path = rec.get("animator") or ""
        if not path:
            continue
        leaf = path.rsplit("/", 1)[-1]
        slot = (rec.get("position") or [1])[0]
        kind = "shield" if slot == 2 else "staff" if "Staff" in leaf else "sword"
        size = (0.7, 0.8) if slot == 2 else (0.07, 1.6) if kind == "staff" else (0.18, 1.1)
        out[f"Prefabs/PrefabArms/Materials/{leaf}"] = (kind, size)
    return out


def main():
    enemies = read_records("enemy")
    items = read_records("item")

    write("animators/heroes.json", hero_controllers())
    write("animators/creatures.json", creature_controllers())
    write("prefabs/heroes.json", heroes())
    write("prefabs/creatures.json", creatures(enemies))
    write("prefabs/effects.json", effects())
    write("prefabs/arms.json", arms(items))
    resource_table(items)
    write("resources.json", {
        "textures": dict(sorted(TEXTURES.items())),
        "sprites": dict(sorted(SPRITES.items())),
        "materials": dict(sorted(MATERIALS.items())),
        "clips": CLIPS,
    })
    dragon_paths = sorted({rec["animator"] for rec in enemies.values() if 2 <= rec["id"] <= 5 and rec.get("animator")})
    write("client/looks.json", client_looks.looks(CREATURES, dragon_paths, arms_kinds(items)))


if __name__ == "__main__":
    main()
