#!/usr/bin/env python3
"""Fails on an include that points up the folder order.

The order is the README's folder table: its `src/...` rows, lowest first. A file under src/ belongs
to the longest listed folder its path starts with; it may include its own folder and any folder
listed before it. Files under tests/ and bench/ sit above everything. An include is a quoted
`#include "folder/..."` whose path starts with a listed folder; others (system headers, includes
relative to the file) are not about layers.

A row whose contents start with "hub:" is a hub of its parent folder: the fight's owner and its
loop are what every rule of the fight is written against, so a source file (not a header) of a
sibling sub-folder below it may include it. Headers stay strictly layered, hubs or not.

Usage: check_layers.py [--root DIR]   (DIR holds README.md and src/; default: the repository)
Exit status 0 when every include points down or sideways, 1 with one line per upward include.
"""
import argparse
import os
import re
import sys

ROW = re.compile(r"^\|\s*`src/([^`]+?)/?`\s*\|")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")


HUB = re.compile(r"^\|\s*`src/[^`]+`\s*\|\s*hub:")
SOURCE_ONLY = (".cpp", ".cc")


def read_rows(readme):
    """The listed folders, lowest first, and the set of those marked as hubs."""
    order, hubs = [], set()
    with open(readme, encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line)
            if m and m.group(1) not in order:
                order.append(m.group(1))
                if HUB.match(line):
                    hubs.add(m.group(1))
    return order, hubs


def read_order(readme):
    return read_rows(readme)[0]


def parent(folder):
    return folder.rsplit("/", 1)[0] if "/" in folder else ""


def folder_of(rel_path, order):
    """The listed folder a path (relative to src/) starts with, longest first, or None."""
    best = None
    for folder in order:
        if rel_path == folder or rel_path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def check(root):
    readme = os.path.join(root, "README.md")
    order, hubs = read_rows(readme)
    if not order:
        return [f"{readme}: no `src/...` rows in the folder table"]
    rank = {folder: i for i, folder in enumerate(order)}
    problems = []
    src = os.path.join(root, "src")
    for dirpath, dirnames, files in os.walk(src):
        dirnames.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            shown = os.path.relpath(path, root).replace(os.sep, "/")
            own = folder_of(rel, order)
            if own is None:
                problems.append(f"{shown}: folder not in the README's folder table")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = folder_of(m.group(1), order)
                    if target is not None and rank[target] > rank[own]:
                        if (target in hubs and name.endswith(SOURCE_ONLY) and parent(target)
                                and parent(target) == parent(own)):
                            continue
                        problems.append(f"{shown}:{number}: {own}/ includes {m.group(1)} of {target}/, "
                                        f"which is above it")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) with the folder order")
        return 1
    print("includes follow the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
