#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Background 2: the shop's plank floor, from a skirting board at tile row 300 down to row 860.
void draw_shop_floor(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
