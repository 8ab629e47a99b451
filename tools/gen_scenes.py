#!/usr/bin/env python3
"""Writes the chapter scenes, the ending and the three menu scenes into assets/scenes/.

Run from anywhere: python3 tools/gen_scenes.py. The screen texts come from the language table in
src/content/Constant.cpp, so labels follow it; rerun after changing either.

Chapter layout rules:
  - every chapter's ground and invisible walls cover exactly the rectangle its map shows (the map's
    clamp range mapped back to world x and z);
  - the hero spawns inside a small pen of story walls and walks out through the front one (+z);
  - town arrival points lie 4.5 units in front of their portals, facing away from them.
"""

import json
import math
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"


def language_table():
    text = (ROOT / "src" / "content" / "Constant.cpp").read_text(encoding="utf-8")
    table = {}
    for m in re.finditer(r'const std::string Constant::(\w+) =((?:\s*"(?:[^"\\]|\\.)*")+);', text):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
        table[m.group(1)] = json.loads('"' + "".join(parts) + '"')
    return table


LANG = language_table()


def t(key):
    if key not in LANG:
        sys.exit(f"language key {key} is not in the table")
    return LANG[key]


# ---------------------------------------------------------------------------------------------------
# Nodes and components


def num(v):
    v = round(v, 4)
    return int(v) if float(v).is_integer() else v


def vec(values):
    return [num(v) for v in values]


def node(name, position=None, components=None, children=None, rotation=None, scale=None, active=None,
         prefab=None):
    n = {}
    if prefab:
        n["prefab"] = prefab
    n["name"] = name
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = vec(position)
    if rotation is not None:
        n["rotation"] = vec(rotation)
    if scale is not None:
        n["scale"] = scale
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def box(size, trigger=False, center=None):
    c = comp("BoxCollider", size=vec(size))
    if trigger:
        c["isTrigger"] = True
    if center:
        c["center"] = center
    return c


def look(shape, size, color):
    return comp("Look", shape=shape, size=vec(size), color=color)


# ---------------------------------------------------------------------------------------------------
# Screen widgets (pixels, anchored at the parent's centre)


def rect(size, at=(0, 0)):
    return comp("RectTransform", sizeDelta=list(size), anchoredPosition=list(at))


def text_widget(name, text, at=(0, 0), size=(300, 40), font_size=24, color=(1, 1, 1, 1),
                align="MiddleCenter", style=None, active=None):
    fields = {"text": text, "fontSize": font_size, "color": list(color), "alignment": align}
    if style:
        fields["fontStyle"] = style
    return node(name, components=[rect(size, at), comp("Text", **fields)], active=active)


def image_widget(name, at=(0, 0), size=(100, 100), color=(1, 1, 1, 1), sprite=None, children=None,
                 active=None):
    img = {"color": list(color)}
    if sprite:
        img["sprite"] = sprite
    return node(name, components=[rect(size, at), comp("Image", **img)], children=children, active=active)


def handler(method, arg=None, target=None):
    if arg is None and target is None:
        return method
    h = {"method": method}
    if arg is not None:
        h["arg"] = arg
    if target is not None:
        h["target"] = target
    return h


def button(name, label, method, arg=None, at=(0, 0), size=(160, 50), color=(0.55, 0.36, 0.2, 1),
           target=None, active=None, extra=None, font_size=22):
    components = [rect(size, at), comp("Image", color=list(color)),
                  comp("Button", onClick=handler(method, arg, target))]
    if extra:
        components += extra
    children = [text_widget("Text", label, size=size, font_size=font_size)] if label is not None else None
    return node(name, components=components, children=children, active=active)


def panel(name, size, at=(0, 0), color=(0.1, 0.1, 0.12, 0.9), children=None, active=None, components=None):
    comps = [rect(size, at), comp("Image", color=list(color))]
    if components:
        comps += components
    return node(name, components=comps, children=children, active=active)


def canvas(children, components=None):
    comps = [rect((1280, 720))]
    if components:
        comps += components
    return node("Canvas", components=comps, children=children)


def camera(position, rotation=(0, 0, 0), follow=False):
    comps = [comp("Camera", fieldOfView=60)]
    if follow:
        comps.append(comp("CameraFollow"))
    return node("Main Camera", position=position, rotation=rotation, components=comps)


def light():
    return node("Directional Light", position=[0, 30, 0], rotation=[50, -30, 0],
                components=[comp("Light", color=[1, 0.96, 0.88, 1], intensity=1)])


# ---------------------------------------------------------------------------------------------------
# Chapters

# Camera offsets of the battle view (CameraFollow.offset3 is (0, -10, 8.5)).
BATTLE_VIEW = (0, 10, -8.5)

