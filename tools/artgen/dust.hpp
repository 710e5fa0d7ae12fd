#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Two different sand puffs for the cat's paws; the game turns and fades them as they drift.
void draw_dust(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
