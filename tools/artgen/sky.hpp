#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Layer 10: an opaque warm gradient, deep coral overhead, pale at the horizon.
void draw_sky(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
