/*
 * Turns the background table into entries, checking each row before it is kept, so that rendering
 * can rely on a non-empty band inside the tile.
 */
#include "backdrop_entry.hpp"

#include "table.hpp"

namespace artgen {

namespace {

// The order is that of the cells in a row; kColumns, coming last, is the column count given to
// read_table.
enum Column { kNumber, kName, kTileW, kTileH, kBandTop, kBandEnd, kColumns };

}  // namespace

std::vector<BackdropEntry> BackdropEntry::load(const std::filesystem::path& file) {
    return parse_file(file, &BackdropEntry::parse);
}

std::vector<BackdropEntry> BackdropEntry::parse(std::istream& in, const std::string& name) {
    std::vector<BackdropEntry> entries;
    for (const TableRow& row : read_table(in, name, kColumns)) {
        BackdropEntry s{row.integer(kNumber), row.cells[kName],      row.integer(kTileW),
                        row.integer(kTileH),  row.integer(kBandTop), row.integer(kBandEnd)};
        // With tile_h 100, a band of 40 to 100 passes because band_end is exclusive; 40 to 40 and
        // 40 to 101 do not. The chain also forces tile_h to at least 1.
        if (s.tile_w < 1 || s.band_top < 0 || s.band_end <= s.band_top || s.band_end > s.tile_h)
            row.fail("the band must be a non-empty run of rows inside the tile");
        for (const BackdropEntry& other : entries)
            if (other.number == s.number) row.fail("background " + std::to_string(s.number) + " listed twice");
        entries.push_back(std::move(s));
    }
    return entries;
}

}  // namespace artgen
