#!/usr/bin/env python3
"""The include edges between the folders of src/, and whether they stand on floors.

    include_order.py [SRC_DIR]

Prints every edge "from -> to (files)" where a file of `from` includes a header of `to`, then the
floors: each folder stands on the lowest floor above everything it uses. Exits 1 when two folders
include each other (directly or round a circle), when the engine includes anything but itself,
or when the game includes the platform: a change that breaks the floors fails at once instead of
rotting until the next clean-up.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/')
SOURCES = (".h", ".cpp")


def edges(src):
    found = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES:
            continue
        folder = path.relative_to(src).parts[0]
        for line in path.read_text(encoding="utf-8").splitlines():
            m = INCLUDE.match(line)
            if m and m.group(1) != folder and (src / m.group(1)).is_dir():
                found.setdefault((folder, m.group(1)), set()).add(path.name)
    return found


def floors(folders, found):
    """The folders floor by floor, each using only lower floors; None when there is a circle."""
    below = {f: {t for (a, t) in found if a == f} for f in folders}
    placed, order = set(), []
    while below:
        ready = sorted(f for f, ts in below.items() if ts <= placed)
        if not ready:
            return None, sorted(below)
        order.append(ready)
        placed.update(ready)
        for f in ready:
            del below[f]
    return order, []


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = edges(src)
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for (a, t), files in sorted(found.items()):
        print(f"{a} -> {t} ({len(files)})")
    order, knot = floors(folders, found)
    broken = []
    if order is None:
        broken.append("these folders include each other round a circle: " + ", ".join(knot))
    else:
        print("floors: " + " < ".join(", ".join(floor) for floor in order))
    broken += [f"the engine includes {t}" for (a, t) in found if a == "engine"]
    broken += [f"{a} includes the platform" for (a, t) in found if t == "platform" and a != "engine"]
    for b in broken:
        print(b, file=sys.stderr)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
