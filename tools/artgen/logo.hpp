#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The title's logo, 440 x 120: "Whisker Dash" in fat bouncing letters over a dark extrusion,
// with cat ears on the D and a striped tail curling up from the last letter.
void draw_logo(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
