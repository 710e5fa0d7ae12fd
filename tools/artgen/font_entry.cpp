/*
 * Reads the list of glyph sheets to bake, turning each three-cell table row into a FontEntry in
 * file order.
 */
#include "font_entry.hpp"

#include "table.hpp"

namespace artgen {

std::vector<FontEntry> FontEntry::load(const std::filesystem::path& file) {
    return parse_file(file, &FontEntry::parse);
}

std::vector<FontEntry> FontEntry::parse(std::istream& in, const std::string& name) {
    std::vector<FontEntry> entries;
    for (const TableRow& row : read_table(in, name, 3)) {
        FontEntry s{row.cells[0], row.cells[1], row.integer(2)};
        // A size of 3 is reported against its row; 4 is accepted.
        if (s.pixel_size < 4) row.fail("pixel size too small");
        entries.push_back(std::move(s));
    }
    return entries;
}

}  // namespace artgen
