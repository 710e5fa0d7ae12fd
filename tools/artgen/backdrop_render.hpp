#pragma once

#include <filesystem>
#include <string>

#include "art_context.hpp"
#include "backdrop_entry.hpp"
#include "manifest.hpp"

namespace artgen {

// Draws the band of a background tile into out_dir/file, `density` image pixels per tile pixel.
BackgroundRecord render_backdrop(const BackdropEntry& entry, const ArtContext& art,
                                 const std::filesystem::path& out_dir, const std::string& file, int density);

}  // namespace artgen
