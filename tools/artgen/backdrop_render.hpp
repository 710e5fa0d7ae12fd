#pragma once

#include <filesystem>

#include "art_context.hpp"
#include "backdrop_entry.hpp"
#include "manifest.hpp"

namespace artgen {

// Draws the band of a background tile into out_dir/backgrounds/<name>.png.
BackgroundRecord render_backdrop(const BackdropEntry& entry, const ArtContext& art,
                                 const std::filesystem::path& out_dir);

}  // namespace artgen
