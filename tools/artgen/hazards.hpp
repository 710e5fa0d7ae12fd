#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Ground hazards the cat must jump; all stand on the frame's bottom row.
// A row of rusty iron spikes.
void draw_spikes(cairo_t* cr, const ArtContext& art, int frame);
// Spiny saguaros, frame t taller than frame t - 1.
void draw_spiny_saguaro(cairo_t* cr, const ArtContext& art, int frame);
// Round barrel cacti bristling with long spines, small to large.
void draw_barrel_cactus(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
