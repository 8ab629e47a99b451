#!/usr/bin/env python3
"""Checks a client screenshot of a chapter against the client's looks, with the standard library only.

  check_place.py PNG REPORT ASSETS
      the battle checks of check_screenshot.py (a picture, the hero where the camera puts him, the
      attack button), then the ground around the hero in the colours of the scene's place (from
      assets/client/looks.json) in the place's light, brighter or darker but of the same hue.
"""
import json
import sys

from check_screenshot import Picture, check_battle


def same_hue(pixel, colour):
    if pixel is None or max(pixel) < 8:
        return False
    k = [pixel[i] / 255 / max(colour[i], 0.02) for i in range(3)]
    return 0.25 <= min(k) and max(k) <= 1.8 and max(k) - min(k) < 0.4 * max(k)


def main(png, report_path, assets):
    check_battle(png, report_path, assets)
    with open(report_path) as f:
        report = next(json.loads(line) for line in f if line.startswith("{") and '"screenshot"' in line)
    scene = report["scene"]
    with open(f"{assets}/client/looks.json") as f:
        place = json.load(f)["places"].get(scene)
    if place is None:
        raise SystemExit(f"{scene} has no place in the looks")
    light = place.get("light", [1, 1, 1])
    ground = [[c[i] * light[i] for i in range(3)] for c in place["ground"]["colours"]]
    pic = Picture(png)
    # The ground below the hero, between the sticks and the buttons.
    samples = [pic.at(x, y) for x in range(560, 721, 20) for y in range(640, 711, 10)]
    good = sum(1 for p in samples if any(same_hue(p, c) for c in ground))
    if good < 0.6 * len(samples):
        raise SystemExit(f"{scene}: the ground is not in the colours {ground}: {samples[:6]}...")
    print(f"{scene} ({place['title']}): ground ok ({good}/{len(samples)})")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
