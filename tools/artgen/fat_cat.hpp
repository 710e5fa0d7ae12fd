#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// A round, well-fed cat: a ball of a body under the usual head, waddling on stubby paws.
void draw_fat_idle(cairo_t* cr, const ArtContext& art, int frame);
void draw_fat_walk(cairo_t* cr, const ArtContext& art, int frame);
void draw_fat_jump(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
