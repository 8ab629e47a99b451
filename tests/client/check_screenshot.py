#!/usr/bin/env python3
"""Checks a client screenshot against the game's data, with the standard library only.

  check_screenshot.py battle PNG REPORT ASSETS
      the picture is not blank; the hero's colour is at the hero's projected position (from the
      client's report line); the attack button is drawn where the battle screen's data puts it.
  check_screenshot.py texts PNG ASSETS SCENE PATH=TEXT...
      each text widget (PATH from the scene's roots, e.g. Canvas/Title) shows its text: pixels of
      its colour inside its rectangle, in as many glyphs as TEXT has.
The rectangles are computed here from the data files, not taken from the client.
"""
import json
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA is read here")
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return width, height, rows


class Picture:
    def __init__(self, path):
        self.width, self.height, self.rows = read_png(path)
        # The design screen (1280 x 720) letterboxed into the picture.
        self.scale = min(self.width / 1280, self.height / 720)
        self.ox = (self.width - 1280 * self.scale) // 2
        self.oy = (self.height - 720 * self.scale) // 2

    def at(self, x, y):
        px = int(self.ox + x * self.scale)
        py = int(self.oy + y * self.scale)
        if 0 <= px < self.width and 0 <= py < self.height:
            return self.rows[py][px]
        return None


def close(pixel, color, tolerance=6):
    return pixel is not None and all(abs(p - round(c * 255)) <= tolerance for p, c in zip(pixel, color))


def find_node(nodes, path):
    name, _, rest = path.partition("/")
    for n in nodes:
        if n.get("name") == name:
            return [n] + (find_node(n.get("children", []), rest) if rest else [])
    raise SystemExit(f"no object {name} in the data")


def component(node, kind):
    return next((c for c in node.get("components", []) if c["type"] == kind), None)


def rect_of(chain):
    """Top-left design rectangle of the last node, for widgets anchored at their parent's centre."""
    x, y, w, h = 0.0, 0.0, 1280.0, 720.0  # y up
    for node in chain:
        rt = component(node, "RectTransform")
        if rt is None:
            continue
        for key in ("anchorMin", "anchorMax"):
            if rt.get(key, [0.5, 0.5]) != [0.5, 0.5]:
                raise SystemExit(f"{node['name']}: only centre anchors are worked out here")
        sw, sh = rt.get("sizeDelta", [100, 100])
        px, py = rt.get("pivot", [0.5, 0.5])
        ax, ay = rt.get("anchoredPosition", [0, 0])
        cx, cy = x + w * 0.5 + ax, y + h * 0.5 + ay
        x, y, w, h = cx - px * sw, cy - py * sh, sw, sh
    return x, 720 - (y + h), w, h


def not_blank(pic):
    counts = {}
    for row in pic.rows[:: max(1, pic.height // 90)]:
        for p in row[:: max(1, pic.width // 160)]:
            counts[p] = counts.get(p, 0) + 1
    total = sum(counts.values())
    top = max(counts.values())
    if len(counts) < 8 or top > 0.98 * total:
        raise SystemExit(f"the picture is blank: {len(counts)} colours, the commonest covers {top}/{total}")


def check_battle(png, report_path, assets):
    pic = Picture(png)
    not_blank(pic)
    report = None
    with open(report_path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("{") and '"screenshot"' in line:
                report = json.loads(line)
    if not report or "hero" not in report:
        raise SystemExit("the client's report names no hero")
    hero = report["hero"]
    hx, hy = hero["screen"]
    want = hero["color"]
    # Lit, the body keeps its hue and only its brightness changes.
    def hero_like(p):
        if p is None or max(p) < 20:
            return False
        k = [p[i] / 255 / want[i] for i in range(3)]
        return 0.35 <= min(k) and max(k) <= 1.4 and max(k) - min(k) < 0.25
    near = [pic.at(hx + dx, hy + dy) for dx in range(-6, 7, 2) for dy in range(-6, 7, 2)]
    hits = sum(1 for p in near if hero_like(p))
    if hits < len(near) // 2:
        raise SystemExit(f"the hero's colour {want} is not at {hx:.0f},{hy:.0f}: found {near[:5]}...")

    with open(f"{assets}/prefabs/ui/BattleCanvas.json") as f:
        canvas = json.load(f)["UI/BattleCanvas"]
    chain = find_node([canvas], "Canvas/BattleScreen/Skills/AttackButton")
    x, y, w, h = rect_of(chain)
    color = component(chain[-1], "Image")["color"]
    inside = [pic.at(x + w * i / 10, y + h * j / 10) for i in range(1, 10) for j in range(1, 10)]
    good = sum(1 for p in inside if close(p, color))
    if good < 0.85 * len(inside):
        raise SystemExit(f"the attack button is not at {x},{y} {w}x{h}: {good}/{len(inside)} pixels of {color}")
    outside = [pic.at(x - 4, y + h / 2), pic.at(x + w + 4, y + h / 2), pic.at(x + w / 2, y - 4),
               pic.at(x + w / 2, y + h + 4)]
    if sum(1 for p in outside if close(p, color)) > 1:
        raise SystemExit(f"the attack button spreads beyond {x},{y} {w}x{h}")
    print(f"battle picture ok: hero at {hx:.0f},{hy:.0f}, attack button at {x:.0f},{y:.0f} {w:.0f}x{h:.0f}")


def glyph_runs(pic, rect, color):
    x, y, w, h = rect
    columns = []
    rows = max(1, int(h * pic.scale))
    for i in range(int(w * pic.scale)):
        dx = i / pic.scale
        columns.append(any(close(pic.at(x + dx, y + j / pic.scale), color, 40) for j in range(rows)))
    runs, prev = 0, False
    for c in columns:
        runs += c and not prev
        prev = c
    return runs, sum(columns)


def check_texts(png, assets, scene, pairs):
    pic = Picture(png)
    not_blank(pic)
    with open(f"{assets}/scenes/{scene}.json") as f:
        roots = json.load(f)["objects"]
    for pair in pairs:
        path, _, text = pair.partition("=")
        chain = find_node(roots, path)
        color = component(chain[-1], "Text").get("color", [0, 0, 0, 1])
        runs, ink = glyph_runs(pic, rect_of(chain), color)
        glyphs = len(text.replace(" ", ""))
        if ink == 0:
            raise SystemExit(f"{path}: no text of colour {color} where \"{text}\" belongs")
        if abs(runs - glyphs) > max(1, glyphs // 6):
            raise SystemExit(f"{path}: {runs} glyphs drawn where \"{text}\" has {glyphs}")
        print(f"{path}: \"{text}\" ok ({runs} glyphs)")


def main(argv):
    if len(argv) >= 5 and argv[1] == "battle":
        check_battle(argv[2], argv[3], argv[4])
    elif len(argv) >= 6 and argv[1] == "texts":
        check_texts(argv[2], argv[3], argv[4], argv[5:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