# Map clamp ranges mapped back to world coordinates: x_min, x_max, z_min, z_max.
BOUNDS = {
    1: (-100, 100, -100, 100),
    2: (-88, 12, -38, 62),
    3: (7 - 200 / 1.28, 7 + 200 / 1.28, 75 - 200 / 1.28, 75 + 200 / 1.28),
    4: (-123, 77, -47, 153),
    5: (-100, 100, -5, 195),
}

SPAWN = {1: (0, 0.2, -25), 2: (-14.6, 0.2, -14.5), 3: (-8.4, 0.2, -3.4), 4: (1.64, 0.2, -8.4),
         5: (-3.83, 0.2, 35.65)}

GROUND_COLOR = {1: [0.24, 0.25, 0.3, 1], 2: [0.2, 0.34, 0.22, 1], 3: [0.78, 0.66, 0.42, 1],
                4: [0.36, 0.2, 0.16, 1], 5: [0.12, 0.08, 0.2, 1]}

# Town arrival points (position, rotation x y z w) by the chapter the hero comes from.
ARRIVAL = {2: ((-34.1, 0.2, 48.1), (0, 0.9, 0, 0.5)), 3: ((37.1, 0.2, 37.2), (0, -0.7, 0, 0.7)),
           4: ((-1.9, 0.2, -41.7), (0, -0.4, 0, 0.9))}

PORTAL_SIZE = 3
PORTAL_COLOR = {1: [0.6, 0.8, 1, 0.6], 2: [0.3, 0.9, 0.4, 0.6], 3: [1, 0.8, 0.3, 0.6],
                4: [1, 0.3, 0.2, 0.6], 5: [0.6, 0.3, 1, 0.6], 6: [1, 1, 1, 0.7]}

AREA_SIZE = 16
BOSS_AREA_SIZE = {1: 24, 2: 24, 3: 24, 4: 40, 5: 28}

# Ordinary areas by number: 1..10, 11..20 and 21 and up are the three bands the spawn tables tell apart.
AREAS = {
    1: {1: (-35, -5), 2: (35, -5), 3: (0, 20), 11: (-70, 10), 12: (70, 10), 21: (-70, -60), 22: (70, -60)},
    2: {1: (-45, -22), 2: (-65, 5), 11: (-20, 25), 12: (2, 10), 21: (-72, 40)},
    3: {1: (-40, 20), 2: (30, 30), 3: (-60, 80), 12: (60, 90), 13: (-20, 130), 11: (100, 150),
        21: (-90, 180), 22: (40, 200)},
    4: {1: (-30, 10), 2: (40, 20), 11: (-60, 60), 12: (30, 70), 21: (-90, 110)},
    5: {1: (-40, 50), 2: (40, 60), 11: (-50, 110), 12: (50, 120)},
}

# Boss areas by phase: the three Night Watchers in town, one lord elsewhere.
BOSS_AREAS = {
    1: {1: (-60, 70), 2: (65, 60), 3: (0, -62)},
    2: {1: (-35, 49)},
    3: {1: (10, 180)},
    4: {1: (-20, 120)},
    5: {1: (0, 160)},
}

# Portals: target chapter -> position (town portals to 2..4 sit behind their arrival points).
def town_portal(chapter):
    (x, _, z), (qx, qy, qz, qw) = ARRIVAL[chapter]
    yaw = 2 * math.atan2(qy, qw)
    fx, fz = math.sin(yaw), math.cos(yaw)
    return (x - 4.5 * fx, 0.2, z - 4.5 * fz)


PORTALS = {
    1: {2: town_portal(2), 3: town_portal(3), 4: town_portal(4), 5: (0, 0.2, 88)},
    2: {1: (-14.6, 0.2, -33)},
    3: {1: (-8.4, 0.2, -22)},
    4: {1: (1.64, 0.2, -28)},
    5: {1: (-3.83, 0.2, 15), 6: (0, 0.2, 185)},
}

FIGHT_CLUBS = {1: (22, (25, -40)), 3: (34, (20, 0))}
CONTEST_BOARD = {1: (-20, -35)}

# Story dragons: the models of enemy records 2 to 5 (red 2, green 3, blue 4, purple 5).
DRAGONS = [("red", "PlotDragon_Red", "Prefabs/Enemies/RedDragon"),
           ("green", "PlotDragon_Green", "Prefabs/Enemies/FrostDragon"),
           ("blue", "PlotDragon_Blue", "Prefabs/Enemies/StormDragon"),
           ("purple", "PlotDragon_Purple", "Prefabs/Enemies/ElderDragon")]

CANVAS = "/World/Canvas"
BOSS_PANEL = CANVAS + "/BattleScreen/RedHP"


