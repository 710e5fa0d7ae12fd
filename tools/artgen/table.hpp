#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

// One non-comment line of a whitespace-separated input table.
struct TableRow {
    std::string source;  // "file:line", for error messages
    std::vector<std::string> cells;

    int integer(std::size_t column) const;
    [[noreturn]] void fail(const std::string& why) const;
};

// Reads rows of `columns` cells, or up to `optional` more when the table has trailing columns
// that may be left out; blank lines and lines starting with '#' are skipped.
std::vector<TableRow> read_table(std::istream& in, const std::string& name, std::size_t columns,
                                 std::size_t optional = 0);

// Opens `file` and returns parse(stream, file name).
template <class Parse>
auto parse_file(const std::filesystem::path& file, Parse parse) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return parse(in, file.filename().string());
}

}  // namespace artgen
