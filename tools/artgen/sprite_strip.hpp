#pragma once

#include <filesystem>

#include "art_context.hpp"
#include "manifest.hpp"
#include "sprite_entry.hpp"

namespace artgen {

// Draws every frame of a sprite side by side into out_dir/sprites/<name>.png (nothing for
// a mask) and measures each frame's ink.
SpriteRecord render_sprite(const SpriteEntry& entry, const ArtContext& art, const std::filesystem::path& out_dir);

}  // namespace artgen
