#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// A harmless little sheet ghost; the four frames are one wobble of its hem. Opaque, since
// the game fades it itself.
void draw_ghost(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
