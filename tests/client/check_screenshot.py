#!/usr/bin/env python3
"""Checks a client screenshot against the game's data, with the standard library only.

  check_screenshot.py battle PNG REPORT ASSETS
      the picture is not blank; the hero's colour is at the hero's projected position (from the
      client's report line); the attack button is drawn where the battle screen's data puts it.
  check_screenshot.py texts PNG ASSETS SOURCE PATH=TEXT...
      each text widget (PATH from the roots of SOURCE, e.g. Canvas/Title) shows its text: pixels of
      its colour inside its rectangle, in as many glyphs as TEXT has. SOURCE is a scene's name, or
      prefab:NAME for a template (prefab:UI/BattleCanvas, the battle screen).
  check_screenshot.py colours PNG ASSETS SOURCE PATH...
      each image widget is drawn in the colour its data gives it, as the game tints it white: its
      corners (clear of any caption) show that colour, not white.
  check_screenshot.py icon PNG ASSETS SOURCE PATH...
      each action button carries an icon: in its middle, many pixels far from the button's colour.
  check_screenshot.py minimap PNG ASSETS
      the open mini-map shows its map only inside its panel: the player's marker in its middle, and
      every menu button where the larger map image would spill drawn in its own colour.
  check_screenshot.py covers PNG ASSETS PATH
      a panel of the battle screen lies over everything of the world: inside it, away from its own
      widgets, no pixel is brighter than the panel laid over the world could be.
  check_screenshot.py pictures PNG ASSETS SOURCE PATH...
      each image widget shows a picture, not a flat square: in its middle, many pixels far from its
      commonest colour, in several colours.
  check_screenshot.py opaque PNG ASSETS SOURCE PATH
      a panel laid over other widgets hides them: inside it, away from its own widgets, every pixel is
      the panel's own colour, with nothing of what lies under it showing through.
  check_screenshot.py notice PNG ASSETS SOURCE PATH
      a red notice of the game's (a purchase, a dismantling) is shown inside the widget at PATH in
      a line or two the width of a phrase, not broken after every word into a narrow column.
  check_screenshot.py shows PNG ASSETS SOURCE PATH=RRGGBB...
      each widget shows something of that colour (a currency's icon on a price): a few dozen pixels
      near it inside the widget's rectangle.
  check_screenshot.py curtain PNG
      the game lies under a dark curtain (an advert on show): nearly every pixel dark, and a bright
      caption in the middle.
Several checks of one picture are joined by "+": `icon PNG ... + colours PNG ...`.
The rectangles are computed here from the data files, not taken from the client.
"""
import json
import struct
import sys
import zlib


_decoded = {}
# How much the client dims the screen under a panel laid over its buttons (the map, a detail panel).
VEIL = 140 / 255


def read_png(path):
    # Several checks of one picture decode it once.
    if path not in _decoded:
        _decoded[path] = _read_png(path)
    return _decoded[path]


def _read_png(path):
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
        for x in range(stride if ftype else 0):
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
        rows.append(bytes(line))
        prev = line
    return width, height, rows, bpp


