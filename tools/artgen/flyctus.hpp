#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The balloon cactus: a small angry cactus (frame rows 84..152) drifting in on a red balloon,
void draw_flyctus_hanging(cairo_t* cr, const ArtContext& art, int frame);
// dropping with its string cut, arms up in a panic,
void draw_flyctus_falling(cairo_t* cr, const ArtContext& art, int frame);
// and landed, grumpy, its foot on row 152.
void draw_flyctus_standing(cairo_t* cr, const ArtContext& art, int frame);
// The balloon it lost, floating away with its string.
void draw_lost_balloon(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
