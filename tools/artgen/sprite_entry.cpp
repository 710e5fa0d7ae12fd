/*
 * Turns the rows of a sprite table into checked SpriteEntry values, in file order. load hands the
 * file to parse, which reads the cells by column, lets parse_box interpret the box cell and then
 * tests the rules that span several cells. render_sprite relies on those checks.
 */
#include "sprite_entry.hpp"

#include <sstream>

#include "table.hpp"

namespace artgen {

namespace {

// The order is the column order of the table. kColumns counts them, so a new optional column goes
// between kDensity and it.
enum Column { kName, kNumber, kFrames, kWidth, kHeight, kOriginX, kOriginY, kBox, kKind, kDensity, kColumns };
// The density may be left out: most art is drawn at one image pixel per sprite pixel.
constexpr std::size_t kRequired = kDensity;
// Far finer than any display needs, and a guard against a typo making a giant image.
constexpr int kMaxDensity = 4;

// "ink", "ink-N" (the ink box shrunk by N on every side) or left,top,right,bottom.
void parse_box(const TableRow& row, SpriteEntry& s) {
    const std::string& text = row.cells[kBox];
    if (text == "ink") return;
    if (text.starts_with("ink-")) {
        // Wrapping the digits in a one-cell row reuses integer() and keeps the source for its
        // messages: "ink-3" gives cell "3" and an inset of 3.
        const TableRow inset{row.source, {text.substr(4)}};
        s.ink_inset = inset.integer(0);
        if (s.ink_inset < 1) row.fail("an ink inset must be at least 1: '" + text + "'");
        return;
    }
    std::istringstream in(text);
    Box b;
    char c1 = 0, c2 = 0, c3 = 0;
    in >> b.left >> c1 >> b.top >> c2 >> b.right >> c3 >> b.bottom;
    // The peek rejects trailing text, so "1,2,3,4,5" fails although four numbers were read.
    if (!in || c1 != ',' || c2 != ',' || c3 != ',' || in.peek() != EOF)
        row.fail("box must be 'ink', 'ink-N' or left,top,right,bottom: '" + text + "'");
    if (b.empty()) row.fail("empty collision box");
    s.box = b;
}

}  // namespace

std::vector<SpriteEntry> SpriteEntry::load(const std::filesystem::path& file) {
    return parse_file(file, &SpriteEntry::parse);
}

std::vector<SpriteEntry> SpriteEntry::parse(std::istream& in, const std::string& name) {
    std::vector<SpriteEntry> entries;
    for (const TableRow& row : read_table(in, name, kRequired, kColumns - kRequired)) {
        SpriteEntry s;
        s.name = row.cells[kName];
        s.number = row.integer(kNumber);
        s.frames = row.integer(kFrames);
        s.fw = row.integer(kWidth);
        s.fh = row.integer(kHeight);
        s.ox = row.integer(kOriginX);
        s.oy = row.integer(kOriginY);
        parse_box(row, s);
        const std::string& kind = row.cells[kKind];
        if (kind != "image" && kind != "mask") row.fail("kind must be 'image' or 'mask': '" + kind + "'");
        s.mask = kind == "mask";
        if (s.frames < 1 || s.fw < 1 || s.fh < 1) row.fail("frames and frame size must be positive");
        // A row of nine cells ends at the kind and keeps the default density of 1.
        if (row.cells.size() > kDensity) {
            s.density = row.integer(kDensity);
            if (s.density < 1 || s.density > kMaxDensity)
                row.fail("density must be 1 to " + std::to_string(kMaxDensity) + ": '" + row.cells[kDensity] + "'");
        }
        // render_sprite dereferences a mask's box without testing it, and a mask has no ink to
        // measure instead.
        if (s.mask && !s.box) row.fail("a mask needs an explicit collision box");
        for (const SpriteEntry& other : entries)
            if (other.name == s.name) row.fail("sprite '" + s.name + "' listed twice");
        entries.push_back(std::move(s));
    }
    return entries;
}

}  // namespace artgen