def ground_and_walls(chapter):
    x0, x1, z0, z1 = BOUNDS[chapter]
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    ground = node("Ground", position=[cx, -0.5, cz],
                  components=[box([w, 1, d]), look("box", [w, 1, d], GROUND_COLOR[chapter])])
    thick, high = 2, 6
    walls = []
    for name, pos, size in [("InvisibleWall_North", (cx, high / 2, z1 + thick / 2), (w + 2 * thick, high, thick)),
                            ("InvisibleWall_South", (cx, high / 2, z0 - thick / 2), (w + 2 * thick, high, thick)),
                            ("InvisibleWall_East", (x1 + thick / 2, high / 2, cz), (thick, high, d)),
                            ("InvisibleWall_West", (x0 - thick / 2, high / 2, cz), (thick, high, d))]:
        walls.append(node(name, position=pos, components=[box(size), comp("InvisiableWallCollider")]))
    return [ground, node("InvisibleWalls", children=walls)]


def portals(chapter):
    out = []
    for to, (x, y, z) in PORTALS[chapter].items():
        s = PORTAL_SIZE
        out.append(node(f"SceneTransport_{to}", position=[x, 1.5, z],
                        components=[box([s, s, s], trigger=True), comp("SceneTransportTrigger", height=40),
                                    look("box", [s, s, s], PORTAL_COLOR[to])]))
    return out


def areas(chapter):
    out = []
    for number, (x, z) in AREAS[chapter].items():
        out.append(node(f"AreaTrigger_{number}", position=[x, 2, z],
                        components=[box([AREA_SIZE, 4, AREA_SIZE], trigger=True), comp("AreaTrigger")]))
    size = BOSS_AREA_SIZE[chapter]
    for phase, (x, z) in BOSS_AREAS[chapter].items():
        out.append(node(f"AreaTriggerBoss_{phase}", position=[x, 2, z],
                        components=[box([size, 4, size], trigger=True),
                                    comp("AreaTriggerBoss", redHP=BOSS_PANEL,
                                         redHPLine=BOSS_PANEL + "/RedHPBar/RedHPLine",
                                         bossName=BOSS_PANEL + "/BossName")]))
    return out


def story(chapter):
    sx, sy, sz = SPAWN[chapter]
    walls = []
    # A pen of four walls around the spawn; the opening walks the hero out through the front one.
    # The front one stands clear of the hero's sword at the spawn.
    for i, (dx, dz, size) in enumerate([(0, 3, (6, 3, 1)), (0, -2.5, (6, 3, 1)),
                                        (-2.5, 0, (1, 3, 4)), (2.5, 0, (1, 3, 4))], start=1):
        walls.append(node(f"PlotInvisibleWall_{chapter}_{i}", position=[sx + dx, 1.5, sz + dz],
                          components=[box(size, trigger=True)]))
    dragons = [node(name, prefab=path, position=[sx + 20 * i, sy, sz + 30],
                    components=[comp("RedDragonAI")]) for i, (_, name, path) in enumerate(DRAGONS)]
    fields = {field: f"./{name}" for field, name, _ in DRAGONS}
    if chapter != 4:
        fields["leftDoor"] = "/World/Gate/LeftDoor"
        fields["rightDoor"] = "/World/Gate/RightDoor"
    fields["battleCanvas"] = CANVAS
    sequence = node(f"PlotSequence_{chapter}", components=[comp(f"Plot{chapter}Scence", **fields)],
                    children=walls + dragons)
    title = node("PlotTitle", position=[sx, 3.5, sz + 15], components=[comp("Plot0Scence")])
    out = [title, sequence]
    if chapter != 4:
        # The gate ahead of the pen: two leaves that fall open when the opening ends.
        leaf = [look("box", [3, 5, 0.4], [0.35, 0.22, 0.12, 1])]
        out.append(node("Gate", position=[sx, 0, sz + 14], children=[
            node("LeftDoor", position=[-1.6, 0, 0], children=[node("Leaf", position=[0, 2.5, 0], components=leaf)]),
            node("RightDoor", position=[1.6, 0, 0], children=[node("Leaf", position=[0, 2.5, 0], components=leaf)]),
        ]))
    return out


