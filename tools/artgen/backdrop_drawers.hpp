#pragma once

#include <cairo.h>

#include <string_view>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Draws in tile pixels (row 0 is the tile's top row, whatever part the band keeps).
using BackdropDrawer = void (*)(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

// nullptr when no drawing exists for the name.
BackdropDrawer find_backdrop_drawer(std::string_view name);

}  // namespace artgen
