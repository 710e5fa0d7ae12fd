#!/usr/bin/env python3
"""Writes src/engine/unicode_table.cpp, the character properties that grapheme clusters are cut
by, from the Unicode Character Database as Debian's unicode-data package installs it:

    tools/unicode/make_tables.py [/usr/share/unicode] > src/engine/unicode_table.cpp

The table is kept in the tree rather than made at build time, so that every build of the game,
the page's too, cuts a name the same way whatever the build machine has installed."""
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
# The order of engine::BreakClass.
CLASSES = ["Other", "CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend",
           "SpacingMark", "L", "V", "T", "LV", "LVT"]
PICTOGRAPHIC, EMOJI = 16, 32


def ranges(path, wanted):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            codes, prop = (p.strip() for p in line.split(";")[:2])
            if prop not in wanted:
                continue
            first, _, last = codes.partition("..")
            yield int(first, 16), int(last or first, 16), prop


value = {}
for first, last, prop in ranges(ROOT + "/auxiliary/GraphemeBreakProperty.txt", CLASSES):
    for c in range(first, last + 1):
        value[c] = CLASSES.index(prop)
for first, last, prop in ranges(ROOT + "/emoji/emoji-data.txt", {"Extended_Pictographic", "Emoji_Presentation"}):
    bit = PICTOGRAPHIC if prop == "Extended_Pictographic" else EMOJI
    for c in range(first, last + 1):
        value[c] = value.get(c, 0) | bit

rows = []
for c in sorted(value):
    if rows and rows[-1][1] == c - 1 and rows[-1][2] == value[c]:
        rows[-1][1] = c
    else:
        rows.append([c, c, value[c]])

version = "?"
with open(ROOT + "/auxiliary/GraphemeBreakProperty.txt", encoding="utf-8") as f:
    m = re.search(r"GraphemeBreakProperty-([\d.]+)\.txt", f.readline())
    if m:
        version = m.group(1)

out = sys.stdout
out.write("// Made by tools/unicode/make_tables.py from the Unicode Character Database %s; do not edit.\n" % version)
out.write('#include "engine/unicode_table.h"\n\nnamespace engine {\n\n')
out.write("const CharRange kCharRanges[] = {\n")
for first, last, v in rows:
    out.write("    {0x%X, 0x%X, %d},\n" % (first, last, v))
out.write("};\nconst std::size_t kCharRangeCount = sizeof(kCharRanges) / sizeof(kCharRanges[0]);\n\n")
out.write("}  // namespace engine\n")
