#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Five different stone chips, one per frame, flung from a smashed stone block.
void draw_rubble(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
