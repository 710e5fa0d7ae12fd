#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace artgen {

// One row of backgrounds.txt. Only tile rows band_top .. band_end-1 are stored; the rest
// of the tile is transparent.
struct BackdropEntry {
    int number = 0;
    std::string name;
    int tile_w = 0;
    int tile_h = 0;
    int band_top = 0;
    int band_end = 0;

    static std::vector<BackdropEntry> parse(std::istream& in, const std::string& name);
    static std::vector<BackdropEntry> load(const std::filesystem::path& file);
};

}  // namespace artgen
