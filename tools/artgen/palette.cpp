/*
 * Reads a table of colour names and #rrggbb values into a map that drawings look up by name.
 * load() hands parse() to parse_file, and parse() turns each row into one entry, reporting bad
 * values and repeated names through the row itself.
 */
#include "palette.hpp"

#include <stdexcept>

#include "table.hpp"

namespace artgen {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Colour parse_hex(const TableRow& row, const std::string& text) {
    // The length check comes first, so the fixed indices up to 6 below stay inside the text.
    if (text.size() != 7 || text[0] != '#') row.fail("colour must look like #rrggbb: '" + text + "'");
    double channel[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = hex_digit(text[1 + 2 * i]);
        const int lo = hex_digit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) row.fail("bad hex digit in '" + text + "'");
        // Maps 0..255 onto 0..1: "#ff8000" gives 1.0, about 0.502 and 0.
        channel[i] = (hi * 16 + lo) / 255.0;
    }
    return {channel[0], channel[1], channel[2]};
}

}  // namespace

Palette Palette::parse(std::istream& in, const std::string& name) {
    Palette palette;
    for (const TableRow& row : read_table(in, name, 2)) {
        // emplace leaves an existing entry alone and returns false in `second`, which is how a
        // duplicate shows up.
        if (!palette.colours_.emplace(row.cells[0], parse_hex(row, row.cells[1])).second)
            row.fail("colour '" + row.cells[0] + "' defined twice");
    }
    return palette;
}

Palette Palette::load(const std::filesystem::path& file) { return parse_file(file, &Palette::parse); }

const Colour& Palette::operator[](const std::string& name) const {
    const auto it = colours_.find(name);
    if (it == colours_.end()) throw std::runtime_error("palette has no colour '" + name + "'");
    return it->second;
}

}  // namespace artgen