def contest_board(x, z):
    quest = "/World/MissionQuestBoard"
    options = [button(f"QuestSelectBtn_{k}", "", "MissionQuestTrigger.questSelectBtn", target=quest,
                      at=(0, 40 - 60 * k), size=(520, 50), active=False) for k in range(1, 5)]
    board = panel("QuestBoard", (600, 420), active=False, children=[
        text_widget("MissionDescribe", t("QUEST_INTRO"), at=(0, 120), size=(560, 140), font_size=22),
        text_widget("QuestCd", "", at=(250, 180), size=(80, 40), font_size=28, color=(1, 0.2, 0.2, 1)),
        button("QuestConfirm", t("MENU_QUEST_JOIN"), "MissionQuestTrigger.confirm", target=quest, at=(-90, -170)),
        button("QuestCancel", t("MENU_WELCOME_CANCEL"), "MissionQuestTrigger.cancel", target=quest, at=(90, -170)),
    ] + options)
    fields = {"missionBoard": "./QuestBoardCanvas/QuestBoard",
              "missionDescribe": "./QuestBoardCanvas/QuestBoard/MissionDescribe",
              "questCd": "./QuestBoardCanvas/QuestBoard/QuestCd",
              "questConfirm": "./QuestBoardCanvas/QuestBoard/QuestConfirm"}
    return node("MissionQuestBoard", position=[x, 1.5, z], components=[
        box([6, 3, 6], trigger=True), comp("MissionQuestTrigger", **fields),
        look("box", [2.5, 3, 0.3], [0.5, 0.35, 0.2, 1])],
        children=[node("QuestBoardCanvas", position=[0, 2.5, 0], scale=[0.01, 0.01, 0.01],
                       components=[rect((600, 420))], children=[board])])


def fight_club(hero_id, x, z):
    club = "/World/FightClub_" + str(hero_id)
    name = t("FIGHT_OP1_NAME") if hero_id == 22 else t("FIGHT_OP2_NAME")
    board = panel("FightClubBoard", (600, 360), active=False, children=[
        text_widget("FightClubDescribe", t("FIGHT_DESC_PREFIX") + name + t("FIGHT_DESC_SUFFIX"), at=(0, 60),
                    size=(560, 200), font_size=22),
        button("FigthClubConfirm", t("MENU_FIGHT_STONE"), "FightClubTrigger.confirm", arg=0, target=club,
               at=(-180, -130)),
        button("FigthClubConfirmDiamond", t("MENU_FIGHT_DIAMOND"), "FightClubTrigger.confirm", arg=1, target=club,
               at=(0, -130)),
        button("FightClubCancel", t("MENU_WELCOME_CANCEL"), "FightClubTrigger.cancel", target=club,
               at=(180, -130)),
    ])
    fields = {"fightClubBoard": "./FightClubCanvas/FightClubBoard",
              "fightClubDescribe": "./FightClubCanvas/FightClubBoard/FightClubDescribe",
              "figthClubConfirm": "./FightClubCanvas/FightClubBoard/FigthClubConfirm",
              "figthClubConfirmDiamond": "./FightClubCanvas/FightClubBoard/FigthClubConfirmDiamond",
              "heroId": hero_id,
              "fightClubCD": "./FightClubCanvas/FightClubCD",
              "fightCircle": "./FightCircle"}
    return node(f"FightClub_{hero_id}", position=[x, 1.5, z], components=[
        box([5, 3, 5], trigger=True), comp("FightClubTrigger", **fields),
        look("capsule", [1, 3, 1], [0.8, 0.1, 0.1, 1])],
        children=[
            node("FightClubCanvas", position=[0, 3, 0], scale=[0.01, 0.01, 0.01], components=[rect((600, 360))],
                 children=[board, text_widget("FightClubCD", "", size=(120, 80), font_size=60,
                                              color=(1, 0.2, 0.2, 1), active=False)]),
            node("FightCircle", position=[0, 0.5, 0], active=False,
                 components=[box([20, 4, 20], trigger=True), comp("AreaTriggerElite"),
                             look("quad", [20, 0.05, 20], [0.9, 0.1, 0.1, 0.35])]),
        ])


def chapter_scene(chapter):
    sx, sy, sz = SPAWN[chapter]
    world = [
        camera([sx + BATTLE_VIEW[0], sy + BATTLE_VIEW[1], sz + BATTLE_VIEW[2]], rotation=[35, 0, 0], follow=True),
        light(),
        {"prefab": "UI/BattleCanvas"},
        # Brings up the advert SDK and refills the advert slots that cannot show when the chapter starts.
        node("RewardedAds", components=[comp("RewardedAdsScript")]),
    ]
    world += ground_and_walls(chapter)
    world += story(chapter)
    world += portals(chapter)
    world += areas(chapter)
    if chapter in CONTEST_BOARD:
        world.append(contest_board(*CONTEST_BOARD[chapter]))
    if chapter in FIGHT_CLUBS:
        hero_id, (x, z) = FIGHT_CLUBS[chapter]
        world.append(fight_club(hero_id, x, z))
    return {"name": f"Scene_{chapter}", "objects": [node("World", children=world)]}


