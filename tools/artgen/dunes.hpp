#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Layer 12: rolling dunes with weathered rock stacks half buried in them.
void draw_dunes(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
