#pragma once

#include <filesystem>

#include "palette.hpp"

namespace artgen {

// Writes the web page's app icons into `dir` (emptied first), one PNG per entry of its table.
void write_web_icons(const Palette& palette, const std::filesystem::path& dir);

}  // namespace artgen