# ---------------------------------------------------------------------------------------------------
# The ending and the menu scenes


def victory_scene():
    screen = node("VictoryScreen", components=[rect((1280, 720)),
                                                comp("VictoryAction", finalWords="./FinalWords", image="./EndPicture")],
                  children=[
                      # The book's pictures are square; the page's text reads beside its picture.
                      image_widget("EndPicture", at=(-280, -20), size=(400, 400)),
                      text_widget("FinalWords", "", at=(220, -20), size=(560, 400), font_size=22,
                                  align="UpperLeft"),
                      text_widget("Title", t("MENU_END_TITLE"), at=(0, 270), size=(1100, 120), font_size=22),
                      button("Exit", t("MENU_END_EXIT"), "VictoryAction.exit", at=(520, -300)),
                  ])
    return {"name": "VictoryInTheEnd",
            "objects": [camera([0, 1, -10]), canvas([image_widget("Background", size=(1280, 720),
                                                                  color=(0.02, 0.02, 0.06, 1)), screen])]}


def currency_texts(at_diamond, at_stone):
    return [text_widget("DiamondText", "0", at=at_diamond, size=(120, 40), font_size=26, align="MiddleLeft"),
            text_widget("StoneText", "0", at=at_stone, size=(120, 40), font_size=26, align="MiddleLeft")]


def labelled_button(name, label, note, method, arg, at, active=None):
    """A button with its label and a short line under it (the upgrade buttons and what they risk)."""
    b = button(name, label, method, arg=arg, at=at, size=(160, 50), font_size=20, active=active)
    b["children"].append(text_widget("Notice", note, at=(0, -40), size=(170, 30), font_size=16))
    return b


