#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The nose guy, a mole with a big pink nose that bursts out of the sand at the cat.
// Facing left, towards the oncoming cat.
void draw_nose_guy(cairo_t* cr, const ArtContext& art, int frame);
// The same mole on little flapping wings; the four frames are one wing beat.
void draw_flying_nose_guy(cairo_t* cr, const ArtContext& art, int frame);
// The sand mound it hides in, drawn over its body; the mound's foot is the frame's bottom row.
void draw_burrow_mound(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
