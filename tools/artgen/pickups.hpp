#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Things the cat collects, each in a soft glow: 0 coin, 1 sausage, 2 and 4 the owl power,
// 3 the cactus power.
void draw_pickup(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