def package_scene():
    action = "PackageAction"
    slots = [("HelmetValue", "RmHelmet", "MENU_PACK_RMHELMET"), ("Weapon1Value", "RmWeapon", "MENU_PACK_RMWEAPON"),
             ("Weapon2Value", "RmSheild", "MENU_PACK_RMSHEILD"), ("ArmorValue", "RmArmor", "MENU_PACK_RMARMOR"),
             ("AmuletValue", "RmAmulet", "MENU_PACK_RMAMULET")]
    equipment = [text_widget("EquipTitle", t("MENU_PACK_EQUIP"), at=(0, 250), size=(260, 40), font_size=26)]
    for i, (slot, remove, label) in enumerate(slots):
        y = 180 - 100 * i
        equipment.append(image_widget(slot, at=(-80, y), size=(80, 80), sprite="sprite/Gui_parts/Mini_frame1",
                                      children=[text_widget("numLevel", "", at=(25, -30), size=(40, 24), font_size=18,
                                                            align="MiddleRight")]))
        equipment.append(button(remove, t(label), f"{action}.itemPackRemoveItem", arg=i, at=(40, y), size=(130, 40),
                                font_size=18))
    # Cell k is the k-th "lot" name in ordinal order, so the numbers carry two digits.
    cells = []
    for k in range(18):
        row, col = divmod(k, 6)
        cells.append(image_widget(f"lot{k + 1:02d}", at=(-250 + 100 * col, 160 - 100 * row), size=(90, 90),
                                  sprite="sprite/Gui_parts/Mini_background", children=[
                                      text_widget("num", "", at=(25, -30), size=(40, 24), font_size=18,
                                                  align="MiddleRight"),
                                      button("Equip", None, f"{action}.itemPackInfoClick", size=(90, 90),
                                             color=(1, 1, 1, 0), active=False)]))
    pages = [button(f"Page{p}", str(p), f"{action}.itemPageChoice", arg=p, at=(-100 + 100 * (p - 1), -150),
                    size=(80, 44)) for p in (1, 2, 3)]
    info = panel("ItemInfo", (700, 540), active=False, children=[
        image_widget("ItemInfoImage", at=(-250, 180), size=(120, 120)),
        text_widget("ItemInfoBasic", "", at=(60, 190), size=(440, 100), align="UpperLeft"),
        text_widget("ItemInfoDescribe", "", at=(0, 40), size=(640, 160), font_size=20, align="UpperLeft"),
        text_widget("ItemInfoSeries", "", at=(-90, -90), size=(460, 100), font_size=18, align="UpperLeft"),
        button("ItemEquip", t("MENU_PACK_ITEM_EQUIP"), f"{action}.itemPackInfoEquip", at=(-260, -200), size=(130, 50)),
        button("ItemDismantle", t("MENU_PACK_ITEM_DISMANTLE"), f"{action}.itemDeleteConfirm", at=(-115, -200),
               size=(140, 50)),
        labelled_button("StoneUpdate", t("MENU_PACK_STONEUPDATE"), t("MENU_PACK_STONEUPDATE_NOTICE"),
                        f"{action}.itemPackInfoDiamondActive", False, (50, -200)),
        labelled_button("DiamondUpdate", t("MENU_PACK_DIAMONDUPDATE"), t("MENU_PACK_DIAMONDUPDATE_NOTICE"),
                        f"{action}.itemPackInfoDiamondActive", True, (225, -200)),
        labelled_button("AdUpdate", t("MENU_SCENE_1_BUYWATCHAD"), t("MENU_PACK_DIAMONDUPDATE_NOTICE"),
                        f"{action}.itemPackInfoAdActive", None, (250, -100), active=False),
        button("ItemInfoClose", "X", f"{action}.itemPackInfoConcel", at=(320, 240), size=(50, 50)),
    ])
    dismantle = panel("DismantleConfirm", (600, 260), active=False, children=[
        text_widget("DismantleText", "", at=(0, 50), size=(560, 120), font_size=20),
        button("DismantleSure", t("MENU_PACK_DIS_SURE"), f"{action}.itemDeleteConfirmSure", at=(-100, -80)),
        button("DismantleCancel", t("MENU_PACK_DIS_CANCEL"), f"{action}.itemDeleteConfirmConcel", at=(100, -80)),
    ])
    result = panel("UpdateNotice", (600, 240), active=False, children=[
        text_widget("UpdateNoticeText", "", at=(0, 40), size=(560, 120), font_size=20),
        button("UpdateConfirm", t("MENU_PACK_UPDATE_CONFIRM"), f"{action}.itemPackInfoDiamondActiveConfirmCancel",
               at=(0, -80)),
    ])
    toggles = []
    for g in range(1, 6):
        toggles.append(toggle(f"Toggle_level_{g}", t(f"MENU_PACK_PICKUP_LV{g}"), f"{action}.pickUpFilterConfirmChoice",
                              at=(-150, 120 - 50 * g)))
    for s, key in enumerate(["HELMET", "WEAPON", "SHEILD", "ARMOR", "AMULET"]):
        toggles.append(toggle(f"Toggle_position_{s}", t(f"MENU_PACK_PICKUP_{key}"),
                              f"{action}.pickUpFilterConfirmChoice", at=(150, 70 - 50 * s)))
    pickup = panel("PickupFilter", (640, 460), active=False, children=[
        text_widget("PickupNotice", t("MENU_PACK_PICKUP_NOTICE"), at=(0, 170), size=(600, 80), font_size=20),
        *toggles,
        button("PickupCancel", t("MENU_PACK_PICKUP_CANCEL"), f"{action}.pickUpFilterCancel", at=(0, -190)),
    ])
    fields = {"itemInfoObject": "./ItemInfo", "itemInfoImage": "./ItemInfo/ItemInfoImage",
              "itemInfoBasic": "./ItemInfo/ItemInfoBasic", "itemInfoDescribe": "./ItemInfo/ItemInfoDescribe",
              "itemInfoSeries": "./ItemInfo/ItemInfoSeries", "itemInfoStoneBtn": "./ItemInfo/StoneUpdate",
              "itemInfoDiamondBtn": "./ItemInfo/DiamondUpdate", "itemInfoAdBtn": "./ItemInfo/AdUpdate",
              "itemDeleteObject": "./DismantleConfirm", "itemDeleteText": "./DismantleConfirm/DismantleText",
              "itemUpdateNoticeObject": "./UpdateNotice", "itemUpdateNoticeText": "./UpdateNotice/UpdateNoticeText",
              "pickUpFilterObject": "./PickupFilter", "playerDescribe": "./PlayerDescribe",
              "diamond_text": "./DiamondText", "stone_text": "./StoneText"}
    screen = node("PackageScreen", components=[rect((1280, 720)), comp(action, **fields), comp("RewardedAdsScript")],
                  children=[
                      panel("Equipment", (300, 580), at=(-460, 20), children=equipment),
                      panel("Pack", (640, 400), at=(60, 60), children=cells + pages),
                      text_widget("PlayerDescribe", "", at=(500, 60), size=(240, 400), font_size=20, align="UpperLeft"),
                      *currency_texts((400, 320), (560, 320)),
                      button("SortItems", t("MENU_PACK_SORT"), f"{action}.sortItemsClick", at=(-100, -250)),
                      button("PickupFilterButton", t("MENU_PACK_PICKUP_BTN"), f"{action}.pickUpFilterClick",
                             at=(100, -250)),
                      button("Back", t("MENU_PACK_BACK"), f"{action}.backClick", at=(540, -300)),
                      info, dismantle, result, pickup,
                  ])
    return {"name": "BattlePreparetion",
            "objects": [camera([0, 1, -10]), canvas([image_widget("Background", size=(1280, 720),
                                                                  color=(0.12, 0.1, 0.08, 1)), screen])]}


