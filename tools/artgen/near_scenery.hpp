#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Layer 0: the nearest scenery behind the running line: saguaros, prickly pears, barrel
// cacti, boulders and scrub on a bench of sand above the ground line, small, softly lined
// and hazed, so they never pass for obstacles.
void draw_near_scenery(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
