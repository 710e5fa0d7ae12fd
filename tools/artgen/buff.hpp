#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The change into a power: puffs swell around the cat, then burst into sparkles.
void draw_buff(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