def toggle(name, label, method, at):
    return node(name, components=[rect((240, 40), at), comp("Image", color=[0.3, 0.3, 0.3, 1]),
                                  comp("Toggle", isOn=False, onValueChanged=handler(method))],
                children=[text_widget("Label", label, at=(20, 0), size=(200, 40), font_size=20, align="MiddleLeft")])


def skill_scene():
    action = "SkillAction"
    rows = []
    for p in range(1, 5):
        y = 220 - 140 * p + 70
        rows.append(image_widget(f"lot0{p}", at=(-420, y), size=(100, 100), color=(0.8, 0.8, 0.9, 1)))
        rows.append(text_widget(f"SkillName_{p}", t(f"SKILL_NAME_{p}"), at=(-420, y - 62), size=(200, 30),
                                font_size=18))
        for q in range(1, 4):
            rows.append(image_widget(f"lot_{p}-{q}", at=(-240 + 150 * q, y), size=(110, 110),
                                     sprite=f"sprite/skill/skill_{p}_{q}", children=[
                                         button(f"Equip_{p}-{q}", t("MENU_SKILL_CHECK"), f"{action}.skillInfoClick",
                                                at=(0, -45), size=(100, 30), font_size=16)]))
    info = panel("SkillInfo", (560, 600), at=(360, 0), active=False, children=[
        image_widget("SkillInfoImage", at=(-180, 200), size=(120, 120)),
        text_widget("SkillInfoBasic", "", at=(70, 210), size=(360, 110), font_size=20, align="UpperLeft"),
        text_widget("SkillInfoLv", "", at=(70, 130), size=(360, 40), font_size=22, align="MiddleLeft"),
        text_widget("SkillInfoDescribe", "", at=(0, 30), size=(520, 140), font_size=18, align="UpperLeft"),
        text_widget("SkillGiftInfoDescribe", "", at=(0, -120), size=(520, 160), font_size=18, align="UpperLeft"),
        button("SkillLearn", t("MENU_SKILL_LEARN"), f"{action}.skillInfoLearn", at=(-100, -250)),
        button("SkillInfoClose", t("MENU_WELCOME_CANCEL"), f"{action}.skillInfoConcel", at=(100, -250)),
    ])
    fields = {"skillInfoObject": "./SkillInfo", "sillInfoImage": "./SkillInfo/SkillInfoImage",
              "skillInfoBasic": "./SkillInfo/SkillInfoBasic", "skillInfoLv": "./SkillInfo/SkillInfoLv",
              "skillInfoDescribe": "./SkillInfo/SkillInfoDescribe",
              "skillGiftInfoDescribe": "./SkillInfo/SkillGiftInfoDescribe",
              "skillLearnBtn": "./SkillInfo/SkillLearn", "diamond_text": "./DiamondText",
              "available_points_text": "./AvailablePoints/Value", "adRestBtn": "./AdReset",
              "imagePrefix": "sprite/skill/skill"}
    screen = node("SkillScreen", components=[rect((1280, 720)), comp(action, **fields), comp("RewardedAdsScript")],
                  children=rows + [
                      node("AvailablePoints", components=[rect((300, 40), (-300, 320))], children=[
                          text_widget("Label", t("MENU_SKILL_AVAILABLE_POINTS"), at=(-40, 0), size=(220, 40),
                                      align="MiddleRight"),
                          text_widget("Value", "0", at=(110, 0), size=(80, 40), align="MiddleLeft")]),
                      *currency_texts((100, 320), (260, 320))[:1],
                      # Along the top, beside the diamonds a reset costs: clear of the gift rows and of
                      # the gift panel when it is open.
                      button("Reset", t("MENU_SKILL_RESET"), f"{action}.resetSkillPoints", at=(330, 330)),
                      button("AdReset", t("WATCH_ADS_TEXT"), f"{action}.watchAd", at=(500, 330), active=False),
                      button("Back", t("MENU_SKILL_EXIT"), f"{action}.backClick", at=(540, -310)),
                      info,
                  ])
    return {"name": "SkillPreparetion",
            "objects": [camera([0, 1, -10]), canvas([image_widget("Background", size=(1280, 720),
                                                                  color=(0.08, 0.1, 0.14, 1)), screen])]}


# The store's catalogue: grades 1 to 4 for stones or diamonds, then two grade-5 pieces for diamonds.
CATALOGUE = [5000, 5004, 5008, 5012, 5034, 5001, 5009, 5013, 5028, 5002, 5005, 5010, 5014, 5029,
             5003, 5006, 5011, 5015, 5030, 5007, 7]


