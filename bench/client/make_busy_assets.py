#!/usr/bin/env python3
"""Builds an assets folder for the client's busy-battle measurement: the game's own data, plus a
scene "BusyBattle" that is the Night Town with a crowd of enemy models standing in its first area,
where the area's own spawner adds its enemies when the hero walks in. The crowd is placed by hand so
every run draws the same one; the scene wears the Night Town's place (ground, props, fog).

  make_busy_assets.py ASSETS DEST [COUNT]
"""
import json
import math
import os
import shutil
import sys

# The first area of the town: its own enemies join the crowd when the hero walks in.
CENTRE = (-35, -5)
KINDS = ["Ghoul", "SkeletonWarrior", "GraveyardWolf", "SkeletonArcher", "BoneMage", "CursedKnight"]


def main(src, dest, count):
    shutil.rmtree(dest, ignore_errors=True)
    os.makedirs(dest)
    for entry in os.listdir(src):
        if entry not in ("scenes", "client"):
            os.symlink(os.path.abspath(os.path.join(src, entry)), os.path.join(dest, entry))
    shutil.copytree(os.path.join(src, "scenes"), os.path.join(dest, "scenes"))
    with open(os.path.join(src, "scenes", "Scene_1.json")) as f:
        scene = json.load(f)
    scene["name"] = "BusyBattle"
    world = scene["objects"][0]
    for i in range(count):
        ring, at = divmod(i, 20)
        radius = 4 + 2.5 * ring
        angle = 2 * math.pi * (at + 0.5 * ring) / 20
        world["children"].append({
            "name": f"Crowd_{i}",
            "prefab": f"Prefabs/Enemies/{KINDS[i % len(KINDS)]}",
            "position": [round(CENTRE[0] + radius * math.cos(angle), 3), 0, round(CENTRE[1] + radius * math.sin(angle), 3)],
            "rotation": [0, round(-math.degrees(angle) - 90, 1), 0],
        })
    with open(os.path.join(dest, "scenes", "BusyBattle.json"), "w") as f:
        json.dump(scene, f)
    looks_file = os.path.join(src, "client", "looks.json")
    if os.path.exists(looks_file):
        with open(looks_file) as f:
            looks = json.load(f)
        looks["places"]["BusyBattle"] = looks["places"]["Scene_1"]
        os.makedirs(os.path.join(dest, "client"))
        with open(os.path.join(dest, "client", "looks.json"), "w") as f:
            json.dump(looks, f)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 60)
