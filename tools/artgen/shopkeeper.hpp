#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The shop's keeper, a fennec fox in a turban with a little stall sign, facing left towards
// the wares; 160 x 220, standing on the frame's bottom row.
void draw_shopkeeper(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
