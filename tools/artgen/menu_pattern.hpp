#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Background 14: a soft repeating pattern of paw prints, little cacti, suns and dots
// behind the menus. It drifts diagonally, so it repeats seamlessly both ways.
void draw_menu_pattern(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
