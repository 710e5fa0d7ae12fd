#pragma once

#include <cairo.h>

#include "art_context.hpp"
#include "backdrop_entry.hpp"

namespace artgen {

// Background 1: the ground strip. Sand from tile row 331 (room y 767) down through layers
// of earth with buried pebbles and bones; dry tufts and stones poke just above the line.
void draw_ground(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile);

}  // namespace artgen
