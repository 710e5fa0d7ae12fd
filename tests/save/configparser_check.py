#!/usr/bin/env python3
"""Python's configparser reads a save file the game wrote, tricky texts and all, as the same
sections, keys and values as the game's own reader does.

Usage: configparser_check.py PROBE, where PROBE is the wd_save_probe program.
"""
import configparser
import json
import os
import subprocess
import sys
import tempfile

GAME_SECTIONS = ([f"items{i}" for i in range(18)] + ["equipped", "points", "money", "level", "hcodes"] +
                 [f"highscore{i}" for i in range(10)])


def ours(probe, path):
    out = subprocess.run([probe, "read", path], check=True, stdout=subprocess.PIPE).stdout
    return [(name, [tuple(e) for e in entries])
            for name, entries in json.loads(out.decode("utf-8", "surrogateescape"))]


def theirs(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    # Bytes that are not UTF-8 come through as they are, as they do for the game.
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        parser.read_file(f)
    return [(name, list(parser[name].items())) for name in parser.sections()]


def differences(a, b):
    if [s for s, _ in a] != [s for s, _ in b]:
        yield f"sections: the game reads {[s for s, _ in a]!r}, configparser {[s for s, _ in b]!r}"
        return
    for (section, ours_), (_, theirs_) in zip(a, b):
        if [k for k, _ in ours_] != [k for k, _ in theirs_]:
            yield (f"[{section}] keys: the game reads {[k for k, _ in ours_]!r}, "
                   f"configparser {[k for k, _ in theirs_]!r}")
            continue
        for (key, mine), (_, other) in zip(ours_, theirs_):
            if mine != other:
                yield f"[{section}] {key}: the game reads {mine!r}, configparser {other!r}"


def main():
    probe = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([probe, "write", folder], check=True)
        path = os.path.join(folder, "Save.ini")
        game, python = ours(probe, path), theirs(path)
    problems = list(differences(game, python))
    missing = [s for s in GAME_SECTIONS if s not in [name for name, _ in game]]
    if missing:
        problems.append(f"the game wrote no {missing!r}")
    for p in problems:
        print(p)
    if problems:
        return 1
    keys = sum(len(entries) for _, entries in game)
    print(f"configparser reads the {len(game)} sections and {keys} keys as the game does")
    return 0


if __name__ == "__main__":
    sys.exit(main())