class Picture:
    def __init__(self, path):
        self.width, self.height, self.rows, self.bpp = read_png(path)
        # The design screen (1280 x 720) letterboxed into the picture.
        self.scale = min(self.width / 1280, self.height / 720)
        self.ox = (self.width - 1280 * self.scale) // 2
        self.oy = (self.height - 720 * self.scale) // 2

    def at(self, x, y):
        px = int(self.ox + x * self.scale)
        py = int(self.oy + y * self.scale)
        if 0 <= px < self.width and 0 <= py < self.height:
            row, at = self.rows[py], px * self.bpp
            return (row[at], row[at + 1], row[at + 2])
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
    for y in range(0, pic.height, max(1, pic.height // 90)):
        row = pic.rows[y]
        for x in range(0, pic.width, max(1, pic.width // 160)):
            p = (row[x * pic.bpp], row[x * pic.bpp + 1], row[x * pic.bpp + 2])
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
        # Crisp glyphs join their strokes in lightly drawn columns: those count as ink too.
        columns.append(any(close(pic.at(x + dx, y + j / pic.scale), color, 70) for j in range(rows)))
    runs, prev = 0, False
    for c in columns:
        runs += c and not prev
        prev = c
    return runs, sum(columns)


def roots_of(assets, source):
    if source.startswith("prefab:"):
        name = source[len("prefab:"):]
        with open(f"{assets}/prefabs/{name.split('/')[0].lower()}/{name.split('/')[1]}.json") as f:
            return [json.load(f)[name]]
    with open(f"{assets}/scenes/{source}.json") as f:
        return json.load(f)["objects"]


def check_texts(png, assets, scene, pairs):
    pic = Picture(png)
    not_blank(pic)
    roots = roots_of(assets, scene)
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


def check_colours(png, assets, source, paths):
    pic = Picture(png)
    roots = roots_of(assets, source)
    for path in paths:
        chain = find_node(roots, path)
        color = component(chain[-1], "Image")["color"]
        x, y, w, h = rect_of(chain)
        corners = [pic.at(x + dx, y + dy) for dx in (3, w - 4) for dy in (3, h - 4)]
        good = sum(1 for p in corners if close(p, color, 10))
        if good < 3:
            raise SystemExit(f"{path}: drawn {corners}, not its colour {color}")
        print(f"{path}: drawn in its colour")


def check_icons(png, assets, source, paths):
    pic = Picture(png)
    roots = roots_of(assets, source)
    for path in paths:
        chain = find_node(roots, path)
        color = component(chain[-1], "Image")["color"]
        x, y, w, h = rect_of(chain)
        inside = [pic.at(x + w * (0.3 + 0.4 * i / 20), y + h * (0.3 + 0.4 * j / 20))
                  for i in range(21) for j in range(21)]
        ink = sum(1 for p in inside if p is not None and
                  sum(abs(p[k] - round(color[k] * 255)) for k in range(3)) > 150)
        if ink < 0.08 * len(inside):
            raise SystemExit(f"{path}: no icon in the middle ({ink}/{len(inside)} pixels of ink)")
        print(f"{path}: icon ok ({ink} pixels of ink)")


def check_pictures(png, assets, source, paths):
    pic = Picture(png)
    roots = roots_of(assets, source)
    for path in paths:
        x, y, w, h = rect_of(find_node(roots, path))
        inside = [pic.at(x + w * (0.2 + 0.6 * i / 24), y + h * (0.2 + 0.6 * j / 24))
                  for i in range(25) for j in range(25)]
        inside = [p for p in inside if p is not None]
        counts = {}
        for p in inside:
            counts[p] = counts.get(p, 0) + 1
        common = max(counts, key=counts.get)
        far = [p for p in inside if sum(abs(p[k] - common[k]) for k in range(3)) > 90]
        # Colours told apart coarsely, so the edges' blending does not count.
        shades = {(p[0] // 48, p[1] // 48, p[2] // 48) for p in far}
        if len(far) < 0.12 * len(inside) or len(shades) < 2:
            raise SystemExit(f"{path}: no picture, a flat square ({len(far)}/{len(inside)} pixels apart "
                             f"from {common}, {len(shades)} colours)")
        print(f"{path}: a picture ({len(far)} pixels in {len(shades)} colours)")


def check_opaque(png, assets, source, path):
    pic = Picture(png)
    roots = roots_of(assets, source)
    chain = find_node(roots, path)
    colour = component(chain[-1], "Image")["color"]
    x, y, w, h = rect_of(chain)
    own = []
    def collect(nodes, prefix):
        # Hidden ones too: the game may show them.
        for child in nodes:
            cx, cy, cw, ch = rect_of(prefix + [child])
            own.append((cx - 8, cy - 8, cw + 16, ch + 16))
            collect(child.get("children", []), prefix + [child])
    collect(chain[-1].get("children", []), chain)
    want = [round(c * 255) for c in colour[:3]]
    seen, through = 0, []
    for i in range(1, 60):
        for j in range(1, 40):
            px, py = x + w * i / 60, y + h * j / 40
            if any(ox <= px <= ox + ow and oy <= py <= oy + oh for ox, oy, ow, oh in own):
                continue
            p = pic.at(px, py)
            if p is None:
                continue
            seen += 1
            if any(abs(p[k] - want[k]) > 6 for k in range(3)):
                through.append((round(px), round(py), p))
    if seen < 100:
        raise SystemExit(f"{path}: its own widgets cover it all: the check checks nothing")
    if through:
        raise SystemExit(f"what lies under {path} shows through: {len(through)} of {seen} pixels, e.g. {through[:3]}")
    print(f"{path} hides what lies under it ({seen} pixels)")


def check_minimap(png, assets):
    pic = Picture(png)
    roots = roots_of(assets, "prefab:UI/BattleCanvas")
    panel = rect_of(find_node(roots, "Canvas/BattleScreen/MiniMapPanel"))
    marker = find_node(roots, "Canvas/BattleScreen/MiniMapPanel/MiniMapImage/MiniMapTarget")
    marker_colour = component(marker[-1], "Image")["color"]
    image = find_node(roots, "Canvas/BattleScreen/MiniMapPanel/MiniMapImage")
    iw, ih = component(image[-1], "RectTransform")["sizeDelta"]
    x, y, w, h = panel
    # The map moves under the panel so that the player's marker stays in its middle.
    near = [pic.at(x + w / 2 + dx, y + h / 2 + dy) for dx in range(-12, 13, 3) for dy in range(-12, 13, 3)]
    if not any(close(p, marker_colour, 30) for p in near):
        raise SystemExit(f"the mini-map shows no player marker in the middle of its panel at {panel}")
    # Every button the larger map image would spill over is drawn as it is, in its own colour.
    spill = (x + w / 2 - iw / 2, y + h / 2 - ih / 2, iw, ih)
    checked = 0
    for node in find_node(roots, "Canvas/BattleScreen/Menu")[-1]["children"]:
        chain = find_node(roots, "Canvas/BattleScreen/Menu/" + node["name"])
        bx, by, bw, bh = rect_of(chain)
        if bx + bw <= spill[0] or bx >= spill[0] + spill[2] or by + bh <= spill[1] or by >= spill[1] + spill[3]:
            continue
        if not (by + bh <= y or by >= y + h or bx + bw <= x or bx >= x + w):
            raise SystemExit(f"{node['name']} lies under the mini-map panel")
        colour = component(chain[-1], "Image")["color"]
        # Under the open map the rest of the screen is dimmed.
        dimmed = [c * (1 - VEIL) for c in colour[:3]]
        corners = [pic.at(bx + dx, by + dy) for dx in (3, bw - 4) for dy in (3, bh - 4)]
        if sum(1 for p in corners if close(p, colour, 10) or close(p, dimmed, 10)) < 3:
            raise SystemExit(f"the mini-map's image spills over {node['name']}: {corners}")
        checked += 1
    if checked < 2:
        raise SystemExit("no menu button lies where the mini-map's image would spill: the check checks nothing")
    print(f"mini-map clipped to its panel at {panel}; {checked} menu buttons beside it intact")


def check_covers(png, assets, path):
    pic = Picture(png)
    roots = roots_of(assets, "prefab:UI/BattleCanvas")
    chain = find_node(roots, path)
    colour = component(chain[-1], "Image")["color"]
    x, y, w, h = rect_of(chain)
    # Children's rectangles (texts, buttons, icons) are left out, with a margin for shadows.
    own = []
    for child in chain[-1].get("children", []):
        cx, cy, cw, ch = rect_of(chain + [child])
        own.append((cx - 6, cy - 6, cw + 12, ch + 12))
    # The brightest the panel can be: its colour over a white world.
    a = colour[3]
    limit = [round((colour[k] * a + (1 - a)) * 255) + 8 for k in range(3)]
    bright = []
    for i in range(1, 80):
        for j in range(1, 50):
            px, py = x + w * i / 80, y + h * j / 50
            if any(ox <= px <= ox + ow and oy <= py <= oy + oh for ox, oy, ow, oh in own):
                continue
            p = pic.at(px, py)
            if p is not None and any(p[k] > limit[k] for k in range(3)):
                bright.append((round(px), round(py), p))
    if bright:
        raise SystemExit(f"something of the world is drawn over {path}: {len(bright)} pixels, e.g. {bright[:3]}")
    print(f"{path} lies over the world")


def check_notice(png, assets, source, path):
    pic = Picture(png)
    x, y, w, h = rect_of(find_node(roots_of(assets, source), path))
    ink = []
    for i in range(int(w * pic.scale)):
        for j in range(int(h * pic.scale)):
            px, py = x + i / pic.scale, y + j / pic.scale
            if close(pic.at(px, py), (1, 0, 0), 70):
                ink.append((px, py))
    if len(ink) < 50:
        raise SystemExit(f"no red notice inside {path}")
    # Rows of text, not a stray red pixel of a picture.
    rows = {}
    for p in ink:
        rows.setdefault(round(p[1]), []).append(p[0])
    lines = {r: xs for r, xs in rows.items() if len(xs) >= 4}
    left = min(min(xs) for xs in lines.values())
    right = max(max(xs) for xs in lines.values())
    top, bottom = min(lines), max(lines)
    if right - left < 200 or bottom - top > 70:
        raise SystemExit(f"the notice is set in a column {right - left:.0f} wide and {bottom - top:.0f} high")
    print(f"the notice reads in lines {right - left:.0f} wide, {bottom - top:.0f} high")


def check_shows(png, assets, source, pairs):
    pic = Picture(png)
    roots = roots_of(assets, source)
    for pair in pairs:
        path, _, hexcolour = pair.partition("=")
        colour = [int(hexcolour[i:i + 2], 16) / 255 for i in (0, 2, 4)]
        x, y, w, h = rect_of(find_node(roots, path))
        near = sum(1 for i in range(int(w * pic.scale)) for j in range(int(h * pic.scale))
                   if close(pic.at(x + i / pic.scale, y + j / pic.scale), colour, 40))
        if near < 30:
            raise SystemExit(f"{path}: nothing of colour #{hexcolour} ({near} pixels)")
        print(f"{path}: #{hexcolour} shown ({near} pixels)")


def check_curtain(png):
    pic = Picture(png)
    seen = dark = 0
    for i in range(128):
        for j in range(72):
            p = pic.at(i * 10 + 5, j * 10 + 5)
            if p is None:
                continue
            seen += 1
            dark += max(p) < 35
    caption = sum(1 for i in range(400) for j in range(80)
                  if (p := pic.at(440 + i, 290 + j)) is not None and min(p[0], p[1]) > 150)
    if dark < 0.9 * seen or caption < 30:
        raise SystemExit(f"no curtain over the game: {dark} of {seen} pixels dark, {caption} of a caption")
    print(f"the game is under a curtain ({dark} of {seen} pixels dark)")


def main(argv):
    # Several checks of one picture are joined by "+".
    if "+" in argv:
        at = argv.index("+")
        main(argv[:at])
        main([argv[0]] + argv[at + 1:])
        return
    if len(argv) >= 5 and argv[1] == "battle":
        check_battle(argv[2], argv[3], argv[4])
    elif len(argv) >= 6 and argv[1] == "texts":
        check_texts(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) >= 6 and argv[1] == "colours":
        check_colours(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) >= 6 and argv[1] == "icon":
        check_icons(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) >= 6 and argv[1] == "pictures":
        check_pictures(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) == 6 and argv[1] == "opaque":
        check_opaque(argv[2], argv[3], argv[4], argv[5])
    elif len(argv) == 4 and argv[1] == "minimap":
        check_minimap(argv[2], argv[3])
    elif len(argv) >= 6 and argv[1] == "shows":
        check_shows(argv[2], argv[3], argv[4], argv[5:])
    elif len(argv) == 3 and argv[1] == "curtain":
        check_curtain(argv[2])
    elif len(argv) == 6 and argv[1] == "notice":
        check_notice(argv[2], argv[3], argv[4], argv[5])
    elif len(argv) == 5 and argv[1] == "covers":
        check_covers(argv[2], argv[3], argv[4])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
