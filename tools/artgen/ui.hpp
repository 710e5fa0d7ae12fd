#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Score digits "0".."9", one per frame: white with a thick dark outline, bottoms aligned.
void draw_digit(cairo_t* cr, const ArtContext& art, int frame);
// The 32 x 32 sand block the engine stretches into solid ground.
void draw_solid_block(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
