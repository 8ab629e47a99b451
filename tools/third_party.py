#!/usr/bin/env python3
"""Writes THIRD_PARTY.md from Debian's copyright files of the libraries and fonts the programs link or
bundle: for each, what it is for, the copyright of its main files ("Files: *", or the font files) and
the full text of their licences, as /usr/share/doc/PACKAGE/copyright states them.

    python3 tools/third_party.py > THIRD_PARTY.md

Run it after adding a library or a font to the programs (and to scripts/install-deps.sh)."""
import re
import sys
from pathlib import Path

# (package, name, files stanza to quote, what it is for and how the programs carry it)
COMPONENTS = [
    ("libbullet-dev", "Bullet Physics", "*",
     "collision detection of the engine layer (src/platform/PhysicsWorld); linked by both programs from "
     "the system's shared libraries"),
    ("nlohmann-json3-dev", "JSON for Modern C++ (nlohmann-json)", "*",
     "reading and writing JSON; compiled into both programs from its headers"),
    ("libglm-dev", "OpenGL Mathematics (GLM)", "*",
     "vectors and quaternions; compiled into both programs from its headers"),
    ("libfmt-dev", "{fmt}", "*",
     "text formatting; linked by both programs from the system's shared library"),
    ("libcli11-dev", "CLI11", "*",
     "the command lines of both programs; compiled in from its headers"),
    ("libsdl2-dev", "Simple DirectMedia Layer (SDL2)", "*",
     "the window, input and sound of vardenhall-client; linked from the system's shared library "
     "(the browser page carries its own build of it)"),
    ("libimgui-dev", "Dear ImGui", "*",
     "the drawing of vardenhall-client's screens and overlay; linked from the system's shared library "
     "(built into the browser page)"),
    ("libstb-dev", "stb", "*",
     "image writing for vardenhall-client's screenshots; linked from the system's shared library"),
    ("fonts-dejavu-core", "DejaVu fonts", "*",
     "DejaVu Sans and DejaVu Sans Bold, the texts of vardenhall-client; read from the system at run time "
     "(the browser page bundles them)"),
    ("fonts-font-awesome", "Font Awesome", "fonts/*",
     "the icon font of vardenhall-client's buttons; read from the system at run time"),
]


def paragraphs(text):
    """DEP-5 paragraphs as lists of (field, value) with continuation lines kept."""
    out = []
    for block in re.split(r"\n\s*\n", text):
        fields, current = [], None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and current is not None:
                current[1].append(line[1:] if line.startswith(" ") else line)
            elif ":" in line:
                key, value = line.split(":", 1)
                current = [key.strip(), [value.strip()]]
                fields.append(current)
        if fields:
            out.append([(k, v) for k, v in fields])
    return out


def licence_texts(paras):
    """Standalone licence paragraphs: name -> text."""
    texts = {}
    for p in paras:
        if p[0][0] == "License" and not any(k == "Files" for k, _ in p):
            name, lines = p[0][1][0], p[0][1][1:]
            texts[name] = "\n".join("" if line.strip() == "." else line for line in lines).strip()
    return texts


def component(package, name, files, purpose):
    path = Path("/usr/share/doc") / package / "copyright"
    paras = paragraphs(path.read_text(encoding="utf-8"))
    texts = licence_texts(paras)
    stanza = next(p for p in paras if any(k == "Files" and " ".join(v).split() == [files] for k, v in p))
    fields = dict(stanza)
    copyright_lines = [line.strip() for line in fields["Copyright"] if line.strip()]
    licence = fields["License"]
    names = [n for n in re.split(r"\s+(?:and|or)\s+|,\s*", licence[0]) if n]
    body = [f"## {name}", "", f"Debian package `{package}`. {purpose[0].upper() + purpose[1:]}.", ""]
    body += ["Copyright:", "", "```"] + copyright_lines + ["```", "", f"Licence: {licence[0]}", ""]
    inline = "\n".join("" if line.strip() == "." else line for line in licence[1:]).strip()
    for n in names:
        text = texts.get(n) or (inline if len(names) == 1 else "")
        if not text:
            continue
        body += [f"<details><summary>{n}</summary>", "", "```", text, "```", "", "</details>", ""]
    return "\n".join(body)


def main():
    head = """# Third-party software

Vardenhall's own code is under the MIT licence ([LICENSE](LICENSE)). The programs `vardenhall` and
`vardenhall-client` link or carry the libraries and fonts below, all from Debian's packages (nothing
is vendored). Each section quotes the package's copyright file, `/usr/share/doc/PACKAGE/copyright`,
for the files the programs use; that file lists every other file of the package with its licence.
This page is written by `tools/third_party.py` from those files. `cmake --install` puts it, and with
it the licence texts of the fonts, next to the programs (`share/doc/vardenhall/`), and the browser
build next to its page.

The tests and benchmarks also use GoogleTest and Google Benchmark, which no program links.
"""
    parts = [head] + [component(*c) for c in COMPONENTS]
    sys.stdout.write("\n".join(parts).rstrip() + "\n")


if __name__ == "__main__":
    main()
