#!/usr/bin/env python3
"""Checks that includes point down the layers that layers.txt declares.

Each file belongs to the layer of the longest listed folder that holds it and may include files of
its own layer and of the layers under it; the composition roots may include anything. Prints one
line per wrong include and a count of them per layer pair, and exits 1 when there is any.

    check_layers.py [SOURCE_ROOT] [--map LAYERS_FILE] [--summary]
"""
import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = re.compile(r"\.(h|hpp|c|cc|cpp)$")


def read_map(path):
    """The layers bottom first as (name, [folders]), and the set of root files."""
    layers, roots = [], set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line or ":" not in line:
                continue
            name, folders = (part.strip() for part in line.split(":", 1))
            if name == "roots":
                roots.update(folders.split())
            else:
                layers.append((name, folders.split()))
    return layers, roots


class LayerMap:
    def __init__(self, layers):
        self.rank = {}
        self.name = {}
        for index, (name, folders) in enumerate(layers):
            for folder in folders:
                self.rank[folder.rstrip("/")] = index
                self.name[folder.rstrip("/")] = name

    def layer_of(self, rel):
        """(rank, layer name) of a path relative to the root, or None when no layer holds it."""
        parts = rel.replace(os.sep, "/").split("/")
        for cut in range(len(parts) - 1, 0, -1):
            folder = "/".join(parts[:cut])
            if folder in self.rank:
                return self.rank[folder], self.name[folder]
        return None


def resolve(root, including_file, path):
    """The included file relative to the root, or None when it is not in the tree."""
    local = os.path.normpath(os.path.join(os.path.dirname(including_file), path))
    if os.path.exists(local):
        rel = os.path.relpath(local, root)
        return None if rel.startswith("..") else rel
    if os.path.exists(os.path.join(root, path)):
        return os.path.normpath(path)
    return None


def check(root, layer_map, roots):
    faults = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if not SOURCE.search(name):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            own = layer_map.layer_of(rel)
            if own is None or rel in roots:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(root, path, m.group(1))
                    if target is None:
                        continue
                    theirs = layer_map.layer_of(target)
                    if theirs is not None and theirs[0] > own[0]:
                        faults.append((rel, number, m.group(1), own[1], theirs[1]))
    return faults


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", ".."))
    parser.add_argument("--map", default=os.path.join(here, "layers.txt"))
    parser.add_argument("--summary", action="store_true", help="counts per layer pair only")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    layers, roots = read_map(args.map)
    faults = check(root, LayerMap(layers), roots)
    if not args.summary:
        for rel, number, include, own, theirs in faults:
            print(f"{rel}:{number}: {own} may not include {include} ({theirs})")
    pairs = collections.Counter((own, theirs) for _, _, _, own, theirs in faults)
    for (own, theirs), count in pairs.most_common():
        print(f"  {own} -> {theirs}: {count}")
    files = len({rel for rel, *_ in faults})
    print(f"layers: {len(faults)} wrong include(s) in {files} file(s)" if faults else "layers: clean")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
