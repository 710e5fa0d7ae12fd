#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The balloon cactus: a small angry cactus (frame rows 172..240) hanging on a long
// string from a red balloon,
void draw_flyctus_hanging(cairo_t* cr, const ArtContext& art, int frame);
// dropping with its string cut, arms up in a panic,
void draw_flyctus_falling(cairo_t* cr, const ArtContext& art, int frame);
// and landed, grumpy, its foot on row 240.
void draw_flyctus_standing(cairo_t* cr, const ArtContext& art, int frame);
// The balloon it lost, floating away with its string.
void draw_lost_balloon(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
