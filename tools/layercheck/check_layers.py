#!/usr/bin/env python3
"""Checks that includes point down the layers only.

engine/ sees engine/ and system headers; platform/ sees platform/ and engine/; the game folders see
each other, platform/ and engine/, but never levels/. Prints one line per wrong include and exits 1
when there is any; exits 0 on a clean tree.

    check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

GAME = ["app", "world", "content", "level", "view", "input", "player", "media", "objects",
        "creatures", "bosses", "ui", "debug"]
LAYERS = {
    "engine": {"engine"},
    "platform": {"platform", "engine"},
}
for folder in GAME:
    LAYERS[folder] = set(GAME) | {"platform", "engine"}
LAYERS["levels"] = set(GAME) | {"platform", "engine", "levels"}
KNOWN = set(LAYERS)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE = re.compile(r"\.(h|hpp|c|cc|cpp)$")


def target_folder(root, including_file, bracket, path):
    """The top folder of the tree that an include names, or None for a system header."""
    if bracket == '"':
        local = os.path.normpath(os.path.join(os.path.dirname(including_file), path))
        if os.path.exists(local):
            rel = os.path.relpath(local, root)
            return rel.split(os.sep)[0] if not rel.startswith("..") else None
    top = path.split("/")[0]
    if top in KNOWN and os.path.isdir(os.path.join(root, top)):
        return top
    return None


def check(root):
    faults = []
    for layer, allowed in sorted(LAYERS.items()):
        base = os.path.join(root, layer)
        if not os.path.isdir(base):
            continue
        for folder, _, files in os.walk(base):
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = target_folder(root, path, m.group(1), m.group(2))
                        if target is not None and target not in allowed:
                            faults.append(f"{os.path.relpath(path, root)}:{number}: {layer}/ may not "
                                          f"include {m.group(2)} ({target}/)")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    faults = check(root)
    for line in faults:
        print(line)
    print(f"layers: {len(faults)} wrong include(s)" if faults else "layers: clean")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
