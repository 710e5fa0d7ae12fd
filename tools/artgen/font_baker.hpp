#pragma once

#include <filesystem>

#include "font_entry.hpp"
#include "font_library.hpp"
#include "manifest.hpp"

namespace artgen {

// Renders the face's glyphs for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic, and a
// box for every other character, into a white, alpha-coverage glyph sheet at out_dir/file,
// and returns the metrics the engine lays text out with.
FontRecord bake_font(const FontEntry& entry, FontLibrary& fonts, const std::filesystem::path& out_dir,
                     const std::string& file);

}  // namespace artgen
