#pragma once

#include <filesystem>

#include "font_entry.hpp"
#include "font_library.hpp"
#include "manifest.hpp"

namespace artgen {

// Renders the face's glyphs for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic, and a
// box for every other character, into a white, alpha-coverage glyph sheet at out_dir/file,
// and returns the metrics the engine lays text out with. With `plain` (the same font baked at
// density 1) the sheet holds `density` pixels per text pixel, the glyphs rendered that much
// larger and placed on the plain font's baseline, with its advances, line height and missing box
// (scaled), so that a text is laid out the same at every density.
FontRecord bake_font(const FontEntry& entry, FontLibrary& fonts, const std::filesystem::path& out_dir,
                     const std::string& file, const FontRecord* plain, int density = 1);

}  // namespace artgen