def buy_button(name, price, with_diamonds, color, at, active=None):
    """A buy button: its price (filled in by the store for diamonds) and the label."""
    return node(name, active=active,
                components=[rect((160, 50), at), comp("Image", color=list(color)),
                            comp("Button", onClick=handler("StoreAction.buyItemConfirm", with_diamonds))],
                children=[text_widget("Price", price, at=(-40, 0), size=(70, 50), align="MiddleRight"),
                          text_widget("Text", t("MENU_STORE_BUY"), at=(40, 0), size=(80, 50), align="MiddleLeft")])


def store_scene():
    action = "StoreAction"
    items = []
    for k, item in enumerate(CATALOGUE):
        row, col = divmod(k, 7)
        items.append(node(f"Item_{item}", components=[
            rect((90, 90), (-285 + 95 * col, 100 - 100 * row)), comp("Image", sprite=f"sprite/item/item_{item}"),
            comp("Button", onClick=handler(f"{action}.buyItemClick"))]))
    info = panel("ItemInfo", (560, 460), at=(0, -40), active=False, children=[
        image_widget("ItemInfoImage", at=(-180, 140), size=(120, 120)),
        text_widget("ItemInfoBasic", "", at=(70, 150), size=(360, 100), align="UpperLeft"),
        text_widget("ItemInfoDescribe", "", at=(0, 0), size=(520, 160), font_size=20, align="UpperLeft"),
        buy_button("BuyStone", "-65", False, (0.55, 0.36, 0.2, 1), (-180, -170), active=False),
        buy_button("BuyDiamond", "", True, (0.2, 0.45, 0.8, 1), (0, -170)),
        button("BuyCancel", t("MENU_WELCOME_CANCEL"), f"{action}.buyItemCancel", at=(180, -170)),
    ])
    fields = {"itemInfoObject": "./ItemInfo", "itemInfoImage": "./ItemInfo/ItemInfoImage",
              "itemInfoBasic": "./ItemInfo/ItemInfoBasic", "itemInfoDescribe": "./ItemInfo/ItemInfoDescribe",
              "diamond_text": "./DiamondText", "stone_text": "./StoneText",
              "itemInfoBuyStone": "./ItemInfo/BuyStone", "itemInfoBuyDiamondBtnText": "./ItemInfo/BuyDiamond/Price"}
    screen = node("StoreScreen", components=[rect((1280, 720)), comp(action, **fields), comp("RewardedAdsScript")],
                  children=[
                      panel("Catalogue", (700, 330), at=(0, 180), children=items),
                      *currency_texts((440, 320), (570, 320)),
                      button("GetDiamonds", t("MENU_STORE_GETDIAMONDS"), "RewardedAdsButton.ShowRewardedVideo",
                             at=(300, -310), extra=[comp("RewardedAdsButton", diamond_text="../DiamondText")]),
                      button("ShowAgain", t("MENU_STORE_SHOWAGAIN"), f"{action}.exhibition", at=(-480, -310)),
                      button("Exit", t("MENU_STORE_EXIT"), f"{action}.exit", at=(540, -310)),
                      info,
                  ])
    figure = node("ExhibitionPlayer", prefab="Prefabs/PrefabPlayer/prefaps/arthur_01", position=[-4.5, -1.5, 0],
                  rotation=[0, 160, 0],
                  components=[comp("ExhibitionPlayerScript", swordObject="./Sword", sheildObject="./Sheild")])
    return {"name": "Store",
            "objects": [camera([0, 1, -10]), light(), figure,
                        canvas([image_widget("Background", size=(1280, 720), color=(0.1, 0.08, 0.12, 0.6)), screen])]}


# ---------------------------------------------------------------------------------------------------
# Output: readable JSON, short lists and small objects on one line


def dump(value, indent=0):
    pad = "  " * indent
    inline = json.dumps(value, ensure_ascii=False)
    if len(inline) + len(pad) <= 110 and not (isinstance(value, dict) and "children" in value):
        return inline
    if isinstance(value, list):
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, dict):
        items = [pad + "  " + json.dumps(k, ensure_ascii=False) + ": " + dump(v, indent + 1) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return inline


def main():
    SCENES.mkdir(parents=True, exist_ok=True)
    scenes = [chapter_scene(c) for c in range(1, 6)]
    scenes += [victory_scene(), package_scene(), skill_scene(), store_scene()]
    for scene in scenes:
        path = SCENES / f"{scene['name']}.json"
        path.write_text(dump(scene) + "\n", encoding="utf-8")
        print(path.relative_to(ROOT))


if __name__ == "__main__":
    main()
