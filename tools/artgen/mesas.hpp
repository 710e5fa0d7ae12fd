#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Layer 11: hazy far mesas and buttes under a few slow clouds; the sky stays transparent.
void draw_mesas(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
