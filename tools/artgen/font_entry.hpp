#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace artgen {

// One row of fonts.txt: a glyph sheet to bake.
struct FontEntry {
    std::string name;
    std::string face;  // file name inside the font directory
    int pixel_size = 0;

    static std::vector<FontEntry> parse(std::istream& in, const std::string& name);
    static std::vector<FontEntry> load(const std::filesystem::path& file);
};

}  // namespace artgen
