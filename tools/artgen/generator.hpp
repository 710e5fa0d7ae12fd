#pragma once

#include <filesystem>

#include "manifest.hpp"

namespace artgen {

struct ArtPaths {
    std::filesystem::path input;   // assets/art: palette and tables
    std::filesystem::path output;  // where the PNGs and manifest.txt go
    std::filesystem::path fonts;   // the DejaVu directory
};

// Draws all sprites, backgrounds and fonts and writes manifest.txt; returns what it wrote.
Manifest generate(const ArtPaths& paths);

}  // namespace artgen
