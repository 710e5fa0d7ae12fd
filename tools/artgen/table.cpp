/*
 * Turns whitespace-separated text into rows that remember their file and line, so that a bad
 * column count or a bad number is reported as an exception naming its source.
 */
#include "table.hpp"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace artgen {

void TableRow::fail(const std::string& why) const { throw std::runtime_error(source + ": " + why); }

int TableRow::integer(std::size_t column) const {
    const std::string& text = cells.at(column);
    int value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be used up: "12px" stops at the p and fails, as do an empty cell and a
    // value too large for int.
    if (err != std::errc{} || end != text.data() + text.size()) fail("not an integer: '" + text + "'");
    return value;
}

std::vector<TableRow> read_table(std::istream& in, const std::string& name, std::size_t columns, std::size_t optional) {
    std::vector<TableRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        TableRow row{name + ":" + std::to_string(number), {}};
        for (std::string cell; words >> cell;) row.cells.push_back(cell);
        // Skipped lines still advance the number, so reported positions match the file. A '#' in a
        // later cell is plain data.
        if (row.cells.empty() || row.cells.front().starts_with('#')) continue;
        if (row.cells.size() < columns || row.cells.size() > columns + optional) {
            const std::string expected =
                std::to_string(columns) + (optional > 0 ? " to " + std::to_string(columns + optional) : "");
            row.fail("expected " + expected + " columns, found " + std::to_string(row.cells.size()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace artgen
